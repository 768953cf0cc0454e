#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAbstractSlider>
#include <QBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "models/AppLanguage.h"
#include "services/l10n/LocalizationStore.h"
#include "services/l10n/LocalizationTables.h"
#include "views/appearance/MenuPreviewView.h"
#include "views/appearance/MenuPreviewWheelCanvas.h"
#include "views/design/DSLabel.h"
#include "views/design/FocusOrder.h"

// What every page of the settings window is checked for, whatever it shows.
namespace quillet::pages {

inline QString describe(const QWidget* widget) {
    QString name = widget->accessibleName();
    if (name.isEmpty())
        if (const auto* label = qobject_cast<const DSLabel*>(widget)) name = label->text();
    if (name.isEmpty())
        if (const auto* label = qobject_cast<const QLabel*>(widget)) name = label->text();
    if (name.isEmpty())
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) name = button->text();
    return QStringLiteral("%1 \"%2\"").arg(QString::fromUtf8(widget->metaObject()->className()), name.left(40));
}

// Scrolls every scroll area around `widget` so that `part` of it (the whole
// widget when empty) shows, as a user scrolls to what lies below the fold.
inline void scrollTo(QWidget* widget, QRect part = {}) {
    if (part.isEmpty()) part = widget->rect();
    for (QWidget* ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(ancestor);
        // An overlay over the scrolled content does not scroll with it.
        if (!area || !area->widget() || !area->widget()->isAncestorOf(widget)) continue;
        QScrollBar* bar = area->verticalScrollBar();
        const int top = widget->mapTo(area->widget(), part.topLeft()).y();
        const int shown = area->viewport()->height();
        if (top < bar->value()) bar->setValue(top);
        else if (top + part.height() > bar->value() + shown) bar->setValue(top + part.height() - shown);
    }
}

// Where `part` of `widget` is hidden by an ancestor that does not show all
// of it; empty when all of it shows.
inline QString hiddenBy(const QWidget* widget, QRect part) {
    const QWidget* child = widget;
    for (const QWidget* ancestor = widget->parentWidget(); ancestor && !child->isWindow();
         ancestor = ancestor->parentWidget()) {
        part.translate(child->pos());
        if (!ancestor->rect().contains(part))
            return QStringLiteral("%1,%2 %3×%4 lies outside %5").arg(part.x()).arg(part.y()).arg(part.width())
                .arg(part.height()).arg(describe(ancestor));
        child = ancestor;
    }
    return {};
}

// Clicks where a user would: on the middle of `widget`, delivered to
// whatever the window has under that point.
inline void clickCentre(QWidget* widget) {
    ASSERT_TRUE(widget);
    scrollTo(widget);
    QWidget* window = widget->window();
    const QPoint at = widget->mapTo(window, widget->rect().center());
    QWidget* target = window->childAt(at);
    if (!target) target = window;
    ASSERT_TRUE(target == widget || widget->isAncestorOf(target))
        << describe(widget).toStdString() << " lies under " << describe(target).toStdString() << " at " << at.x() << "," << at.y();
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, at));
}

// A button a user finds by what it says or what a screen reader calls it.
inline QAbstractButton* buttonNamed(QWidget* root, const QString& name) {
    if (!root) return nullptr;
    for (auto* button : root->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(root) && (button->accessibleName() == name || button->text() == name)) return button;
    return nullptr;
}


// What a user reads or operates: a cut one loses text or its hit area.
inline bool isControl(const QWidget* widget) {
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLabel*>(widget) ||
           qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSlider*>(widget) ||
           widget->inherits("quillet::PopUpPickerBase") || widget->inherits("quillet::DSLabel");
}

inline bool scrollsVertically(const QWidget* widget) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
    return area && area->viewport() == widget;
}

inline bool scrollsHorizontally(const QWidget* widget) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
    return area && area->viewport() == widget && area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
           area->horizontalScrollBar()->maximum() > 0;
}

