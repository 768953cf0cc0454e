#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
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

#include <gtest/gtest.h>

#include "views/design/DSLabel.h"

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

// Clicks where a user would: on the middle of `widget`, delivered to
// whatever the window has under that point.
inline void clickCentre(QWidget* widget) {
    ASSERT_TRUE(widget);
    // Scrolled to first, as a user scrolls to what lies below the fold.
    for (QWidget* ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(ancestor);
        if (!area || !area->widget()) continue;
        QScrollBar* bar = area->verticalScrollBar();
        const int top = widget->mapTo(area->widget(), QPoint()).y();
        const int shown = area->viewport()->height();
        if (top < bar->value()) bar->setValue(top);
        else if (top + widget->height() > bar->value() + shown) bar->setValue(top + widget->height() - shown);
    }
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
