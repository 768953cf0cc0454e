#include "app/QtTrayIcon.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QSystemTrayIcon>

#include "app/StatusBarIcon.h"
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

}  // namespace

QtTrayIcon::QtTrayIcon(QObject* parent)
    : QObject(parent), icon_(new QSystemTrayIcon(this)), menu_(new QMenu) {
    icon_->setIcon(StatusBarIcon::make());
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
    // The template follows the panel's text colour, also after a theme change.
    qApp->installEventFilter(this);
}

bool QtTrayIcon::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) icon_->setIcon(StatusBarIcon::make());
    return QObject::eventFilter(watched, event);
}

QtTrayIcon::~QtTrayIcon() { delete menu_; }

void QtTrayIcon::setMenuTitles(const QString& settingsTitle, const QString& quitTitle) {
    settings_->setText(settingsTitle);
    settings_->setIconText(settingsTitle);
    quit_->setText(quitTitle);
    quit_->setIconText(quitTitle);
}

bool QtTrayIcon::isVisible() const { return icon_->isVisible(); }

bool QtTrayIcon::trayHostPresent() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

}  // namespace quillet
