#pragma once

#include <QObject>

namespace quillet {

// Quillet's own global triggers, switched off for a while. Recording a key
// combination in the settings window needs it: a combination that is also a
// menu's trigger is grabbed by the trigger and never reaches the field. Any
// number of holders may suspend at once; the triggers come back when the last
// one lets go. The owner of the triggers watches suspendedChanged.
// Main thread only.
class TriggerSuspension final : public QObject {
    Q_OBJECT
public:
    // Keeps the triggers suspended for its lifetime; move-only.
    class Hold {
    public:
        Hold() = default;
        explicit Hold(TriggerSuspension& suspension);
        Hold(Hold&& other) noexcept;
        Hold& operator=(Hold&& other) noexcept;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();

        // Lets go now; a hold that holds nothing ignores it.
        void release();
        bool isHolding() const { return suspension_ != nullptr; }

    private:
        TriggerSuspension* suspension_ = nullptr;
    };

    explicit TriggerSuspension(QObject* parent = nullptr);

    // The one the trigger owner of the running program watches.
    static TriggerSuspension& shared();

    bool isSuspended() const { return holders_ > 0; }

signals:
    // Only on a real change: the first hold and the last release.
    void suspendedChanged(bool suspended);

private:
    void acquire();
    void relinquish();

    int holders_ = 0;
};

}  // namespace quillet
