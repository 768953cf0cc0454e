#include "views/design/PopUpPickerBase.h"

#include <cmath>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QActionGroup>
#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "extensions/SystemColors.h"
#include "views/design/DS.h"
#include "views/design/FieldChrome.h"
#include "views/design/HoverAnimation.h"
#include "views/design/MenuAppearance.h"
#include "views/design/Mirroring.h"
#include "views/design/SymbolGlyphs.h"

namespace quillet {
namespace {
constexpr int pickerHeight = DS::Metrics::controlHeight;
constexpr double sideInset = DS::Metrics::fieldInset;
constexpr double chevronPoints = 10;
// The menu is this much wider than the box and starts this far to its left,
// so its check-mark column sits outside the box and the titles line up.
constexpr int menuOverhang = 11;
constexpr int menuItemHeight = 22;

// What a screen reader sees: a pop-up button that reads out its choice and can
// open its menu, as a combo box does.
class PickerAccessible final : public QAccessibleWidget {
public:
    explicit PickerAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Value) return QAccessibleWidget::text(kind);
        const auto* picker = static_cast<const PopUpPickerBase*>(widget());
        const auto selected = picker->selectedIndex();
        const QStringList all = picker->titles();
        return selected && *selected >= 0 && *selected < all.size() ? all.at(*selected) : QString();
    }

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << pressAction() << showMenuAction();
    }

    void doAction(const QString& name) override {
        if (name != pressAction() && name != showMenuAction()) return QAccessibleWidget::doAction(name);
        // The menu runs its own loop: the screen reader's call returns first.
        QMetaObject::invokeMethod(widget(), [picker = static_cast<PopUpPickerBase*>(widget())] { picker->showMenu(); },
                                  Qt::QueuedConnection);
    }
};

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object) {
    auto* picker = qobject_cast<PopUpPickerBase*>(object);
    if (!picker || className != QLatin1String(picker->metaObject()->className())) return nullptr;
    return new PickerAccessible(picker);
}
}  // namespace

PopUpPickerBase::PopUpPickerBase(QWidget* parent) : QWidget(parent), hover_(new HoverAnimation(this, DS::Motion::fieldHoverSeconds)) {
    static const bool accessibleInstalled = (QAccessible::installFactory(&accessibleFactory), true);
    Q_UNUSED(accessibleInstalled);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    setFixedHeight(pickerHeight);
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
    if (width_) return QSize(int(std::lround(*width_)), pickerHeight);
    return QSize(120, pickerHeight);
}

QSize PopUpPickerBase::minimumSizeHint() const {
    return QSize(width_ ? int(std::lround(*width_)) : 0, pickerHeight);
}


void PopUpPickerBase::mousePressEvent(QMouseEvent* event) {
    event->accept();
    showMenu();
}

void PopUpPickerBase::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        showMenu();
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
    const double chevronWidth = QFontMetricsF(chevronFont).height();
    const QRectF content = bounds.adjusted(sideInset, 0, -sideInset, 0);
    const QRectF chevronArea(content.right() - chevronWidth, content.top(), chevronWidth, content.height());
    const QRectF titleArea(content.left(), content.top(), std::max(0.0, content.width() - chevronWidth - DS::Metrics::spacingS),
                           content.height());

    const QStringList all = titles();
    const auto selected = selectedIndex();
    const QString title = selected ? all.at(*selected) : QString();
    // A mirrored layout puts the chevron at the left and the title after it.
    const Qt::LayoutDirection direction = layoutDirection();
    const auto visual = [this](const QRectF& area) { return visualRect(*this, area); };
    painter.setFont(font());
    painter.setPen(SystemColors::primaryLabel(palette()));
    painter.drawText(visual(titleArea),
                     int(QStyle::visualAlignment(direction, Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextSingleLine),
                     QFontMetricsF(font()).elidedText(title, Qt::ElideRight, titleArea.width()));

    if (const auto glyph = SymbolGlyphs::glyph(u"chevron.up.chevron.down")) {
        const char32_t codePoint = *glyph;
        painter.setFont(chevronFont);
        painter.setPen(SystemColors::secondaryLabel(palette()));
        painter.drawText(visual(chevronArea), Qt::AlignCenter, QString::fromUcs4(&codePoint, 1));
    }
}

void PopUpPickerBase::showMenu() {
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
    menu.exec(mapToGlobal(location), positioning);
}

}  // namespace quillet
