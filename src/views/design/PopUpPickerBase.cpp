#include "views/design/PopUpPickerBase.h"

#include <cmath>
#include <vector>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QActionGroup>
#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QTimer>

#include "extensions/SystemColors.h"
#include "views/design/AccessiblePart.h"
#include "views/design/AccessibleValueText.h"
#include "views/design/DS.h"
#include "views/design/FieldChrome.h"
#include "views/design/HoverAnimation.h"
#include "views/design/MenuAppearance.h"
#include "views/design/Mirroring.h"
#include "views/design/SymbolGlyphs.h"
#include "views/design/TextLines.h"

namespace quillet {
namespace {
constexpr double sideInset = DS::Metrics::fieldInset;
constexpr double chevronPoints = 10;
// The menu is this much wider than the box and starts this far to its left,
// so its check-mark column sits outside the box and the titles line up.
constexpr int menuOverhang = 11;
constexpr int menuItemHeight = 22;

QString selectedTitle(const PopUpPickerBase* picker) {
    const auto selected = picker->selectedIndex();
    const QStringList all = picker->titles();
    return selected && *selected >= 0 && *selected < all.size() ? all.at(*selected) : QString();
}

// One entry of a picker's menu: there for a screen reader to list while the
// menu is closed, the current choice selected and checked.
class PickerEntryAccessible final : public AccessiblePart {
public:
    PickerEntryAccessible(PopUpPickerBase* picker, int index) : AccessiblePart(picker), index_(index) {}

    bool isValid() const override { return picker() && index_ < picker()->titles().size(); }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name && isValid() ? picker()->titles().at(index_) : QString();
    }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        // Shown only in the open menu, which has items of its own.
        state.invisible = true;
        state.selectable = true;
        state.checkable = true;
        state.selected = state.checked = picker()->selectedIndex() == index_;
        return state;
    }
    void press() override { picker()->onSelect(index_); }

private:
    PopUpPickerBase* picker() const { return static_cast<PopUpPickerBase*>(owner()); }

    int index_;
};

// What a screen reader sees: a combo box that reads out its choice (as its
// value and as its text), lists its entries, and can open its menu.
class PickerAccessible final : public QAccessibleWidget, public AccessibleValueText {
public:
    explicit PickerAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::ComboBox) {}
    ~PickerAccessible() override {
        for (const QAccessible::Id id : entryIds_) QAccessible::deleteAccessibleInterface(id);
    }

    using AccessibleValueText::text;
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Value) return QAccessibleWidget::text(kind);
        return selectedTitle(picker());
    }

    int childCount() const override { return int(picker()->titles().size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        // One interface per entry for the picker's life, so that a screen
        // reader keeps talking to the same object.
        while (entryIds_.size() <= std::size_t(index))
            entryIds_.push_back(QAccessible::registerAccessibleInterface(
                new PickerEntryAccessible(const_cast<PopUpPickerBase*>(picker()), int(entryIds_.size()))));
        return QAccessible::accessibleInterface(entryIds_[std::size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface* entry) const override {
        for (std::size_t i = 0; i < entryIds_.size(); ++i)
            if (QAccessible::accessibleInterface(entryIds_[i]) == entry) return int(i) < childCount() ? int(i) : -1;
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString valueText() const override { return selectedTitle(picker()); }

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << pressAction() << showMenuAction();
    }

    void doAction(const QString& name) override {
        if (name != pressAction() && name != showMenuAction()) return QAccessibleWidget::doAction(name);
        // The menu runs its own loop: the screen reader's call returns first.
        QMetaObject::invokeMethod(widget(), [picker = static_cast<PopUpPickerBase*>(widget())] { picker->showMenu(true); },
                                  Qt::QueuedConnection);
    }

private:
    const PopUpPickerBase* picker() const { return static_cast<const PopUpPickerBase*>(widget()); }

    mutable std::vector<QAccessible::Id> entryIds_;
};

QAccessibleInterface* popUpAccessibleFactory(const QString& className, QObject* object) {
    auto* picker = qobject_cast<PopUpPickerBase*>(object);
    if (!picker || className != QLatin1String(picker->metaObject()->className())) return nullptr;
    return new PickerAccessible(picker);
}
}  // namespace

PopUpPickerBase::PopUpPickerBase(QWidget* parent) : QWidget(parent), hover_(new HoverAnimation(this, DS::Motion::fieldHoverSeconds)) {
    static const bool accessibleInstalled = (QAccessible::installFactory(&popUpAccessibleFactory), true);
    Q_UNUSED(accessibleInstalled);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFont(DS::Typography::body());
}

void PopUpPickerBase::setFixedPickerWidth(std::optional<double> width) {
    width_ = width;
    if (width) {
        setFixedWidth(int(std::lround(*width)));
    } else {
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    updateGeometry();
}

void PopUpPickerBase::setAccessibilityLabel(const QString& label) {
    setAccessibleName(label);
}

bool PopUpPickerBase::isHovered() const {
    return hover_->isHovered();
}

QSize PopUpPickerBase::sizeHint() const {
    if (width_) return QSize(int(std::lround(*width_)), heightFor(width()));
    return QSize(120, heightFor(width()));
}

QSize PopUpPickerBase::minimumSizeHint() const {
    return QSize(width_ ? int(std::lround(*width_)) : 0, heightFor(width()));
}

double PopUpPickerBase::chevronWidth() { return QFontMetricsF(SymbolGlyphs::font(chevronPoints)).height(); }

QStringList PopUpPickerBase::titleLines(int width) const {
    const auto selected = selectedIndex();
    const QStringList all = titles();
    if (!selected || *selected < 0 || *selected >= all.size()) return {};
    if (width <= 0) return {all.at(*selected)};
    return fittedLines(all.at(*selected), font(), std::max(1.0, width - 2 * sideInset - chevronWidth() - DS::Metrics::spacingS));
}

int PopUpPickerBase::heightFor(int width) const { return fieldHeight(titleLines(width), font()); }

void PopUpPickerBase::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Narrower than its title, the box takes a line more, and wider, one
    // less. Its layout learns the height only from the hints, read at the
    // width it had then: one given while it was hidden, or before its row
    // made room for it, comes with no size to compare and would stay. So the
    // height is weighed against the width it has now.
    if (heightFor(event->size().width()) != event->size().height()) updateGeometry();
}


void PopUpPickerBase::mousePressEvent(QMouseEvent* event) {
    event->accept();
    showMenu();
}

void PopUpPickerBase::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        showMenu(true);
        return;
    }
    QWidget::keyPressEvent(event);
}

