/*
 * Lists each art folder's files and sizes at construction, but reads a folder only on the first
 * call of folder(). The sizes are therefore known in advance, and loading progress is
 * bytesLoaded() against bytesTotal().
 */
#include "package/package.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace vorrand {
namespace fs = std::filesystem;
namespace {

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw AssetError(path.string() + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

Package::Package(fs::path root) : root_(std::move(root)) {
    try {
        for (const auto& directory : fs::directory_iterator(root_)) {
            if (!directory.is_directory()) continue;
            for (const auto& file : fs::directory_iterator(directory)) {
                const fs::path extension = file.path().extension();
                if (extension != ".svg" && extension != ".xml") continue;
                // The entry is made on the first matching file, so a directory without any is
                // unknown to folder().
                Entry& entry = entries_[directory.path().filename()];
                entry.files.push_back(file);
                entry.bytes += file.file_size();
            }
        }
    } catch (const fs::filesystem_error& error) {
        throw AssetError(error.path1().string() + ": " + error.code().message());
    }
}

const Folder& Package::folder(const std::string& name) {
    const auto found = entries_.find(name);
    if (found == entries_.end())
        throw AssetError((root_ / name).string() + ": there is no art here");
    Entry& entry = found->second;
    if (!entry.folder) {
        // Directory order is unspecified; sorting makes the reading order, and so the first error
        // reported, repeatable.
        std::ranges::sort(entry.files);
        std::vector<Folder::File> files;
        for (const fs::path& path : entry.files) files.push_back({path.string(), readFile(path)});
        // Loads "common" first if need be. When reading throws, the entry stays empty and a later
        // call tries again.
        entry.folder = std::make_unique<Folder>(files, name == "common" ? nullptr : &common());
    }
    return *entry.folder;
}

void Package::loadNext() {
    // Goes by name, but one call may load two folders, since the chosen one can pull in "common".
    const auto unread =
        std::ranges::find_if(entries_, [](const auto& entry) { return !entry.second.folder; });
    if (unread != entries_.end()) folder(unread->first);
}

std::uintmax_t Package::bytesLoaded() const {
    std::uintmax_t bytes = 0;
    for (const auto& [name, entry] : entries_) bytes += entry.folder ? entry.bytes : 0;
    return bytes;
}

std::uintmax_t Package::bytesTotal() const {
    std::uintmax_t bytes = 0;
    for (const auto& [name, entry] : entries_) bytes += entry.bytes;
    return bytes;
}

}  // namespace vorrand
