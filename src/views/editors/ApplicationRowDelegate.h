#pragma once

#include <QStyledItemDelegate>

namespace quillet {

// Draws a row of the application chooser: its icon and name, and after the
// name, fainter, the text that tells it from another application of the same
// name (its `secondaryTextRole`), where it has one.
class ApplicationRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int secondaryTextRole = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace quillet
