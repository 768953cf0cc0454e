#include "views/settings/SettingsWindowController.h"

#include <algorithm>
#include <vector>

#include <QAbstractScrollArea>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QShortcut>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>

#include "extensions/WindowMessages.h"
#include "logging/PieLog.h"
#include "platform/DisplayAccessibility.h"
#include "platform/Platform.h"
#include "platform/WindowStack.h"
#include "services/config/ConfigManager.h"
#include "services/l10n/LocalizationStore.h"
#include "services/settings/SettingsState.h"
#include "services/shell/AppLaunchState.h"
#include "services/shell/LargeAllocations.h"
#include "services/triggers/HeldTriggers.h"
#include "views/design/PageScrollArea.h"
#include "views/design/ScreenFittedWindow.h"
#include "views/appearance/MenuPreviewPictures.h"
#include "views/settings/BackupResultSheet.h"
#include "views/settings/QtSettingsFileDialogs.h"
#include "views/settings/SettingsWindowGeometry.h"
#include "views/settings/WindowLayoutDirection.h"

namespace quillet {

namespace {

const QString frameKey = QStringLiteral("SettingsWindow");

// Where the window manager is reached; none in a program without a platform.
WindowStack* installedWindowStack() {
    return Platform::isInstalled() ? Platform::shared().windowStack.get() : nullptr;
}

std::vector<QRectF> visibleFrames() {
    std::vector<QRectF> frames;
    for (const QScreen* screen : QGuiApplication::screens()) frames.push_back(screen->availableGeometry());
    return frames;
}

}  // namespace

SettingsWindowController::SettingsWindowController(LocalizationStore& localizer, ConfigManager& config,
                                                   std::shared_ptr<Scheduler> scheduler, MakeFileDialogs makeFileDialogs,
                                                   SettingsView::Panes panes, QObject* parent)
    : QObject(parent),
      localizer_(localizer),
      config_(config),
      scheduler_(std::move(scheduler)),
      makeFileDialogs_(std::move(makeFileDialogs)),
      panes_(std::move(panes)) {}

SettingsWindowController::~SettingsWindowController() {
    // The widgets go first; the state they report to goes after them. What
    // they send on their way out is none of this controller's business.
    if (qApp) qApp->removeEventFilter(this);
    delete window_;
}

void SettingsWindowController::show() {
    if (nativeWindowDestroyedElsewhere()) {
        qCWarning(PieLog::ui(), "the settings window was destroyed by another program: it is made anew");
        window_->forgetDestroyedNativeWindow();
    }
    if (!window_) createWindow();
    bringToFront();
    // Once more on the next turn: a window shown while another application
    // is being activated can end up behind it.
    QPointer<SettingsWindowController> self(this);
    scheduler_->post([self] {
        if (self) self->bringToFront();
    });
}

void SettingsWindowController::createWindow() {
    clearedInitialFieldFocus_ = false;
    auto* window = new SettingsWindowWidget(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                            Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    window->setWindowTitle(localizer_.text(L10nKey::settingsWindowTitle));
    window->setAutoFillBackground(true);
    window_ = window;
    WindowLayoutDirection::follow(window, localizer_);
    auto dialogs = makeFileDialogs_ ? makeFileDialogs_(window)
                                    : std::make_shared<QtSettingsFileDialogs>(localizer_, window);
    // The state lives as long as the window, which is hidden, never closed.
    state_ = std::make_unique<SettingsState>(config_, localizer_, scheduler_, std::move(dialogs));
    // A trigger another program holds says so where it is set.
    state_->followHeldTriggers(HeldTriggers::shared());
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new SettingsView(*state_, localizer_, panes_);
    // A window narrower than the content's smallest layout, on a small
    // screen or one scaled up, scrolls it rather than cutting it off; a lower
    // one has its panes scroll, and only one lower than their bars scrolls
    // the whole.
    view_->setMinimumWidth(int(SettingsWindowGeometry::smallestContentSize.width()));
    content_ = makeWindowScrollArea(view_);
    layout->addWidget(content_);
    screenFit_ = new ScreenFittedWindow(
        window, content_, scheduler_,
        [view = view_](const std::optional<QRectF>& area, const QMarginsF& frame, int scrollBar) {
            const QSizeF least = view ? QSizeF(leastWindowContentSize(view)) : SettingsWindowGeometry::smallestContentSize;
            return SettingsWindowGeometry::fixedContentSize(area, frame, scrollBar, least).toSize();
        });
    // The drawer moves, or not, as the desktop asks.
    view_->setReduceMotion(DisplayAccessibility::current().reduceMotion);
    if (Platform::isInstalled() && Platform::shared().displayAccessibility)
        connect(Platform::shared().displayAccessibility.get(), &DisplayAccessibility::changed, view_,
                [view = view_.data()] { view->setReduceMotion(DisplayAccessibility::current().reduceMotion); });
    const QScreen* screen = QGuiApplication::primaryScreen();
    window->setFixedSize(SettingsWindowGeometry::fixedContentSize(
                             screen ? std::optional(QRectF(screen->availableGeometry())) : std::nullopt)
                             .toSize());
    const QVariant saved = AppLaunchState::settings().value(frameKey);
    if (saved.isValid()) window->restoreGeometry(saved.toByteArray());
    screenFit_->fit();
    if (!SettingsWindowGeometry::isFrameVisibleOnAnyScreen(window->frameGeometry(), visibleFrames()) && screen)
        window->move(screen->availableGeometry().center() - window->rect().center());
    // Installed after the screen fitting's, so it sees a move first: the
    // place is saved before a refit moves the window on.
    window->installEventFilter(this);
    qApp->installEventFilter(this);
    auto* close = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), window);
    connect(close, &QShortcut::activated, window, &QWidget::close);
    // The language picker hands the language to the localizer at once; the
    // title follows then and not only after the save.
    connect(&localizer_, &LocalizationStore::languageChanged, window,
            [this, window] { window->setWindowTitle(localizer_.text(L10nKey::settingsWindowTitle)); });
    connect(&config_, &ConfigManager::configurationDidChange, this, [this] {
        QPointer<SettingsWindowController> self(this);
        scheduler_->post([self] {
            if (self && self->window_) self->window_->setWindowTitle(self->localizer_.text(L10nKey::settingsWindowTitle));
        });
    });
}

