#pragma once

#include "shell/services.h"

namespace vorrand {

/// When the background track plays. Muting lasts for the run.
class Music {
public:
    explicit Music(Sound& sound) : sound_(sound) {}

    /// From the beginning unless muted, and never on top of itself.
    void restart() {
        begun_ = true;
        stop();
        if (!pauseSoundVar_) sound_.playMusic();
    }
    void stop() { sound_.stopAll(); }

    bool muted() const { return pauseSoundVar_; }
    void muteFunc() {
        pauseSoundVar_ = !pauseSoundVar_;
        restart();
    }

    /// Coming to the front during the preloader must not start the music early.
    void onActivate() {
        if (begun_) restart();
    }
    void onDeactivate() {
        if (begun_) stop();
    }

private:
    Sound& sound_;
    bool pauseSoundVar_ = false;
    bool begun_ = false;
};

}  // namespace vorrand