// The controls of `root` that are drawn only in part: reaching past an
// ancestor that does not scroll that way (a scroll area hides what is
// scrolled away, which a user can scroll to), or narrower than the text they
// were given. Overlays that slide in from outside are whole once they rest.
inline QStringList cutControls(QWidget* root) {
    QStringList cut;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (widget->isWindow() || !widget->isVisibleTo(root) || !isControl(widget)) continue;
        if (widget->width() <= 0 || widget->height() <= 0) continue;
        QRect rect = widget->rect();
        const QWidget* child = widget;
        for (const QWidget* ancestor = widget->parentWidget(); ancestor && child != root;
             ancestor = ancestor->parentWidget()) {
            rect.translate(child->pos());
            const QRect bounds = ancestor->rect();
            const bool horizontal = scrollsHorizontally(ancestor);
            const bool vertical = scrollsVertically(ancestor);
            if (!horizontal && (rect.left() < bounds.left() - 1 || rect.right() > bounds.right() + 1)) {
                cut << describe(widget) + QStringLiteral(" reaches past the sides of ") + describe(ancestor) +
                           QStringLiteral(" (%1..%2 in 0..%3)").arg(rect.left()).arg(rect.right()).arg(bounds.right());
                break;
            }
            if (!vertical && (rect.top() < bounds.top() - 1 || rect.bottom() > bounds.bottom() + 1)) {
                cut << describe(widget) + QStringLiteral(" reaches past the top or bottom of ") + describe(ancestor) +
                           QStringLiteral(" (%1..%2 in 0..%3)").arg(rect.top()).arg(rect.bottom()).arg(bounds.bottom());
                break;
            }
            // What lies beyond a scrolled view is scrolled to, not cut.
            if (horizontal || vertical) rect = rect.intersected(bounds);
            if (rect.isEmpty()) break;
            child = ancestor;
        }
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (!label->wordWrap() && !label->text().isEmpty() && label->pixmap().isNull() &&
                label->width() + 1 < label->minimumSizeHint().width())
                cut << describe(widget) + QStringLiteral(" is narrower than its text");
        }
        if (widget->inherits("quillet::DSLabel") && !widget->hasHeightForWidth() &&
            widget->width() + 1 < widget->sizeHint().width())
            cut << describe(widget) + QStringLiteral(" is cut short");
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            if (!button->text().isEmpty() && button->width() + 1 < button->minimumSizeHint().width())
                cut << describe(widget) + QStringLiteral(" is narrower than its title");
        }
    }
    return cut;
}

// The hint lines of a wheel preview under `root` whose text, where it is
// drawn, reaches into the wheel's ring (the circle of its outer edge). The
// lines' boxes may lie over the wheel; their glyphs may not. A line given no
// room (beside a panel over the preview that leaves none) draws nothing.
inline QStringList hintsOverRing(QWidget* root) {
    QStringList over;
    for (auto* preview : root->findChildren<MenuPreviewView*>()) {
        if (!preview->isVisibleTo(root)) continue;
        const MenuPreviewWheelCanvas* canvas = preview->canvas();
        const MenuPreviewCanvasValues ring = canvas->canvasValues();
        if (!canvas->isVisibleTo(root) || !ring.drawsRing) continue;
        for (const DSLabel* hint : preview->hintLines()) {
            if (!hint->isVisibleTo(root) || hint->text().isEmpty() || hint->size().isEmpty()) continue;
            const QRectF text =
                hint->textRect().translated(hint->mapTo(root, QPoint()) - canvas->mapTo(root, QPoint()));
            const QPointF nearest(std::clamp(ring.center.x(), text.left(), text.right()),
                                  std::clamp(ring.center.y(), text.top(), text.bottom()));
            const double distance = std::hypot(nearest.x() - ring.center.x(), nearest.y() - ring.center.y());
            if (distance < ring.outerRadius)
                over << QStringLiteral("\"%1\" (%2,%3 %4×%5 in the wheel) reaches %6 into its ring of radius %7")
                            .arg(hint->text())
                            .arg(text.x(), 0, 'f', 0)
                            .arg(text.y(), 0, 'f', 0)
                            .arg(text.width(), 0, 'f', 0)
                            .arg(text.height(), 0, 'f', 0)
                            .arg(ring.outerRadius - distance, 0, 'f', 1)
                            .arg(ring.outerRadius, 0, 'f', 1);
        }
    }
    return over;
}

// The buttons of `root` whose title is wider than the room they give it
// (their contents rectangle), so that it shows cut short or elided.
inline QStringList elidedButtons(QWidget* root) {
    QStringList elided;
    for (auto* button : root->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(root) || button->text().isEmpty() || button->width() <= 0) continue;
        const double needed = QFontMetricsF(button->font()).horizontalAdvance(button->text());
        if (needed > button->contentsRect().width() + 0.5)
            elided << describe(button) + QStringLiteral(" gives its title %1 of the %2 it needs")
                                             .arg(button->contentsRect().width())
                                             .arg(std::ceil(needed));
    }
    return elided;
}

