#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vorrand {

/// An empty directory that goes away with all that was put in it.
struct Scratch {
    Scratch() {
        std::string pattern = std::filesystem::temp_directory_path() / "vorrand-XXXXXX";
        path = ::mkdtemp(pattern.data());
    }
    ~Scratch() { std::filesystem::remove_all(path); }

    std::filesystem::path path;
};

inline std::string contentsOf(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

}  // namespace vorrand
