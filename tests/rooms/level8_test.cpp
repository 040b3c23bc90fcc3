// Level 8's own rules, with those of the timing chain and the lit-cell board.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "rooms/common/steps.h"
#include "support/playing.h"

namespace vorrand {
namespace {

using rooms::nth;

struct Level8 : testing::Test, InRoom {
    Level8() : InRoom(8) {}

    void walkUntil(const std::string& move) { InRoom::walkUntil(8, move); }
    bool onBar(int item) { return player.visible(nth("invent.obj", item)).has_value(); }

    Clip orbit(int number) { return player.find("run").child("l", number + 1); }
    /// `late` after the moon has come into the gate.
    void tapGateOn(int number, int frame, Millis late = 0ms) {
        for (int i = 0; i < 1000 && orbit(number).frame() != frame; ++i) player.wait(10ms);
        ASSERT_EQ(orbit(number).frame(), frame);
        player.wait(late);
        player.tap(nth("run.s", number));
    }
    void catchAllFour() {
        player.tap("run.l1");
        int number = 0;
        for (const int frame : {3, 12, 7, 18}) tapGateOn(++number, frame);
    }

    /// 0 for none.
    int litCell() {
        const Clip board = player.find("swp");
        for (int cell = 1; cell <= 10; ++cell) {
            if (board.child("s", cell).frame() == 2) return cell;
        }
        return 0;
    }
    void strike(int cell, int item = 4) {
        const Rect box = player.find(nth("swp.s", cell)).bounds();
        if (item != 0) walk.select(item);
        for (int i = 0; i < 1000 && litCell() != cell; ++i) player.wait(500ms);
        player.tap(box.centre());
    }
    std::string count() { return player.find("swp")["butt_txt"].text(); }
};

TEST_F(Level8, AsksForAnAdvertAtTheTwoLocksAndTheDoor) {
    routes().at(8)(walk);
    EXPECT_EQ(adverts(), 3);
}

// A player who taps back once too often lands on the main view, where that tap must do nothing.
TEST_F(Level8, WhereTheBackButtonSitsTheMainViewTakesNoTap) {
    walk.visit({"hit1"});
    const Rect button = player.find("back_btn").bounds();
    walk.tap("back_btn");
    ASSERT_EQ(player.view(), "bg1");
    for (const Point at : {button.centre(), Point{button.right() - 4, button.centre().y}}) {
        player.tap(at);
        EXPECT_EQ(player.view(), "bg1");
    }
}

TEST_F(Level8, AMoonIsCaughtOnExactlyTheFramesOnWhichOneIsSeenInItsGate) {
    const std::set<int> moments[] = {
        {3, 38, 44, 80}, {12, 28, 53, 70}, {7, 32, 49, 75}, {18, 58, 64}};
    walk.visit({"hit3", "hita3", "run.l1"});
    for (int number = 1; number <= 4; ++number) {
        const std::set<int>& expected = moments[number - 1];
        const Point gate = player.find(nth("run.s", number)).toStage().apply(Point{});
        std::set<int> seen;
        for (int i = 0; i < 250; ++i) {  // More than one whole round.
            player.wait(20ms);
            const int frame = orbit(number).frame();
            ASSERT_GT(frame, 1);
            for (int moon = 1; const auto clip = orbit(number).find(nth("moon", moon)); ++moon) {
                const Point at = clip->toStage().apply(Point{});
                if (std::hypot(at.x - gate.x, at.y - gate.y) < 5) seen.insert(frame);
            }
            if (!expected.contains(frame)) player.tap(gate);
        }
        EXPECT_EQ(seen, expected);
        tapGateOn(number, *expected.rbegin(), 480ms);  // The ring waits for a hand.
        EXPECT_EQ(orbit(number).frame(), 1);
        player.wait(300ms);
    }
    player.wait(1099ms);
    EXPECT_EQ(player.view(), "s6");
    player.wait(1ms);
    EXPECT_TRUE(player.reachable("object8"));
    EXPECT_FALSE(player.reachable("hita3"));
}

// The sun rises 300 ms after the last moon is caught; someone who sees it and steps back before
// the orrery has sent them on has still solved it.
TEST_F(Level8, AnOrreryLeftOnceItsSunHasRisenStaysSolved) {
    walk.visit({"hit3", "hita3"});
    catchAllFour();
    player.wait(1s);
    EXPECT_TRUE(player.find("run.l6").playing());
    walk.tap("back_btn");
    EXPECT_EQ(player.view(), "s5");
    EXPECT_TRUE(player.reachable("object8"));
    EXPECT_FALSE(player.reachable("hita3"));
    EXPECT_EQ(player.find("wn").frame(), 2);

    player.wait(1s);  // Past the moment at which it would have sent the player here.
    EXPECT_EQ(player.view(), "s5");
    walk.tap("back_btn");
    EXPECT_EQ(player.find("wpz").frame(), 2);
}

// Each caught moon is held in its gate, so that a player can see how far the run has come.
TEST_F(Level8, ACaughtMoonStaysInItsGateForTheRestOfTheVisit) {
    walk.visit({"hit3", "hita3", "run.l1"});
    tapGateOn(1, 3);
    player.wait(300ms);
    tapGateOn(2, 12);
    player.wait(3s);
    EXPECT_EQ(player.find("run.s1").frame(), 24);
    EXPECT_EQ(player.find("run.s2").frame(), 24);
    EXPECT_EQ(player.find("run.s3").frame(), 1);
}

TEST_F(Level8, ACaughtFirstMoonKeepsTheLeverDeadOverVisitsUntilAReset) {
    walk.visit({"hit3", "hita3", "run.l1"});
    tapGateOn(1, 3);
    walk.tap("back_btn");
    walk.tap("hita3");
    walk.tap("run.l1");
    EXPECT_EQ(orbit(1).frame(), 1);
    walk.tap("run.s16");
    catchAllFour();
    walk.tap("run.s5");  // Too late to stop it.
    player.wait(1400ms);
    EXPECT_EQ(player.view(), "s5");
    EXPECT_TRUE(player.reachable("object8"));
}

TEST_F(Level8, AResetStopsTheRunningOrbit) {
    walk.visit({"hit3", "hita3", "run.l1"});
    tapGateOn(1, 44);
    player.wait(1s);
    EXPECT_TRUE(orbit(2).playing());
    walk.tap("run.s9");
    EXPECT_EQ(orbit(2).frame(), 1);
    EXPECT_EQ(player.find("run.l1").frame(), 1);
}

TEST_F(Level8, OnlyTheMalletOnALitStarCountsAndEachStarOnlyOnceInAVisit) {
    walkUntil("object4");
    walk.visit({"hit5"});
    player.tap("hita5");
    player.wait(799ms);
    EXPECT_EQ(litCell(), 0);
    player.wait(1ms);
    ASSERT_NE(litCell(), 0);

    walk.use(4, nth("hitobj", 8 + litCell() % 10));  // The next star, which is dark.
    strike(2, 0);                                    // The miss has ended the selection.
    strike(2, 3);
    EXPECT_EQ(count(), "0");
    EXPECT_FALSE(player.visible("swp.s2.done"));
    strike(2);
    EXPECT_EQ(player.find("swp.s2").frame(), 4);
    EXPECT_TRUE(player.visible("swp.s2.done"));  // Over the star, whenever it lights again.
    strike(2);
    EXPECT_EQ(count(), "1");
}

TEST_F(Level8, HitsAddUpOverVisitsAndTheTenthTakesTheMallet) {
    walkUntil("object4");
    walk.visit({"hit5", "hita5"});
    for (int cell = 2; cell <= 6; ++cell) strike(cell);
    walk.visit({"hit5", "hita5"});
    EXPECT_EQ(count(), "0");  // The board starts afresh; only its next hit shows the count kept.
    for (int cell = 2; cell <= 5; ++cell) strike(cell);
    EXPECT_EQ(count(), "9");
    strike(6);
    EXPECT_EQ(player.view(), "s9");
    EXPECT_FALSE(onBar(4));
    EXPECT_TRUE(player.reachable("object5"));
}

TEST_F(Level8, TheLampStaysLitOnlyWithItsLens) {
    walk.visit({"son", "hita7", "back_btn"});
    EXPECT_FALSE(player.reachable("hita7"));
    walkUntil("hitobj4");
    EXPECT_FALSE(player.reachable("hita7"));
    walk.visit({"hit1", "back_btn"});
    EXPECT_TRUE(player.reachable("hita7"));
}

TEST_F(Level8, TheLockerNeedsTheChartUnrolledAndThenTakesIt) {
    walkUntil("object7");
    walk.visit({"hit9", "hita12"});
    walk.dial("chair.s", {3, 2, 4, 1});
    walk.dial("chair.l", {2, 1, 3, 4});
    walk.openPanel(7);
    walk.tap("clu1");
    walk.closePanels();
    EXPECT_EQ(player.view(), "s20");
    EXPECT_EQ(player.find("obj7").frame(), 2);

    walk.dial("chair.l", {2, 1, 3, 4});
    EXPECT_EQ(player.view(), "s19");
    EXPECT_FALSE(onBar(7));
}

TEST_F(Level8, TheExitTakes1300MillisecondsAndCannotBeStopped) {
    walkUntil("hita11");
    walk.select(9);
    player.tap("hitobj7");
    pressOnThroughTheExit(13, [&](int) { EXPECT_EQ(player.page(), "addlevel"); });
    EXPECT_EQ(player.page(), "escapepage");
    EXPECT_EQ(logged("rewarded video"), 1);
}

}  // namespace
}  // namespace vorrand
