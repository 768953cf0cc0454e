#include "platform/x11/X11Workspace.h"

#include <unistd.h>

#include <algorithm>
#include <set>
#include <utility>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>

#include "logging/PieLog.h"
#include "models/DesktopEntryId.h"
#include "models/WindowClassId.h"
#include "platform/x11/X11Connection.h"

// Xlib defines names (Bool, Status, None, KeyPress...) that clash with Qt: it comes last.
#include <X11/Xlib.h>

namespace quillet {

namespace {

struct LaunchEnvironment {
    QString desktopFile;
    std::optional<std::int32_t> launchedPID;
};

LaunchEnvironment parseEnvironment(const QByteArray& environ) {
    LaunchEnvironment result;
    for (const QByteArray& pair : environ.split('\0')) {
        if (pair.startsWith("GIO_LAUNCHED_DESKTOP_FILE="))
            result.desktopFile = QString::fromUtf8(pair.mid(26));
        else if (pair.startsWith("GIO_LAUNCHED_DESKTOP_FILE_PID="))
            result.launchedPID = pair.mid(30).toInt();
    }
    return result;
}

LaunchEnvironment environmentOf(std::int32_t pid) {
    QFile file(QStringLiteral("/proc/%1/environ").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return parseEnvironment(file.readAll());
}

// The value kept under `mutex`, else read now and kept when `keeps`: only
// while its changes are heard of.
template <typename T, typename Read>
T keptOrRead(std::mutex& mutex, std::optional<T>& kept, bool keeps, Read read) {
    {
        std::lock_guard lock(mutex);
        if (kept) return *kept;
    }
    T value = read();
    if (keeps) {
        std::lock_guard lock(mutex);
        kept = value;
    }
    return value;
}

// Where a window names its program's desktop entry: GTK applications by
// their application ID, KDE programs by their desktop-file name.
const std::vector<const char*> applicationIdProperties{"_GTK_APPLICATION_ID", "_KDE_NET_WM_DESKTOP_FILE"};
// Longer than any valid ID, so that a cut one is never taken for another.
constexpr long applicationIdReadLimit = 1024;

// The first ID a window gives that could be an entry's. Any client may
// write these properties, and a wrong one is told once for its window, kept
// in `told`: a window's facts are read again whenever they cannot be
// trusted (several changes of the list at once), its wrong ID is the same.
QString applicationIdOf(unsigned long window, const std::vector<QString>& given,
                        std::set<std::pair<unsigned long, QString>>& told) {
    for (const QString& text : given) {
        if (text.isEmpty()) continue;
        if (auto id = DesktopEntryId::fromApplicationId(text)) return *id;
        if (!told.emplace(window, text).second) continue;
        QString shown = text.left(80);
        for (QChar& c : shown)
            if (!c.isPrint()) c = u'?';
        qCWarning(PieLog::launcher(),
                  "window 0x%lx names its application \"%s\", which is no desktop-entry ID: ignored", window,
                  qUtf8Printable(shown));
    }
    return {};
}

// Window types that make an application one with a user-facing window.
bool isOrdinaryType(const X11Connection& x11, const std::vector<Atom>& types) {
    if (types.empty()) return true;
    return types.front() == x11.atom("_NET_WM_WINDOW_TYPE_NORMAL") ||
           types.front() == x11.atom("_NET_WM_WINDOW_TYPE_DIALOG");
}

}  // namespace

X11Workspace::X11Workspace(std::shared_ptr<X11Connection> requests, std::shared_ptr<X11Connection> events,
                           QStringList applicationFolders)
    : requests_(std::move(requests)), events_(std::move(events)), index_(applicationFolders),
      currentDesktop_(qEnvironmentVariable("XDG_CURRENT_DESKTOP")),
      defaults_(index_, QStandardPaths::findExecutable(QStringLiteral("x-terminal-emulator")), currentDesktop_),
      folders_(std::move(applicationFolders)) {
    if (!events_ || !events_->display()) return;
    {
        std::lock_guard lock(events_->mutex());
        XSelectInput(events_->display(), events_->root(), PropertyChangeMask);
        XFlush(events_->display());
    }
    notifier_ = new QSocketNotifier(ConnectionNumber(events_->display()), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { readEvents(); });
    lastActive_ = frontmostApplication();
}

X11Workspace::~X11Workspace() = default;

bool X11Workspace::takeNews() const {
    if (!notifier_) return false;
    bool activeChanged = false;
    std::vector<unsigned long> listChanges;
    {
        std::lock_guard lock(events_->mutex());
        Display* display = events_->display();
        const Atom active = events_->atom("_NET_ACTIVE_WINDOW");
        const Atom clients = events_->atom("_NET_CLIENT_LIST");
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != PropertyNotify) continue;
            activeChanged = activeChanged || event.xproperty.atom == active;
            if (event.xproperty.atom == clients) listChanges.push_back(event.xproperty.serial);
        }
    }
    std::lock_guard lock(factsMutex_);
    for (unsigned long serial : listChanges)
        if (serial >= clientListSerial_) clientListChanges_.push_back(serial);
    if (!activeChanged) return false;
    activeWindow_.reset();
    return !std::exchange(activeWindowChanged_, true);
}

