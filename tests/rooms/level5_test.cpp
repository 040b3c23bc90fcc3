// Level 5's own rules, and through it those of step sequences and of the selector swap.
#include <gtest/gtest.h>

#include "rooms/common/steps.h"
#include "support/playing.h"

namespace vorrand {
namespace {

using Numbers = std::vector<int>;
using rooms::nth;

struct Level5 : testing::Test, InRoom {
    Level5() : InRoom(5) {}

    void walkUntil(const std::string& move) { InRoom::walkUntil(5, move); }
    bool onBar(int item) { return player.visible(nth("stobj", item)).has_value(); }
    // Taps the numbered clips in the order given and waits for nothing, so a test has to add its
    // own wait for whatever the last tap sets off.
    void press(const std::string& stem, const Numbers& numbers) {
        for (const int number : numbers) player.tap(nth(stem, number));
    }
    // Lists the lit tiles by number, not in the order they were pressed: pressing 9, 10, 6 gives
    // 6, 9, 10. The glow is on the tile's a1 child, not on the tile itself.
    Numbers glowingTiles() {
        Numbers tiles;
        for (int k = 1; k <= 16; ++k) {
            if (player.find("greenwaypuz").child("g", k)["a1"].glow()) tiles.push_back(k);
        }
        return tiles;
    }
    Numbers pins() {
        Numbers frames;
        for (int k = 1; k <= 8; ++k) frames.push_back(player.find(nth("needlepuz.a", k)).frame());
        return frames;
    }
};

TEST_F(Level5, AsksForAnAdvertAtEachMilestone) {
    routes().at(5)(walk);
    EXPECT_EQ(adverts(), 7);  // The five puzzles, the sewing box and the star.
}

TEST_F(Level5, BackLeadsFromTheSwitchToTheMirrorButFromALockToTheRoom) {
    walk.visit({"hit1", "mirror.a1", "back_btn"});
    EXPECT_EQ(player.view(), "zoom1");
    EXPECT_EQ(player.find("mirror").frame(), 1);
    walk.visit({"hit2", "nodraw.a2", "back_btn"});
    EXPECT_EQ(player.view(), "bg1");
}

TEST_F(Level5, AWrongStepClearsThePathAndIsNoFirstStep) {
    // In 9, 9, 10 the second 9 clears the path, and 10 cannot begin a new one, so nothing glows.
    // In 9, 10, 1, 9 the 1 clears it and the last 9 starts afresh.
    const std::pair<Numbers, Numbers> pressedAndGlowing[] = {
        {{9, 10, 6}, {6, 9, 10}}, {{9, 10, 11}, {}},  {{9, 9, 10}, {}},
        {{9, 10, 1, 9}, {9}},     {{9, 10}, {9, 10}}, {{6}, {}}};  // A new visit forgets.
    for (const auto& [pressed, glowing] : pressedAndGlowing) {
        walk.visit({"hit9", "c1"});
        press("greenwaypuz.g", pressed);
        EXPECT_EQ(glowingTiles(), glowing) << testing::PrintToString(pressed);
    }
}

TEST_F(Level5, APathWalkedBeforeItsClueWasSeenHasToBeWalkedAgain) {
    const Numbers path = {9, 10, 6, 2, 3, 4, 8, 12, 16};
    walk.visit({"hit3", "b7", "thing6"});
    walk.visit({"hit9", "c1"});
    press("greenwaypuz.g", path);
    walk.openPanel(6);
    walk.tap("b10");
    walk.closePanels();
    // The whole path was lit before b10 was read. One more tap on its end must not pass for a
    // solution: it clears the tiles and the view stays.
    walk.tap("greenwaypuz.g16");
    ASSERT_EQ(player.view(), "zoom17");
    EXPECT_EQ(glowingTiles(), Numbers{});

    press("greenwaypuz.g", path);
    player.wait(399ms);
    // The solved path opens after 400 ms. A wrong tile tapped one millisecond before that may no
    // longer undo it.
    player.tap("greenwaypuz.g1");  // Too late to spoil it.
    player.wait(1ms);
    EXPECT_EQ(player.view(), "zoom16");
    EXPECT_FALSE(onBar(6));

    walk.tap("thing7");
    walk.visit({});
    EXPECT_FALSE(player.visible("thing7"));
}

TEST_F(Level5, TheKeyPadNeedsBothHalvesOfTheTicket) {
    walkUntil("thing8");
    walk.visit({"hit13"});
    walk.use(11, "hitstobj7");
    walk.tap("f1");
    press("keypuz.g", {5, 3, 4, 2});
    EXPECT_TRUE(player.find("keypuz.g2").glow());
    walk.openPanel(8);
    walk.tap("e5");
    walk.closePanels();
    ASSERT_EQ(player.view(), "zoom26");

    // The 0 is a wrong key pressed on top of the earlier entry. The 5, 3, 4, 2 after it must still
    // be read as a fresh and complete number.
    press("keypuz.g", {0, 5, 3, 4, 2});
    player.wait(400ms);
    EXPECT_EQ(player.view(), "zoom25");
    EXPECT_FALSE(onBar(8) || onBar(12));
}

TEST_F(Level5, ACornerPinTradesWithThePartnerThatItsSelectorNames) {
    struct Corner {
        int pin;
        Numbers partners;  // By the selector's frame.
    };
    const Corner corners[] = {
        {1, {1, 7, 8, 5}}, {3, {3, 4, 6, 7}}, {8, {8, 2, 1, 4}}, {6, {6, 5, 3, 2}}};
    walk.visit({"hit10", "y1"});
    int number = 0;
    for (const auto& [pin, partners] : corners) {
        const std::string selector = nth("needlepuz.g", ++number);
        for (int turn = 0; turn < 4; ++turn) {
            // Copied before the selector is tapped, so a selector that moved pins by itself would
            // be noticed too.
            Numbers expected = pins();
            player.tap(selector);
            // Frames and pins count from 1 and the vectors from 0. With selector 1 on frame 2, pin
            // 1 trades with partners[1], which is 7, so expected[0] and expected[6] swap. On frame
            // 1 the corner names itself and nothing moves.
            const int partner = partners[player.find(selector).frame() - 1];
            std::swap(expected[pin - 1], expected[partner - 1]);
            press("needlepuz.a", {pin, 2, 4, 5, 7});  // The four between the corners do nothing.
            EXPECT_EQ(pins(), expected) << pin << " with " << partner;
        }
    }
}

// The pins are dealt afresh at every visit: the lid, from the room as from the box's own view,
// shows them as the coming visit will find them, whatever the last one left.
TEST_F(Level5, ThePinBoxSeenFromFurtherOffShowsThePinsThatItsNextVisitFinds) {
    const auto frames = [this](const std::string& stem, int count) {
        Numbers shown;
        for (int k = 1; k <= count; ++k) shown.push_back(player.find(nth(stem, k)).frame());
        return shown;
    };
    std::vector<Numbers> deals;
    for (int visit = 0; visit < 3; ++visit) {
        walk.visit({});
        const Numbers fromTheRoom = frames("arrowbox.box.a", 8);
        walk.visit({"hit10"});
        EXPECT_EQ(frames("arrowbox.box.a", 8), fromTheRoom) << visit;
        const Numbers selectors = frames("arrowbox.box.g", 4);
        walk.tap("y1");
        EXPECT_EQ(pins(), fromTheRoom) << visit;
        EXPECT_EQ(frames("needlepuz.g", 4), selectors) << visit;
        deals.push_back(pins());
        // Leaves selectors and pins disturbed on purpose. If the next round showed these leftovers
        // instead of a new deal, the lid and the board would disagree or two deals would be alike.
        press("needlepuz.g", {1, 2, 2});
        press("needlepuz.a", {1, 3});
    }
    EXPECT_NE(deals[0], deals[1]);
    EXPECT_NE(deals[1], deals[2]);
}

TEST_F(Level5, AFilledSocketTakesNoSecondButton) {
    walkUntil("yellowbox.a3");
    const Point socket = player.pointOn("hitstobj2");
    walk.use(3, "hitstobj2");
    walk.select(3);
    player.tap(socket);
    EXPECT_EQ(player.find("stobj3.txt1").text(), "3");

    walk.closePanels();
    // The item's picture on the bar follows its panel: the filled socket a1 shows frame 2, the
    // empty a2 still frame 1.
    EXPECT_EQ(player.find("stobj1.a1").frame(), 2);
    EXPECT_EQ(player.find("stobj1.a2").frame(), 1);
}

TEST_F(Level5, TheExitTakes900MillisecondsAndCannotBeStopped) {
    walkUntil("keypuz.g2");
    const Point handle = player.pointOn("f3");
    for (int elapsed = 0; elapsed < 900; elapsed += 100) {
        EXPECT_EQ(player.view(), "zoom25");
        // The score is stored during the exit, not at its end: there is none up to 400 ms and
        // there is one from 500 ms on. A missing entry reads as 0.
        EXPECT_EQ(headless.store().read("gameScore5").value_or(0) > 0, elapsed >= 500);
        // More taps on the handle must not start a second exit, which would show as a second
        // rewarded video in the log.
        player.tap(handle);
        tryToStopTheExit();
        player.wait(100ms);
    }
    EXPECT_EQ(player.page(), "escapepage");
    EXPECT_EQ(logged("rewarded video"), 1);
}

}  // namespace
}  // namespace vorrand
