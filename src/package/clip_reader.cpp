/*
 * Builds clip definitions in two passes. readAll() first records each clip class and scene under
 * its name and then resolves the classes, so a clip may show one that is declared later or in
 * another file. classNamed() builds a class on first demand, and readTimeline(), readPlacements(),
 * readCopy() and readContent() call one another down to the leaves. Scenes stay as elements and
 * are read anew for each use. The code after a call of fail() relies on that call not returning.
 */
#include "package/clip_reader.h"

#include <algorithm>

#include "clips/stage.h"

namespace vorrand {
namespace {

// The outer spaces let other names be joined on at either end. Pivot is left out because a <key>
// may not change it.
constexpr const char* poseAttributes = " x y scale rotate skew alpha ";

// Every tag that readPlacements() takes, apart from <include>, needs an entry here, as the lookup
// is also the check for unknown elements.
std::string attributesOf(const Element& element) {
    static const std::map<std::string_view, std::string> own = {
        {"picture", "src"},
        {"area", "box w h"},
        {"text", "value values size color align"},
        {"child", "clip"},
        {"group", "length window plays button"},
        {"pressable", "src box"},
        {"button", "src box"},
    };
    const auto found = own.find(element.tag());
    if (found == own.end()) element.fail("unknown element <" + std::string(element.tag()) + ">");
    return found->second + poseAttributes +
           "pivot name frames frame hidden inert glide count first columns dx dy";
}

// Each key changes the pose of the key before it, so what a key leaves out carries over. The
// offset comes last because a key's x replaces the earlier one: with x 10, an offset of 40 and a
// key of x 30, the motion runs from 50 to 70.
std::vector<Keyframe> readMotion(const Attributes& element, const Placement& placement,
                                 Point offset, int frameCount) {
    std::vector<Keyframe> motion;
    for (const Element& child : element.element().children()) {
        if (child.tag() != "key") continue;
        const Attributes key(child, element.copy());
        key.allow(std::string("frame") + poseAttributes);
        if (motion.empty()) {
            motion.push_back(
                {placement.frames.empty() ? 1 : placement.frames[0].first, element.pose()});
        }
        // Without a frame the value is 0, which the check below turns down like any frame that is
        // not after the last one.
        const int frame = key.count("frame", 0);
        if (frame <= motion.back().frame || frame > frameCount) {
            child.fail("a key's frame should lie in " + std::to_string(motion.back().frame + 1) +
                       "-" + std::to_string(frameCount));
        }
        motion.push_back({frame, key.pose(motion.back().pose)});
    }
    for (Keyframe& key : motion) {
        key.pose.x += offset.x;
        key.pose.y += offset.y;
    }
    return motion;
}

/// Places each definition on a frame of its own, starting where the placement starts.
void spreadOverFrames(const std::vector<const ClipDefinition*>& looks, Placement placement,
                      std::vector<Placement>& out) {
    // Taken before the loop, which replaces the ranges. Only the start counts here: "3-9" means
    // starting on frame 3.
    int frame = placement.frames.empty() ? 1 : placement.frames[0].first;
    for (const ClipDefinition* look : looks) {
        placement.definition = look;
        placement.frames = {{frame, frame}};
        // A gap uses up its frame: looks of a, null and c from frame 3 put a on 3 and c on 5.
        if (look) out.push_back(placement);
        ++frame;
    }
}

// The camera is given as left, top and width. One zoom serves both axes: a width of half
// sceneRect.w gives a zoom of 2. Refusing widths below 1 also keeps zero out of the division.
Camera readCamera(const Attributes& view) {
    if (!view.has("camera")) return {Matrix{}, sceneRect};
    const auto seen = view.element().numbers("camera", view.text("camera"), 3, 3);
    if (seen[2] < 1) view.element().fail("the camera has no width");
    const double zoom = sceneRect.w / seen[2];
    return {Matrix::scaling(zoom, zoom) * Matrix::translation(-seen[0], -seen[1]), sceneRect};
}

// Finds the first object of that name, even if copies or looks share it. The iterator is good only
// until the scene's vector changes.
std::vector<Placement>::iterator objectNamed(std::vector<Placement>& scene, const std::string& name,
                                             const Element& wantedBy) {
    const auto found = std::ranges::find(scene, name, &Placement::name);
    if (found == scene.end()) wantedBy.fail("the scene has no object '" + name + "'");
    return found;
}

// Takes only what readPictures() returns, since std::get throws on any other content. Gaps are
// skipped.
Rect boundsOf(const std::vector<const ClipDefinition*>& pictures) {
    Rect box;
    for (const ClipDefinition* picture : pictures) {
        if (picture) box = box.united(std::get<const Picture*>(picture->content)->bounds);
    }
    return box;
}

}  // namespace

// Both checks come before the push, so a constructor that throws leaves the path as it was, and
// its destructor does not run. Descents are locals that end in reverse order, which is why popping
// the last node is right, even while an exception passes through.
class ClipReader::Descent {
public:
    Descent(ClipReader& reader, const Element& element, const Element& wantedBy)
        : path_(reader.beingRead_) {
        constexpr std::size_t deepestNesting = 64;
        // A node that is still on the path is being read further up, as when clip A shows B and B
        // shows A. Showing one clip twice side by side is fine, because the first has left the
        // path by then.
        if (std::ranges::count(path_, element.node)) wantedBy.fail("this ends up holding itself");
        // The size is taken before the push, so 65 nodes may be open and the next one fails.
        // Classes, scenes and placed elements all count.
        if (path_.size() > deepestNesting) wantedBy.fail("clips are nested too deeply");
        path_.push_back(element.node);
    }
    ~Descent() { path_.pop_back(); }

private:
    std::vector<pugi::xml_node>& path_;
};

void ClipReader::readAll() {
    for (const Source& file : folder_.clipFiles_) {
        const Element root{&file, file.root()};
        if (root.tag() != "clips") root.fail("a clip file starts with <clips>");
        for (const Element& element : root.children()) declare(element);
    }
    // Clips that nothing shows are built too, so their mistakes are still reported. A scene's
    // contents are checked only where it is used.
    for (const auto& [name, element] : classes_) classNamed(name, element);
}

void ClipReader::declare(const Element& element) {
    const Attributes attributes(element, {});
    if (element.tag() == "clip") {
        // With "like" everything but the class name comes from the other clip, so nothing else may
        // be given.
        attributes.allow(attributes.has("like") ? "class like"
                                                : "class frames window plays button hold holdfor");
        const std::string name = attributes.requiredName("class");
        // This folder's own classes reach the library only in the second pass. Here find() can
        // therefore meet only a shared class, while emplace() catches a second declaration in this
        // folder.
        if (folder_.library_.find(name) || !classes_.emplace(name, element).second) {
            element.fail("there is already a clip class '" + name + "'");
        }
    } else if (element.tag() == "scene") {
        attributes.allow("name");
        const std::string name = attributes.requiredName("name");
        if (folder_.findScene(name)) element.fail("there is already a scene '" + name + "'");
        folder_.scenes_.emplace(name, element);
    } else {
        element.fail("unknown element <" + std::string(element.tag()) + ">");
    }
}

const ClipDefinition& ClipReader::classNamed(const std::string& name, const Element& wantedBy) {
    if (const ClipDefinition* known = folder_.library_.find(name)) return *known;
    const auto declared = classes_.find(name);
    if (declared == classes_.end()) wantedBy.fail("there is no clip class '" + name + "'");

    // A class enters the library only when it is finished, so the lookup above does not see one
    // that is still being read. This stops such a class from recursing without end.
    const Descent descent(*this, declared->second, wantedBy);
    const Attributes clip(declared->second, {});
    // The other class is finished first and then copied, so chains of "like" work in any order of
    // declaration.
    ClipDefinition definition = clip.has("like") ? classNamed(clip.name("like"), clip.element())
                                                 : readTimeline(clip, "frames");
    definition.className = name;
    return folder_.library_.add(std::move(definition));
}

// Serves clips, groups and the faces of buttons. The length has its own attribute name for the
// latter two, because their "frames" says when they show in the clip around them.
ClipDefinition ClipReader::readTimeline(const Attributes& clip, const char* lengthAttribute) {
    const auto children = clip.element().children();
    std::map<pugi::xml_node, int> viewFrames;
    int lastView = 0;
    for (const Element& child : children) {
        if (child.tag() != "view") continue;
        // A view follows the one before it unless it gives a later frame: none, 5 and none make 1,
        // 5 and 6. This runs ahead of the rest because the clip's length depends on the last view.
        lastView = Attributes(child, {}).count("frame", lastView + 1, lastView + 1);
        viewFrames[child.node] = lastView;
    }

    ClipDefinition definition{.window = clip.rect("window"),
                              .plays = clip.flag("plays"),
                              .isButton = clip.flag("button")};
    // Serves as both default and minimum: with a last view on 6, a missing length gives 6 and a
    // length of 4 fails.
    const int fewestFrames = std::max(lastView, definition.isButton ? 3 : 1);
    definition.frameCount = clip.count(lengthAttribute, fewestFrames, fewestFrames);
    if (clip.has("hold") != clip.has("holdfor")) clip.element().fail("hold needs holdfor");
    // A hold of "1 3-4" with a holdfor of 500 enters 500 ms for frames 1, 3 and 4. Only <clip> is
    // allowed these attributes.
    for (const FrameRange& held : clip.frames(definition.frameCount, "hold")) {
        for (int frame = held.first; frame <= held.last; ++frame) {
            definition.holds[frame] = Millis(clip.count("holdfor", 1));
        }
    }
    for (const Element& child : children) {
        if (child.tag() == "view") {
            readView(Attributes(child, {}), viewFrames[child.node], definition);
        } else if (child.tag() != "key" || clip.element().tag() == "clip") {
            // A <key> in a group or button belongs to that element's own motion, which
            // readMotion() reads. Directly in a <clip> it has no such meaning and goes on to be
            // refused as an unknown element.
            readPlacements(child, clip.copy(), definition.frameCount, definition.placements);
        }
    }
    return definition;
}

void ClipReader::readView(const Attributes& view, int frame, ClipDefinition& clip) {
    view.allow("label frame scene camera live omit");
    const Element& element = view.element();
    if (view.has("label") && !clip.labels.emplace(view.text("label"), frame).second) {
        element.fail("the label '" + view.text("label") + "' is used twice");
    }

    // Objects are read as for a clip of one frame, so keys and several looks are refused here.
    // Groups inside them still have lengths of their own.
    Placements shown = view.has("scene") ? readScene(view, 1) : Placements{};
    // Runs before the view's own children are added, so those keep their presses while scene
    // objects need to be named in "live".
    for (Placement& object : shown) object.takesPresses = false;
    for (const std::string& name : words(view.text("live"))) {
        objectNamed(shown, name, element)->takesPresses = true;
    }
    for (const std::string& name : words(view.text("omit"))) {
        shown.erase(objectNamed(shown, name, element));
    }
    // Children apply in document order, so a recast can also change an object that an earlier
    // sibling placed.
    for (const Element& child : element.children()) {
        if (child.tag() == "recast") {
            recast(Attributes(child, {}), shown);
        } else {
            readPlacements(child, {}, 1, shown);
        }
    }

    for (Placement& placement : shown) {
        // Moves everything from the single frame it was read for to the view's frame in the clip.
        // The camera covers the view's own children as well as the scene.
        placement.frames = {{frame, frame}};
        if (view.has("scene") || view.has("camera")) placement.camera = readCamera(view);
        clip.placements.push_back(std::move(placement));
    }
}

void ClipReader::recast(const Attributes& change, Placements& scene) {
    change.allow("object clip name");
    Placement& object = *objectNamed(scene, change.requiredName("object"), change.element());
    if (change.has("name")) object.name = change.name("name");
    if (change.has("clip")) object.definition = &classNamed(change.name("clip"), change.element());
    // The start frame stays when the clip changes: an object starting on frame 4 cannot become a
    // clip of 3 frames.
    if (object.startFrame > object.definition->frameCount) {
        change.element().fail("that clip has no frame " + std::to_string(object.startFrame));
    }
}

ClipReader::Placements ClipReader::readScene(const Attributes& user, int frameCount) {
    const std::string name = user.requiredName("scene");
    // The scene may come from the shared folder, yet the clips and pictures it names are looked up
    // through this one.
    const Element* scene = folder_.findScene(name);
    if (!scene) user.element().fail("there is no scene '" + name + "'");

    const Descent descent(*this, *scene, user.element());
    Placements placements;
    for (const Element& child : scene->children()) {
        // Passing the user's copy on lets '#' in the scene's names take the number of the group
        // copy that includes it.
        readPlacements(child, user.copy(), frameCount, placements);
    }
    return placements;
}

void ClipReader::readPlacements(const Element& element, Copy outer, int frameCount,
                                Placements& out) {
    const Attributes all(element, outer);
    if (element.tag() == "include") {
        all.allow("scene");
        std::ranges::move(readScene(all, frameCount), std::back_inserter(out));
        return;
    }
    all.allow(attributesOf(element));
    // An <include> has returned by now; readScene() guards that path itself.
    const Descent descent(*this, element, element);
    // Without a count the outer copy stays in force, so children of a repeated group see the
    // group's number. With one, the element's own copies take over.
    if (!all.has("count")) return readCopy(all, {}, frameCount, out);

    const int count = all.count("count", 1);
    const int columns = all.count("columns", 0);
    for (int index = 0; index < count; ++index) {
        // With dx 10, dy 20 and 3 columns, index 4 falls in column 1 of row 1 and moves by 10 and
        // 20. Without columns both steps grow with the index, giving 40 and 80.
        const Point offset{all.number("dx", 0) * (columns ? index % columns : index),
                           all.number("dy", 0) * (columns ? index / columns : index)};
        // Numbers may start from 0. With a first of 5, index 2 gets number 7, while the index
        // still picks from "a|b|c".
        const Copy copy{index, all.count("first", 1, 0) + index};
        readCopy(Attributes(element, copy), offset, frameCount, out);
    }
}

void ClipReader::readCopy(const Attributes& element, Point offset, int frameCount,
                          Placements& out) {
    Placement placement{.name = element.name("name"),
                        .frames = element.frames(frameCount),
                        .pose = element.pose(),
                        .glide = Millis(element.count("glide", 0, 0)),
                        .startFrame = element.count("frame", 1),
                        .visible = !element.flag("hidden"),
                        .takesPresses = !element.flag("inert")};
    placement.pose.x += offset.x;
    placement.pose.y += offset.y;
    // Reads the pose from the element again and adds the offset itself, so the offset is not
    // counted twice.
    placement.motion = readMotion(element, placement, offset, frameCount);

    const auto looks = readContent(element);
    for (const ClipDefinition* look : looks) {
        if (look && placement.startFrame > look->frameCount) {
            element.element().fail("that clip has no frame " +
                                   std::to_string(placement.startFrame));
        }
    }
    // A single look keeps all of the placement's frames, and a single gap places nothing.
    if (looks.size() == 1) {
        placement.definition = looks[0];
        if (looks[0]) out.push_back(std::move(placement));
        return;
    }
    const int first = placement.frames.empty() ? 1 : placement.frames[0].first;
    // Four looks from frame 3 end on 3 + 4 - 1 = 6, so the clip needs at least 6 frames.
    if (first + std::ssize(looks) - 1 > frameCount) {
        element.element().fail("there are more looks than the clip has frames");
    }
    spreadOverFrames(looks, std::move(placement), out);
}

std::vector<const ClipDefinition*> ClipReader::readContent(const Attributes& element) {
    const std::string_view tag = element.element().tag();
    // Read again for each copy, because names and values inside may depend on the copy.
    if (tag == "group") return {&folder_.library_.add(readTimeline(element, "length"))};
    if (tag == "button") return {&readButton(element)};

    for (const Element& child : element.element().children()) {
        if (child.tag() != "key") child.fail("<" + std::string(tag) + "> holds only <key>");
    }
    if (tag == "picture") return readPictures(element);
    if (tag == "pressable") return {&readPressable(element)};
    if (tag == "child") return {&classNamed(element.requiredName("clip"), element.element())};
    if (tag == "area") {
        const Rect box = element.rect("box").value_or(
            Rect{0, 0, element.number("w", 0), element.number("h", 0)});
        if (box.empty()) element.element().fail("<area> needs 'box', or 'w' and 'h'");
        return {&leaf(Area{box})};
    }
    // Only <text> is left here, as attributesOf() has refused unknown tags.
    if (!element.has("values")) return {&leaf(Text{element.textStyle(), element.name("value")})};
    std::vector<const ClipDefinition*> texts;
    for (const std::string& value : words(element.requiredName("values"))) {
        texts.push_back(value == "-" ? nullptr : &leaf(Text{element.textStyle(), value}));
    }
    return texts;
}

std::vector<const ClipDefinition*> ClipReader::readPictures(const Attributes& element) {
    std::vector<const ClipDefinition*> clips;
    for (const std::string& name : words(element.requiredName("src"))) {
        const Picture* picture = folder_.sheets_.find(name);
        if (!picture && name != "-") element.element().fail("there is no picture '" + name + "'");
        // Each picture gets one definition, however often it is used. For "-" the key is null and
        // its entry stays null, which is the gap that callers expect.
        const ClipDefinition*& clip = pictureClips_[picture];
        if (picture && !clip) clip = &leaf(picture);
        clips.push_back(clip);
    }
    return clips;
}

const ClipDefinition& ClipReader::readPressable(const Attributes& element) {
    const auto pictures = readPictures(element);
    // Gaps count as frames: a src of "a - b" makes 3 frames with pictures on 1 and 3.
    ClipDefinition clip{.frameCount = static_cast<int>(pictures.size())};
    spreadOverFrames(pictures, {}, clip.placements);
    clip.placements.push_back({&leaf(Area{element.rect("box").value_or(boundsOf(pictures))})});
    return folder_.library_.add(std::move(clip));
}

// The face swells under the mouse and gives way under a press; the area stays as it is.
const ClipDefinition& ClipReader::readButton(const Attributes& element) {
    const auto pictures = readPictures(element);
    if (pictures.size() != 1 || !pictures[0]) element.element().fail("a button has one picture");
    const Rect box = element.rect("box").value_or(boundsOf(pictures));

    // <button> accepts no length, so its face has one frame unless views inside it make it longer.
    ClipDefinition face = readTimeline(element, "length");
    // The picture goes ahead of whatever the button's children placed.
    face.placements.insert(face.placements.begin(), {pictures[0]});
    const auto scaled = [&](double by) {
        return Pose{.scaleX = by, .scaleY = by, .pivot = box.centre()};
    };
    // A face 100 wide becomes 105 on frame 2 and 94 on frame 3, about the box's centre. The area
    // is a separate placement without motion, so a press near the edge does not lose it.
    return folder_.library_.add(
        {.frameCount = 3,
         .placements = {{.definition = &folder_.library_.add(std::move(face)),
                         .motion = {{1, scaled(1)}, {2, scaled(1.05)}, {3, scaled(0.94)}}},
                        {.definition = &leaf(Area{box})}},
         .isButton = true});
}

// Adds a new definition on each call. Placements and pictureClips_ keep its address, so the
// library must not move what it holds.
const ClipDefinition& ClipReader::leaf(decltype(ClipDefinition::content) content) {
    return folder_.library_.add({.content = std::move(content)});
}

}  // namespace vorrand