void X11Workspace::takeEvents() const {
    if (!takeNews()) return;
    auto* self = const_cast<X11Workspace*>(this);
    QMetaObject::invokeMethod(self, [self] { self->readEvents(); }, Qt::QueuedConnection);
}

std::vector<unsigned long> X11Workspace::readClientList() const {
    X11Connection::RootReading reading;
    {
        std::lock_guard lock(events_->mutex());
        reading = events_->rootCardinals("_NET_CLIENT_LIST");
        // Changes that came before the reading were queued while it waited
        // for the server: taken in now, as nothing else would tell of them.
        takeEvents();
    }
    std::lock_guard lock(factsMutex_);
    if (clientListSerial_ > reading.serial) return *clientList_;
    const auto taken = std::partition(clientListChanges_.begin(), clientListChanges_.end(),
                                      [&](unsigned long serial) { return serial >= reading.serial; });
    const bool severalChanges = clientListChanges_.end() - taken > 1;
    clientListChanges_.erase(taken, clientListChanges_.end());
    clientList_ = reading.values;
    clientListSerial_ = reading.serial;
    const auto& listed = reading.values;
    std::erase_if(windowFacts_, [&](const auto& entry) {
        return severalChanges || std::find(listed.begin(), listed.end(), entry.first) == listed.end();
    });
    // A process is known by its windows: with the last of them goes what it
    // was, so a process that takes its number later is worked out anew.
    std::erase_if(applications_, [&](const auto& known) {
        return std::none_of(windowFacts_.begin(), windowFacts_.end(), [&](const auto& entry) {
            return entry.second && entry.second->client.pid == known.first;
        });
    });
    return listed;
}

std::vector<unsigned long> X11Workspace::clientList() const {
    if (!notifier_) return requests_->cardinals(requests_->root(), "_NET_CLIENT_LIST");
    takeEvents();
    {
        std::lock_guard lock(factsMutex_);
        if (clientList_ && clientListChanges_.empty()) return *clientList_;
    }
    return readClientList();
}

std::optional<unsigned long> X11Workspace::activeWindow() const {
    takeEvents();
    return keptOrRead(factsMutex_, activeWindow_, notifier_ != nullptr,
                      [&] { return requests_->cardinal(requests_->root(), "_NET_ACTIVE_WINDOW"); });
}

void X11Workspace::readEvents() {
    takeNews();
    bool listChanged = false;
    {
        std::lock_guard lock(factsMutex_);
        listChanged = !clientListChanges_.empty();
    }
    // Each change is read as it comes while the program rests, so that an
    // id leaving and coming back is seen apart even when nothing asks.
    if (listChanged) readClientList();
    {
        std::lock_guard lock(factsMutex_);
        if (!std::exchange(activeWindowChanged_, false)) return;
    }
    auto front = frontmostApplication();
    // A new active window of the same application is no activation, also
    // when another process of its desktop entry owns it (a second xterm).
    if (!front || (lastActive_ && isSameApplication(*front, *lastActive_))) return;
    lastActive_ = front;
    notifyActivated(*front);
}

void X11Workspace::deliverPendingActivations() {
    if (notifier_) readEvents();
}

std::optional<DesktopEntryIndex::Found> X11Workspace::entryOf(const Process& process) const {
    // What a program says of itself comes first: a GTK application started
    // from a shell or by D-Bus has no launch variable, and its class rarely
    // names its entry (Mousepad's is "Mousepad", its entry
    // org.xfce.mousepad).
    if (!process.applicationId.isEmpty())
        if (auto found = index_.find(process.applicationId)) return found;
    const std::int32_t pid = process.pid;
    const LaunchEnvironment environment =
        pid == static_cast<std::int32_t>(::getpid())
            ? LaunchEnvironment{qEnvironmentVariable("GIO_LAUNCHED_DESKTOP_FILE"),
                                qEnvironmentVariableIsSet("GIO_LAUNCHED_DESKTOP_FILE_PID")
                                    ? std::optional<std::int32_t>(qEnvironmentVariableIntValue("GIO_LAUNCHED_DESKTOP_FILE_PID"))
                                    : std::nullopt}
            : environmentOf(pid);
    // Children inherit the variable from whatever a launcher started (a
    // terminal, a shell); it names this process only when the pid beside it
    // is this process's own.
    if (!environment.desktopFile.isEmpty() && (!environment.launchedPID || *environment.launchedPID == pid)) {
        if (auto id = DesktopEntryId::fromPath(environment.desktopFile, folders_))
            if (auto found = index_.find(*id)) return found;
    }
    for (const QString& name : {process.className, process.instanceName})
        if (auto found = index_.findByWindowClass(name)) return found;
    // As panels do: "gnome-text-editor" is the program org.gnome.TextEditor
    // starts.
    for (const QString& name : {process.className, process.instanceName})
        if (auto found = index_.findByExecProgram(name)) return found;
    return std::nullopt;
}