void PopUpPickerBase::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    dsFieldChrome(painter, bounds, palette(), hover_->amount(), false);

    const QFont chevronFont = SymbolGlyphs::font(chevronPoints);
    const QRectF content = bounds.adjusted(sideInset, 0, -sideInset, 0);
    const QRectF chevronArea(content.right() - chevronWidth(), content.top(), chevronWidth(), content.height());
    const QRectF titleArea(content.left(), content.top(),
                           std::max(0.0, content.width() - chevronWidth() - DS::Metrics::spacingS), content.height());

    // A choice made elsewhere may need another number of lines.
    if (heightFor(width()) != height()) updateGeometry();
    // A mirrored layout puts the chevron at the left and the title after it.
    const Qt::LayoutDirection direction = layoutDirection();
    const auto visual = [this](const QRectF& area) { return visualRect(*this, area); };
    painter.setFont(font());
    painter.setPen(SystemColors::primaryLabel(palette()));
    painter.drawText(visual(titleArea), int(QStyle::visualAlignment(direction, Qt::AlignLeft) | Qt::AlignVCenter),
                     titleLines(width()).join(u'\n'));

    if (const auto glyph = SymbolGlyphs::glyph(u"chevron.up.chevron.down")) {
        const char32_t codePoint = *glyph;
        painter.setFont(chevronFont);
        painter.setPen(SystemColors::secondaryLabel(palette()));
        painter.drawText(visual(chevronArea), Qt::AlignCenter, QString::fromUcs4(&codePoint, 1));
    }
}

void PopUpPickerBase::announceChoice() {
    update();
    if (!QAccessible::isActive()) return;
    QAccessibleValueChangeEvent changed(this, selectedTitle(this));
    QAccessible::updateAccessibility(&changed);
}

void PopUpPickerBase::showMenu(bool fromKeyboard) {
    QMenu menu(this);
    menu.setFont(DS::Typography::body());
    applyStableMenuAppearance(&menu, this);
    const QStringList all = titles();
    const auto selected = selectedIndex();
    QAction* positioning = nullptr;
    for (int i = 0; i < all.size(); ++i) {
        QAction* action = menu.addAction(all.at(i));
        action->setCheckable(true);
        action->setChecked(selected && *selected == i);
        if (selected && *selected == i) positioning = action;
        connect(action, &QAction::triggered, this, [this, i] { onSelect(i); });
    }
    menu.setMinimumWidth(width() + menuOverhang);
    // 5 points below the top edge for the 32-point box: the checked item
    // then opens right over the title.
    const QPoint location(-menuOverhang, (height() - menuItemHeight) / 2);
    // Set once the menu shows: showing it clears what is active.
    if (fromKeyboard && positioning)
        QTimer::singleShot(0, &menu, [&menu, positioning] { menu.setActiveAction(positioning); });
    menu.exec(mapToGlobal(location), positioning);
}

}  // namespace quillet
