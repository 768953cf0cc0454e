#pragma once

#include <QString>
#include <QWidget>

namespace quillet {

class DSLabel;

// The title above a group of settings: upper case, small and faint, across
// the full width, with `topInset` points of space above it.
class DSSectionHeader final : public QWidget {
    Q_OBJECT
public:
    explicit DSSectionHeader(const QString& title, double topInset = 0, QWidget* parent = nullptr);

    DSLabel* titleLabel() const { return label_; }

private:
    DSLabel* label_;
};

}  // namespace quillet
