/*
 * Checks two links to the desktop: the translation of SDL events into the game's input, and the
 * opening of an address by an outside program. The first runs a table of events through one
 * translator, and the second lets a small script record the arguments it was given.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/input.h"
#include "platform/system_links.h"
#include "support/scratch.h"

namespace vorrand {
namespace {

// Fingers are given as fractions of the window and the mouse in pixels. In a window of 800 by 600,
// (0.5, 1) and (400, 600) are the same spot, so both must give the same point.
SDL_Event finger(Uint32 type, SDL_FingerID id) {
    return {.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = 0.5, .y = 1}};
}

SDL_Event mouse(Uint32 type, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    return {.button = {.type = type, .which = which, .button = button, .x = 400, .y = 600}};
}

SDL_Event key(SDL_Keycode code) {
    return {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}};
}

SDL_Event window(Uint8 what) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = what}};
}

TEST(InputTranslator, OneTapIsOnePressAndASecondFingerIsIgnored) {
    using enum Input::Kind;
    constexpr Point at{600, 675};
    const std::pair<SDL_Event, std::optional<Input>> events[] = {
        {finger(SDL_FINGERDOWN, 1), Input{press, at}},
        {mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID), {}},
        {finger(SDL_FINGERDOWN, 2), {}},
        {finger(SDL_FINGERMOTION, 1), Input{move, at}},
        {finger(SDL_FINGERUP, 1), Input{lift, at}},
        {finger(SDL_FINGERMOTION, 2), {}},
        {finger(SDL_FINGERUP, 2), {}},
        {mouse(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_RIGHT), {}},
        {mouse(SDL_MOUSEBUTTONDOWN), Input{press, at}},
        {mouse(SDL_MOUSEBUTTONUP), Input{release, at}},
        {key(SDLK_ESCAPE), Input{backKey}},
        {key(SDLK_AC_BACK), Input{backKey}},
        {key(SDLK_a), {}},
        {window(SDL_WINDOWEVENT_FOCUS_LOST), Input{deactivate}},
        {{.type = SDL_APP_WILLENTERBACKGROUND}, {}},
        {window(SDL_WINDOWEVENT_FOCUS_GAINED), Input{activate}},
    };
    // One translator takes all rows, and their order matters: it has to remember that finger 1 is
    // down to ignore finger 2, and the mouse event that SDL makes from a touch.
    InputTranslator translator;
    for (const auto& row : events) {
        EXPECT_EQ(translator.translate(row.first, {800, 600}), row.second)
            << "row " << &row - events;
    }
}

TEST(SystemLinks, AnAddressReachesTheOpenerAsOneUntouchedArgument) {
    Scratch scratch;
    const auto opener = scratch.path / "opener";
    // The script writes under another name and renames the result, so the loop below can't find a
    // half-written file.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$#:$1\" >$0.part && mv $0.part $0.got\n";
    permissions(opener, std::filesystem::perms::owner_all);

    std::ostringstream log;
    // A shell would split or evaluate this address. The leading "1:" in the result is the number
    // of arguments received.
    const std::string address = "https://example.org/?a=$(false); b='c' d";
    SystemLinks(log, opener).open(address);
    const std::filesystem::path got = opener.string() + ".got";
    // The opener runs on its own, so this waits for its result, for about 20 seconds at most.
    for (int tries = 0; tries < 2000 && !exists(got); ++tries) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(contentsOf(got), "1:" + address);
}

}  // namespace
}  // namespace vorrand
