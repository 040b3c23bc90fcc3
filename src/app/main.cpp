/*
 * Reads the command line, connects the platform services to the game and runs the main loop until
 * exit() is called. Each turn of the loop presents the stage, works out how long it may wait,
 * waits for input, brings the stage up to the clock and then delivers the input that has queued
 * up. Standard exceptions that escape from play() are printed and give exit status 1.
 */
#include <algorithm>
#include <chrono>
#include <iostream>
#include <random>

#include "app/build_settings.h"
#include "app/game.h"
#include "platform/file_store.h"
#include "platform/logged_adverts.h"
#include "platform/mixer_sound.h"
#include "platform/shared_library_modules.h"
#include "platform/system_links.h"
#include "platform/window.h"
#include "render/pacing.h"

namespace vorrand {
namespace {

constexpr const char* usage = R"(Vorrand: ten rooms, one way out of each.

usage: vorrand [--windowed] [--help]

  --windowed   play in a window instead of on the whole screen
  --help       show this text

Tap or click to look around. Escape asks whether to leave the game.
)";

/// Feeds the game with real time and input until it ends. It sleeps whenever nothing moves.
class MainLoop final : public Application {
public:
    // Only clears the flag. The current turn finishes, but input that is still queued is not
    // delivered.
    void exit() override { running_ = false; }

    void run(Window& window, Game& game) {
        using Clock = std::chrono::steady_clock;
        Stage& stage = game.stage();
        const auto start = Clock::now();
        // Time is measured from the start on every call rather than summed turn by turn, so the
        // fractions lost in rounding down do not add up.
        const auto elapsed = [&] { return std::chrono::floor<Millis>(Clock::now() - start); };

        Millis changedAt{0};  // When the screen last changed.
        while (running_) {
            if (window.present(stage.root())) changedAt = stage.now();
            window.showHandCursor(stage.showsHandCursor());

            // With the stage at 1000 ms, a patience of 16 ms and the clock at 1010 ms, the wait is
            // 6 ms. A result below zero becomes 0, and an empty patience is passed on as it is.
            auto patience =
                pacing::patience(stage.stillFor(), window.settled(), window.refreshInterval());
            // Less the time that the stage lags behind the clock.
            if (patience) patience = std::max(0ms, stage.now() + *patience - elapsed());
            if (pacing::timeToTidy(patience, stage.now() - changedAt)) window.tidy(stage.root());
            auto input = window.nextInput(patience);

            // Time moves before input is delivered, so a delay that a handler starts counts from
            // the present and not from before the wait.
            stage.advance(elapsed() - stage.now());
            for (; input && running_; input = window.nextInput(0ms)) deliver(*input, game);
        }
    }

private:
    void deliver(const Input& input, Game& game) {
        switch (input.kind) {
            case Input::Kind::press:
                return game.stage().press(input.at);
            case Input::Kind::move:
                return game.stage().move(input.at);
            case Input::Kind::release:
                return game.stage().release(input.at);
            // A lift is a release after which no pointer is left, so it goes on to leave() as
            // well.
            case Input::Kind::lift:
                game.stage().release(input.at);
                [[fallthrough]];
            case Input::Kind::leave:
                return game.stage().leave();
            case Input::Kind::backKey:
                return game.shell().handleKeys();
            case Input::Kind::activate:
                return game.shell().onActivate();
            case Input::Kind::deactivate:
                return game.shell().onDeactivate();
            case Input::Kind::quit:
                return exit();
            // Nothing to deliver: waking the loop is enough, because the next turn presents the
            // stage again.
            case Input::Kind::expose:
                return;
        }
    }

    bool running_ = true;
};

void play(bool fullScreen) {
    // The order of these locals matters. They are destroyed in reverse, so the game goes first,
    // while the package and the services it was given still exist.
    Package package(findAssets());
    SharedLibraryModules modules(package.common(), {}, std::clog);
    Window window(fullScreen);
    FileStore store(userDataDirectory() / "Vorrand", std::clog);
    MixerSound sound(package.root() / "music/bgSound.ogg", std::clog);
    SystemLinks links(std::clog);
    LoggedAdverts adverts(std::clog);
    MainLoop loop;
    Game game(package,
              {store, sound, links, adverts, modules, loop, seededChance(std::random_device()()),
               std::clog},
              buildSettings(package.root()));
    loop.run(window, game);
}

}  // namespace
}  // namespace vorrand

int main(int argc, char** argv) {
    bool fullScreen = true;
    // Arguments are handled in order and the first decisive one ends the program: "--help --foo"
    // prints the help, "--foo --help" fails with status 2.
    for (const std::string_view argument : std::span(argv + 1, argv + argc)) {
        if (argument == "--help") {
            std::cout << vorrand::usage;
            return 0;
        }
        if (argument != "--windowed") {
            std::cerr << "vorrand: unknown option '" << argument << "'; try --help\n";
            return 2;
        }
        fullScreen = false;
    }
    try {
        vorrand::play(fullScreen);
    } catch (const std::exception& error) {
        std::cerr << "vorrand: " << error.what() << '\n';
        return 1;
    }
}