std::vector<X11Workspace::Process> X11Workspace::processes(std::optional<std::int32_t> pid) const {
    if (!requests_ || !requests_->display()) return {};
    const auto clients = clientList();
    std::lock_guard lock(factsMutex_);
    // Without the second connection no window's end is heard of: nothing
    // known of one can be trusted at the next reading.
    if (!notifier_) {
        windowFacts_.clear();
        applications_.clear();
    }
    // Windows that left the list take their facts with them.
    const auto left = [&](unsigned long window) {
        return std::find(clients.begin(), clients.end(), window) == clients.end();
    };
    std::erase_if(windowFacts_, [&](const auto& entry) { return left(entry.first); });
    std::erase_if(toldApplicationIds_, [&](const auto& told) { return left(told.first); });
    std::vector<Process> windows;
    for (unsigned long window : clients) {
        auto cached = windowFacts_.find(window);
        if (cached == windowFacts_.end()) {
            std::optional<WindowFacts> facts;
            if (const auto owner = requests_->processOf(window)) {
                auto [instanceName, className] = requests_->windowClass(window);
                facts = WindowFacts{{*owner, instanceName, className,
                                     isOrdinaryType(*requests_, requests_->atoms(window, "_NET_WM_WINDOW_TYPE")),
                                     applicationIdOf(window,
                                                     requests_->texts(window, applicationIdProperties,
                                                                      applicationIdReadLimit),
                                                     toldApplicationIds_)},
                                    std::nullopt};
            }
            cached = windowFacts_.emplace(window, std::move(facts)).first;
        }
        if (!cached->second || (pid && cached->second->client.pid != *pid)) continue;
        windows.push_back(cached->second->client);
    }
    auto result = WindowApplications::processes(windows);
    if (!pid)
        std::erase_if(applications_, [&](const auto& known) {
            return std::none_of(result.begin(), result.end(), [&](const Process& p) { return p.pid == known.first; });
        });
    return result;
}

RunningApplication X11Workspace::application(const Process& process) const {
    std::unique_lock lock(factsMutex_);
    if (const auto known = applications_.find(process.pid); known != applications_.end()) {
        RunningApplication app;
        app.processIdentifier = process.pid;
        app.bundleIdentifier = known->second.bundleIdentifier;
        app.localizedName = known->second.localizedName;
        app.windowClassId = known->second.windowClassId;
        app.isRegular = process.regular;
        return app;
    }
    lock.unlock();
    std::optional<WindowApplications::Entry> entry;
    if (auto found = entryOf(process)) {
        const QString name = found->entry.localizedName(QLocale::system().name());
        entry = WindowApplications::Entry{found->id, name.isEmpty() ? DesktopEntryId::baseName(found->path) : name};
    }
    const RunningApplication app = WindowApplications::application(process, entry);
    lock.lock();
    applications_[process.pid] = app;
    return app;
}

std::vector<RunningApplication> X11Workspace::runningApplications() const {
    std::vector<RunningApplication> applications;
    for (const Process& process : processes()) applications.push_back(application(process));
    return applications;
}

std::optional<RunningApplication> X11Workspace::frontmostApplication() const {
    if (!requests_ || !requests_->display()) return std::nullopt;
    const auto window = activeWindow();
    if (!window || *window == 0) return std::nullopt;
    std::optional<std::int32_t> pid;
    {
        std::lock_guard lock(factsMutex_);
        if (const auto known = windowFacts_.find(*window); known != windowFacts_.end() && known->second)
            pid = known->second->client.pid;
    }
    if (!pid) pid = requests_->processOf(*window);
    if (!pid) return std::nullopt;
    const auto front = processes(*pid);
    if (front.empty()) return std::nullopt;
    return application(front.front());
}

