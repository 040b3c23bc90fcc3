/*
 * Plays room 1 through its clickable clips and checks what shows, what can be reached and when the
 * page changes. gtest builds a new fixture for each test, so the room starts over and nothing
 * carries across. Moves go in through walk and player, and results are read back from player and
 * the count of adverts; walkUntil first plays up to a named move.
 */
#include <gtest/gtest.h>

#include "support/playing.h"

namespace vorrand {
namespace {

struct Level1 : testing::Test, InRoom {
    Level1() : InRoom(1) {}
};

TEST_F(Level1, ReactsToClicksAndKeepsItsSelectionAfterAWrongUse) {
    const Point cane = player.pointOn("thinks3");
    player.press(cane);
    // A press let go somewhere else is no click, so obj3 must stay hidden until the real tap on
    // the same point.
    player.release({5, 5});
    EXPECT_FALSE(player.visible("obj3"));
    player.tap(cane);

    walk.visit({"hit6"});
    walk.use(3, "heart");
    EXPECT_TRUE(player.find("obj3").glow());
    walk.visit({"next_btn", "hit16", "s_mc"});
    EXPECT_TRUE(player.reachable("thinks6"));
}

TEST_F(Level1, TheChairTakesEachButtonOnlyInItsPlaceAndOnlyAfterTheEmbroideryWasSeen) {
    walk.visit({"next_btn", "hit13", "zhit1", "thinks12"});
    walk.visit({"prev_btn", "hit9"});
    walk.use(12, "d3");
    EXPECT_EQ(player.find("d3").frame(), 1);

    walk.visit({"next_btn", "hit14"});
    walk.visit({"prev_btn", "hit9", "d2"});
    EXPECT_EQ(player.find("d2").frame(), 1);
    // Nothing selects item 12 again here: the selection has to outlast the refusal and the visits
    // in between.
    walk.tap("d3");
    EXPECT_EQ(player.find("d3").frame(), 2);
}

TEST_F(Level1, ChocolatesThatLeaveWhileTheirPanelIsOpenStayGone) {
    walkUntil(1, "f2");
    walk.select(5);
    player.tap("f3");
    walk.openPanel(4);
    walk.closePanels();
    EXPECT_FALSE(player.visible("obj4"));
    EXPECT_TRUE(player.reachable("thinks19"));
}

// An outline says "this goes here", so it shows only where a tap with the item does something.
TEST_F(Level1, OutlinesShowOnlyWhereTheirItemWorks) {
    struct Sight {
        const char* hotSpot;
        const char* outline;
        bool shown;
    };
    for (const Sight& sight :
         {Sight{"hit3", "can_outline", true}, Sight{"hit7", "can_outline", false},
          Sight{"hit4", "pull_outline", true}, Sight{"hit8", "pull_outline", false}}) {
        walk.visit({sight.hotSpot});
        EXPECT_EQ(player.visible(sight.outline).has_value(), sight.shown) << sight.hotSpot;
        // Leaving the last sight as well puts the player back on the wall, where the check after
        // the loop needs to be.
        walk.tap("back_btn");
    }
    EXPECT_FALSE(player.visible("can_outline")) << "on the wall";
}

// The lamp's view shows the sewing cabinet behind it: once the scissors are taken, its drawer is
// empty there too.
TEST_F(Level1, TheSewingCabinetBehindTheLampHasNoScissorsOnceTheyAreTaken) {
    walkUntil(1, "dr1_mc");
    walk.visit({"hit8"});
    EXPECT_TRUE(player.visible("thinks16")) << "the open drawer holds the scissors";
    EXPECT_FALSE(player.reachable("thinks16")) << "only the cabinet's own view gives them";
    walk.visit({"hit4", "thinks16"});
    walk.visit({"hit8"});
    EXPECT_FALSE(player.visible("thinks16"));
}

TEST_F(Level1, TheExitTakesOneSecond) {
    walkUntil(1, "hit7");
    EXPECT_EQ(adverts(), 1);
    walk.select(19);
    player.tap("door_hit");
    EXPECT_EQ(adverts(), 2);
    EXPECT_FALSE(player.visible("back_btn"));
    // The two waits pin the delay from both sides: at 999 ms the page is still addlevel, at 1000
    // ms it has changed.
    player.wait(999ms);
    EXPECT_FALSE(player.visible("options"));
    EXPECT_EQ(player.page(), "addlevel");
    player.wait(1ms);
    EXPECT_EQ(player.page(), "escapepage");
}

}  // namespace
}  // namespace vorrand
