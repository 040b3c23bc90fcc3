/*
 * Plays the room at level 6 by tapping its clips and checks the views, frames and item bar that
 * result. A test usually walks the stored route as far as a named move, then leaves it to try one
 * rule. Steps through walk serve to get somewhere; bare player taps and waits are used where the
 * exact millisecond matters.
 */
#include <gtest/gtest.h>

#include "support/playing.h"

namespace vorrand {
namespace {

struct Level6 : testing::Test, InRoom {
    Level6() : InRoom(6) {}

    // The base has to be named in the call: this one-argument version hides InRoom's own, so a
    // bare walkUntil would find just itself.
    void walkUntil(const std::string& move) { InRoom::walkUntil(6, move); }
    bool onBar(int item) {
        return player.visible("panel_mc.obj" + std::to_string(item)).has_value();
    }

    /// Holds the remote and the torch, with the torch's panel in.
    void openTheTorchWithTheRemoteInHand() {
        // The order matters: dialling 5 7 3 4 gives up item 3, and item 3 used on hitt3 lets the
        // torch, sObj4, be taken.
        walk.tap("sObj7");
        walk.visit({"forw_btn", "table_mc"});
        walk.dial("bwpz.s", {5, 7, 3, 4});
        walk.tap("sObj3");
        walk.visit({"lock_mc"});
        walk.use(3, "hitt3");
        walk.tap("sObj4");
        walk.openPanel(4);
    }
    void fetchTheOrangeHalf() {
        walk.visit({"prev_btn", "orange_mc"});
        walk.dial("clz.s", {8, 9, 1, 7});
        walk.tap("sObj12");
    }
};

TEST_F(Level6, AsksForAnAdvertAtEachMilestone) {
    routes().at(6)(walk);
    EXPECT_EQ(adverts(), 7);  // Three locks, the small key, scissors, magnet, the orange half.
}

TEST_F(Level6, TheMendedWindowBloomsWhileLookedAtAndKeepsItsFlowers) {
    walkUntil("hitt1");
    EXPECT_FALSE(player.visible("bloom"));
    walk.use(2, "hitt2");
    EXPECT_EQ(player.view(), "s5");
    const Clip bloom = player.find("bloom");
    // The clip plays by itself and has to rest on its last frame, while the view stays where it
    // is.
    player.wait(3s);
    EXPECT_EQ(player.view(), "s5");
    EXPECT_EQ(bloom.frame(), bloom.frameCount()) << "the buds have not all opened";
    walk.visit({});
    EXPECT_EQ(player.find("window_mc").frame(), 4);
    walk.tap("s1hit3");
    EXPECT_EQ(player.view(), "s6");
    walk.tap("bck_btn");
    EXPECT_EQ(player.view(), "s1");
}

TEST_F(Level6, TheTorchGivesOneBatteryAfterTheOtherAndGoesBackToItsCubbyOnceEmpty) {
    openTheTorchWithTheRemoteInHand();
    EXPECT_FALSE(player.reachable("sObj8.sObj4"));
    walk.tap("sObj8");
    // The second battery stays out of reach until the first is taken, even once sObj8 has been
    // tapped.
    EXPECT_FALSE(player.reachable("sObj8.sObj5"));
    walk.tap("sObj8.sObj4");
    walk.closePanels();
    // With one battery out the torch keeps its place on the bar, on frame 2. With both out it
    // leaves the bar.
    EXPECT_EQ(player.find("panel_mc.obj4").frame(), 2);
    EXPECT_FALSE(player.visible("spent_torch"));

    walk.openPanel(4);
    walk.tap("sObj8.sObj5");
    walk.closePanels();
    EXPECT_TRUE(onBar(5) && onBar(6));
    EXPECT_FALSE(onBar(4));
    EXPECT_TRUE(player.visible("spent_torch"));
    walk.visit({});
    EXPECT_EQ(player.view(), "s2");
    EXPECT_TRUE(player.visible("spent_torch"));
}

TEST_F(Level6, TheRemoteOpensOverTheTorchButTheTorchIsOnlySelectedUnderTheRemote) {
    openTheTorchWithTheRemoteInHand();
    walk.tap("obj7");
    EXPECT_TRUE(player.reachable("hitt4"));
    // Closing the remote has to lead back to the torch's panel, so the back button is still out of
    // reach.
    walk.tap("close_mc");
    EXPECT_TRUE(player.reachable("sObj8"));
    EXPECT_FALSE(player.reachable("bck_btn"));

    walk.openPanel(7);
    // The other way round the tap merely selects, as the glow shows, so a single close leaves no
    // panel behind.
    walk.tap("obj4");
    EXPECT_TRUE(player.find("panel_mc.obj4").glow());
    walk.tap("close_mc");
    EXPECT_FALSE(player.visible("invent1_mc"));
    EXPECT_TRUE(onBar(4) && player.reachable("bck_btn"));
}

TEST_F(Level6, ARemoteClosedWhileItWakesLeavesTheRoomFree) {
    walkUntil("hitt4");
    EXPECT_EQ(player.find("invent_mc.sObj9").frame(), 2);
    // Item 6 goes in with a bare tap, so the waits below pin the end of the waking to 499 + 1 =
    // 500 ms.
    walk.select(6);
    player.tap("hitt4");
    player.tap("close_mc");
    player.wait(499ms);
    EXPECT_EQ(player.find("panel_mc.obj7").frame(), 3);
    player.wait(1ms);
    EXPECT_EQ(player.find("panel_mc.obj7").frame(), 2);
    EXPECT_TRUE(player.reachable("bck_btn"));
}

TEST_F(Level6, TheRemoteWorksOnlyInFrontOfTheTelevisionWhichThenStaysOn) {
    walkUntil("hitt4");
    walk.use(6, "hitt4");
    walk.visit({});
    walk.openPanel(7);
    walk.tap("power_mc");
    EXPECT_EQ(player.find("tv1_mc").frame(), 1);

    walk.visit({"tv1_mc"});
    walk.openPanel(7);
    walk.tap("power_mc");
    EXPECT_EQ(player.find("tv_mc").frame(), 15);
    EXPECT_FALSE(onBar(7));
    walk.visit({"tv1_mc"});
    EXPECT_EQ(player.find("tv_mc").frame(), 15);
}

TEST_F(Level6, TheLoudspeakerTakesThreeSecondsAndKeepsThePlayerUntilTheMagnetIsTaken) {
    walkUntil("speaker1_mc");
    walk.select(10);
    player.tap("hitt7");
    player.wait(2999ms);
    EXPECT_EQ(player.view(), "s25");
    // In the first round 2999 + 1 = 3000 ms have passed and magnets_mc takes the tap. In the
    // second the back button is still out of reach, until sObj15 is taken.
    for (const char* next : {"magnets_mc", "sObj15"}) {
        EXPECT_FALSE(player.reachable("bck_btn"));
        player.wait(1ms);
        player.tap(next);
    }
    walk.tap("bck_btn");
    player.tap(player.find("speaker1_mc").bounds().centre());
    EXPECT_EQ(player.view(), "s1");
}

TEST_F(Level6, TheGreenHalfMayGoFirstAndTheExitCannotBeStopped) {
    walkUntil("sObj16");
    fetchTheOrangeHalf();
    walk.visit({"forw_btn", "maindoor1_mc"});
    const int advertsBefore = adverts();
    walk.use(12, "hitt6");
    EXPECT_EQ(player.find("maindoor_mc").frame(), 3);
    walk.select(9);
    player.tap("hitt6");
    // A step is a tenth of a second. Of the 14, those numbered below 10 show s35 and the rest s36.
    pressOnThroughTheExit(14,
                          [&](int step) { EXPECT_EQ(player.view(), step < 10 ? "s35" : "s36"); });
    EXPECT_EQ(adverts(), advertsBefore);
    player.wait(200ms);
    EXPECT_EQ(player.page(), "escapepage");
    EXPECT_EQ(logged("rewarded video"), 1);
}

}  // namespace
}  // namespace vorrand
