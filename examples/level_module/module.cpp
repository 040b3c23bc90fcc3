// The smallest level that can be completed: a hall whose door is not even locked.
#include "shell/level_module.h"

namespace {

using namespace vorrand;

class Hall final : public Level {
public:
    Hall(Director& director, LevelHost& host) : clip_(director.create("hall")) {
        // Disarming first means a second press during the 400 ms before the escape page cannot
        // score the level twice. Clip::fire runs a copy of the handler, so the captures stay
        // usable after the stored one is cleared.
        clip_["door"].arm(Gesture::press, [this, &director, &host] {
            clip_["door"].disarm();
            clip_.gotoAndStop(2);
            host.hideOptions();
            host.scoreFunc();
            host.incFunc();
            // This step captures the host alone, so it needs nothing of the hall when it runs.
            director.after(400ms, [&host] { host.showEscapePage(); });
        });
    }

    const Clip& clip() const override { return clip_; }

private:
    Clip clip_;
};

constexpr LevelModule::File art[] = {
#include "art.inc"
};

std::unique_ptr<Level> create(Director& director, LevelHost& host) {
    return std::make_unique<Hall>(director, host);
}

}  // namespace

const LevelModule* vorrand_level_module_v1() {
    static constexpr LevelModule module{art, create};
    return &module;
}
