#pragma once

#include <memory>
#include <string_view>

#include "clips/script.h"
#include "clips/stage.h"

namespace vorrand {

/// Gives life to one library of art: creates its clips, attaches their frame actions and owns the
/// timers that they start. The shell has one, and each visit of a level has another, so that all
/// that a room has set in motion ends with a single close().
class Director {
public:
    Director(Stage& stage, const Library& library);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director() { close(); }

    Stage& stage() const { return script_->stage; }
    Tweens& tweens() const { return stage().tweens(); }
    const Library& library() const { return library_; }

    /// A new clip on its first frame. Its actions wait until it is added to a clip or shown.
    Clip create(std::string_view className) const;

    /// Runs `action` whenever a clip of the class arrives at the frame, after any attached earlier.
    void onFrame(std::string_view className, int frame, FrameAction action);
    void onFrame(std::string_view className, std::string_view label, FrameAction action);

    TimerId after(Millis delay, Timers::Action action);
    TimerId every(Millis period, Timers::Action action);
    TimerId everyFrame(Timers::Action action);
    void cancel(TimerId id) { stage().timers().cancel(id); }

    /// Ends all timers and frame actions for good. It is safe to call from one of them.
    void close();

private:
    TimerId start(Millis due, Timers::Action action, Timers::Repeat repeat);

    const Library& library_;
    std::shared_ptr<Script> script_;
    bool closed_ = false;
};

}  // namespace vorrand
