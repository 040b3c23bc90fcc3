#pragma once

#include <array>

#include "shell/services.h"

namespace vorrand {

/// Seconds, scores and the number of levels on offer, and the rules by which they are saved: the
/// first score and the first count of seconds that reach the store stay there for good.
class Progress {
public:
    explicit Progress(Store& store);

    int selectCnt() const { return selectCnt_; }
    int gameScore(int level) const { return gameScore_.at(level); }
    int timeCount(int level) const { return timeCount_.at(level); }

    /// One more second in the level.
    void timerFunc(int level);
    /// Scores the level from its seconds, which are those of all attempts so far.
    void scoreFunc(int level);
    /// Records that `lev` was completed: unlocks the next level and saves every level's numbers.
    void incFunc(int lev);

private:
    /// The store has room for two levels more than the game knows.
    static constexpr int storedLevels = 17;
    using PerLevel = std::array<int, storedLevels + 1>;

    std::optional<int> storedSelectCnt() const;
    void load(const std::string& stem, PerLevel& values) const;
    void keepFirst(const std::string& stem, PerLevel& values);

    Store& store_;
    int selectCnt_;
    PerLevel gameScore_{};
    PerLevel timeCount_{};
};

}  // namespace vorrand
