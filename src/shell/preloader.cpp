/*
 * Ticks a counter towards the loaded percentage, one step per frame, until it reaches 100.
 */
#include "shell/preloader.h"

#include <cmath>

namespace vorrand {

void runPreloader(Director& director, const Clip& preloader, Content& content,
                  std::function<void()> done) {
    struct Count {
        int loadedval = 0;
        TimerId timer;
    };
    // Shared, so that the callback can read the timer id, which is stored only after the callback
    // was made.
    const auto count = std::make_shared<Count>();
    count->timer = director.everyFrame([=, &director, &content] {
        content.loadMore();
        const auto txtPerct = std::lround(100 * content.bytesLoaded() / content.bytesTotal());
        if (txtPerct > count->loadedval) ++count->loadedval;
        // Frames count from 1, so 100 shows frame 101.
        preloader.gotoAndStop(1 + count->loadedval);
        if (count->loadedval < 100) return;
        director.cancel(count->timer);
        director.after(1000ms, done);
    });
}

}  // namespace vorrand
