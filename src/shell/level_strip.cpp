#include "shell/level_strip.h"

#include <algorithm>

#include "shell/settings.h"

namespace vorrand {
namespace {

constexpr int lastPage = 7;
constexpr int enabledLook = 2;

}  // namespace

/// Where the strip stands for the page shown.
double LevelStrip::aa() const {
    return 51 - 810 * cc_;
}

void LevelStrip::enter(const Clip& page, int selectCnt) {
    const Clip strip = page["coml.comlevel"];
    strip.moveTo({aa(), strip.position().y});
    showArrows(page);
    bigf(page);
    if (selectCnt == 1) page["nextlevel"].setVisible(false);

    for (int level = 1; level <= lastLevel; ++level) {
        const Clip button = strip.child("levl", level);
        showPostcard(button, level);
        if (level > selectCnt) continue;
        button.gotoAndStop(enabledLook);
        button.arm(Gesture::press, [this, level] { levelSelected_(level); });
    }
}

// Each room brings its own picture, so that adding a room leaves the shell's art alone.
void LevelStrip::showPostcard(const Clip& button, int level) {
    if (const auto room = content_.room(level)) {
        button["picture"].add(Director(stage_, *room->library).create("postcard"));
    }
}

// The arrows are named for the way the strip slides: `prevlevel` brings on the later levels.
void LevelStrip::bigf(const Clip& page) {
    page["nextlevel"].arm(Gesture::press, [this, page] { nextfunction(page); });
    page["prevlevel"].arm(Gesture::press, [this, page] { prevlevelfun(page); });
}

void LevelStrip::turn(const Clip& page, int pages) {
    page["nextlevel"].disarm();
    page["prevlevel"].disarm();
    cc_ = std::clamp(cc_ + pages, 0, lastPage);
    const Clip strip = page["coml.comlevel"];
    stage_.tweens().move(strip, {aa(), strip.position().y}, 1000ms, [this, page] { bigf(page); });
    showArrows(page);
}

void LevelStrip::showArrows(const Clip& page) const {
    page["nextlevel"].setVisible(cc_ > 0);
    page["prevlevel"].setVisible(cc_ < lastPage);
}

}  // namespace vorrand
