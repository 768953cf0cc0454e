#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

#include <QObject>
#include <QStringList>

#include "platform/Accessibility.h"
#include "platform/SerialQueue.h"
#include "platform/x11/AtspiKeyBinding.h"
#include "platform/x11/AtspiMenus.h"
#include "platform/x11/AtspiReader.h"

namespace quillet {

class AccessibilitySwitchNotices;
class X11Connection;

// Windows through the window manager (EWMH) and menu bars through AT-SPI,
// behind the attribute names the program asks for. Menu bars here have no
// system menu of their own in front of the application's menus.
class X11Accessibility final : public Accessibility {
public:
    // `queues`: where the switch is read for the main thread, the factory
    // whose queues the program waits for as it quits; `atspiReaderPaths`:
    // where the program that reads menus over AT-SPI is looked for, in
    // order.
    X11Accessibility(std::shared_ptr<X11Connection> x11, std::shared_ptr<SerialQueueFactory> queues,
                     QStringList atspiReaderPaths = AtspiReader::standardPaths());
    ~X11Accessibility() override;

    bool canReadMenus() const override;
    bool canPressMenuCommands() const override;
    MissingMenuBar whyNoMenuBar(std::int32_t pid) override;
    AccessibilityElement applicationElement(std::int32_t pid) override;
    void setMessagingTimeout(const AccessibilityElement& element, double seconds) override;
    std::optional<Value> attribute(const AccessibilityElement& element, Attribute name) override;
    std::optional<std::vector<std::optional<Value>>> attributes(const AccessibilityElement& element,
                                                                const std::vector<Attribute>& names) override;
    bool isAttributeSettable(const AccessibilityElement& element, Attribute name) override;
    Error setAttribute(const AccessibilityElement& element, Attribute name, const Value& value) override;
    QSizeF fittedFrameSize(const AccessibilityElement& window, QSizeF size) override;
    Error performAction(const AccessibilityElement& element, Action action) override;

    struct Node;

private:
    enum class Kind { application, window, closeButton, menuBar, menuObject, menuContainer };

    // One element object per thing, so that handles compare equal.
    AccessibilityElement element(Kind kind, std::int32_t pid, unsigned long window, AtspiRef object);
    static Node& node(const AccessibilityElement& element);

    std::optional<Value> windowAttribute(const Node& node, Attribute name);
    std::optional<Value> applicationAttribute(const Node& node, Attribute name);
    std::optional<Value> menuAttribute(const Node& node, Attribute name);
    // The menu item's shortcut, where it has one beside its access key.
    std::optional<AtspiKeyBinding> shortcutOf(const Node& node, const std::optional<QString>& title);
    bool allows(unsigned long window, const char* action) const;
    // Asks the window manager for the window's full screen or maximised
    // state to be `wanted`, and waits until the window has it.
    Error changeState(unsigned long window, Attribute state, bool wanted);
    // Asks `done` on the calling thread, a worker's, until it holds, the
    // deadline passes or the program quits: whether it held.
    template <typename F>
    bool waitUntil(std::chrono::steady_clock::time_point deadline, F&& done);

    std::shared_ptr<X11Connection> x11_;
    // Whether the keeper of pressed commands' connections that the reader
    // found would start was there as the program started: asked once, not
    // of the disk at every menu command resolved.
    bool canPress_;
    mutable AtspiMenus menus_;
    // Reads the switch for the main thread, which never waits on the bus;
    // it goes before the menus it reads.
    std::shared_ptr<SerialQueue> switchReads_;
    mutable std::atomic<bool> switchReadPending_ = false;
    // Ends the waits for the window manager when the program quits.
    std::mutex quitMutex_;
    std::condition_variable quitting_;
    bool hasQuit_ = false;
    std::unique_ptr<QObject> quitWatch_;
    // Made on the thread that makes this object, which must run an event loop.
    std::unique_ptr<AccessibilitySwitchNotices> switchNotices_;
    std::mutex nodesMutex_;
    std::map<std::tuple<int, std::int32_t, unsigned long, const void*>, std::weak_ptr<Node>> nodes_;
};

}  // namespace quillet
