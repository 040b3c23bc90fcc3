/*
 * Hands the shell its built-in rooms and locates the directory that the art and pages are read
 * from.
 */
#include "app/game.h"

#include "app/room_list.h"
#include "rooms/common/room.h"

namespace vorrand {

std::optional<LevelKit> Game::room(int level) {
    const auto found = roomList().find(level);
    if (found == roomList().end()) return std::nullopt;
    // The kit keeps the plan function and calls it at each creation, so every new room starts from
    // a fresh plan.
    return LevelKit{&package_.folder("level" + std::to_string(level)).library(),
                    [plan = found->second](Director& director, LevelHost& host) {
                        return std::make_unique<rooms::Room>(plan(), director, host);
                    }};
}

std::filesystem::path findAssets() {
    // Starting from the executable makes the result independent of the working directory. An
    // assets directory beside the program wins; otherwise /usr/bin/vorrand leads to
    // /usr/share/vorrand/assets.
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto installed = programs.parent_path() / "share/vorrand/assets";
    return std::filesystem::weakly_canonical(exists(programs / "assets") ? programs / "assets"
                                                                         : installed);
}

}  // namespace vorrand
