/*
 * Checks how seconds played become scores, and how finishing a level widens the choice of levels.
 * It runs Progress directly on a store in memory, with no game around it, and looks at both the
 * object's answers and what was written.
 */
#include "shell/progress.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/file_store.h"

namespace vorrand {
namespace {

// One call of timerFunc stands for one second of play.
void spend(Progress& progress, int level, int seconds) {
    while (seconds-- > 0) progress.timerFunc(level);
}

// Scoring comes first, then the unlocking of the next level.
void complete(Progress& progress, int level) {
    progress.scoreFunc(level);
    progress.incFunc(level);
}

TEST(Progress, TheScoreFallsWithTheSeconds) {
    // The score is 5,000,000 divided by the seconds, rounded down: 3 s give 1,666,666. Zero
    // seconds score 0 instead of dividing by zero, and a score of 0 is not stored.
    for (const auto& [seconds, score] :
         {std::pair(0, 0), {1, 5'000'000}, {3, 1'666'666}, {100, 50'000}, {INT_MAX, 0}}) {
        MemoryStore store;
        store.write("timeCount2", seconds);
        Progress progress(store);
        // One more second at the largest int must leave the count there, not overflow.
        if (seconds == INT_MAX) progress.timerFunc(2);
        complete(progress, 2);
        EXPECT_EQ(progress.gameScore(2), score);
        EXPECT_EQ(progress.timeCount(2), seconds);
        EXPECT_EQ(store.read("gameScore2").has_value(), score > 0);
    }
}

TEST(Progress, TheFirstScoreAndSecondsStayForGood) {
    MemoryStore store;
    Progress progress(store);
    spend(progress, 4, 30);
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The second round adds 100 s, which would halve the score if it were counted.
        spend(progress, 2, 100);
        complete(progress, 2);
        EXPECT_EQ(progress.gameScore(2), 50'000);
        EXPECT_EQ(store.read("timeCount2"), 100);
    }
    EXPECT_EQ(store.read("timeCount4"), 30);
    EXPECT_EQ(store.read("gameScore4"), std::nullopt);
}

TEST(Progress, ACompletionOffersTheNextLevelAndNeverFewer) {
    const struct {
        std::optional<int> stored;
        int completed;
        int offered;
    } cases[] = {{std::nullopt, 3, 15},
                 {std::nullopt, 15, 16},
                 {1, 1, 2},
                 {5, 2, 5},
                 {20, 15, 20},
                 {0, 2, 15},
                 {-4, 15, 16}};
    // Finishing level n offers n + 1 unless more was offered already: 5 stored and 2 finished
    // stays 5. A missing, zero or negative count is taken as 15.
    for (const auto& [stored, completed, offered] : cases) {
        MemoryStore store;
        if (stored) store.write("selectCnt", *stored);
        Progress progress(store);
        progress.incFunc(completed);
        EXPECT_EQ(progress.selectCnt(), offered);
        EXPECT_EQ(store.read("selectCnt"), offered);
    }
}

TEST(Progress, TheLastTwoLevelsSaveTheirOwnNewScore) {
    for (const int level : {13, 14, 15}) {
        MemoryStore store;
        Progress progress(store);
        spend(progress, level, 10);
        // Called without incFunc: levels 14 and 15 store 5,000,000 / 10 = 500,000 right here,
        // while level 13 has stored nothing yet.
        progress.scoreFunc(level);
        EXPECT_EQ(store.read("gameScore" + std::to_string(level)).value_or(0),
                  level == 13 ? 0 : 500'000);
    }
}

}  // namespace
}  // namespace vorrand
