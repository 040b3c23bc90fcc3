#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

#include "app/game.h"
#include "platform/logged_adverts.h"
#include "platform/shared_library_modules.h"

namespace vorrand {

/// The real game without a window. Sounds and links go to the log instead of to the desktop.
class Headless final : private Sound, private Links, private Application {
public:
    struct Options {
        std::uint64_t seed = 1;
        std::optional<std::filesystem::path> data;  ///< Where progress is kept, if at all.
        std::optional<Settings> settings;           ///< In place of the build's.
        DownloadRules downloads;
    };

    Headless(Package& package, const Options& options, std::ostream& log);

    Game& game() { return game_; }
    const Store& store() const { return *store_; }
    bool exited() const { return exited_; }

private:
    void playMusic() override { log_ << "sound: play" << std::endl; }
    void stopAll() override { log_ << "sound: stop" << std::endl; }
    void open(const std::string& address) override { log_ << "link: " << address << std::endl; }
    void exit() override { exited_ = true; }

    std::ostream& log_;
    bool exited_ = false;
    std::unique_ptr<Store> store_;
    LoggedAdverts adverts_;
    SharedLibraryModules modules_;
    Game game_;
};

}  // namespace vorrand
