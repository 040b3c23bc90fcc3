#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "clips/definition.h"
#include "package/sheets.h"
#include "package/source.h"

namespace vorrand {

/// One folder of art, read and checked: `.svg` files are sheets of pictures, `.xml` files say what
/// the clips hold. docs/asset-format.md describes both.
class Folder {
public:
    struct File {
        std::string name;
        std::string text;
    };

    /// Throws AssetError. `shared` is the folder whose pictures, clips and scenes this one may use.
    Folder(const std::vector<File>& files, const Folder* shared);

    const Library& library() const { return library_; }

private:
    friend class ClipReader;

    const Element* findScene(const std::string& name) const;

    const Folder* shared_;
    Sheets sheets_;
    Library library_;
    std::deque<Source> clipFiles_;
    std::map<std::string, Element> scenes_;
};

}  // namespace vorrand
