/*
 * Tests what surrounds the rooms: the preloader, level strip, options panel, clock, music, exit
 * dialog, adverts and links. Taps and waits drive a headless game, and the results are read from
 * the visible clips, the saved progress and the text log. Several tests act while something is
 * still moving, so the places where they do or do not wait are part of what they check.
 */
#include <gtest/gtest.h>

#include "app/build_settings.h"
#include "support/playing.h"
#include "support/scratch.h"

namespace vorrand {
namespace {

/// Settings whose addresses say what they are.
Headless::Options tellingAddresses() {
    Settings settings = buildSettings("/");
    settings.storePage = "store";
    settings.developerPage = "developer";
    // The closing semicolon keeps the log counts apart: without it a search for game-1 would also
    // find game-10 to game-17.
    for (auto& [entry, address] : settings.linkArray)
        address = "game-" + std::to_string(entry) + ";";
    return {.settings = settings};
}

// The level is a parameter so that a derived fixture can start in another room.
struct Pages : testing::Test, InRoom {
    explicit Pages(int level = 2) : InRoom(level, tellingAddresses()) {}

    void choose(const std::string& option) {
        player.tap("options");
        // Gives the panel time to slide in before its button is tapped.
        player.wait(500ms);
        player.tap(option);
    }
    int seconds() { return progress().timeCount(2); }
    // Compares the last place of each line in the log. Ask only after a stop has been logged:
    // rfind gives npos, the largest value, for a line that is absent.
    bool musicPlays() const {
        return log.str().rfind("sound: play") > log.str().rfind("sound: stop");
    }
};

TEST(Start, ThePreloaderCountsAHundredFramesAndASecond) {
    Playing game;
    // Coming back from the background during the preloader must not start the music early, hence
    // no sound line at 5150 ms.
    game.headless.game().shell().onDeactivate();
    game.headless.game().shell().onActivate();
    game.player.wait(5150ms);
    EXPECT_EQ(game.player.page(), "");
    EXPECT_EQ(game.logged("sound:"), 0);
    game.player.wait(100ms);
    EXPECT_EQ(game.player.page(), "playPage");
    EXPECT_EQ(game.logged("sound: play"), 1);
    EXPECT_EQ(game.logged("banner 728x90"), 1);
}

TEST(Start, TheStoreSaysHowManyLevelsAreOffered) {
    // Counts of 1 and 3 are taken as stored. Zero, a negative number and one far too large all
    // offer the full 15.
    for (const auto& [stored, offered] :
         {std::pair("1", 1), {"3", 3}, {"2147483647", 15}, {"0", 15}, {"-4", 15}}) {
        Scratch data;
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before the game starts.
        std::ofstream(data.path / "Vorrand") << "selectCnt=" << stored << "\n";
        Playing game({.data = data.path});
        game.player.wait(6s);
        game.player.tap("play_btn");
        for (int level = 1; level <= 15; ++level) {
            const Clip button = game.player.root()["coml.comlevel"].child("levl", level);
            EXPECT_EQ(button.armed(), level <= offered);
            EXPECT_EQ(button.frame(), level <= offered ? 2 : 1);
        }
    }
}

TEST_F(Pages, TheStripTurnsOnePageAtATimeAndRemembersWhereItWasHeading) {
    choose("levelSelectBtn");
    EXPECT_FALSE(player.visible("nextlevel"));
    for (int page = 1; page <= 7; ++page) {
        player.wait(1s);
        player.tap("prevlevel");
        if (page < 7) player.tap("prevlevel");  // Too early to count.
    }
    // Leaves while the seventh turn is still sliding. The strip must reopen at that turn's goal, x
    // = 51 - 7 * 810 = -5619, not where it was cut off.
    player.tap("levl13");
    choose("levelSelectBtn");
    EXPECT_EQ(player.find("comlevel").position().x, 51 - 7 * 810);
    EXPECT_TRUE(player.reachable("levl15") && player.reachable("nextlevel"));
    EXPECT_FALSE(player.visible("prevlevel"));
}

TEST_F(Pages, TheClockRunsOnlyWhileTheLevelIsBeingPlayed) {
    player.backKey();  // Neither the exit dialog nor the background stops it.
    headless.game().shell().onDeactivate();
    player.wait(3s);
    EXPECT_EQ(seconds(), 3);
    walk.tap("no_btn");
    // Read after the dialog has been dismissed, so that any time this took is not held against the
    // panel.
    const int before = seconds();

    player.tap("options");
    player.wait(10s);
    EXPECT_FALSE(player.reachable("hit2"));
    player.tap("closeOp");
    player.tap("menuBtn");  // While the panel is on its way out.
    player.wait(10s);
    EXPECT_EQ(player.page(), "playPage");
    EXPECT_EQ(seconds(), before);

    player.enterLevel(2);
    // The half second the panel needs to open is not counted, so just the two seconds after
    // closing are added.
    choose("closeOp");
    player.wait(2s);
    EXPECT_EQ(seconds(), before + 2);
}

// The nursery's door takes its last peg and opens only 1.8 s later, time enough to open the panel.
struct PagesOverANursery : Pages {
    PagesOverANursery() : Pages(3) { pegTheDoor(); }