// The lists of `root` that show fewer than `least` rows while they hold
// more: item views, and scroll areas of the rows of a kind (the commands
// to add, the sidebar's menus and applications, the icon picker's tiles).
// A row counts as shown when all of it lies in the list's view.
inline QStringList listsShowingFewRows(QWidget* root, int least) {
    QStringList few;
    const auto isRow = [](const QWidget* widget) {
        return widget->inherits("quillet::AvailableCommandRow") || widget->inherits("quillet::SidebarRow") ||
               widget->inherits("quillet::PickerButton");
    };
    // A page that scrolls holds lists of its own; a row is the innermost one's.
    const auto innermostList = [](const QWidget* row) {
        const QWidget* ancestor = row->parentWidget();
        while (ancestor && !qobject_cast<const QAbstractScrollArea*>(ancestor)) ancestor = ancestor->parentWidget();
        return ancestor;
    };
    for (auto* list : root->findChildren<QAbstractScrollArea*>()) {
        if (!list->isVisibleTo(root) || list->viewport()->height() <= 0) continue;
        const QRect view = list->viewport()->rect();
        // Rows side by side (a grid's tiles) are one row.
        std::set<int> tops;
        std::set<int> shownTops;
        if (auto* items = qobject_cast<QAbstractItemView*>(list); items && items->model()) {
            for (int row = 0; row < items->model()->rowCount(items->rootIndex()); ++row) {
                const QRect at = items->visualRect(items->model()->index(row, 0, items->rootIndex()));
                tops.insert(at.top());
                if (view.contains(at)) shownTops.insert(at.top());
            }
        } else if (auto* area = qobject_cast<QScrollArea*>(list); area && area->widget()) {
            for (QWidget* row : area->widget()->findChildren<QWidget*>()) {
                if (!isRow(row) || !row->isVisibleTo(area->widget()) || innermostList(row) != list) continue;
                const QRect at(row->mapTo(list->viewport(), QPoint()), row->size());
                tops.insert(at.top() + list->verticalScrollBar()->value());
                if (view.contains(at)) shownTops.insert(at.top() + list->verticalScrollBar()->value());
            }
        }
        const int wanted = std::min<int>(least, int(tops.size()));
        if (int(shownTops.size()) < wanted)
            few << describe(list) + QStringLiteral(" in ") + describe(list->parentWidget()) +
                       QStringLiteral(" shows %1 of its %2 rows in a view %3 high")
                                        .arg(shownTops.size())
                                        .arg(tops.size())
                                        .arg(view.height());
    }
    return few;
}

// The rows of `root` laid out left to right although the window is right to
// left: a row's first widget must sit right of its last.
inline QStringList unmirroredRows(QWidget* root) {
    QStringList unmirrored;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root)) continue;
        if (widget->layoutDirection() != Qt::RightToLeft) {
            unmirrored << describe(widget) + QStringLiteral(" is laid out left to right");
            continue;
        }
        auto* row = qobject_cast<QBoxLayout*>(widget->layout());
        if (!row || (row->direction() != QBoxLayout::LeftToRight && row->direction() != QBoxLayout::RightToLeft))
            continue;
        QWidget* first = nullptr;
        QWidget* last = nullptr;
        for (int i = 0; i < row->count(); ++i) {
            QWidget* item = row->itemAt(i)->widget();
            if (!item || !item->isVisibleTo(root) || item->width() <= 0) continue;
            if (!first) first = item;
            last = item;
        }
        if (first && last && first != last && first->x() < last->x())
            unmirrored << describe(widget) + QStringLiteral(": ") + describe(first) + QStringLiteral(" left of ") +
                              describe(last);
    }
    return unmirrored;
}

inline QString roleName(QAccessible::Role role) {
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

// Whether `text` holds a character of the private-use area, where the icon
// font keeps its glyphs: read out, it means nothing.
inline bool holdsPrivateGlyph(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_PrivateUse; });
}

