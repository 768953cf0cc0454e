#pragma once

#include <optional>

#include <QString>
#include <QWidget>

namespace quillet {

class DSLabel;

// A labelled settings row: the title (and a wrapping subtitle below it when
// given, even an empty one) take the width the trailing control leaves; the
// row is at least 32 points high with its content centred. Where the title
// and the control do not fit side by side, the control goes below the title.
class SettingsRow final : public QWidget {
    Q_OBJECT
public:
    SettingsRow(const QString& title, std::optional<QString> subtitle, QWidget* trailing, QWidget* parent = nullptr);

    QWidget* trailing() const { return trailing_; }
    DSLabel* titleLabel() const { return title_; }
    // None when the row was built without a subtitle.
    DSLabel* subtitleLabel() const { return subtitle_; }

private:
    DSLabel* title_;
    DSLabel* subtitle_ = nullptr;
    QWidget* trailing_;
};

}  // namespace quillet