std::optional<QString> SettingsWindowController::flushPendingSave() {
    // What the store could not write is the window's to try again and to
    // ask about, also where the window was never opened.
    if (!state_ && config_.whyNotOnDisk()) createWindow();
    return state_ ? state_->finishSaving() : std::nullopt;
}

BackupResultSheet* SettingsWindowController::quitQuestion() const { return quitQuestion_; }

void SettingsWindowController::saveThenQuit(std::function<void()> quit) {
    // Asked already: the answer is given there.
    if (quitQuestion_) {
        show();
        return;
    }
    const std::optional<QString> failure = flushPendingSave();
    if (!failure) {
        quit();
        return;
    }
    // The edits the user would lose are in the window: the question stands
    // over it, wherever it was, in place of what it showed.
    state_->dismissBackupAlert();
    show();
    enum Choice { quitWithoutSaving, tryAgain };
    auto* question = new BackupResultSheet(
        false, localizer_.text(L10nKey::saveFailedTitle),
        LocalizationStore::format(localizer_.text(L10nKey::quitNotSavedMessageFormat), *failure),
        {localizer_.text(L10nKey::quitWithoutSaving), localizer_.text(L10nKey::tryAgain)}, {}, view_);
    question->setAttribute(Qt::WA_DeleteOnClose);
    quitQuestion_ = question;
    connect(question, &QDialog::finished, this, [this, question, quit = std::move(quit)] {
        quitQuestion_ = nullptr;
        switch (question->chosen().value_or(-1)) {
        case quitWithoutSaving:
            state_->discardUnsavedEdits();
            quit();
            return;
        case tryAgain: {
            // Once this question has gone: the next one may stand in its place.
            QPointer<SettingsWindowController> self(this);
            scheduler_->post([self, quit] {
                if (self) self->saveThenQuit(quit);
            });
            return;
        }
        default:
            // Put away: the program goes on, and the edits stay in the
            // window until the next try saves them; the window says again
            // that they are not on disk, which the question told in its place.
            state_->tellIfNotOnDisk();
            break;
        }
    });
    WindowMessages::open(question);
}

void SettingsWindowController::bringToFront() {
    if (!window_) return;
    // Before the toolkit asks anything of the window manager: one that is
    // asked to activate a window on another workspace leaves it there.
    bringToCurrentDesktop();
    if (window_->isMinimized()) window_->showNormal();
    screenFit_->fit();
    if (!SettingsWindowGeometry::isFrameVisibleOnAnyScreen(window_->frameGeometry(), visibleFrames())) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            window_->move(screen->availableGeometry().center() - window_->rect().center());
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
    // A message open over the window stays in front of it, with the keyboard.
    QWidget* answerFirst = WindowMessages::raiseOver(window_);
    // Asked again as a pager asks, which window managers obey rather than
    // weigh as focus stealing: after a second start, which no click in the
    // program came before, openbox can refuse the toolkit's own request and
    // leave the window minimised.
    if (WindowStack* stack = installedWindowStack())
        stack->activate(WindowNumber((answerFirst ? answerFirst : window_.data())->winId()));
}