// What a screen reader would read wrongly under `root`, walking what it
// reports as shown: a control or a text without a name, anything named with
// a glyph of the icon font, a switch without a state, a pop-up list without
// its entries or its choice, a value control without its value, two
// controls of one kind in one pane that cannot be told apart (the same
// command offered in two panes may read the same).
inline QStringList accessibilityFaults(QWidget* root) {
    QStringList faults;
    std::map<std::tuple<const QObject*, int, QString>, int> seen;
    const QObject* pane = nullptr;
    const auto describeNode = [](QAccessibleInterface* node) {
        QObject* object = node->object();
        return QStringLiteral("%1 \"%2\" (%3)")
            .arg(roleName(node->role()), node->text(QAccessible::Name),
                 object ? QString::fromUtf8(object->metaObject()->className()) : QStringLiteral("part"));
    };
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        if (!node || !node->isValid()) return;
        const QAccessible::State state = node->state();
        if (state.invisible) return;
        const QObject* outerPane = pane;
        if (node->object() && node->object()->inherits("quillet::SettingsPane")) pane = node->object();
        const QAccessible::Role role = node->role();
        const QString name = node->text(QAccessible::Name);
        switch (role) {
        case QAccessible::Button:
        case QAccessible::ButtonMenu:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ComboBox:
        case QAccessible::ListItem:
        case QAccessible::EditableText:
        case QAccessible::Slider:
        case QAccessible::SpinBox:
        case QAccessible::PageTab:
        case QAccessible::StaticText:
            if (name.trimmed().isEmpty()) faults << QStringLiteral("unnamed ") + describeNode(node);
            break;
        default:
            break;
        }
        if (holdsPrivateGlyph(name)) faults << describeNode(node) + " is named with a glyph of the icon font";
        if (role == QAccessible::CheckBox && !state.checkable) faults << describeNode(node) + " has no checked state";
        if (role == QAccessible::ComboBox) {
            QStringList chosen;
            for (int i = 0; i < node->childCount(); ++i)
                if (QAccessibleInterface* entry = node->child(i); entry && entry->state().selected)
                    chosen << entry->text(QAccessible::Name);
            if (node->childCount() == 0) faults << describeNode(node) + " lists no entries";
            if (chosen.size() > 1 || (chosen.size() == 1 && chosen.front() != node->text(QAccessible::Value)))
                faults << describeNode(node) + " reads out \"" + node->text(QAccessible::Value) + "\" but has " +
                              chosen.join(", ") + " selected";
            if (!node->textInterface()) faults << describeNode(node) + " has no text for its choice";
        }
        if ((role == QAccessible::Slider || role == QAccessible::SpinBox) && !node->valueInterface())
            faults << describeNode(node) + " has no value";
        // Controls of one kind are told apart by their names; texts may repeat.
        if (role != QAccessible::StaticText && role != QAccessible::ListItem && !name.isEmpty() &&
            (role == QAccessible::Button || role == QAccessible::CheckBox || role == QAccessible::ComboBox ||
             role == QAccessible::Slider || role == QAccessible::SpinBox))
            if (++seen[{pane, int(role), name}] == 2) faults << QStringLiteral("two of ") + describeNode(node);
        for (int i = 0; i < node->childCount(); ++i) walk(node->child(i));
        pane = outerPane;
    };
    walk(QAccessible::queryAccessibleInterface(root));
    return faults;
}

// The stops Tab makes under `root` that a screen reader could not name.
inline QStringList unnamedTabStops(QWidget* root) {
    QStringList unnamed;
    for (QWidget* stop : FocusOrder::tabStops(root)) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(stop);
        if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << describe(stop);
    }
    return unnamed;
}

// The texts of `root` that are the English text of an interface key whose
// text in `language` differs: a text left in English where the language has
// its own. A text that some key carries in English in `language` as well
// may be that key's, and is not counted, nor are `notFromTables`, the
// texts shown in English in every language that happen to read as a key
// does.
inline QStringList untranslatedTexts(QWidget* root, AppLanguage language, const QStringList& notFromTables = {}) {
    std::map<QString, bool> translatedOnly;
    for (std::size_t key = 0; key < L10nTables::keyCount; ++key) {
        const QString english = LocalizationStore::text(L10nKey(key), AppLanguage::english);
        const bool translated = LocalizationStore::text(L10nKey(key), language) != english;
        auto [it, added] = translatedOnly.try_emplace(english, translated);
        if (!added) it->second = it->second && translated;
    }
    QStringList found;
    const auto check = [&](const QWidget* widget, const QString& text, const char* what) {
        const auto it = translatedOnly.find(text);
        if (!text.isEmpty() && it != translatedOnly.end() && it->second && !notFromTables.contains(text))
            found << describe(widget) + QStringLiteral(" shows in its %1 the English \"%2\"").arg(
                                            QString::fromLatin1(what), text);
    };
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root)) continue;
        check(widget, widget->accessibleName(), "name");
        check(widget, widget->toolTip(), "tool tip");
        if (const auto* label = qobject_cast<const DSLabel*>(widget)) check(widget, label->text(), "text");
        if (const auto* label = qobject_cast<const QLabel*>(widget)) check(widget, label->text(), "text");
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) check(widget, button->text(), "title");
        if (const auto* field = qobject_cast<const QLineEdit*>(widget))
            check(widget, field->placeholderText(), "placeholder");
        if (const auto* field = qobject_cast<const QPlainTextEdit*>(widget))
            check(widget, field->placeholderText(), "placeholder");
    }
    return found;
}

// The window with its sheet where the sheet shows, as a user sees both.
inline QImage sheetOverWindow(QWidget* window, QWidget* sheet) {
    QImage picture = window->grab().toImage();
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), QColor(0, 0, 0, 60));
    QPoint at = sheet->mapToGlobal(QPoint()) - window->mapToGlobal(QPoint());
    at.setX(std::clamp(at.x(), 0, std::max(0, picture.width() - sheet->width())));
    at.setY(std::clamp(at.y(), 0, std::max(0, picture.height() - sheet->height())));
    painter.drawImage(at, sheet->grab().toImage());
    return picture;
}

}  // namespace quillet::pages
