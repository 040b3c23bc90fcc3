#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "clips/definition.h"

namespace vorrand {

/// Names a timer. No timer has the id `TimerId{}`.
enum class TimerId : std::uint64_t {};

/// Delayed and repeating calls on the stage's own time. Timers that fall due together run in the
/// order in which they were started.
class Timers {
public:
    using Action = std::function<void()>;
    /// When a timer that has just run falls due again, if it does.
    using Repeat = std::function<Millis(Millis lastDue)>;

    TimerId start(const void* owner, Millis due, Action action, Repeat repeat = {});
    /// Does nothing for a timer that no longer runs.
    void cancel(TimerId id);
    void cancelAllOf(const void* owner);

    std::optional<Millis> nextDue() const;
    /// Runs the earliest timer.
    void runNext();

private:
    struct Timer {
        const void* owner;
        Action action;
        Repeat repeat;
    };

    std::map<std::pair<Millis, TimerId>, Timer> queue_;
    std::uint64_t lastId_ = 0;
};

}  // namespace vorrand
