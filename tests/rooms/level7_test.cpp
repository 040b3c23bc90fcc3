// Level 7's own rules, and through it what sets levels 7 to 10 apart from the other rooms.
#include <gtest/gtest.h>

#include "support/playing.h"

namespace vorrand {
namespace {

// Opens a fresh level 7 for each test. The bar's clips are found by their bare names here, so item
// 5 is obj5.
struct Level7 : testing::Test, InRoom {
    Level7() : InRoom(7) {}

    void walkUntil(const std::string& move) { InRoom::walkUntil(7, move); }
    bool onBar(int item) { return player.visible("obj" + std::to_string(item)).has_value(); }
    // Entry n - 1 holds the presses for insect n, and the highest insect goes first: {2, 4, 6, 8}
    // presses s4 eight times, s3 six, s2 four and s1 twice.
    void pressInsects(const std::vector<int>& times) {
        // Counts from size() down to 1 rather than by index, since an unsigned index could not
        // drop below zero to end the loop. An empty list presses nothing.
        for (std::size_t insect = times.size(); insect > 0; --insect) {
            for (int k = 0; k < times[insect - 1]; ++k)
                player.tap("clrpz.s" + std::to_string(insect));
        }
    }
};

TEST_F(Level7, AsksForAnAdvertAtEachMilestone) {
    routes().at(7)(walk);
    EXPECT_EQ(adverts(), 5);  // Three locks, the tin and the door.
}

TEST_F(Level7, TheHummingbirdAndTheTinWaitInTheirLockersAndAreTakenOnce) {
    walkUntil("opened");
    walk.visit({"hit1", "hita3", "object1"});
    EXPECT_TRUE(onBar(1));
    walk.visit({"hit1"});
    EXPECT_FALSE(player.visible("object1"));

    // A second, separate game, so that the walk to the tin starts from an untouched room.
    InRoom later(7);
    later.walkUntil(7, "object5");
    later.walk.visit({"hit1", "hita2"});
    EXPECT_TRUE(later.player.visible("obj5"));
    EXPECT_FALSE(later.player.visible("object5"));
}

TEST_F(Level7, ALetterLeftUnderTheCupCanBeTakenFromTheTable) {
    walk.visit({"hit6", "hita8", "cup", "back_btn"});
    // The close-up cannot be entered again, so the letter has to be in reach from the table
    // itself.
    EXPECT_FALSE(player.reachable("hita8"));
    walk.tap("gdcp.object9");
    // The letters share item 11, and its text counts those held.
    EXPECT_EQ(player.find("obj11.butt_txt").text(), "1");
    walk.visit({"hit6"});
    EXPECT_FALSE(player.visible("object9"));
}

TEST_F(Level7, TheWordAndArrowLocksStayShutWithoutTheirCards) {
    walk.visit({"hit1", "hita4", "hita6"});
    walk.dial("sta.s", {2, 4, 2, 2, 17, 21, 5, 17});
    EXPECT_EQ(player.view(), "s7");
    walk.visit({"hit1", "hita2", "hita10"});
    walk.dial("arw.s", {2, 1, 4, 3});
    EXPECT_EQ(player.view(), "s24");
}

TEST_F(Level7, APressTooManyOnTheTinStandsUntilItsPanelIsClosed) {
    walkUntil("crpz.gd");
    // The surplus press cannot be made good: a full correct round on top brings the totals to 4,
    // 8, 12 and 17, and the tin stays shut.
    pressInsects({2, 4, 6, 9});
    pressInsects({2, 4, 6, 8});
    player.wait(1s);
    EXPECT_FALSE(player.visible("object8"));

    walk.openPanel(5);
    const int before = adverts();
    // The counts start from zero in the reopened panel. Seven presses on s4 are one short; the
    // eighth brings the advert at once and object8 300 ms later.
    pressInsects({2, 4, 6, 7});
    EXPECT_EQ(adverts(), before);
    player.tap("clrpz.s4");
    EXPECT_EQ(adverts(), before + 1);
    EXPECT_FALSE(player.find("clrpz.s4").armed());
    player.wait(299ms);
    EXPECT_FALSE(player.visible("object8"));
    player.wait(1ms);
    EXPECT_TRUE(player.reachable("object8"));
}

TEST_F(Level7, TheTinIgnoresPressesAtFirst) {
    walkUntil("item5");
    player.tap("crpz.gd");
    player.wait(299ms);
    // Were this press at 299 ms counted, the first insect would end on 3 instead of 2 and the tin
    // would not open.
    pressInsects({1});
    player.wait(1ms);
    pressInsects({2, 4, 6, 8});
    player.wait(300ms);
    EXPECT_TRUE(player.reachable("object8"));
}

TEST_F(Level7, TheHerbariumLeavesOnlyOnceItsLetterIsTaken) {
    walk.visit({"hit6", "object10"});
    walk.openPanel(10);
    EXPECT_EQ(player.find("panel4_mc").position(), (Point{500, 330}));
    walk.tap("bk");
    walk.closePanels();
    EXPECT_EQ(player.find("obj10").frame(), 2);
    walk.openPanel(10);
    walk.tap("object11");
    walk.closePanels();
    EXPECT_FALSE(onBar(10));
}

TEST_F(Level7, LettersAreNotSpentBeforeAllAreFound) {
    walkUntil("object11");
    walk.visit({"hit8", "hita9"});
    walk.use(11, "hitobj5");
    // Three letters are too few: the count is not reduced and nothing appears in the slot.
    EXPECT_EQ(player.find("obj11.butt_txt").text(), "3");
    EXPECT_EQ(player.find("ylow.h").frame(), 1);
}

TEST_F(Level7, APanelClosedDuringAnAnimationLeavesTheViewBlockedUntilItEnds) {
    walk.visit({"hit6", "object10"});
    walk.visit({"hit7", "chpl", "object7"});
    walk.visit({"hit10"});
    walk.select(7);
    player.tap("hitobj4");
    walk.select(10);
    // The panel closes halfway, but the view stays blocked for the whole animation: 600 + 599 + 1
    // = 1200 ms.
    player.wait(600ms);
    player.tap("close4");
    player.wait(599ms);
    EXPECT_FALSE(player.reachable("back_btn"));
    player.wait(1ms);
    EXPECT_TRUE(player.reachable("back_btn") && player.reachable("object12"));
}

TEST_F(Level7, TheExitTakesNineteenTenthsOfASecondAndCannotBeStopped) {
    walkUntil("hita11");
    walk.select(13);
    player.tap("hitobj9");
    pressOnThroughTheExit(19, [&](int) { EXPECT_EQ(player.page(), "addlevel"); });
    EXPECT_EQ(player.page(), "escapepage");
    EXPECT_EQ(logged("rewarded video"), 1);
}

}  // namespace
}  // namespace vorrand
