// Walks a room's route and saves a picture of every new sight, for whoever is drawing the room.
#include <iomanip>
#include <iostream>
#include <set>
#include <sstream>

#include "headless.h"
#include "render/renderer.h"
#include "walker.h"

namespace vorrand {
namespace {

/// Tells views apart by what they show left of the bar.
std::size_t fingerprint(const Renderer& renderer) {
    // Rows are chained with a factor of 31, so their order counts. Only the first sceneRect.w
    // pixels of a row are read, which keeps changes in the bar from making a new sight. std::hash
    // need not agree between runs, so the values serve only within one.
    std::size_t hash = 0;
    for (int y = 0; y < sceneRect.h; ++y) {
        const std::string_view row(reinterpret_cast<const char*>(renderer.row(y)),
                                   static_cast<std::size_t>(sceneRect.w) * sizeof(std::uint32_t));
        hash = hash * 31 + std::hash<std::string_view>()(row);
    }
    return hash;
}

void tour(int level, const std::filesystem::path& directory) {
    std::filesystem::create_directories(directory);
    Package package(findAssets());
    std::ostringstream log;
    Headless headless(package, {}, log);
    Player player(headless.game());
    Renderer renderer(static_cast<int>(stageRect.w), static_cast<int>(stageRect.h));

    std::set<std::size_t> seen;
    const auto shoot = [&](const std::string& move) {
        renderer.drawExactly(player.root());
        // insert tells whether the hash is new. It runs before the name is built, so the first
        // picture gets 001 and the numbers have no gaps.
        if (!seen.insert(fingerprint(renderer)).second) return;
        std::ostringstream name;
        // setw holds for the next output only, so just the number is padded.
        name << std::setw(3) << std::setfill('0') << seen.size() << '-' << player.view() << '-'
             << move;
        const auto file = directory / (name.str() + ".png");
        if (!renderer.writePng(file)) throw std::runtime_error("cannot write " + file.string());
    };

    player.enterLevel(level);
    // Called by hand, as the hook is set only once the Walker exists.
    shoot("start");
    Walker walker(player, level, Walker::Manner::strict);
    walker.afterMove = shoot;
    routes().at(level)(walker);
    std::cout << seen.size() << " pictures; the route ends on " << player.page() << '\n';
}

}  // namespace
}  // namespace vorrand

int main(int argc, char** argv) {
    // atoi reads text that is no number as 0, which is refused unless a route has that number.
    // This test also keeps the at lookup in tour from throwing.
    if (argc != 3 || !vorrand::routes().contains(std::atoi(argv[1]))) {
        std::cerr << "usage: tour LEVEL DIRECTORY\n";
        return 2;
    }
    try {
        vorrand::tour(std::atoi(argv[1]), argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "tour: " << error.what() << '\n';
        return 1;
    }
}
