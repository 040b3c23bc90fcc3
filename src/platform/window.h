#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "platform/input.h"
#include "render/renderer.h"

namespace vorrand {

/// The game's window. It keeps the screen awake for as long as it lives.
class Window {
public:
    /// Throws std::runtime_error where there is no display.
    explicit Window(bool fullScreen);
    Window(const Window&) = delete;
    ~Window();

    /// The next input, waiting for it no longer than `patience` (for ever, given none).
    std::optional<Input> nextInput(std::optional<Millis> patience);
    /// Draws the stage so that it fills the window exactly, and tells whether anything changed.
    bool present(const Clip& root);
    /// Whether what was presented last is exact; if not, presenting again soon makes it so.
    bool settled() const { return renderer_.settled(); }
    /// For when nothing will change on the screen for a while.
    void tidy(const Clip& root);
    void showHandCursor(bool hand);
    /// How long the display shows one image.
    Millis refreshInterval() const;

private:
    SDL_Window* window_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    bool handShown_ = false;
    bool exposed_ = true;
    InputTranslator translator_;
    Renderer renderer_{1, 1};
};

}  // namespace vorrand
