#pragma once

#include <functional>

#include "shell/services.h"

namespace vorrand {

/// The level page's strip of buttons. It remembers its page for the run.
class LevelStrip {
public:
    using LevelSelected = std::function<void(int level)>;

    LevelStrip(Stage& stage, Content& content, LevelSelected levelSelected)
        : stage_(stage), content_(content), levelSelected_(std::move(levelSelected)) {}

    /// Sets up a freshly shown level page, with levels 1 to `selectCnt` on offer.
    void enter(const Clip& page, int selectCnt);

private:
    void showPostcard(const Clip& button, int level);
    void bigf(const Clip& page);
    void nextfunction(const Clip& page) { turn(page, -1); }
    void prevlevelfun(const Clip& page) { turn(page, +1); }
    void turn(const Clip& page, int pages);
    void showArrows(const Clip& page) const;
    double aa() const;

    Stage& stage_;
    Content& content_;
    LevelSelected levelSelected_;
    int cc_ = 0;  ///< The page shown.
};

}  // namespace vorrand
