/*
 * Plays the room at level 9, whose centrepiece is a television programme: the clip gu runs through
 * 18 segments while the player taps targets in it. The tests follow the stored route to a named
 * move and then try what it does not, such as leaving early or using items out of order. Progress
 * is read from clip frames, from the footlights and from the item bar.
 */
#include <gtest/gtest.h>

#include "rooms/common/steps.h"
#include "support/playing.h"

namespace vorrand {
namespace {

using rooms::nth;

struct Level9 : testing::Test, InRoom {
    Level9() : InRoom(9) {}

    void walkUntil(const std::string& move) { InRoom::walkUntil(9, move); }
    bool onBar(int item) { return player.visible(nth("invent.obj", item)).has_value(); }

    // Polls every 20 ms for at most 1000 ticks, which is 20 s, so a frame that never comes fails
    // the test instead of hanging it. A failed ASSERT returns from this helper alone; the calling
    // test runs on.
    void watchUntil(int frame) {
        for (int tick = 0; tick < 1000 && player.find("gu").frame() != frame; ++tick) {
            player.wait(20ms);
        }
        ASSERT_EQ(player.find("gu").frame(), frame);
    }

    /// The ten footlights from left to right, as a segment shows them.
    std::string footlights(int segment) {
        std::string lit;
        for (int k = 1; k <= 10; ++k) {
            // The lights are numbered straight through the segments: light 3 of segment 2 is l13,
            // and segment 18 ends with l180.
            lit += player.find("gu").child("l", 10 * (segment - 1) + k).visible() ? '*' : '.';
        }
        return lit;
    }
};

TEST_F(Level9, AsksForAnAdvertAtEachLockAndAtTheLift) {
    routes().at(9)(walk);
    EXPECT_EQ(adverts(), 5);
}

TEST_F(Level9, TheTelevisionNeedsAllFourLettersAndNoCopyShowsItsClueEarly) {
    walkUntil("object3");
    walk.visit({"hit3"});
    EXPECT_FALSE(player.reachable("hita14"));
    walk.tap("hita2");
    // With a letter still missing the socket refuses, and the count stays at 3.
    walk.use(1, "hitobj1");
    EXPECT_EQ(player.find("butt_txt").text(), "3");

    walk.visit({"hit2", "object4"});
    walk.visit({"hit3", "hita2"});
    // The sockets may be filled in any order. The fourth letter uses up item 1 and puts hita14 in
    // the place of hita2.
    for (const int socket : {4, 2, 1, 3}) walk.use(1, nth("hitobj", socket));
    EXPECT_TRUE(player.reachable("hita14"));
    EXPECT_FALSE(player.reachable("hita2") || onBar(1));
    walk.tap("hita4");
    EXPECT_EQ(player.find("vvt").frame(), 2);
    walk.visit({"hit9"});
    EXPECT_EQ(player.find("tvv1").frame(), 2);
}

TEST_F(Level9, EverySegmentLightsTheCaughtStarsAndNoOthers) {
    // The frame on which each segment begins; the lights are read there, before any tap in that
    // segment.
    const int starts[] = {1,  11,  22,  32,  42,  52,  62,  72,  82,
                          92, 102, 112, 123, 133, 143, 153, 163, 173};
    walkUntil("hitobj4");
    player.tap("hita14");
    for (int segment = 1; segment <= 18; ++segment) {
        watchUntil(starts[segment - 1]);
        EXPECT_EQ(footlights(segment), segment <= 14 ? ".........." : "....**....") << segment;
        for (const int target : {1, 3, 5, 7, 8, 9}) {  // Every cloud, and one star.
            if (player.reachable(nth("gu.s", target))) player.tap(nth("gu.s", target));
        }
    }
}

TEST_F(Level9, StarsAreKeptBetweenVisitsAndTheLastEndsTheProgrammeAtTheNextTarget) {
    walkUntil("gu.s8");
    walk.visit({"hit3"});
    player.tap("hita14");
    // A star lights two of the ten footlights, so eight lit means one star is left, the one at
    // s10.
    EXPECT_EQ(footlights(1), "..********");
    watchUntil(173);
    player.tap("gu.s10");
    EXPECT_EQ(player.find("gu.h18").frame(), 8);
    watchUntil(player.find("gu").frameCount());
    player.wait(50ms);
    EXPECT_EQ(player.find("tv").frame(), 3);
}

TEST_F(Level9, LeavingRightAfterTheLastStarStillSolvesTheTelevision) {
    walkUntil("gu.s10");
    // A bare tap leaves no time for the programme to end, yet the set seen from outside must
    // already be solved.
    player.tap("back_btn");
    EXPECT_EQ(player.find("tvv").frame(), 3);
    walk.tap("hit3");
    EXPECT_EQ(player.find("tv").frame(), 3);
}

TEST_F(Level9, TheBulbCanStillBeTakenAfterItsViewWasLeft) {
    walk.visit({"hit3", "hita4", "hita5"});
    walk.dial("bl3.s", {6, 9, 7, 3});
    walk.visit({"hit3"});
    EXPECT_FALSE(player.reachable("hita4"));
    walk.tap("bv9.object9");
    EXPECT_TRUE(onBar(9));
}

TEST_F(Level9, TheLampTakesItsPartsOnlyInOrder) {
    walkUntil("hit8");
    const Point lamp = player.pointOn("hitobj7");
    // Items 11 and 10 are refused at first, 9 goes in, and 11 is refused again because 10 has to
    // come before it.
    for (const int part : {11, 10, 9, 11}) {
        walk.select(part);
        player.tap(lamp);
    }
    EXPECT_EQ(player.find("chn").frame(), 4);
    EXPECT_TRUE(onBar(10) && onBar(11));
}

TEST_F(Level9, TheSuitcaseStartsOverUntilItIsOpenAndLeavesOnceEmpty) {
    walkUntil("pq.clu1");
    walk.openPanel(6);
    // The walk had already tapped this, but closing the panel undid it. Once the dial has opened
    // the case it stays open, so object13 needs no second dialling.
    walk.tap("pq.clu1");
    walk.dial("bbx.s", {6, 9, 4});
    walk.tap("object12");
    walk.closePanels();
    EXPECT_EQ(player.find("invent.obj6").frame(), 3);
    walk.openPanel(6);
    walk.tap("object13");
    walk.closePanels();
    EXPECT_FALSE(onBar(6));
}

TEST_F(Level9, TheExitTakesASecondCannotBeStoppedAndSavesItsOwnScore) {
    walkUntil("object14");
    walk.select(14);
    player.tap("hitobj11");
    pressOnThroughTheExit(10, [&](int step) {
        EXPECT_EQ(player.page(), "addlevel");
        EXPECT_EQ(player.view(), step < 6 ? "s17" : "s18");
    });
    EXPECT_EQ(player.page(), "escapepage");
    // A missing entry reads as 0, so this fails both when nothing was saved and when the score was
    // nothing.
    EXPECT_GT(headless.store().read("gameScore9").value_or(0), 0);
}

}  // namespace
}  // namespace vorrand
