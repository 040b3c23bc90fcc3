#pragma once

#include <map>
#include <string>
#include <vector>

#include "package/attributes.h"
#include "package/folder.h"

namespace vorrand {

/// Turns a folder's clip files into definitions, spelling out every shorthand on the way, so that
/// the runtime knows only clips, frames and placements.
class ClipReader {
public:
    explicit ClipReader(Folder& folder) : folder_(folder) {}

    void readAll();

private:
    using Placements = std::vector<Placement>;

    void declare(const Element& element);
    const ClipDefinition& classNamed(const std::string& name, const Element& wantedBy);
    ClipDefinition readTimeline(const Attributes& clip, const char* lengthAttribute);
    void readView(const Attributes& view, int frame, ClipDefinition& clip);
    void recast(const Attributes& change, Placements& scene);
    Placements readScene(const Attributes& user, int frameCount);

    /// Appends all copies of one element of a clip that has `frameCount` frames.
    void readPlacements(const Element& element, Copy outer, int frameCount, Placements& out);
    void readCopy(const Attributes& element, Point offset, int frameCount, Placements& out);
    /// What an element shows: one definition, or one for each frame in turn (null for a gap).
    std::vector<const ClipDefinition*> readContent(const Attributes& element);
    const ClipDefinition& readPressable(const Attributes& element);
    const ClipDefinition& readButton(const Attributes& element);
    std::vector<const ClipDefinition*> readPictures(const Attributes& element);
    const ClipDefinition& leaf(decltype(ClipDefinition::content) content);

    /// Notes, for as long as it lives, that an element is being read.
    class Descent;

    Folder& folder_;
    std::map<std::string, Element> classes_;
    std::map<const Picture*, const ClipDefinition*> pictureClips_;
    std::vector<pugi::xml_node> beingRead_;
};

}  // namespace vorrand
