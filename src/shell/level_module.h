// What a downloadable level exports. docs/level-modules.md tells how to build and publish one.
#pragma once

#include <span>
#include <string_view>

#include "shell/level.h"

namespace vorrand {

struct LevelModule {
    struct File {
        std::string_view name;
        std::string_view text;
    };

    /// A folder of art, as under `assets`. It may use what `assets/common` has.
    std::span<const File> art;
    std::unique_ptr<Level> (*create)(Director&, LevelHost&);
};

}  // namespace vorrand

/// The one entry point. Clips and directors cross it as they are, so its number goes up with any
/// change to the headers of `clips` or to shell/level.h.
extern "C" [[gnu::visibility("default")]] const vorrand::LevelModule* vorrand_level_module_v1();
