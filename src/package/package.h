#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "package/folder.h"

namespace vorrand {

/// The `assets` directory. Each of its folders is read when it is first needed, or by loadNext(),
/// and stays for as long as the package does. All functions throw AssetError.
class Package {
public:
    explicit Package(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    const Folder& folder(const std::string& name);
    /// The folder that every other one may draw on.
    const Folder& common() { return folder("common"); }

    /// Reads one more folder, if any is left.
    void loadNext();
    std::uintmax_t bytesLoaded() const;
    std::uintmax_t bytesTotal() const;

private:
    struct Entry {
        std::vector<std::filesystem::path> files;
        std::uintmax_t bytes = 0;
        std::unique_ptr<Folder> folder;
    };

    std::filesystem::path root_;
    std::map<std::string, Entry> entries_;
};

}  // namespace vorrand
