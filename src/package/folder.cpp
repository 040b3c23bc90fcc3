/*
 * Splits a folder's files into sheets and clip files, and reads the sheets first because clips
 * look up pictures in them.
 */
#include "package/folder.h"

#include "package/clip_reader.h"

namespace vorrand {

Folder::Folder(const std::vector<File>& files, const Folder* shared)
    : shared_(shared),
      sheets_(shared ? &shared->sheets_ : nullptr),
      library_(shared ? &shared->library_ : nullptr) {
    // Local, as Sheets keeps its own markup, whereas scenes_ points into clipFiles_, which must
    // stay.
    std::deque<Source> sheetFiles;
    for (const File& file : files) {
        (file.name.ends_with(".svg") ? sheetFiles : clipFiles_).emplace_back(file.name, file.text);
    }
    sheets_.read(sheetFiles);
    ClipReader(*this).readAll();
}

const Element* Folder::findScene(const std::string& name) const {
    if (const auto found = scenes_.find(name); found != scenes_.end()) return &found->second;
    return shared_ ? shared_->findScene(name) : nullptr;
}

}  // namespace vorrand
