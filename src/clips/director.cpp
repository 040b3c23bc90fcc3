/*
 * Keeps frame actions in a script shared with the clips made here, and starts timers under the
 * director's own address as their owner. The timer calls all pass through start(), which refuses
 * once closed_ is set. close() drops both kinds of callback by that owner and that script, and
 * since the destructor calls it too, the stage must outlive the director.
 */
#include "clips/director.h"

namespace vorrand {

Director::Director(Stage& stage, const Library& library)
    : library_(library), script_(std::make_shared<Script>(Script{stage})) {}

Clip Director::create(std::string_view className) const {
    return Clip(library_.at(className), script_, 1);
}

void Director::onFrame(std::string_view className, int frame, FrameAction action) {
    const ClipDefinition& definition = library_.at(className);
    if (frame < 1 || frame > definition.frameCount) {
        throw MissingArt(definition.className + " has no frame " + std::to_string(frame));
    }
    // The key holds the definition's address, so a class must keep the same definition object for
    // its actions to be found.
    script_->actions[{&definition, frame}].push_back(std::move(action));
}

void Director::onFrame(std::string_view className, std::string_view label, FrameAction action) {
    const auto& labels = library_.at(className).labels;
    const auto found = labels.find(label);
    if (found == labels.end()) {
        throw MissingArt(std::string(className) + " has no frame labelled '" + std::string(label) +
                         "'");
    }
    onFrame(className, found->second, std::move(action));
}

TimerId Director::after(Millis delay, Timers::Action action) {
    return start(stage().now() + delay, std::move(action), {});
}

TimerId Director::every(Millis period, Timers::Action action) {
    // Counts from the due time, not from the moment of the call, so a period of 100 ms started at
    // 0 falls due at 100, 200 and 300 without drift.
    return start(stage().now() + period, std::move(action),
                 [period](Millis lastDue) { return lastDue + period; });
}

TimerId Director::everyFrame(Timers::Action action) {
    return start(Stage::nextFrameAfter(stage().now()), std::move(action), Stage::nextFrameAfter);
}

TimerId Director::start(Millis due, Timers::Action action, Timers::Repeat repeat) {
    if (closed_) return {};
    return stage().timers().start(this, due, std::move(action), std::move(repeat));
}

void Director::close() {
    closed_ = true;
    stage().timers().cancelAllOf(this);
    script_->actions.clear();
}

}  // namespace vorrand
