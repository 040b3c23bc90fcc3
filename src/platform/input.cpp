#include "platform/input.h"

#include "clips/stage.h"

namespace vorrand {

using Kind = Input::Kind;

std::optional<Input> InputTranslator::translate(const SDL_Event& event, Point windowSize) {
    const auto mouse = [&](const auto& data, Kind kind) -> std::optional<Input> {
        if (data.which == SDL_TOUCH_MOUSEID) return std::nullopt;  // The echo of a finger.
        return pointer({SDL_MOUSE_TOUCHID, 0}, kind,
                       {data.x / windowSize.x, data.y / windowSize.y});
    };
    const auto finger = [&](Kind kind) -> std::optional<Input> {
        const SDL_TouchFingerEvent& touch = event.tfinger;
        if (touch.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;  // The echo of the mouse.
        if (kind == Kind::move && !down_) return std::nullopt;        // Fingers do not hover.
        return pointer({touch.touchId, touch.fingerId}, kind, {touch.x, touch.y});
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return mouse(event.button,
                         event.type == SDL_MOUSEBUTTONDOWN ? Kind::press : Kind::release);
        case SDL_MOUSEMOTION:
            return mouse(event.motion, Kind::move);
        case SDL_FINGERDOWN:
            return finger(Kind::press);
        case SDL_FINGERMOTION:
            return finger(Kind::move);
        case SDL_FINGERUP:
            return finger(Kind::lift);
        case SDL_KEYDOWN:
            if (event.key.keysym.sym != SDLK_ESCAPE && event.key.keysym.sym != SDLK_AC_BACK) break;
            return Input{Kind::backKey};
        case SDL_APP_WILLENTERBACKGROUND:
            return setActive(false);
        case SDL_APP_DIDENTERFOREGROUND:
            return setActive(true);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return setActive(false);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return setActive(true);
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) return Input{Kind::leave};
            return Input{Kind::expose};
        case SDL_QUIT:
            return Input{Kind::quit};
    }
    return std::nullopt;
}

std::optional<Input> InputTranslator::pointer(Device device, Kind kind, Point shareOfWindow) {
    if (down_ && down_ != device) return std::nullopt;
    if (kind == Kind::press) {
        down_ = device;
    } else if (kind != Kind::move) {
        if (!down_) return std::nullopt;
        down_.reset();
    }
    return Input{kind, {shareOfWindow.x * stageRect.w, shareOfWindow.y * stageRect.h}};
}

std::optional<Input> InputTranslator::setActive(bool active) {
    if (active == active_) return std::nullopt;
    active_ = active;
    if (!active) down_.reset();  // Its release will go to another program.
    return Input{active ? Kind::activate : Kind::deactivate};
}

}  // namespace vorrand
