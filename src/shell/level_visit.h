#pragma once

#include <memory>

#include "shell/advert_requests.h"
#include "shell/progress.h"

namespace vorrand {

/// One stay on the game page: it creates the room or fetches the module, hosts it, and runs the
/// level's clock. After end(), nothing that the visit has started does anything.
class LevelVisit final : private LevelHost {
public:
    struct Shell {
        Clip page;
        Director& director;
        Content& content;
        const Services& services;
        const Settings& settings;
        Progress& progress;
        AdvertRequests& adverts;
    };

    LevelVisit(Shell shell, int lev);
    ~LevelVisit() { end(); }

    /// Holds the clock while the options panel is open.
    void setPaused(bool paused);
    /// Safe to call from the level's own code, which is why it does not destroy the level.
    void end();

private:
    void startFunc();
    void fetchModule();
    void onBytesComplete(const std::string& bytes);
    void addLevel(const LevelKit& kit);
    void updateClock();

    void startClock() override;
    void scoreFunc() override;
    void incFunc() override { shell_.progress.incFunc(lev_); }
    void interAdFun() override { shell_.adverts.interAdFunMain(); }
    void showOphide(bool shown) override { ophide_.setVisible(shown); }
    void hideOptions() override { options_.setVisible(false); }
    void showEscapePage() override;
    const Chance& chance() const override { return shell_.services.chance; }

    Shell shell_;
    int lev_;
    Clip ophide_;
    Clip options_;
    Director timers_;  ///< The visit's own; the level has another.
    std::unique_ptr<Download> download_;
    std::unique_ptr<Director> levelDirector_;
    std::unique_ptr<Level> bgClip_;
    TimerId pollTimer_{};
    TimerId tId_{};
    bool clockStarted_ = false;
    bool paused_ = false;
    bool scored_ = false;
    bool ended_ = false;
};

}  // namespace vorrand
