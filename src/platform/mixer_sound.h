#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <ostream>

#include "shell/services.h"

namespace vorrand {

/// The music, through SDL_mixer. Without a sound device it says so once and stays silent.
class MixerSound final : public Sound {
public:
    /// Throws if there is no such file.
    MixerSound(std::filesystem::path bgSound, std::ostream& log);
    ~MixerSound() override;

    void playMusic() override;
    void stopAll() override;

private:
    void openDevice();

    std::filesystem::path file_;
    std::ostream& log_;
    bool tried_ = false;
    Mix_Music* music_ = nullptr;
};

}  // namespace vorrand
