#include "shell/progress.h"

#include <algorithm>
#include <limits>

#include "shell/settings.h"

namespace vorrand {

Progress::Progress(Store& store)
    : store_(store), selectCnt_(storedSelectCnt().value_or(lastLevel)) {
    load("gameScore", gameScore_);
    load("timeCount", timeCount_);
}

std::optional<int> Progress::storedSelectCnt() const {
    // The game never offers fewer than one level, so a count below that is damage, which would
    // otherwise lock every level for good.
    const std::optional<int> stored = store_.read("selectCnt");
    return stored >= 1 ? stored : std::nullopt;
}

void Progress::load(const std::string& stem, PerLevel& values) const {
    for (int level = 1; level <= storedLevels; ++level) {
        values[level] = store_.read(stem + std::to_string(level)).value_or(0);
    }
}

void Progress::timerFunc(int level) {
    int& seconds = timeCount_.at(level);
    if (seconds < std::numeric_limits<int>::max()) ++seconds;
}

void Progress::scoreFunc(int level) {
    constexpr int scoreForOneSecond = 5'000'000;
    const int seconds = timeCount(level);
    gameScore_.at(level) = seconds == 0 ? 0 : scoreForOneSecond / seconds;
    // The modules of these two levels count on being saved without asking.
    if (level == 14 || level == 15) incFunc(level);
}

void Progress::incFunc(int lev) {
    if (selectCnt_ <= storedLevels) {
        selectCnt_ = std::max(storedSelectCnt().value_or(selectCnt_), lev + 1);
        store_.write("selectCnt", selectCnt_);
    }
    keepFirst("gameScore", gameScore_);
    keepFirst("timeCount", timeCount_);
    store_.flush();
}

void Progress::keepFirst(const std::string& stem, PerLevel& values) {
    for (int level = 1; level <= storedLevels; ++level) {
        if (values[level] <= 0) continue;
        const std::string key = stem + std::to_string(level);
        values[level] = store_.read(key).value_or(values[level]);
        store_.write(key, values[level]);
    }
}

}  // namespace vorrand
