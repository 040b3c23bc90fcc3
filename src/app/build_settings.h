#pragma once

#include <filesystem>

#include "shell/settings.h"

namespace vorrand {

/// The settings that this build was configured with; cmake/settings.cmake lists them. An address
/// that was left empty is one of the pages shipped in `assets`.
Settings buildSettings(const std::filesystem::path& assets);

}  // namespace vorrand
