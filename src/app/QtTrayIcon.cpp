/*
 * Puts an icon with a two-entry menu in the desktop's tray and turns its clicks into calls of the
 * owner's callbacks. The constructor builds everything, but the entries have no text until
 * setMenuTitles() runs. A colour change draws the icon anew, and a change in the tray is passed on
 * as a visibility change, after which the owner can ask isVisible() and trayHostPresent() again.
 */
#include "app/QtTrayIcon.h"

#include <QMenu>
#include <QPainter>
#include <QSystemTrayIcon>

#include "app/StatusBarIcon.h"
#include "platform/SystemTray.h"
#include "platform/TrayColors.h"
#include "views/design/SymbolGlyphs.h"

namespace quillet {

namespace {

// An unknown name or a missing symbol font gives a null icon, so the menu entry goes without a
// picture.
QIcon symbolIcon(QStringView name, const QColor& colour) {
    const auto glyph = SymbolGlyphs::glyph(name);
    if (!glyph || !SymbolGlyphs::fontAvailable()) return {};
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setFont(SymbolGlyphs::font(24));
    painter.setPen(colour);
    // The glyph is a single UCS-4 code point, which fromUcs4() turns into a surrogate pair where
    // it lies above U+FFFF.
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString::fromUcs4(&*glyph, 1));
    return QIcon(pixmap);
}

}  // namespace

QtTrayIcon::QtTrayIcon(std::shared_ptr<TrayColors> trayColors, std::shared_ptr<SystemTray> systemTray,
                       QObject* parent)
    : QObject(parent),
      trayColors_(std::move(trayColors)),
      systemTray_(std::move(systemTray)),
      icon_(new QSystemTrayIcon(this)),
      menu_(new QMenu) {
    // The picture is set before show() below, since Qt warns about a tray icon shown without one.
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
        // Where Qt can't tell the icon's place, its geometry is invalid and the menu opens at the
        // pointer instead.
        if (reason == QSystemTrayIcon::Trigger) menu_->popup(icon_->geometry().isValid() ? icon_->geometry().bottomLeft() : QCursor::pos());
    });
    icon_->show();
    if (systemTray_) {
        systemTray_->followIcon();
        connect(systemTray_.get(), &SystemTray::changed, this, [this] {
            if (onVisibilityChanged) onVisibilityChanged();
        });
    }
}

void QtTrayIcon::showTrayPicture() {
    icon_->setIcon(StatusBarIcon::make(trayColors_ ? trayColors_->iconColor() : std::nullopt));
}

// setContextMenu() does not take ownership and the menu has no parent, so it is deleted here. The
// icon is a child of this object and is still there when forgetIcon() runs.
QtTrayIcon::~QtTrayIcon() {
    if (systemTray_) systemTray_->forgetIcon();
    delete menu_;
}

void QtTrayIcon::setMenuTitles(const QString& settingsTitle, const QString& quitTitle) {
    settings_->setText(settingsTitle);
    settings_->setIconText(settingsTitle);
    quit_->setText(quitTitle);
    quit_->setIconText(quitTitle);
}

bool QtTrayIcon::followsTray() const { return systemTray_ && systemTray_->followsIcon(); }

// Qt's flag only says that the icon was told to show. Where the tray follows the icon, it must
// confirm this too.
bool QtTrayIcon::isVisible() const { return icon_->isVisible() && (!followsTray() || systemTray_->showsIcon()); }

bool QtTrayIcon::trayHostPresent() const {
    return followsTray() ? systemTray_->isRunning() : QSystemTrayIcon::isSystemTrayAvailable();
}

}  // namespace quillet
