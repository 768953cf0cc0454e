#include "services/actions/KeystrokeSender.h"

#include <set>

#include "platform/KeyPoster.h"
#include "platform/Platform.h"
#include "platform/Scheduler.h"
#include "platform/Workspace.h"
#include "services/actions/FrontmostAppWaiter.h"
#include "logging/PieLog.h"

namespace quillet::KeystrokeSender {

namespace {

constexpr double frontmostTimeout = 0.5;
constexpr std::uint64_t numericPadFlag = 0x200000;
constexpr std::uint64_t secondaryFnFlag = 0x800000;

const std::set<std::int64_t>& arrowKeyCodes() {
    static const std::set<std::int64_t> codes{123, 124, 125, 126};
    return codes;
}

const std::set<std::int64_t>& functionKeyCodes() {
    static const std::set<std::int64_t> codes{115, 116, 117, 119, 121};
    return codes;
}

void post(std::int64_t keyCode, std::int64_t modifiers, std::optional<std::int32_t> targetPID) {
    Platform& platform = Platform::shared();
    // X11 cannot address a key event to a process: it goes to whichever window
    // has the focus. Typing into another application than the chosen one could
    // do real harm (a shortcut that deletes, quits or sends), so drop it.
    if (targetPID) {
        const auto front = platform.workspace->frontmostApplication();
        if (!front || front->processIdentifier != *targetPID) {
            qCCritical(PieLog::launcher(), "keystroke dropped: target pid %d does not own the active window",
                       static_cast<int>(*targetPID));
            return;
        }
    }
    // Nor into this program's own windows, where the pie may have opened over
    // the settings: a key there would edit or delete the menus themselves.
    if (platform.keyPoster->ownWindowHasFocus()) {
        qCCritical(PieLog::launcher(), "keystroke dropped: a window of Quillet's own has the focus");
        return;
    }
    const std::uint64_t flags = postedFlags(keyCode, modifiers);
    if (!platform.keyPoster->postKey(keyCode, flags)) {
        qCCritical(PieLog::launcher(), "keystroke: no key event can be made for key %ld", static_cast<long>(keyCode));
        return;
    }
    const auto front = platform.workspace->frontmostApplication();
    const QString frontName = front && front->bundleIdentifier ? *front->bundleIdentifier : QStringLiteral("?");
    qCInfo(PieLog::launcher(), "keystroke sent: key=%ld flags=%llu front=%s", static_cast<long>(keyCode),
           static_cast<unsigned long long>(flags), qUtf8Printable(frontName));
}

}  // namespace

std::uint64_t postedFlags(std::int64_t keyCode, std::int64_t modifiers) {
    auto flags = static_cast<std::uint64_t>(modifiers);
    if (arrowKeyCodes().count(keyCode)) flags |= numericPadFlag | secondaryFnFlag;
    else if (functionKeyCodes().count(keyCode)) flags |= secondaryFnFlag;
    return flags;
}

void perform(std::int64_t keyCode, std::int64_t modifiers, std::optional<std::int32_t> targetPID) {
    Platform& platform = Platform::shared();
    if (!platform.keyPoster->isTrusted()) {
        qCCritical(PieLog::launcher(), "keystroke skipped: XTest unavailable");
        return;
    }
    // Key codes outside 0…65535 and negative flags name no key; the editors
    // never store them, so such a keystroke is dropped as one that cannot be
    // created.
    if (keyCode < 0 || keyCode > 65535 || modifiers < 0) {
        qCCritical(PieLog::launcher(), "keystroke: no key event can be made for key %ld", static_cast<long>(keyCode));
        return;
    }
    const double deadline = platform.scheduler->uptime() + frontmostTimeout;
    FrontmostAppWaiter::poll(targetPID, deadline,
                             [keyCode, modifiers, targetPID] { post(keyCode, modifiers, targetPID); });
}

}  // namespace quillet::KeystrokeSender
