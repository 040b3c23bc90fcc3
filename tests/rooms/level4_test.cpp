// Level 4's own rules, with those of the clock, the pair swap and the step sequence.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "rooms/common/steps.h"
#include "support/playing.h"

namespace vorrand {
namespace {

using rooms::nth;

struct Level4 : testing::Test, InRoom {
    Level4() : InRoom(4) {}

    void walkUntil(const std::string& move) { InRoom::walkUntil(4, move); }
    bool onBar(int item) { return player.visible(nth("stobj", item)).has_value(); }
    int frameOf(const std::string& name) { return player.find(name).frame(); }

    // Lists the frames of s1 to s16 in order, so tile k stands at index k - 1.
    std::vector<int> tilesOf(const std::string& board) {
        std::vector<int> frames;
        for (int k = 1; k <= 16; ++k) frames.push_back(frameOf(nth(board + ".s", k)));
        return frames;
    }

    /// Drags a hand to so many degrees past twelve, and does not wait.
    void turn(const std::string& hand, double degrees) {
        const double angle = degrees * std::numbers::pi / 180;
        // Stage y grows downwards, hence the minus before the cosine: 0 degrees gives (0, -170),
        // straight up, and 90 degrees gives (170, 0), to the right. The point is in pin3's own
        // units until toStage converts it.
        const Point to = player.find("pin3").toStage().apply(
            Point{170 * std::sin(angle), -170 * std::cos(angle)});
        player.press(player.pointOn(hand));
        // The hand follows the finger while it is down, so the move has to come before the
        // release.
        player.move(to);
        player.release(to);
    }
};

TEST_F(Level4, AsksForAnAdvertAtEachMilestone) {
    routes().at(4)(walk);
    EXPECT_EQ(adverts(), 6);  // The full board and the five puzzles.
}

TEST_F(Level4, LocksStayShutUntilTheirCluesWereSeen) {
    walk.visit({"hit9", "level4.zss1"});
    walk.dial("pin1.s", {3, 4, 2, 1});
    EXPECT_EQ(player.view(), "zoom19");
    walk.visit({"hit8", "zss2", "zss2"});
    walk.dial("pin5.s", {3, 5, 7, 9, 4, 6, 8, 10, 2, 2, 9, 6, 7, 4, 8, 3});
    EXPECT_EQ(player.view(), "zoom22");

    walk.visit({});
    walkUntil("thing1");  // The watch is held, but has not been opened.
    walk.visit({"hit8", "zss2", "level4.zss1"});
    walk.dial("pin2.s", {3, 6, 9, 5});
    for (const char* view : {"zoom25", "zoom21", "zoom10", "bg1"}) {
        EXPECT_EQ(player.view(), view);
        // Three taps lead from zoom25 back to bg1. The fourth round is already in the room, where
        // tapIfThere lets it pass without a button.
        walk.tapIfThere("back_btn");
    }
}

TEST_F(Level4, OnlyTheCabinetsDoorStaysOpen) {
    walk.visit({"hit10", "cupboard.zss1", "leftdrawer.zss1", "thing8", "shutter.zss1", "zss11"});
    EXPECT_FALSE(player.reachable("thing17"));
    // A new visit shuts the drawer but not the cabinet's door: thing14 can be had at once, thing9
    // only after another tap on the drawer. Thing8 was taken, so opening the drawer must not bring
    // it back.
    walk.visit({"hit10"});
    EXPECT_TRUE(player.reachable("thing14"));
    EXPECT_FALSE(player.reachable("thing9"));
    walk.tap("leftdrawer.zss1");
    EXPECT_TRUE(player.reachable("thing9"));
    EXPECT_FALSE(player.reachable("thing8"));
}

TEST_F(Level4, ASocketKeepsItsTileAndTakesNoSecond) {
    walk.visit({"thing19", "thing21", "hit8", "level4.zss1"});
    // Kept from before the socket is filled, so that the second tile can be tried on exactly the
    // same spot.
    const Point socket = player.pointOn("hitstobj8");
    walk.use(19, "hitstobj8");
    walk.visit({"hit8"});
    // The small copy of the board on the box has to show the placed tile too, as frame 13 on s3.
    EXPECT_EQ(frameOf("tilebox.puz.s3"), 13);
    walk.tap("level4.zss1");
    walk.select(21);
    player.tap(socket);
    EXPECT_TRUE(onBar(21));
    EXPECT_EQ(frameOf("place6.puz.s3"), 13);
}

// Things lying about in the open are seen from several views; once taken, none of them may show.
TEST_F(Level4, ATakenThingIsGoneFromEveryViewThatShowsWhereItLay) {
    const std::vector<std::vector<std::string>> takes = {{"thing19", "thing21"},
                                                         {"hit1", "thing15"},
                                                         {"hit2", "thing12"},
                                                         {"hit4", "thing10"},
                                                         {"hit6", "thing11"},
                                                         {"hit7", "thing13"},
                                                         {"hit9", "thing16", "thing18"},
                                                         {"hit11", "thing7"}};
    for (const auto& taps : takes) walk.visit(taps);
    for (int spot = 0; spot <= 13; ++spot) {
        // Spot 0 stands for the room itself, an empty visit; 1 to 13 are its hot spots. With ten
        // things taken, that makes 140 checks.
        walk.visit(spot ? std::vector<std::string>{nth("hit", spot)} : std::vector<std::string>{});
        for (const auto& taps : takes) {
            for (const auto& name : taps) {
                // The lists also hold the hot spots on the way to a thing, and those may well stay
                // visible.
                if (!name.starts_with("thing")) continue;
                EXPECT_FALSE(player.visible(name)) << name << " on " << player.view();
            }
        }
    }
}

TEST_F(Level4, TheFullBoardIsDealtAtEveryVisitAndSwapsInPairs) {
    walkUntil("hitstobj21");
    auto tiles = tilesOf("pin4");
    // Tapping s3 twice chooses it and lets it go again, s1 and s16 trade places, and s5 is left
    // waiting for a partner. Only indices 0 and 15 may therefore differ.
    walk.tapQuickly({"pin4.s3", "pin4.s3", "pin4.s1", "pin4.s16", "pin4.s5"});
    std::swap(tiles[0], tiles[15]);
    EXPECT_EQ(tilesOf("pin4"), tiles);

    walk.visit({"hit8", "level4.zss1"});
    EXPECT_NE(tilesOf("pin4"), tiles);
    EXPECT_EQ(adverts(), 2);  // The strongbox, and the sixteenth tile just once.
}

TEST_F(Level4, AWrongButtonOrClosingThePanelStartsTheSandBoxOver) {
    walkUntil("item3");
    walk.tapQuickly({"objj.s1", "objj.s2"});
    EXPECT_EQ(frameOf("objj.s2"), 2);
    walk.tapQuickly({"objj.s4", "objj.s3"});
    EXPECT_EQ(frameOf("objj.s2"), 1);

    walk.tapQuickly({"objj.s1", "objj.s2"});
    walk.openPanel(3);
    EXPECT_EQ(frameOf("objj.s1"), 1);
    // These two would complete 1, 2, 3, 4 if the first two buttons had survived the reopening. The
    // box stays shut, so they were forgotten.
    walk.tapQuickly({"objj.s3", "objj.s4"});
    EXPECT_EQ(frameOf("objj"), 1);

    walk.tapQuickly({"objj.s1", "objj.s2", "objj.s3", "objj.s4"});
    walk.openPanel(3);  // It stays on the bar until the tag is out.
    walk.tap("thing4");
    walk.closePanels();
    EXPECT_FALSE(onBar(3));
}

TEST_F(Level4, BothHandsFollowTheFingerButCountOnlyWithTheTag) {
    walk.visit({"hit5"});
    EXPECT_FALSE(player.visible("clockhint")) << "the finger belongs to the tall clock's own view";
    walk.visit({"hit3"});
    EXPECT_TRUE(player.visible("clockhint"));
    const Point centre = player.find("pin3").toStage().apply(Point{});
    for (const std::string hand : {"smallneedle", "bigneedle"}) {
        turn(hand, 0);
        // At 0 degrees the hand points to twelve: its middle lies on the pin's vertical line and
        // above it, which on the stage means a smaller y.
        const Point tip = player.find(hand + ".hit").bounds().centre();
        EXPECT_NEAR(tip.x, centre.x, 0.5) << hand;
        EXPECT_LT(tip.y, centre.y) << hand;
    }
    // These angles would set the clock if the tag were in place; without it, even a full second
    // changes nothing.
    turn("smallneedle", 217);
    turn("bigneedle", 90);
    player.wait(1s);
    EXPECT_EQ(frameOf("clo"), 1);
}

TEST_F(Level4, TheClocksMarksForgiveAFewDegreesAndASetHandStaysSet) {
    walkUntil("item4");
    // One hand is right and the other too far off in each pair: the big one misses 90 by 15
    // degrees either way, the small one misses 217 by 22 or 23. Below, misses of 5 and 10 degrees
    // are accepted.
    for (const auto& [small, big] : {std::pair{217, 105}, {217, 75}, {195, 90}, {240, 90}}) {
        walk.visit({"hit3"});
        turn("smallneedle", small);
        turn("bigneedle", big);
        ASSERT_TRUE(onBar(4)) << small << ' ' << big;
    }
    walk.visit({"hit3"});
    turn("bigneedle", 95);
    // The big hand was set at 95 degrees, so this drag must not move it away; otherwise the small
    // hand's turn to 207 could not finish the clock.
    turn("bigneedle", 0);
    turn("smallneedle", 207);
    EXPECT_FALSE(onBar(4));
    const int asked = adverts();
    // Dragging a hand of the solved clock once more must not count as solving it again, which
    // would ask for another advert.
    turn("smallneedle", 217);
    EXPECT_EQ(adverts(), asked);
    player.wait(499ms);
    EXPECT_EQ(frameOf("clo"), 1);
    player.wait(1ms);
    EXPECT_TRUE(player.reachable("thing1"));
    EXPECT_FALSE(player.visible("clockhint"));

    walk.visit({"hit3"});
    EXPECT_FALSE(player.reachable("bigneedle"));
    EXPECT_FALSE(player.visible("clockhint"));
}

TEST_F(Level4, TheDoorsButtonsNeedTheCuckooAndOneVisit) {
    const auto lit = [this] {
        std::vector<bool> marks;
        for (int k = 1; k <= 4; ++k) marks.push_back(player.visible(nth("ja", k)).has_value());
        return marks;
    };
    walk.visit({"hit12", "place4.s1", "place4.s2", "place4.s3", "place4.s4"});
    EXPECT_EQ(frameOf("place4"), 1);
    EXPECT_EQ(lit(), std::vector<bool>({false, false, false, false}));
    walkUntil("hitstobj1");
    walk.visit({"hit12", "place4.s1", "place4.s2", "place4.s3"});
    EXPECT_EQ(lit(), std::vector<bool>({true, true, true, false}));
    // The three buttons from the last visit are forgotten, or the first s4 would open the door.
    // Tapping s4 twice leaves it lit, and 4, 1, 2, 3 opens the door, so the order is free.
    walk.visit({"hit12", "place4.s4", "place4.s4", "place4.s1", "place4.s2"});
    EXPECT_EQ(frameOf("place4"), 1);
    EXPECT_EQ(lit(), std::vector<bool>({true, true, false, true}));
    walk.tap("place4.s3");
    EXPECT_TRUE(player.reachable("hitstobj4"));
}

TEST_F(Level4, TheThirdTurnOfTheHandwheelOpensTheDoorForGood) {
    walkUntil("hitstobj4");
    walk.visit({"hit12", "place4.zss1", "place4.zss1"});
    EXPECT_EQ(player.view(), "zoom30");
    player.tap("place4.zss1");
    EXPECT_FALSE(player.visible("back_btn"));
    // 33 frames of the door, and 400 ms more.
    for (int step = 0; step < 18; ++step) {
        EXPECT_EQ(player.view(), "zoom31");
        tryToStopTheExit();
        player.wait(step < 17 ? 100ms : 80ms);
    }
    EXPECT_EQ(player.page(), "escapepage");
    EXPECT_EQ(logged("rewarded video"), 1);
}

}  // namespace
}  // namespace vorrand
