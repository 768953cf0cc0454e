#include "app/QtTrayIcon.h"

#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QSystemTrayIcon>
#include <QWindow>

#include "app/StatusBarIcon.h"
#include "platform/SystemTray.h"
#include "platform/TrayColors.h"
#include "views/design/SymbolGlyphs.h"

namespace quillet {

namespace {

QIcon symbolIcon(QStringView name, const QColor& colour) {
    const auto glyph = SymbolGlyphs::glyph(name);
    if (!glyph || !SymbolGlyphs::fontAvailable()) return {};
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setFont(SymbolGlyphs::font(24));
    painter.setPen(colour);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString::fromUcs4(&*glyph, 1));
    return QIcon(pixmap);
}

// The window Qt shows the icon in on X11, for the tray to take in; 0 while
// there is none, as while no tray runs. Qt's X11 plugin knows it by this
// name too: it is the window it asks the tray to dock.
WId trayIconWindow() {
    WId found = 0;
    // One being replaced may linger, hidden, beside its successor.
    for (QWindow* window : QGuiApplication::allWindows())
        if (window->objectName() == u"QSystemTrayIconSysWindow" && window->isVisible() && window->handle())
            found = window->winId();
    return found;
}

// The platform plugin's own object, which tells of the tray's coming and
// going as Qt's tray icon hears of it. Qt declares its class only in its
// private headers; a QObject is all it is, and its only base.
QObject* platformPlugin() { return reinterpret_cast<QObject*>(QGuiApplication::platformNativeInterface()); }

// Whether Qt, once it shows the icon, gives it a window of its own for the
// tray to take in: on X11 it does, made at once where a tray runs, unless a
// host of the session bus's status notifiers takes the icon, where Qt
// finds a tray without any window.
bool showsIconInAWindow() {
    return QGuiApplication::platformName() == u"xcb" &&
           (trayIconWindow() != 0 || !QSystemTrayIcon::isSystemTrayAvailable());
}

}  // namespace

QtTrayIcon::QtTrayIcon(std::shared_ptr<TrayColors> trayColors, std::shared_ptr<SystemTray> systemTray,
                       QObject* parent)
    : QObject(parent), trayColors_(std::move(trayColors)), icon_(new QSystemTrayIcon(this)), menu_(new QMenu) {
    showTrayPicture();
    if (trayColors_) connect(trayColors_.get(), &TrayColors::changed, this, &QtTrayIcon::showTrayPicture);
    icon_->setToolTip(QStringLiteral("Quillet"));
    const QColor text = menu_->palette().color(QPalette::WindowText);
    settings_ = menu_->addAction(symbolIcon(u"gearshape.fill", text), {});
    menu_->addSeparator();
    quit_ = menu_->addAction(symbolIcon(u"rectangle.portrait.and.arrow.right", text), {});
    connect(settings_, &QAction::triggered, this, [this] {
        if (onOpenSettings) onOpenSettings();
    });
    connect(quit_, &QAction::triggered, this, [this] {
        if (onQuit) onQuit();
    });
    icon_->setContextMenu(menu_);
    // Tray hosts send a left click as activation; it opens the same menu.
    connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger) menu_->popup(icon_->geometry().isValid() ? icon_->geometry().bottomLeft() : QCursor::pos());
    });
    icon_->show();
    if (systemTray && showsIconInAWindow()) {
        systemTray_ = std::move(systemTray);
        systemTray_->followIcon(trayIconWindow());
        // A tray that came or went has Qt make the window anew, or let it go.
        connect(systemTray_.get(), &SystemTray::changed, this, &QtTrayIcon::followIconWindow);
        // Qt's connection may read a tray's coming after ours does: its own
        // notice says when the new window is there. Taken on a later turn,
        // once Qt has made it.
        connect(platformPlugin(), SIGNAL(systemTrayWindowChanged(QScreen*)), this, SLOT(followIconWindow()),
                Qt::QueuedConnection);
    }
}

void QtTrayIcon::followIconWindow() {
    systemTray_->followIcon(trayIconWindow());
    if (onVisibilityChanged) onVisibilityChanged();
}

void QtTrayIcon::showTrayPicture() {
    icon_->setIcon(StatusBarIcon::make(trayColors_ ? trayColors_->iconColor() : std::nullopt));
}

QtTrayIcon::~QtTrayIcon() {
    if (systemTray_) systemTray_->followIcon(0);
    delete menu_;
}

void QtTrayIcon::setMenuTitles(const QString& settingsTitle, const QString& quitTitle) {
    settings_->setText(settingsTitle);
    settings_->setIconText(settingsTitle);
    quit_->setText(quitTitle);
    quit_->setIconText(quitTitle);
}

bool QtTrayIcon::isVisible() const { return icon_->isVisible() && (!systemTray_ || systemTray_->showsIcon()); }

bool QtTrayIcon::trayHostPresent() const {
    return systemTray_ ? systemTray_->isRunning() : QSystemTrayIcon::isSystemTrayAvailable();
}

}  // namespace quillet