void SettingsWindowController::bringToCurrentDesktop() {
    WindowStack* stack = installedWindowStack();
    // A closed window is no window manager's: it opens where the user is.
    if (!stack || !window_->isVisible() || !window_->windowHandle()) return;
    const std::optional<int> current = stack->currentDesktop();
    if (!current) return;
    std::vector<WindowNumber> ours{WindowNumber(window_->winId())};
    for (const QWidget* dialog : WindowMessages::openOver(window_)) ours.push_back(WindowNumber(dialog->winId()));
    // The workspace is the user's: the window comes to it, rather than the
    // user to the window's. One on every workspace (no desktop) stays so.
    for (const WindowInfo& window : stack->windows()) {
        if (!window.desktop || *window.desktop == *current) continue;
        if (std::find(ours.begin(), ours.end(), window.number) != ours.end())
            stack->moveToDesktop(window.number, *current);
    }
}

bool SettingsWindowController::nativeWindowDestroyedElsewhere() const {
    // Asked only of a native window made on an earlier turn, which the
    // display has by now unless another program destroyed it (xdotool's
    // windowclose, a window manager's kill): Qt hears nothing of that, and
    // would show nothing.
    WindowStack* stack = installedWindowStack();
    if (!stack || !window_ || !window_->testAttribute(Qt::WA_WState_Created) || !window_->internalWinId()) return false;
    return !stack->exists(WindowNumber(window_->internalWinId()));
}

void SettingsWindowController::releaseWhileClosed() {
    // On a later turn: the close comes from inside the native window's own
    // event handling.
    QPointer<SettingsWindowController> self(this);
    scheduler_->post([self] {
        if (!self || !self->window_ || self->window_->isVisible()) return;
        self->window_->releaseNativeWindow();
        QPixmapCache::clear();
        MenuPreviewPictures::trimWhileClosed();
        LargeAllocations::returnFreedPages();
    });
}

void SettingsWindowController::saveFrame() {
    AppLaunchState::settings().setValue(frameKey, window_->saveGeometry());
}

QWidget* SettingsWindowController::currentEditingHitView() const {
    QWidget* focus = window_->focusWidget();
    if (qobject_cast<QLineEdit*>(focus)) return focus;
    if (qobject_cast<QTextEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus)) return focus;
    return nullptr;
}

bool SettingsWindowController::eventFilter(QObject* watched, QEvent* event) {
    // Every event of the program passes here, some sent by a widget halfway
    // through its destructor (the window's own, as it goes): the window is
    // looked at only for the events that concern it.
    switch (event->type()) {
    case QEvent::Close:
    case QEvent::WindowActivate:
    case QEvent::Move:
    case QEvent::MouseButtonPress:
        break;
    default:
        return QObject::eventFilter(watched, event);
    }
    if (!window_) return QObject::eventFilter(watched, event);
    if (watched == window_) {
        switch (event->type()) {
        case QEvent::Close:
            // Closing only hides: the window and what it shows are kept.
            saveFrame();
            window_->hide();
            event->ignore();
            releaseWhileClosed();
            return true;
        case QEvent::WindowActivate:
            if (!clearedInitialFieldFocus_) {
                clearedInitialFieldFocus_ = true;
                // Two turns later, after the window has given a field the
                // focus: no field is being edited at first, and the first
                // Tab goes to the first control as it is read.
                QPointer<SettingsWindowController> self(this);
                scheduler_->post([self] {
                    if (!self) return;
                    self->scheduler_->post([self] {
                        if (self && self->view_)
                            self->view_->setFocus(Qt::OtherFocusReason);
                    });
                });
            }
            break;
        case QEvent::Move:
            saveFrame();
            break;
        default:
            break;
        }
    }
    if (event->type() == QEvent::MouseButtonPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool leftOrRight = mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton;
        if (widget && leftOrRight && widget->window() == window_) {
            if (QWidget* editing = currentEditingHitView()) {
                const QPoint local = editing->mapFromGlobal(mouse->globalPosition().toPoint());
                if (!editing->rect().contains(local)) editing->clearFocus();
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quillet
