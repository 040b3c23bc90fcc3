/*
 * Keeps timers in a map sorted by due time and then by id. Ids only grow, which puts timers with
 * the same due time in starting order.
 */
#include "clips/timers.h"

namespace vorrand {

TimerId Timers::start(const void* owner, Millis due, Action action, Repeat repeat) {
    const TimerId id{++lastId_};
    queue_.emplace(std::pair(due, id), Timer{owner, std::move(action), std::move(repeat)});
    return id;
}

void Timers::cancel(TimerId id) {
    // The map sorts by due time first, so finding an id means looking through the whole queue.
    std::erase_if(queue_, [id](const auto& entry) { return entry.first.second == id; });
}

void Timers::cancelAllOf(const void* owner) {
    std::erase_if(queue_, [owner](const auto& entry) { return entry.second.owner == owner; });
}

std::optional<Millis> Timers::nextDue() const {
    if (queue_.empty()) return std::nullopt;
    return queue_.begin()->first.first;
}

void Timers::runNext() {
    // The queue must not be empty. The extracted node stays alive in `entry` until the action
    // returns, even if that action cancels all of its owner's timers.
    const auto entry = queue_.extract(queue_.begin());
    const auto [due, id] = entry.key();
    const Timer& timer = entry.mapped();
    // Queued again first, so that the action can cancel its own timer.
    if (timer.repeat) queue_.emplace(std::pair(timer.repeat(due), id), timer);
    timer.action();
}

}  // namespace vorrand
