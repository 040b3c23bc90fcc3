// Level 2's own rules, and through it those of the machinery that all rooms share.
#include <gtest/gtest.h>

#include "support/playing.h"

namespace vorrand {
namespace {

struct Level2 : testing::Test, InRoom {
    Level2() : InRoom(2) {}

    void walkUntil(const std::string& move) { InRoom::walkUntil(2, move); }
    bool onBar(int item) { return player.visible("stobj" + std::to_string(item)).has_value(); }
    Clip room() { return player.find("level2"); }
};

TEST_F(Level2, AsksForAnAdvertAtEachMilestone) {
    routes().at(2)(walk);
    EXPECT_EQ(adverts(),
              8);  // Four of the five puzzles, the picture, the pots, the casket, the door.
}

TEST_F(Level2, ALockStaysShutUntilItsClueWasSeenAndAWheelIsTurnedAgain) {
    walk.visit({"hit1", "e11"});
    walk.visit({"hit2", "draw1.a2"});
    walk.dial("draw1sol.g", {6, 9, 3, 7});
    walk.openPanel(1);
    walk.tap("hbjklhjl_1821.a1");
    walk.closePanels();
    EXPECT_EQ(player.view(), "zoom4");

    walk.dial("draw1sol.g", {6, 9, 3, 7});
    EXPECT_EQ(player.view(), "zoom3");
    EXPECT_FALSE(onBar(1));
}

// Its panel may be called up whenever an item is held, so it is worth drawing ahead just then.
TEST_F(Level2, ThePanelOfAnItemHeldIsExpected) {
    EXPECT_FALSE(room()["panel1"].expected());
    walk.visit({"hit1", "e11"});
    EXPECT_TRUE(room()["panel1"].expected());
    walk.visit({"hit2", "draw1.a2"});
    walk.openPanel(1);
    walk.tap("hbjklhjl_1821.a1");
    walk.closePanels();
    walk.dial("draw1sol.g", {6, 9, 3, 7});
    ASSERT_FALSE(onBar(1));
    EXPECT_FALSE(room()["panel1"].expected());
}

TEST_F(Level2, ALocksEffectRunsAfterItsViewWasLeftAndItsItemStaysGone) {
    walkUntil("dialled");
    player.tap("back_btn");
    player.tap("stobj1");  // Its panel is open when the lock takes the note away.
    player.wait(299ms);
    EXPECT_EQ(player.view(), "bg1");
    player.wait(1ms);
    EXPECT_EQ(player.view(), "zoom3");

    player.wait(1s);
    walk.closePanels();
    EXPECT_FALSE(onBar(1));
    EXPECT_TRUE(player.reachable("thing2"));
}

TEST_F(Level2, APanelCoversTheRoomAndTheOptionsUntilItIsClosed) {
    walk.visit({"hit1", "e11"});
    walk.openPanel(1);
    EXPECT_EQ(room()["panel1"].position(), (Point{557, 309}));
    for (const char* covered : {"back_btn", "book", "options", "stobj1"}) {
        EXPECT_FALSE(player.reachable(covered)) << covered;
    }
    walk.closePanels();
    for (const char* free : {"back_btn", "book", "options", "stobj1"}) {
        EXPECT_TRUE(player.reachable(free)) << free;
    }
    EXPECT_FALSE(room()["storagedevice.pos1"].glow());
}

TEST_F(Level2, AWrongItemOnlyEndsTheSelection) {
    walk.visit({"hit3", "thing3", "thing11"});
    walk.visit({"hit16"});
    walk.select(11);
    EXPECT_TRUE(player.find("stobj11").glow() && player.find("pos2").glow());
    walk.tap("hitstobj4");
    EXPECT_FALSE(player.find("stobj11").glow());
    walk.tap("hitstobj5");  // The right hole, but nothing is selected any more.
    EXPECT_TRUE(onBar(11));
    walk.use(11, "hitstobj5");
    EXPECT_FALSE(onBar(11));
}

TEST_F(Level2, TheBarPagesByFiveAndClosesGaps) {
    walk.visit({"hit3", "thing3", "thing11"});
    walk.visit({"hit1", "e11", "e1", "thing10"});
    walk.visit({"hit10", "thing16"});
    EXPECT_FALSE(player.reachable("next_inv"));
    walk.visit({"hit13", "e5", "thing12"});
    EXPECT_FALSE(onBar(12));

    const Point first = player.find("stobj3").position();
    walk.tap("next_inv");
    EXPECT_EQ(player.find("stobj12").position(), first);
    EXPECT_FALSE(onBar(3) || player.reachable("next_inv"));

    walk.visit({"hit16"});
    walk.use(11, "hitstobj5");
    EXPECT_TRUE(onBar(12) && onBar(3));
    EXPECT_EQ(room()["next_inv"].pose().alpha, 0.5);
    EXPECT_FALSE(player.reachable("prev_inv"));
}

TEST_F(Level2, AFilledPotTakesNoSecondFlower) {
    walk.visit({"hit10", "thing16"});
    walk.visit({"hit12", "fe1", "thing18"});
    walk.visit({"hit14", "draw5.f1"});
    const Point pot = player.pointOn("hitstobj9");
    walk.use(16, "hitstobj9");
    for (int visit = 0; visit < 2; ++visit) {
        walk.select(18);
        player.tap(pot);
        EXPECT_TRUE(onBar(18));
        EXPECT_EQ(player.find("flower1").frame(), 2);
        walk.visit({"hit14", "draw5.f1"});
    }
}

TEST_F(Level2, StonesAreCountedAndNotSpentBeforeAllAreFound) {
    walkUntil("stone2");
    walk.visit({"hit18", "fy"});
    walk.use(6, "hitstobj14");
    EXPECT_EQ(player.find("stobj6.txt1").text(), "2");
    EXPECT_EQ(player.find("box.a1").frame(), 1);
}

// The open lantern's beam shows the comet's trail rising to the ceiling, so a tap anywhere on it,
// out to its edges, goes up to look; and from across the room, it leads to the lantern.
TEST_F(Level2, TheWholeBeamOfTheOpenLanternLeadsToTheCeiling) {
    walkUntil("c2");
    for (const Point inBeam :
         {Point{-46, -116}, Point{46, -116}, Point{-13, -103}, Point{0, -72}}) {
        player.tap(player.find("lamp").toStage().apply(inBeam));
        EXPECT_EQ(player.view(), "zoom12") << inBeam.x << " " << inBeam.y;
        walk.visit({"hit1"});
    }
    walk.visit({});
    player.tap(player.find("lamp").toStage().apply(Point{0, -126}));
    EXPECT_EQ(player.view(), "zoom1");
}

// The red box's keyhole lies over the stone that the key lets out. Once the key is in, the stone
// must take a tap on its middle in every view of the box, the far one by the door as well.
TEST(Level2Targets, TheRedBoxsSpentKeyholeLeavesItsStoneFreeInEveryView) {
    for (const char* hotSpot : {"hit9", "hit19"}) {
        InRoom game(2);
        game.walkUntil(2, "hitstobj8");
        game.walk.visit({hotSpot});
        game.player.tap(areaOnScreen(game.player.find("redbox.stone3")).centre());
        EXPECT_FALSE(game.player.visible("redbox.stone3")) << hotSpot;
        EXPECT_EQ(game.player.find("stobj6.txt1").text(), "5") << hotSpot;
    }
}

// A drawer opened in its own view must look open from its neighbour's too: there its front stands
// pulled out, so the lining behind it has to be in sight, or it reads as shut.
TEST(Level2Drawers, AnOpenedDrawerShowsItsInsideFromTheViewNextToIt) {
    struct Case {
        const char* opened;  // the route's move after which the drawer stands open
        const char* hotSpot;
        const char* drawer;
        Point lining;  // a point of its inside, above the pulled-out front
    };
    // The chest's upper drawer seen over its lower one, and the bed's drawer beside the casket.
    for (const Case& each :
         {Case{"thing5", "hit15", "draw3", {0, -10}}, Case{"stone5", "hit18", "bed", {178, 508}}}) {
        InRoom game(2);
        game.walkUntil(2, each.opened);
        game.walk.visit({each.hotSpot});
        const Point lining = game.player.find(each.drawer).toStage().apply(each.lining);
        EXPECT_TRUE(sceneRect.contains(lining)) << each.drawer << " from " << each.hotSpot;
    }
}

TEST_F(Level2, AWrongMoveOrANewVisitStartsTheBoardOver) {
    walkUntil("changepuz.s4");  // The sun is home.
    EXPECT_FALSE(player.find("changepuz.s4").armed());
    walk.visit({"hit7", "aw"});
    walk.tapQuickly({"changepuz.s1", "changepuz.s5", "changepuz.s5", "changepuz.s8"});
    EXPECT_EQ(player.find("changepuz.s8").frame(), 2);
    walk.tapQuickly({"changepuz.s8"});
    EXPECT_TRUE(player.find("changepuz.s8").glow());  // The piece chosen to move.
    walk.tapQuickly({"changepuz.s9"});
    EXPECT_FALSE(player.find("changepuz.s8").glow());
    EXPECT_EQ(player.find("changepuz.s8").frame(), 1);
    EXPECT_EQ(player.find("changepuz.s1").frame(), 2);
}

// The board's seal and homes stay dull until the map has been read, and light up then, even when
// the map is read over the board itself; the small board on the box's lid follows.
TEST_F(Level2, TheBoardLightsUpOnceTheMapIsRead) {
    walkUntil("stone1");
    walk.visit({"hit7", "aw"});
    EXPECT_EQ(player.find("changepuz.waymarks").frame(), 1);
    walk.openPanel(5);
    walk.tap("d1");
    walk.closePanels();
    EXPECT_EQ(player.find("changepuz.waymarks").frame(), 2);
    walk.visit({"hit7"});
    EXPECT_EQ(player.find("puzbox.waymarks").frame(), 2);
}

TEST_F(Level2, AnAnimationBlocksTheViewOnlyWhileItRuns) {
    walkUntil("hitstobj1");
    player.tap("cleaner.a3");
    player.wait(1199ms);
    EXPECT_FALSE(player.reachable("back_btn"));
    player.wait(1ms);
    EXPECT_TRUE(player.reachable("back_btn") && player.reachable("hitstobj2"));
}

TEST_F(Level2, TheExitTakesTwoSecondsAndCannotBeStopped) {
    walkUntil("fg");
    walk.select(19);
    player.tap("hitstobj18");
    pressOnThroughTheExit(20, [&](int) { EXPECT_EQ(player.page(), "addlevel"); });
    EXPECT_EQ(player.page(), "escapepage");
    EXPECT_EQ(logged("rewarded video"), 1);
}

}  // namespace
}  // namespace vorrand
