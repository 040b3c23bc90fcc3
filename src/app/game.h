#pragma once

#include "package/package.h"
#include "shell/mainclass.h"

namespace vorrand {

/// The whole game but its window: the shell on its stage, with the built-in rooms and their art.
class Game final : private Content {
public:
    Game(Package& package, Services services, Settings settings)
        : package_(package), shell_(stage_, *this, std::move(services), std::move(settings)) {}

    Stage& stage() { return stage_; }
    Mainclass& shell() { return shell_; }

private:
    const Library& shellArt() override { return package_.folder("shell").library(); }
    std::optional<LevelKit> room(int level) override;
    void loadMore() override { package_.loadNext(); }
    double bytesLoaded() const override { return static_cast<double>(package_.bytesLoaded()); }
    double bytesTotal() const override { return static_cast<double>(package_.bytesTotal()); }

    Package& package_;
    Stage stage_;
    Mainclass shell_;
};

/// The `assets` directory that belongs to this program, in the build tree or after installing.
std::filesystem::path findAssets();

}  // namespace vorrand
