#pragma once

#include <functional>

#include <QDialog>
#include <QString>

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

    bool isSuccess() const { return isSuccess_; }
    QString title() const;
    QString message() const;
    DSFieldButton* okButton() const { return ok_; }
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
    DSFieldButton* ok_;
};

}  // namespace quillet
