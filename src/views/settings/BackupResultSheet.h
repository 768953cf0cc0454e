#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QDialog>
#include <QString>
#include <QStringList>

class QTextEdit;

namespace quillet {

class DSFieldButton;
class DSLabel;

// The small sheet that reports an export or import: a green check mark or
// an orange warning, a title, a message the user can select and copy with
// the mouse (a path, an error), and "OK", which has the keyboard and which
// Return also presses. However it closes, `onDismiss` runs once.
class BackupResultSheet final : public QDialog {
    Q_OBJECT
public:
    BackupResultSheet(bool isSuccess, const QString& title, const QString& message, std::function<void()> onDismiss,
                      QWidget* parent = nullptr);
    // The same sheet asking the user to choose: a button for each of
    // `choices` instead of "OK", the last one prominent, with the keyboard,
    // and pressed by Return unless another has the keyboard. chosen() tells
    // `onDismiss` which one closed the sheet, if one did.
    BackupResultSheet(bool isSuccess, const QString& title, const QString& message, const QStringList& choices,
                      std::function<void()> onDismiss, QWidget* parent = nullptr);

    bool isSuccess() const { return isSuccess_; }
    QString title() const;
    QString message() const;
    // The prominent button: "OK", or the last choice.
    DSFieldButton* okButton() const { return buttons_.back(); }
    const std::vector<DSFieldButton*>& buttons() const { return buttons_; }
    std::optional<int> chosen() const { return chosen_; }
    QTextEdit* messageView() const { return message_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitMessageHeight();

    bool isSuccess_;
    DSLabel* title_;
    QTextEdit* message_;
    std::vector<DSFieldButton*> buttons_;
    std::optional<int> chosen_;
};

}  // namespace quillet