    void pegTheDoor() {
        walkUntil(3, "hitstobj14");
        walk.select(4);
        // A bare tap, so a test begins with the whole 1.8 s still to run.
        player.tap("hitstobj15");
    }
};

TEST_F(PagesOverANursery, ALevelThatEndsUnderTheOptionsPanelLeavesNothingStuckOrRunning) {
    player.tap("options");
    // Just past the 1.8 s: the level has ended and its score is saved although the panel is still
    // open.
    player.wait(1900ms);
    ASSERT_GT(progress().gameScore(3), 0);
    ASSERT_EQ(player.page(), "addlevel");
    const int scored = progress().timeCount(3);
    player.tap("closeOp");
    player.wait(5s);
    EXPECT_EQ(player.page(), "escapepage");
    EXPECT_EQ(progress().timeCount(3), scored);

    player.enterLevel(3);
    pegTheDoor();
    player.tap("options");
    // This time the panel is never closed, and the next page's button must work all the same.
    player.wait(5s);
    player.tap("nextbtnn");
    EXPECT_EQ(player.page(), "levelpage");
}

TEST_F(PagesOverANursery, AnAbandonedRoomDoesNothingMoreAndTheNextVisitStartsAfresh) {
    // Leaves about half a second after the peg, with the door's opening still pending. Had that
    // survived, the new visit would show an open door or a score.
    choose("levelSelectBtn");
    player.tap("levl3");
    player.wait(10s);
    EXPECT_EQ(player.page(), "addlevel");
    EXPECT_EQ(player.view(), "bg1");
    EXPECT_EQ(player.find("door").frame(), 1);
    EXPECT_EQ(progress().gameScore(3), 0);
}

TEST_F(Pages, TheMusicFollowsMutingAndTheBackgroundAndNeverPlaysTwiceOver) {
    Mainclass& shell = headless.game().shell();
    shell.onDeactivate();
    EXPECT_FALSE(musicPlays());
    shell.onActivate();
    shell.onActivate();
    EXPECT_TRUE(musicPlays());

    choose("sound");
    player.tap("menuBtn");
    // Returning to the foreground must not undo the muting.
    shell.onActivate();
    EXPECT_FALSE(musicPlays());
    player.enterLevel(2);
    choose("sound");
    EXPECT_TRUE(musicPlays());
    // Each start must have a stop on the line just before it. Two starts in a row would make the
    // right-hand count the larger.
    EXPECT_EQ(logged("sound: stop\nsound: play"), logged("sound: play"));
}

TEST_F(Pages, EachOpeningOfTheOptionsLoadsOrShowsAnAdvert) {
    choose("walk_mc");
    EXPECT_EQ(logged("link: file:///pages/level2.html"), 1);
    EXPECT_EQ(logged("load interstitial"), 1);
    EXPECT_EQ(logged("show interstitial"), 0);
    walk.tap("closeOp");
    // The first opening had no advert ready and merely loaded one; this second opening shows it.
    choose("closeOp");
    EXPECT_EQ(logged("show interstitial"), 1);
}

TEST_F(Pages, TheExitDialogFadesOnNoStaysAfterAnotherBackKeyAndEndsTheGameOnYes) {
    player.backKey();
    player.tap("no_btn");
    player.wait(700ms);
    EXPECT_FALSE(player.visible("gamesClose_mc"));

    player.backKey();
    player.tap("no_btn");
    // Partway through the fade. The second back key has to cancel it, or the dialog would vanish
    // during the next two seconds.
    player.wait(300ms);
    player.backKey();
    player.wait(2s);
    EXPECT_EQ(player.find("gamesClose_mc").pose().alpha, 1);
    player.tap("yes_btn");
    EXPECT_TRUE(headless.exited());
    EXPECT_FALSE(musicPlays());
}

TEST_F(Pages, EveryLinkOpensItsOwnAddressAndTheListScrollsToAllSeventeen) {
    routes().at(2)(walk);
    const auto openAllInView = [&] {
        for (const Clip& clip : player.pressable()) {
            if (clip.name().starts_with("link")) player.tap(clip.name());
        }
    };
    EXPECT_FALSE(player.visible("down_mc"));
    int steps = 0;
    // Three links are in view at a time and a step moves the list by one, so 17 entries take 14
    // steps.
    for (openAllInView(); player.visible("up_mc"); ++steps) {
        player.tap("up_mc");
        if (player.visible("up_mc")) player.tap("up_mc");  // Too early to count.
        player.wait(500ms);
        openAllInView();
    }
    EXPECT_EQ(steps, 14);
    for (int entry = 1; entry <= 17; ++entry) {
        // A link is tapped once for each position in which it is in view: entry 1 once, entry 2
        // twice, entry 9 three times and entry 17 once.
        EXPECT_EQ(logged("game-" + std::to_string(entry) + ";"), std::min({entry, 3, 18 - entry}));
    }
    while (player.visible("down_mc")) walk.tap("down_mc");
    EXPECT_TRUE(player.reachable("link1"));
    walk.tap("close_mc");
    EXPECT_FALSE(player.visible("gamesPanel_mc"));
    player.wait(1s);
    EXPECT_NE(headless.game().stage().stillFor(), std::optional<Millis>(0ms))
        << "the closed panel's buttons still keep the window awake";

    // The second more_btn is on the page that nextbtnn leads to, so both pages' buttons are tried.
    for (const char* name : {"Rate_mc", "more_btn", "nextbtnn", "more_btn"}) player.tap(name);
    player.enterLevel(2);
    choose("menuBtn");
    player.tap("Rate_mc");
    EXPECT_EQ(logged("link: store"), 2);
    EXPECT_EQ(logged("link: developer"), 2);
}

}  // namespace
}  // namespace vorrand
