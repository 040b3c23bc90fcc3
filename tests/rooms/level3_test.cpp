/*
 * Plays room 3 and checks its locks, counted items, sliding board and timed ending. A test usually
 * brings the room to a certain state with walkUntil or a chain of visits, then makes the move in
 * question and reads views, frames and counters. Many locks depend on clues seen earlier, so the
 * order of visits is part of what is tested. Where timing matters, the last move is a bare
 * player.tap followed by waits that stop one millisecond short of the change.
 */
#include <gtest/gtest.h>

#include "support/playing.h"

namespace vorrand {
namespace {

struct Level3 : testing::Test, InRoom {
    Level3() : InRoom(3) {}

    void walkUntil(const std::string& move) { InRoom::walkUntil(3, move); }
    bool onBar(int item) { return player.visible("stobj" + std::to_string(item)).has_value(); }
    int frameOf(const std::string& name) { return player.find(name).frame(); }
    void tapCells(const std::vector<int>& cells) {
        for (const int cell : cells) player.tap("boxchangepuz.g" + std::to_string(cell));
    }
};

TEST_F(Level3, AsksForAnAdvertAtEachMilestone) {
    routes().at(3)(walk);
    EXPECT_EQ(adverts(), 9);  // Six puzzles, the theatre, the triangle and the door.
}

TEST_F(Level3, TheChestAndTheKiteBoxStayShutUntilTheirCluesWereSeen) {
    EXPECT_EQ(frameOf("train"), 1);  // From afar, the blinds keep the answer to themselves.
    walk.visit({"hit2", "brownbox.a1"});
    // The numbers are dialled without the clue, so the view must not move on from zoom3.
    walk.dial("boxcolsol.g", {3, 2, 1});
    EXPECT_EQ(player.view(), "zoom3");
    walk.tap("back_btn");
    EXPECT_EQ(player.view(), "bg1");

    walk.visit({"hit4", "b2"});
    walk.dial("greenbox1sol.g", {2, 3, 4, 1});
    EXPECT_EQ(player.view(), "zoom8");
    walk.tap("back_btn");
    EXPECT_EQ(player.view(), "zoom7");  // The one view that does not lead back to the room.

    walk.visit({"hit1"});
    EXPECT_EQ(frameOf("train"), 2);
}

// A player who taps back once too often lands on the room's own corner, where nothing must open.
TEST_F(Level3, ATapTooManyOnTheBackButtonOpensNothingInTheRoom) {
    walk.visit({"hit1"});
    const Rect corner = areaOnScreen(player.find("back_btn"));
    player.tap(corner.centre());
    // The corner was measured while the button was there. The first tap leaves the view; this one
    // falls on the same spot of the room itself.
    player.tap(corner.centre());
    EXPECT_EQ(player.view(), "bg1");
    // One tap tests one point only. Comparing areas also catches a target that merely reaches into
    // the corner.
    for (const Clip& each : player.pressable()) {
        EXPECT_FALSE(areaOnScreen(each).overlaps(corner)) << each.name();
    }
}

TEST_F(Level3, TheLanternBoxNeedsEachLanternToHaveBeenLitOnce) {
    walk.visit({"hit3", "hit12", "red.g1", "red.g2", "green.g11"});
    EXPECT_EQ(frameOf("red"), 1);
    walk.visit({"hit7", "d2"});
    walk.dial("greenbox2sol.g", {3, 1, 2});
    EXPECT_EQ(player.view(), "zoom17");

    // The lanterns lit on the earlier visit still count, so the two yellow taps are enough to
    // bring red to frame 2, and the same 3, 1, 2 that just failed now works.
    walk.visit({"hit3", "hit12", "yellow.g12", "yellow.g22"});
    EXPECT_EQ(frameOf("red"), 2);
    walk.visit({"hit7", "d2"});
    walk.dial("greenbox2sol.g", {3, 1, 2});
    EXPECT_TRUE(player.reachable("thing11"));
}

TEST_F(Level3, AHoleTakesOneMarbleAndOnlyOnceBothAreFound) {
    walkUntil("ball1");
    walk.visit({"hit3", "hit10", "violet1.a2"});
    walk.use(1, "hitstobj1");
    EXPECT_EQ(player.view(), "zoom6");

    walk.visit({"hit2", "ball2"});
    walk.visit({"hit3", "hit10", "violet1.a2"});
    // Taken while the hole is empty, so that the second attempt can hit the same place whether or
    // not hitstobj1 still answers.
    const Point hole = player.pointOn("hitstobj1");
    for (int attempt = 0; attempt < 2; ++attempt) {
        walk.select(1);
        player.tap(hole);
    }
    EXPECT_FALSE(player.reachable("back_btn"));
    player.wait(400ms);
    EXPECT_TRUE(player.reachable("thing6") && player.reachable("back_btn"));
    // Two marbles were found and two attempts made, yet one marble is left: the second attempt
    // spent nothing.
    EXPECT_EQ(player.find("stobj1.txt1").text(), "1");
}

TEST_F(Level3, TheBookKeepsItsCubesAndStaysOnTheBarUntilItIsEmpty) {
    walk.visit({"hit3", "thing2"});
    walk.openPanel(2);
    walk.tap("a5");
    walk.tap("bookchangesol.g1");
    walk.openPanel(2);
    // Reopening the panel puts the dials back. The taps below rely on it: they give g2 three
    // turns, g3 one and g4 three, and leave g1 as it is.
    EXPECT_EQ(frameOf("bookchangesol.g1"), 1);

    walk.tapQuickly({"bookchangesol.g2", "bookchangesol.g2", "bookchangesol.g2", "bookchangesol.g3",
                     "bookchangesol.g4", "bookchangesol.g4"});
    // The last turn goes through player, so that the solved dials can be looked at before the 300
    // ms are over.
    player.tap("bookchangesol.g4");
    EXPECT_TRUE(player.find("bookchangesol.g1").glow());
    EXPECT_FALSE(player.find("bookchangesol.g1").armed());
    player.wait(300ms);

    walk.tap("book.thing4");
    walk.closePanels();
    EXPECT_FALSE(player.visible("stobj2.thing4"));
    EXPECT_TRUE(player.visible("stobj2.stone1"));
    walk.openPanel(2);
    walk.tap("book.stone1");
    walk.closePanels();
    EXPECT_FALSE(onBar(2));
}

TEST_F(Level3, BeesMoveOnlyToTheNextSquareAndTheBoxWaitsForTheCard) {
    walkUntil("thing8");
    walk.openPanel(7);
    walk.tap("c3");
    // The taps work in pairs, from and to, on a board five squares wide. 6 to 11 is one row down
    // and succeeds; 11 to 7 is diagonal and 3 to 5 is two squares along, so the bees on 11 and 3
    // stay there.
    tapCells({6, 11, 11, 7, 11, 12, 3, 5});  // Down; then aslant, over the flower and too far.
    EXPECT_EQ(frameOf("boxchangepuz.g11"), 2);
    EXPECT_EQ(frameOf("boxchangepuz.g3"), 2);

    tapCells({3, 2, 2, 7, 9, 8, 8, 12, 17, 16});
    player.wait(1s);
    EXPECT_EQ(frameOf("box"), 2);

    walk.openPanel(8);
    walk.tap("c2");
    walk.openPanel(7);
    // The bees already stand right, so one more tap is enough to have the board judged again now
    // that the card was read. Square 24 itself must not become the chosen one.
    tapCells({24});
    EXPECT_TRUE(player.find("boxchangepuz.g16").glow());
    EXPECT_FALSE(player.find("boxchangepuz.g24").glow() || player.find("boxchangepuz.g24").armed());
    player.wait(499ms);
    EXPECT_FALSE(player.reachable("thing9"));
    player.wait(1ms);
    EXPECT_TRUE(player.reachable("thing9"));
    EXPECT_FALSE(onBar(8));
}

TEST_F(Level3, TheDollOpensEvenIfHerPanelIsClosedMeanwhile) {
    walkUntil("item3");
    walk.select(12);
    player.tap("hitstobj4");
    player.tap("close5");
    player.wait(1599ms);
    EXPECT_FALSE(player.reachable("back_btn"));
    player.wait(1ms);
    EXPECT_TRUE(player.reachable("back_btn"));
    walk.openPanel(3);
    EXPECT_TRUE(player.reachable("thing13"));
}

TEST_F(Level3, AFilledSocketTakesNoSecondStone) {
    walkUntil("f1");
    const Point socket = player.pointOn("hitstobj5");
    walk.use(5, "hitstobj5");
    walk.visit({"hit3", "hit13", "f1"});
    walk.select(5);
    player.tap(socket);
    EXPECT_EQ(player.find("stobj5.txt2").text(), "4");
}

TEST_F(Level3, APegFitsOnlyAfterItsShapeAlsoOnALaterVisit) {
    walkUntil("hit9");
    walk.use(10, "hitstobj10");
    EXPECT_EQ(frameOf("shape1"), 1);
    walk.use(13, "hitstobj10");
    walk.visit({"hit9"});
    // The same peg that hole 10 refused goes in once item 13 sits there, although the view was
    // left in between.
    walk.use(10, "hitstobj13");
    EXPECT_EQ(frameOf("shape1"), 6);
}

TEST_F(Level3, TheDoorOpensByItselfAfterTheLastPeg) {
    walkUntil("hitstobj14");
    walk.select(4);
    player.tap("hitstobj15");
    player.wait(1799ms);
    EXPECT_EQ(player.view(), "zoom25");
    // 1799 + 400 + 1 ms make 2200 ms from the last peg to the new page. The door is already open
    // at 2199 ms, but the room must not answer any more.
    player.wait(400ms);
    EXPECT_EQ(frameOf("door"), 2);
    EXPECT_FALSE(player.reachable("hit1") || player.reachable("options"));
    player.wait(1ms);
    EXPECT_EQ(player.page(), "escapepage");
}

TEST_F(Level3, SteppingBackFromTheFinishedDoorEndsTheLevelSoonerAndOnce) {
    walkUntil("hitstobj14");
    walk.select(4);
    player.tap("hitstobj15");
    player.wait(1500ms);
    player.tap("back_btn");
    player.wait(400ms);
    EXPECT_EQ(player.page(), "escapepage");
    // Stepping back ended the level after 1900 ms, before the 2200 ms that the door takes by
    // itself. Waiting well past that shows that the level does not end a second time.
    player.wait(2s);
    EXPECT_EQ(logged("rewarded video"), 1);
}

}  // namespace
}  // namespace vorrand
