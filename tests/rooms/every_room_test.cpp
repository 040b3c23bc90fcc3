// What every room has to pass. A room joins by being in the list of rooms and having a route.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "app/room_list.h"
#include "support/monkey.h"
#include "support/playing.h"

namespace vorrand {
namespace {

class EveryRoom : public testing::TestWithParam<int> {
protected:
    const int level = GetParam();
    const std::string scoreKey = "gameScore" + std::to_string(level);
};

std::vector<int> levels() {
    std::vector<int> all;
    for (const auto& [level, plan] : roomList()) all.push_back(level);
    return all;
}

INSTANTIATE_TEST_SUITE_P(, EveryRoom, testing::ValuesIn(levels()),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

TEST_P(EveryRoom, IsEscapedByTapsAndItsScoreIsSaved) {
    InRoom game(level);
    routes().at(level)(game.walk);

    ASSERT_EQ(game.player.page(), "escapepage");
    const int seconds = game.headless.store().read("timeCount" + std::to_string(level)).value();
    EXPECT_EQ(game.headless.store().read(scoreKey), 5'000'000 / seconds);
    EXPECT_EQ(game.player.find("levelscore_txt").text(), std::to_string(5'000'000 / seconds));
    EXPECT_TRUE(
        exists(realPackage().root() / "pages" / ("level" + std::to_string(level) + ".html")));
}

TEST_P(EveryRoom, OffersNothingTooSmallForAFingerOrUnderTheBanner) {
    constexpr double finger = 59.5;
    constexpr Rect banner{370, 615, 460, 60};
    InRoom game(level);
    std::set<std::string> complaints;
    game.walk.afterMove = [&](const std::string&) {
        if (game.player.page() != "addlevel") return;
        for (const Clip& clip : game.player.pressable()) {
            const Rect box = areaOnScreen(clip);
            const std::string what = game.player.view() + ": " + clip.path();
            if (box.w < finger || box.h < finger) complaints.insert(what + " is too small");
            if (banner.contains(box.centre())) complaints.insert(what + " lies under the banner");
            if (game.player.reachableArea(clip) < 0.7 * finger * finger) {
                complaints.insert(what + " is buried");
            }
        }
    };
    game.walk.afterMove("start");
    routes().at(level)(game.walk);
    for (const std::string& complaint : complaints) ADD_FAILURE() << complaint;
}

// A player taps a thing where it is drawn, and mostly at its middle: whatever else lies over it
// there takes the tap for itself.
TEST_P(EveryRoom, LetsEveryPressableBePressedAtItsMiddle) {
    InRoom game(level);
    std::set<std::string> complaints;
    game.walk.afterMove = [&](const std::string&) {
        if (game.player.page() != "addlevel") return;
        for (const Clip& clip : game.player.pressable()) {
            // A clip made of several areas may have a gap at its middle.
            const Point middle = areaOnScreen(clip).centre();
            const auto areas = areasOnScreen(clip);
            const bool onIt =
                std::ranges::any_of(areas, [&](Rect area) { return area.contains(middle); });
            if (onIt && !game.player.reaches(middle, clip)) {
                complaints.insert(game.player.view() + ": " + clip.path() +
                                  " is covered at its middle");
            }
        }
    };
    game.walk.afterMove("start");
    routes().at(level)(game.walk);
    for (const std::string& complaint : complaints) ADD_FAILURE() << complaint;
}

// A main view has no back button, and a player who has just come back from a close view taps where
// it was once more. Nothing of a main view may answer that tap.
TEST_P(EveryRoom, KeepsTheBackButtonsCornerOfEveryMainViewFree) {
    std::set<std::string> mainViews;
    for (const rooms::View& view : roomList().at(level)().views) {
        if (view.parent.empty()) mainViews.insert(view.label);
    }
    InRoom game(level);
    std::optional<Rect> back;
    std::vector<std::pair<std::string, Rect>> pressedInMainViews;
    game.walk.afterMove = [&](const std::string&) {
        if (game.player.page() != "addlevel") return;
        const std::string view = game.player.view();
        if (!mainViews.contains(view)) {
            if (const auto button = game.player.visible("back"); button && !back) {
                back = areaOnScreen(*button);
            }
            return;
        }
        for (const Clip& clip : game.player.pressable())
            pressedInMainViews.emplace_back(view + ": " + clip.path(), areaOnScreen(clip));
    };
    game.walk.afterMove("start");
    routes().at(level)(game.walk);

    ASSERT_TRUE(back) << "no close view showed the back button";
    EXPECT_FALSE(back->empty());
    std::set<std::string> complaints;
    for (const auto& [what, box] : pressedInMainViews) {
        if (box.overlaps(*back)) complaints.insert(what + " reaches into the back button's corner");
    }
    for (const std::string& complaint : complaints) ADD_FAILURE() << complaint;
}

// Each round follows the route for a while, lets a monkey loose there, and walks the route again.
TEST_P(EveryRoom, CanStillBeEscapedAfterRandomTaps) {
    const int rounds = randomRounds(8);

    int moves = 0;
    InRoom counting(level);
    counting.walk.afterMove = [&](const std::string&) { ++moves; };
    routes().at(level)(counting.walk);

    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        InRoom game(level, {.seed = static_cast<std::uint64_t>(round)});
        struct Interrupted {};
        int movesLeft = 1 + (moves - 2) * round / std::max(rounds - 1, 1);
        game.walk.afterMove = [&](const std::string&) {
            if (--movesLeft == 0) throw Interrupted{};
        };
        try {
            routes().at(level)(game.walk);
        } catch (Interrupted) {
        }

        Monkey monkey(game.player, round, Monkey::Range::roomOnly);
        for (int i = 0; i < 250 && game.player.page() == "addlevel"; ++i) monkey.act();
        game.player.wait(5s);

        Walker again(game.player, level, Walker::Manner::forgiving);
        routes().at(level)(again);
        EXPECT_EQ(game.player.page(), "escapepage") << "stuck in " << game.player.view();
        EXPECT_GT(game.headless.store().read(scoreKey).value_or(0), 0);
    }
}

}  // namespace
}  // namespace vorrand
