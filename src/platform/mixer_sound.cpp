#include "platform/mixer_sound.h"

#include <SDL.h>

namespace vorrand {

MixerSound::MixerSound(std::filesystem::path bgSound, std::ostream& log)
    : file_(std::move(bgSound)), log_(log) {
    if (!std::filesystem::exists(file_))
        throw std::runtime_error(file_.string() + ": no such file");
}

MixerSound::~MixerSound() {
    Mix_FreeMusic(music_);
    Mix_CloseAudio();
}

// Not done at start-up, where a slow sound server would hold up the first picture.
void MixerSound::openDevice() {
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 4096) == 0) {
        music_ = Mix_LoadMUS(file_.c_str());
    }
    if (!music_) log_ << "sound: playing on in silence (" << SDL_GetError() << ")" << std::endl;
}

void MixerSound::playMusic() {
    if (!tried_) openDevice();
    constexpr int forEver = -1;
    if (music_) Mix_PlayMusic(music_, forEver);
}

void MixerSound::stopAll() {
    if (music_) Mix_HaltMusic();
}

}  // namespace vorrand
