/*
 * Implements the display tree: nodes that move through numbered frames, hold the children that the
 * art places on those frames and run scripted actions on arrival. A frame change goes through
 * arriveAt(), where layOutFrame() drops, keeps or creates children before runActions() runs the
 * actions of new children and then the clip's own. Nodes own their children but refer to the
 * parent weakly. Actions and handlers may change the tree while it is being walked, so the code
 * that runs them works on copies and checks whether it has been overtaken.
 */
#include "clips/clip.h"

#include <algorithm>
#include <charconv>

#include "clips/script.h"
#include "clips/stage.h"

namespace vorrand {

// The state shared by all handles to one clip. Clip's methods can be const because they change
// this node and not the handle. The definition is a plain pointer and must outlive the node.
struct Clip::Node {
    const ClipDefinition* definition;
    std::shared_ptr<Script> script;
    int frame;
    bool playing;
    Millis createdAt;
    Millis arrivedAt;

    const Placement* placement = nullptr;  // None for a clip that was added at run time.
    // Weak, because the parent's list already owns this node and a strong link back would keep
    // both alive for ever.
    std::weak_ptr<Node> parent;
    std::vector<Clip> children;
    std::string name;
    std::string text;
    Pose pose;
    std::optional<Glow> glow;
    std::map<Gesture, Handler> handlers;
    unsigned arrivals = 0;  // Lets an arrival notice that a later one has overtaken it.
    bool started = false;   // Its first actions have run.
    bool removed = false;
    bool visible = true;
    bool takesPresses = true;
    bool handCursor = false;
    bool expected = false;
};

namespace {

// Frames count from 1, so 0 is refused too. The clip is needed only for the path in the message.
void requireFrame(const ClipDefinition& definition, int frame, const Clip& clip) {
    if (frame < 1 || frame > definition.frameCount) {
        throw MissingArt(clip.path() + " has no frame " + std::to_string(frame));
    }
}

// Searches depth first from the bottom, and the first match wins. Only anonymous children are
// searched inside, so whatever lies below a named clip needs a dotted path.
std::optional<Clip> findChild(const Clip& parent, std::string_view name) {
    for (const Clip& child : parent.children()) {
        if (child.name() == name) return child;
        if (!child.anonymous()) continue;
        if (auto inner = findChild(child, name)) return inner;
    }
    return std::nullopt;
}

Rect ownBox(const Clip& clip) {
    const auto& content = clip.definition().content;
    if (const auto* picture = std::get_if<const Picture*>(&content)) return (*picture)->bounds;
    if (const auto* area = std::get_if<Area>(&content)) return area->box;
    if (const auto* text = std::get_if<Text>(&content)) {
        // Only the renderer knows the font, so this is an estimate.
        const double size = text->style.size;
        // Five characters at size 20 give a width of 60. With an anchor of 0.5 the box starts 30
        // left of the origin and 20 above the baseline, and is 25 high.
        const double width = 0.6 * size * static_cast<double>(clip.text().size());
        return {-text->style.anchor * width, -size, width, 1.25 * size};
    }
    return {};
}

// The parent's matrix is handed down, which saves climbing to the root for each node. Hidden
// children are left out, but the visibility of the clip it starts from is not looked at. The
// window is given in the parent's space, hence parentToStage for it and not toStage.
Rect boundsOn(const Clip& clip, const Matrix& parentToStage) {
    const Matrix toStage = parentToStage * clip.toParent();
    Rect box = toStage.apply(ownBox(clip));
    for (const Clip& child : clip.children()) {
        if (child.visible()) box = box.united(boundsOn(child, toStage));
    }
    const auto window = clip.window();
    return window ? box.intersected(parentToStage.apply(*window)) : box;
}

}  // namespace

// Builds the whole subtree for the starting frame but runs no actions. Those wait for
// runActions(), once the clip has its parent and name.
Clip::Clip(const ClipDefinition& definition, std::shared_ptr<Script> script, int frame)
    : node_(std::make_shared<Node>(Node{.definition = &definition,
                                        .script = script,
                                        .frame = frame,
                                        .playing = definition.plays,
                                        .createdAt = script->stage.now(),
                                        .arrivedAt = script->stage.now()})) {
    if (const auto* text = std::get_if<Text>(&definition.content)) node_->text = text->value;
    layOutFrame();
}

const ClipDefinition& Clip::definition() const {
    return *node_->definition;
}
const std::string& Clip::name() const {
    return node_->name;
}
bool Clip::anonymous() const {
    return name().empty() && definition().className.empty();
}

// Anonymous clips add nothing: a "door" inside an unnamed group of a root of class "hall" is
// "hall.door".
std::string Clip::path() const {
    const std::string above = parent() ? parent()->path() : "";
    if (anonymous()) return above;
    return (above.empty() ? "" : above + ".") + (name().empty() ? definition().className : name());
}

std::optional<Clip> Clip::parent() const {
    if (auto parent = node_->parent.lock()) return Clip(std::move(parent));
    return std::nullopt;
}

const std::vector<Clip>& Clip::children() const {
    return node_->children;
}

// For "door.lock" this finds "door" and then asks it for "lock". Without a dot, substr() gets npos
// and takes the whole path.
std::optional<Clip> Clip::find(std::string_view path) const {
    if (path.empty()) return *this;
    const auto dot = path.find('.');
    const auto child = findChild(*this, path.substr(0, dot));
    return child && dot != std::string_view::npos ? child->find(path.substr(dot + 1)) : child;
}

Clip Clip::operator[](std::string_view childPath) const {
    if (auto found = find(childPath)) return *found;
    throw MissingArt(path() + " has no '" + std::string(childPath) + "' on frame " +
                     std::to_string(frame()));
}

Clip Clip::child(std::string_view stem, int number) const {
    return (*this)[std::string(stem) + std::to_string(number)];
}

// The parent is linked before the actions run, so that they can already look up the tree. A clip
// added to a removed one counts as removed as well, though its actions still run.
void Clip::add(const Clip& child) const {
    child.node_->parent = node_;
    node_->children.push_back(child);
    if (removed()) child.markRemoved();
    child.runActions();
}

void Clip::remove() const {
    const Clip self = *this;  // `this` may be the very handle that the parent is about to drop.
    if (const auto holder = parent()) std::erase(holder->node_->children, self);
    self.node_->parent.reset();
    self.markRemoved();
}

bool Clip::removed() const {
    return node_->removed;
}

// A handler may hold a handle to its own clip, a cycle that would keep the node alive; clearing
// the handlers breaks it.
void Clip::markRemoved() const {
    node_->removed = true;
    node_->handlers.clear();
    for (const Clip& child : children()) child.markRemoved();
}

void Clip::raiseToTop() const {
    const auto holder = parent();
    if (!holder) return;
    auto& siblings = holder->node_->children;
    const auto self = std::ranges::find(siblings, *this);
    // Raising b in [a, b, c, d] gives [a, c, d, b]; the others keep their order.
    std::rotate(self, self + 1, siblings.end());
}

int Clip::frame() const {
    return node_->frame;
}
int Clip::frameCount() const {
    return definition().frameCount;
}
bool Clip::playing() const {
    return node_->playing;
}
void Clip::stop() const {
    node_->playing = false;
}

std::string_view Clip::label() const {
    for (const auto& [label, labelled] : definition().labels) {
        if (labelled == frame()) return label;
    }
    return {};
}

void Clip::gotoAndStop(int frame) const {
    stop();
    arriveAt(frame);
}

void Clip::gotoAndStop(std::string_view label) const {
    const auto found = definition().labels.find(label);
    if (found == definition().labels.end()) {
        throw MissingArt(path() + " has no frame labelled '" + std::string(label) + "'");
    }
    gotoAndStop(found->second);
}

// The flag is set before arriving, so a stop() in the target frame's actions has the last word.
void Clip::gotoAndPlay(int frame) const {
    node_->playing = true;
    arriveAt(frame);
}

// The frame number and arrival time change first because the layout reads them, and the children
// are laid out before the actions that may look for them. Staying on the same frame leaves the
// arrival time alone, so a hold is not prolonged.
void Clip::arriveAt(int frame) const {
    requireFrame(definition(), frame, *this);
    if (frame == node_->frame) return;
    node_->frame = frame;
    node_->arrivedAt = node_->script->stage.now();
    layOutFrame();
    runActions();
}

// With a hold of 500 ms and an arrival at 1000 ms, this is true up to 1499 ms and false from 1500
// ms.
bool Clip::holdsItsFrame() const {
    const auto& holds = definition().holds;
    const auto hold = holds.find(frame());
    return hold != holds.end() && node_->script->stage.now() - node_->arrivedAt < hold->second;
}

// The pose comes from this clip's frame, not from the child's start frame. The placement's address
// is kept as the child's identity, by which layOutFrame() recognises and orders it.
Clip Clip::place(const Placement& placement) const {
    const Clip child(*placement.definition, node_->script, placement.startFrame);
    Node& node = *child.node_;
    node.placement = &placement;
    node.parent = node_;
    node.name = placement.name;
    node.pose = placement.poseOn(frame());
    node.visible = placement.visible;
    node.takesPresses = placement.takesPresses;
    if (removed()) child.markRemoved();
    return child;
}

// Children that stay keep their order; a new one goes under the first that the art puts above it.
void Clip::layOutFrame() const {
    auto& children = node_->children;
    // Loops over a copy because remove() erases from the list itself. Clips added at run time have
    // no placement and stay through every frame change.
    for (const Clip& child : std::vector(children)) {
        const Placement* placement = child.node_->placement;
        if (placement && !placement->shownOn(frame())) child.remove();
    }
    const auto placementOf = [](const Clip& child) { return child.node_->placement; };
    for (const Placement& placement : definition().placements) {
        if (!placement.shownOn(frame())) continue;
        // Only clips still in the list count as kept, so a placed child that a script removed is
        // created anew at the next layout that shows it.
        if (const auto kept = std::ranges::find(children, &placement, placementOf);
            kept != children.end()) {
            kept->followMotion(frame());
            continue;
        }
        // Placements sit in one vector, bottom first, so a greater address means higher up. With
        // children from placements 0 and 2, a new one from placement 1 goes between them. A
        // run-time clip counts as above all placements.
        const auto above = std::ranges::find_if(children, [&](const Clip& child) {
            return !placementOf(child) || placementOf(child) > &placement;
        });
        children.insert(above, place(placement));
    }
}

// A kept child without motion keeps whatever pose a script has given it. One with motion is sent
// to the art's pose at each new frame of its parent.
void Clip::followMotion(int parentFrame) const {
    const Placement& placement = *node_->placement;
    if (placement.motion.empty()) return;
    Stage& stage = node_->script->stage;
    // A clip that is sent on in the instant of its creation is being restored, not animated.
    if (placement.glide > 0ms && stage.now() > node_->createdAt) {
        stage.tweens().start(*this, placement.poseOn(parentFrame), placement.glide);
    } else {
        setPose(placement.poseOn(parentFrame));
    }
}

void Clip::runActions() const {
    const Clip self = *this;  // An action may drop every other handle to this clip.
    Node& node = *self.node_;
    // Set before anything runs. A child that an earlier action has already sent to another frame
    // has started too, so the loop below does not run it a second time.
    node.started = true;
    // If this is arrival 3 and an action sends the clip to another frame, the nested call makes
    // the count 4 and runs that frame's actions. Back here the numbers differ, and the rest of the
    // old frame's actions are dropped.
    const unsigned arrival = ++node.arrivals;
    for (const Clip& child : std::vector(node.children)) {
        if (!child.node_->started) child.runActions();
        if (node.arrivals != arrival) return;
    }
    const auto found = node.script->actions.find({node.definition, node.frame});
    if (found == node.script->actions.end()) return;
    // The copy keeps the loop valid if an action changes the list that it came from.
    for (const FrameAction& action : std::vector(found->second)) {
        action(self);
        if (node.arrivals != arrival) return;
    }
}

bool Clip::visible() const {
    return node_->visible;
}
void Clip::setVisible(bool visible) const {
    node_->visible = visible;
}
const Pose& Clip::pose() const {
    return node_->pose;
}
void Clip::setPose(const Pose& pose) const {
    node_->pose = pose;
}
Point Clip::position() const {
    return {pose().x, pose().y};
}

void Clip::moveTo(Point position) const {
    node_->pose.x = position.x;
    node_->pose.y = position.y;
}

void Clip::setAlpha(double alpha) const {
    node_->pose.alpha = alpha;
}
void Clip::setRotation(double degrees) const {
    node_->pose.rotation = degrees;
}
const std::optional<Glow>& Clip::glow() const {
    return node_->glow;
}
void Clip::setGlow(const std::optional<Glow>& glow) const {
    node_->glow = glow;
}
const std::string& Clip::text() const {
    return node_->text;
}

void Clip::setText(std::string text) const {
    if (!std::holds_alternative<Text>(definition().content)) {
        throw MissingArt(path() + " is not a text field");
    }
    node_->text = std::move(text);
}

// The pose applies first and the camera second, since the right-hand matrix acts first.
Matrix Clip::toParent() const {
    const Placement* placement = node_->placement;
    return placement && placement->camera ? placement->camera->matrix * pose().matrix()
                                          : pose().matrix();
}

Matrix Clip::toStage() const {
    const auto holder = parent();
    return holder ? holder->toStage() * toParent() : toParent();
}

// The definition's window is in the clip's own space and must be mapped into the parent; the
// camera's is there already. Where both exist, only their overlap counts.
std::optional<Rect> Clip::window() const {
    std::optional<Rect> window;
    if (definition().window) window = toParent().apply(*definition().window);
    if (const Placement* placement = node_->placement; placement && placement->camera) {
        const Rect& seen = placement->camera->window;
        window = window ? window->intersected(seen) : seen;
    }
    return window;
}

Rect Clip::bounds() const {
    const auto holder = parent();
    return boundsOn(*this, holder ? holder->toStage() : Matrix{});
}

// Handlers for a removed clip are dropped, since markRemoved() has already run and would not clear
// them again.
void Clip::on(Gesture gesture, Handler handler) const {
    if (!removed()) node_->handlers[gesture] = std::move(handler);
}

void Clip::arm(Gesture gesture, Handler handler) const {
    on(gesture, std::move(handler));
    node_->handCursor = true;
}

void Clip::disarm() const {
    node_->handlers.clear();
    node_->handCursor = false;
}

// Release and move handlers do not count.
bool Clip::armed() const {
    return node_->handlers.contains(Gesture::press) || node_->handlers.contains(Gesture::click);
}

// A button from the art shows the hand even after disarm().
bool Clip::handCursor() const {
    return node_->handCursor || definition().isButton;
}
bool Clip::takesPresses() const {
    return node_->takesPresses;
}

bool Clip::expected() const {
    return node_->expected;
}
void Clip::setExpected(bool expected) const {
    node_->expected = expected;
}

void Clip::fire(Gesture gesture) const {
    const auto found = node_->handlers.find(gesture);
    if (found == node_->handlers.end()) return;
    const Handler handler = found->second;  // It may replace itself, or remove its clip.
    handler();
}

// For "thing12" the last non-digit is at index 4, so the digits start at 5. In a name made only of
// digits npos + 1 wraps to 0 and takes it whole. With no digits, or a number too large for int,
// from_chars leaves the 0 untouched.
int trailingNumber(std::string_view name) {
    const std::string_view digits = name.substr(name.find_last_not_of("0123456789") + 1);
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

}  // namespace vorrand
