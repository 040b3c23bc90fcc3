/*
 * Opens the SDL window that shows the stage, turns SDL events into game input and copies the
 * rendered picture to the screen. The renderer draws into pixels of its own, and present()
 * converts only the box that changed into the window's surface. nextInput() and present() share
 * exposed_: an expose event sets it, and the next present() that draws then copies the whole
 * screen and clears it.
 */
#include "platform/window.h"

#include <stdexcept>
#include <string_view>
#include <utility>

#include "clips/stage.h"

namespace vorrand {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// SDL falls back on drivers that show nothing, and a game that nobody can see should not run.
bool driverIsBlind() {
    // Needs the video subsystem to be running, since SDL has no current driver before that. A
    // driver named in SDL_VIDEODRIVER is accepted, even a blind one.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy");
}

}  // namespace

Window::Window(bool fullScreen) {
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display to play on");
    if (driverIsBlind()) throw std::runtime_error("there is no display to play on");
    // X11 takes finished pixels as they are; going through OpenGL would only cost time and memory.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }

    SDL_Rect size{0, 0, static_cast<int>(stageRect.w), static_cast<int>(stageRect.h)};
    if (fullScreen) SDL_GetDisplayBounds(0, &size);
    window_ =
        SDL_CreateWindow("Vorrand", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
                         SDL_WINDOW_ALLOW_HIGHDPI |
                             (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE));
    if (!window_) fail("the window cannot be opened");
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    SDL_DisableScreenSaver();
}

Window::~Window() {
    SDL_FreeCursor(hand_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

std::optional<Input> Window::nextInput(std::optional<Millis> patience) {
    SDL_Event event;
    int timeout = patience ? static_cast<int>(patience->count()) : -1;
    // Only the first wait uses the patience. After an event that the translator drops, the timeout
    // is 0, so the loop just empties the queue. With 500 ms of patience, a dropped event at 20 ms
    // can end the call there with nothing, and so can one during an endless wait.
    for (; SDL_WaitEventTimeout(&event, timeout); timeout = 0) {
        int width = 0, height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        const auto input = translator_.translate(event, {1.0 * width, 1.0 * height});
        if (!input) continue;
        exposed_ |= input->kind == Input::Kind::expose;
        return input;
    }
    return std::nullopt;
}

bool Window::present(const Clip& root) {
    // Fetched anew each time, because SDL invalidates the surface when the window changes size.
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target) fail("the window cannot be drawn on");
    if (renderer_.screen().w != target->w || renderer_.screen().h != target->h) {
        renderer_.resize(target->w, target->h);
    }
    Rect changed = renderer_.draw(root);
    // Since exposed_ starts out true, the first call copies the whole screen whatever draw()
    // reports.
    if (std::exchange(exposed_, false)) changed = renderer_.screen();
    if (changed.empty()) return false;

    const SDL_Rect box{static_cast<int>(changed.x), static_cast<int>(changed.y),
                       static_cast<int>(changed.w), static_cast<int>(changed.h)};
    // The pitch counts bytes: a box at 10, 2 with a pitch of 3200 and 4 bytes per pixel starts 2 *
    // 3200 + 10 * 4 = 6440 bytes in.
    auto* corner = static_cast<char*>(target->pixels) + std::ptrdiff_t{box.y} * target->pitch +
                   box.x * target->format->BytesPerPixel;
    SDL_ConvertPixels(box.w, box.h, SDL_PIXELFORMAT_RGB888, renderer_.row(box.y) + box.x,
                      renderer_.bytesPerRow(), target->format->format, corner, target->pitch);
    SDL_UpdateWindowSurfaceRects(window_, &box, 1);
    return true;
}

void Window::tidy(const Clip& root) {
    renderer_.tidy(root, [] {
        // SDL_HasEvents looks only at the queue, so waiting events must be gathered into it first.
        SDL_PumpEvents();
        return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
    });
}

void Window::showHandCursor(bool hand) {
    if (std::exchange(handShown_, hand) != hand)
        SDL_SetCursor(hand ? hand_ : SDL_GetDefaultCursor());
}

Millis Window::refreshInterval() const {
    // Zeroed, so that a failed query and an unknown rate both fall back on 60 Hz, which gives 16
    // ms.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode);
    return Millis(1000 / (mode.refresh_rate > 0 ? mode.refresh_rate : 60));
}

}  // namespace vorrand
