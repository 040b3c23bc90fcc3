#pragma once

#include <SDL_events.h>

#include <optional>

#include "clips/geometry.h"

namespace vorrand {

/// What the player or the system did, in the game's own terms.
struct Input {
    enum class Kind {
        press,
        move,
        release,
        lift,
        leave,
        backKey,
        activate,
        deactivate,
        expose,
        quit
    };

    Kind kind;  ///< `lift` is a finger's release, after which nothing is hovered over.
    Point at;   ///< On the stage.

    bool operator==(const Input&) const = default;
};

/// Makes one pointer of the mouse and any number of fingers: whichever went down first has it until
/// it comes up.
class InputTranslator {
public:
    std::optional<Input> translate(const SDL_Event& event, Point windowSize);

private:
    using Device = std::pair<SDL_TouchID, SDL_FingerID>;

    std::optional<Input> pointer(Device device, Input::Kind kind, Point shareOfWindow);
    std::optional<Input> setActive(bool active);

    std::optional<Device> down_;
    bool active_ = true;
};

}  // namespace vorrand
