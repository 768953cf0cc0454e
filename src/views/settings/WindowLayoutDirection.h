#pragma once

#include <QObject>

class QWidget;

namespace quillet {

class LocalizationStore;

// Lays a window out in the direction its interface language is written in
// (mirrored for Arabic and Urdu), from now on and after every change of
// language. The windows it opens (sheets, pickers, menus, choosers) follow
// it: Qt gives a new window the application's direction, not its owner's.
class WindowLayoutDirection final : public QObject {
    Q_OBJECT
public:
    // Lives as long as `window`.
    static WindowLayoutDirection* follow(QWidget* window, LocalizationStore& localizer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowLayoutDirection(QWidget* window, LocalizationStore& localizer);
    void apply();
    bool isOpenedFrom(const QWidget* other) const;

    QWidget* window_;
    LocalizationStore& localizer_;
};

}  // namespace quillet
