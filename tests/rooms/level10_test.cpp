// Level 10's own rules, and those of the flag chain and the drag puzzle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "rooms/common/steps.h"
#include "support/playing.h"

namespace vorrand {
namespace {

using rooms::nth;

// The test framework builds this anew for each test, so every test starts in a room of its own and
// nothing solved in one carries over to the next.
struct Level10 : testing::Test, InRoom {
    Level10() : InRoom(10) {}

    void walkUntil(const std::string& move) { InRoom::walkUntil(10, move); }
    bool onBar(int item) { return player.visible(nth("invent.obj", item)).has_value(); }
    int frameOf(const std::string& name) { return player.find(name).frame(); }

    // Targets count from 1 and are tapped in the order given, which matters because the chains
    // judge each press by those before it.
    void press(const std::string& puzzle, const std::vector<int>& targets) {
        for (const int target : targets) walk.tap(puzzle + nth(".s", target));
    }
    // A target at frame 2 counts as marked; each comparison adds 1 or 0.
    int marks(const std::string& puzzle, int targets) {
        int count = 0;
        for (int k = 1; k <= targets; ++k) count += frameOf(puzzle + nth(".s", k)) == 2;
        return count;
    }

    Point centreOf(int tile) { return player.find(nth("pusept1.c", tile)).bounds().centre(); }
    // Index 0 holds tile 1. A tile that is being dragged shows frame 17 instead of its picture, so
    // read this before a press or after the release.
    std::vector<int> pictures() {
        std::vector<int> frames;
        for (int tile = 1; tile <= 16; ++tile) frames.push_back(frameOf(nth("pusept1.c", tile)));
        return frames;
    }
    /// Jumps straight from tile to tile, and stops at the release that solves the board.
    void sortByJumps() {
        // The pictures are read afresh for each home because every exchange moves two of them. If
        // picture 1 is on tile 7, the search ends at index 6, and dragging tile 7 to tile 1 brings
        // picture 1 home and sends the other to tile 7. Homes already filled are not disturbed.
        for (int home = 1; home <= 16; ++home) {
            const auto now = pictures();
            const int tile = static_cast<int>(std::ranges::find(now, home) - now.begin()) + 1;
            if (tile == home) continue;
            player.press(centreOf(tile));
            player.release(centreOf(home));
        }
    }
};

TEST_F(Level10, AsksForAnAdvertAtEachMilestone) {
    routes().at(10)(walk);
    EXPECT_EQ(adverts(), 7);  // Six puzzles and the doors.
}

TEST_F(Level10, TheWheelLocksStayShutUntilTheirCluesCanBeKnown) {
    walk.visit({"hit2", "hita2"});
    walk.dial("cup.s", {10, 3, 6, 5});
    EXPECT_EQ(player.view(), "s4");
    walk.visit({"hit5", "hita4"});
    walk.dial("gnpz.s", {8, 5, 16, 26, 9});
    EXPECT_EQ(player.view(), "s14");
}

TEST_F(Level10, ADragShiftsWhatItPassesOverAndMayEndAnywhere) {
    walk.visit({"hit3", "hita3"});
    auto expected = pictures();
    player.press(centreOf(1));
    // The lifted tile goes to frame 17 while addpuzzle carries its picture.
    EXPECT_EQ(frameOf("pusept1.c1"), 17);
    EXPECT_EQ(frameOf("addpuzzle"), expected[0]);
    player.move(centreOf(2));
    player.move(centreOf(16));
    player.release({1150, 40});

    // With a, b and p on tiles 1, 2 and 16, the first move gives b, a, p and the second b, p, a.
    // The release far from tile 16 changes nothing more.
    std::swap(expected[0], expected[1]);
    std::swap(expected[1], expected[15]);
    EXPECT_EQ(pictures(), expected);
    EXPECT_FALSE(player.visible("addpuzzle"));
}

TEST_F(Level10, PiecesDoNotFlickerWhereTilesMeet) {
    walk.visit({"hit3", "hita3"});
    const Point from = centreOf(6);
    for (const int neighbour : {7, 10, 11}) {
        const Point to = centreOf(neighbour);
        // Taken before the press, so that the lift counts as the first change, at step 0.
        auto last = pictures();
        int changes = 0;
        player.press(from);
        for (int step = 0; step <= 100; ++step) {
            player.move(
                {std::lerp(from.x, to.x, step / 100.0), std::lerp(from.y, to.y, step / 100.0)});
            // The exchange stores the new state and hands back the one before, so a step counts
            // once if any tile changed. A piece that jumped back and forth at the border would
            // push the count above 2.
            changes += std::exchange(last, pictures()) != pictures();
        }
        player.release(to);
        EXPECT_EQ(changes, 2) << neighbour;  // The lift, and one exchange.
    }
}

// The tiles are dealt afresh at every visit; each copy of the picture, in the room, in its own
// view and from the doors, shows them as the coming visit will find them.
TEST_F(Level10, ThePictureSeenFromFurtherOffShowsTheTilesThatItsNextVisitFinds) {
    const auto tilesOf = [this](const std::string& copy) {
        std::vector<int> frames;
        for (int tile = 1; tile <= 16; ++tile)
            frames.push_back(frameOf(copy + nth(".board.c", tile)));
        return frames;
    };
    std::vector<std::vector<int>> deals;
    for (int visit = 0; visit < 3; ++visit) {
        walk.visit({"hit8"});
        const std::vector<int> fromTheDoors = tilesOf("blfm4");
        walk.visit({});
        EXPECT_EQ(tilesOf("blfm"), fromTheDoors) << visit;
        walk.visit({"hit3"});
        EXPECT_EQ(tilesOf("blfrm"), fromTheDoors) << visit;
        walk.tap("hita3");
        EXPECT_EQ(pictures(), fromTheDoors) << visit;
        // Recorded before the drag below, so it holds the tiles as they were dealt.
        deals.push_back(pictures());
        player.press(centreOf(1));
        player.release(centreOf(6));
    }
    EXPECT_NE(deals[0], deals[1]);
    EXPECT_NE(deals[1], deals[2]);
}

TEST_F(Level10, ThePictureOpensAtOnceAndGivesItsWheelInAnyOfThreeViews) {
    walk.visit({"hit3", "hita3"});
    sortByJumps();
    EXPECT_FALSE(player.find("pusept1.c1").armed());
    player.tap("back_btn");
    // No wait comes between the last release and this check, so the wheel must be there at once.
    EXPECT_TRUE(player.reachable("blfrm.object2"));
    EXPECT_FALSE(player.reachable("hita3"));
    player.wait(1s);

    walk.visit({"hit8"});
    EXPECT_TRUE(player.reachable("blfm4.object2"));
    walk.visit({});
    // The wheel now lies in this view too, and must leave hit3 more than 3600 square units to be
    // tapped on.
    EXPECT_GT(player.reachableArea(player.find("hit3")), 60 * 60);
    walk.tap("blfm.object2");
    EXPECT_TRUE(onBar(2));
    walk.visit({"hit3"});
    // Taking the wheel in one view removes it from the others.
    EXPECT_FALSE(player.visible("object2"));
}

TEST_F(Level10, AChainOutlivesItsMarksAndBreaksAtAStepTooEarly) {
    walkUntil("clu1");
    walk.visit({"hit6", "hita5"});
    // Pressing 4 before 3 breaks the chain, and the 3 after it cannot start a new one.
    press("clrpz1", {1, 2, 4, 3});
    EXPECT_EQ(marks("clrpz1", 9), 0);

    // The second 2 repeats a step already done, which neither breaks the chain nor adds a mark, so
    // six presses leave five marks.
    press("clrpz1", {1, 2, 3, 2, 4, 5});
    EXPECT_EQ(marks("clrpz1", 9), 5);
    walk.visit({"hit6", "hita5"});
    EXPECT_EQ(marks("clrpz1", 9), 0);
    // The marks went with the visit but the five steps did not: going on from 6 completes the
    // chain.
    press("clrpz1", {6, 7, 8, 9});
    EXPECT_EQ(player.view(), "s15");
    EXPECT_FALSE(onBar(3));
}

TEST_F(Level10, AChainFinishedBeforeItsClueOpensAtTheNextPress) {
    walkUntil("object3");
    walk.visit({"hit6", "hita5"});
    press("clrpz1", {1, 2, 3, 4, 5, 6, 7, 8, 9});
    walk.openPanel(3);
    walk.tap("clu1");
    walk.closePanels();
    EXPECT_EQ(player.view(), "s16");
    // The finished chain was remembered, so any target will do; 5 would be out of order in a chain
    // just begun.
    press("clrpz1", {5});
    EXPECT_EQ(player.view(), "s15");
}

TEST_F(Level10, TheCasketTakesNoStepUntilTheJournalIsRead) {
    walkUntil("object4");
    walk.openPanel(1);
    walk.tap("cl2");
    walk.use(5, "hitobj2");
    // The first step of the right order, so a missing mark means the press was ignored and not
    // that it was wrong.
    press("ckpz", {1});
    EXPECT_EQ(marks("ckpz", 4), 0);

    walk.openPanel(4);
    EXPECT_EQ(frameOf("invent.obj1"), 4);
    walk.tap("llc");
    walk.openPanel(1);
    // The repeated 1 does no harm here either. Completing the chain turns the first item from
    // frame 4 to frame 2 and takes item 4 off the bar.
    press("ckpz", {1, 2, 3, 1, 4});
    walk.closePanels();
    EXPECT_EQ(frameOf("invent.obj1"), 2);
    EXPECT_FALSE(onBar(4));
}

TEST_F(Level10, TheLocketsSunFollowsTheLastPressAndItsLidShutsUntilSolved) {
    walkUntil("vcl");
    // Stud 2 gives frame 1 when pressed first but 8 after stud 1, and stud 3 gives 1 when it comes
    // before 2. The last 1 shows frame 4 again without undoing the 2, as the later press of stud 3
    // relies on.
    for (const auto& [stud, frame] : {std::pair{2, 1}, {1, 4}, {3, 1}, {1, 4}, {2, 8}, {1, 4}}) {
        press("btnn", {stud});
        EXPECT_EQ(frameOf("btnn.l"), frame);
    }
    walk.openPanel(6);
    // Reopening the panel finds the lid shut, so it has to be tapped again, yet the steps 1 and 2
    // still count and stud 3 completes them.
    walk.tap("vcl");
    player.tap("btnn.s3");
    EXPECT_EQ(frameOf("btnn.l"), 11);
    player.tap("close1");  // Before the locket has had time to open.
    player.wait(1s);

    walk.openPanel(6);
    // Reached without tapping vcl: once solved, the locket stays open even though its panel was
    // closed early.
    walk.tap("object8");
    walk.closePanels();
    EXPECT_FALSE(onBar(1) || onBar(6));
}

TEST_F(Level10, TheExitCannotBeStoppedAndSavesItsOwnScore) {
    walkUntil("hitobj3");
    walk.select(8);
    player.tap("hitobj4");
    pressOnThroughTheExit(19, [&](int step) {
        EXPECT_EQ(player.page(), "addlevel");
        // The score must be absent or zero before step 15 and positive from then on, while the
        // page is still addlevel.
        EXPECT_EQ(headless.store().read("gameScore10").value_or(0) > 0, step >= 15) << step;
    });
    EXPECT_EQ(player.page(), "escapepage");
}

}  // namespace
}  // namespace vorrand
