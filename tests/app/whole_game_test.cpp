/*
 * Plays the assembled game from outside, through a simulated player. One test walks the built-in
 * levels in order and compares the scores shown with those a second start reads back. The other
 * feeds in random input and then asks whether ordinary buttons still lead to the level page.
 */
#include <gtest/gtest.h>

#include "app/room_list.h"
#include "render/renderer.h"
#include "support/monkey.h"
#include "support/playing.h"
#include "support/scratch.h"

namespace vorrand {
namespace {

TEST(WholeGame, EveryLevelInARowIsStillScoredAfterARestart) {
    Scratch data;
    std::map<int, std::string> shown;
    {
        Playing game({.data = data.path});
        Renderer renderer(240, 135);  // So that every picture on the way is known to draw.
        for (int level = 1; level <= lastBuiltInLevel; ++level) {
            if (!roomList().contains(level)) continue;
            game.player.enterLevel(level);
            Walker walk(game.player, level, Walker::Manner::strict);
            walk.afterMove = [&](const std::string&) { renderer.draw(game.player.root()); };
            routes().at(level)(walk);
            shown[level] = game.player.find("levelscore_txt").text();
        }
    }
    // The first game is gone by now, so the scores can come only from what it left in the data
    // folder.
    Playing restarted({.data = data.path});
    for (const auto& [level, score] : shown) {
        // A score that was never saved also reads as 0, so two zeros would match and prove
        // nothing.
        EXPECT_NE(score, "0");
        EXPECT_EQ(std::to_string(restarted.progress().gameScore(level)), score) << level;
    }
}

/// From wherever it is, by the buttons that every player has.
void returnToLevelPage(Player& player) {
    for (int tries = 0; tries < 10 && player.page() != "levelpage"; ++tries) {
        player.wait(6s);
        for (const char* name :
             {"no_btn", "close", "levelSelectBtn", "nextbtnn", "play_btn", "options"}) {
            // One tap per try: the page is looked at again before the next.
            if (!player.reachable(name)) continue;
            player.tap(name);
            break;
        }
    }
}

TEST(WholeGame, RandomInputNeverLeavesThePlayerStuck) {
    for (int round = 0; round < randomRounds(10); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Playing game({.seed = static_cast<std::uint64_t>(round)});
        // Rounds 0 to 9 start in levels 1 to 10, and round 10 in level 1 again.
        game.player.enterLevel(1 + round % lastBuiltInLevel);
        Monkey monkey(game.player, round, Monkey::Range::wholeGame);
        for (int i = 0; i < 600; ++i) monkey.act();
        returnToLevelPage(game.player);
        EXPECT_EQ(game.player.page(), "levelpage") << "stuck in " << game.player.view();
    }
}

}  // namespace
}  // namespace vorrand