std::optional<QImage> X11Workspace::windowIcon(const QString& appId) const {
    if (!WindowClassId::windowClass(appId) || !requests_ || !requests_->display()) return std::nullopt;
    std::vector<std::int32_t> pids;
    for (const RunningApplication& app : runningApplications())
        if (isKnownAs(app, appId)) pids.push_back(app.processIdentifier);
    // Large enough for the sizes up to 256 px that programs offer.
    constexpr long iconLimit = 1 << 18;
    for (unsigned long window : clientList()) {
        {
            std::lock_guard lock(factsMutex_);
            const auto known = windowFacts_.find(window);
            if (known == windowFacts_.end() || !known->second ||
                std::find(pids.begin(), pids.end(), known->second->client.pid) == pids.end())
                continue;
            if (known->second->icon) {
                if (*known->second->icon) return *known->second->icon;
                continue;
            }
        }
        auto icon = WindowApplications::icon(requests_->cardinals(window, "_NET_WM_ICON", iconLimit));
        std::lock_guard lock(factsMutex_);
        if (const auto known = windowFacts_.find(window); known != windowFacts_.end() && known->second)
            known->second->icon = icon;
        if (icon) return icon;
    }
    return std::nullopt;
}

std::optional<QString> X11Workspace::ownAppId() const {
    {
        std::lock_guard lock(factsMutex_);
        if (ownAppId_) return *ownAppId_;
    }
    // Named as its own windows are: Qt gives them the program's file name as
    // instance and the application's name as class.
    const Process own{static_cast<std::int32_t>(::getpid()),
                      QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
                      QCoreApplication::applicationName(), true};
    const std::optional<QString> id = application(own).bundleIdentifier;
    std::lock_guard lock(factsMutex_);
    ownAppId_ = id;
    return id;
}

std::optional<QString> X11Workspace::applicationPath(const QString& bundleIdentifier) const {
    if (auto found = index_.find(bundleIdentifier)) return found->path;
    return std::nullopt;
}

std::optional<QString> X11Workspace::defaultApplication(ApplicationRole role) const { return defaults_.find(role); }
std::vector<InstalledApplication> X11Workspace::installedApplications() const {
    return index_.menuApplications(QLocale::system().name(), currentDesktop_);
}

bool X11Workspace::openApplication(const QString& path) {
    // gio knows startup notification, D-Bus activation and terminals; without
    // it the entry's own command line is run as it stands.
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (!gio.isEmpty()) return QProcess::startDetached(gio, {QStringLiteral("launch"), path});
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const auto entry = DesktopEntry::parse(file.readAll());
    if (!entry) return false;
    QStringList arguments = DesktopEntry::execArguments(entry->exec);
    if (arguments.isEmpty()) return false;
    const QString program = arguments.takeFirst();
    return QProcess::startDetached(program, arguments);
}

bool X11Workspace::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

bool X11Workspace::hasProgram(const QString& program) const {
    return !QStandardPaths::findExecutable(program).isEmpty();
}

bool X11Workspace::runProgram(const QString& program, const QStringList& arguments) {
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) return false;
    return QProcess::startDetached(path, arguments);
}

// X11 has no hidden state apart from minimized windows; bringing a window
// forward restores it.
void X11Workspace::unhide(std::int32_t) {}

std::vector<unsigned long> X11Workspace::windowsToAsk(std::int32_t processIdentifier) const {
    std::vector<unsigned long> windows;
    if (!requests_ || !requests_->display()) return windows;
    const Atom desktop = requests_->atom("_NET_WM_WINDOW_TYPE_DESKTOP");
    for (unsigned long window : requests_->cardinals(requests_->root(), "_NET_CLIENT_LIST")) {
        if (requests_->processOf(window) != processIdentifier) continue;
        // A file manager that draws the desktop keeps drawing it: not every
        // window manager refuses to close or iconify a desktop window, and
        // xfwm4 blanks the desktop when asked.
        const auto types = requests_->atoms(window, "_NET_WM_WINDOW_TYPE");
        if (!types.empty() && types.front() == desktop) continue;
        windows.push_back(window);
    }
    return windows;
}

void X11Workspace::hide(std::int32_t processIdentifier) {
    for (unsigned long window : windowsToAsk(processIdentifier)) {
        requests_->trapped([&] {
            XIconifyWindow(requests_->display(), window, DefaultScreen(requests_->display()));
        });
    }
}

void X11Workspace::terminate(std::int32_t processIdentifier) {
    for (unsigned long window : windowsToAsk(processIdentifier)) {
        // Source 2: the request comes from a pager-like tool acting for the user.
        requests_->sendRootMessage(window, "_NET_CLOSE_WINDOW", {CurrentTime, 2});
    }
}

}  // namespace quillet
