// The whole contract between the shell and a level, built in or downloaded.
#pragma once

#include <functional>
#include <memory>

#include "clips/director.h"
#include "nature/random_number.h"

namespace vorrand {

/// What the shell does for the level that is being played. The per-level operations always act on
/// that level's own clock and score.
class LevelHost {
public:
    /// From now on the level's seconds count, except while the options panel is open.
    virtual void startClock() = 0;
    /// Stops the clock for good and turns its seconds into the level's score.
    virtual void scoreFunc() = 0;
    /// Unlocks the next level and saves.
    virtual void incFunc() = 0;
    /// Asks for an interstitial advert. Nothing depends on the outcome.
    virtual void interAdFun() = 0;
    /// While `ophide` is shown, the options button takes no press.
    virtual void showOphide(bool shown) = 0;
    virtual void hideOptions() = 0;
    /// Leaves the game page, which closes the level's director.
    virtual void showEscapePage() = 0;
    virtual const Chance& chance() const = 0;

protected:
    ~LevelHost() = default;
};

class Level {
public:
    virtual ~Level() = default;
    /// What the shell puts on the game page. The level starts itself from this clip's frame
    /// actions.
    virtual const Clip& clip() const = 0;
};

/// A level's art, and how to bring it to life. The director works on that art.
struct LevelKit {
    const Library* library;
    std::function<std::unique_ptr<Level>(Director&, LevelHost&)> create;
};

}  // namespace vorrand
