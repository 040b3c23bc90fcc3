/*
 * Cuts SVG sheets into top-level parts and gives each picture the markup it needs. readTopLevel()
 * and scan() record whatever has an id, along with the references inside it. Only when all sheets
 * are in does read() link references to parts, reject cycles and collect markup for each picture.
 * Parts and pictures point into markup_ and parts_, whose containers keep addresses stable as they
 * grow.
 */
#include "package/sheets.h"

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>

namespace vorrand {
namespace {

constexpr std::size_t deepestNesting = 64;

/// The id that `href="#id"` or `fill="url(#id)"` names, or nothing.
std::string referencedId(const Element& element, const pugi::xml_attribute& attribute) {
    const std::string_view name = attribute.name();
    const std::string_view value = attribute.value();
    if (name == "href") {
        if (!value.starts_with('#')) element.fail("a sheet may refer only to ids, not to files");
        return std::string(value.substr(1));
    }
    constexpr std::string_view opening = "url(#";
    if (!value.starts_with(opening)) return {};
    // For "url(#ab)" the bracket is at 7 and the opening is 5 long, which leaves the 2 characters
    // "ab".
    return std::string(value.substr(opening.size(), value.find(')') - opening.size()));
}

void checkAttributes(const Element& element) {
    std::set<std::string_view> seen;
    for (const pugi::xml_attribute attribute : element.node.attributes()) {
        const std::string name = attribute.name();
        // The parser lets duplicates through, and a lookup by name would see only the first.
        if (!seen.insert(attribute.name()).second) element.fail("'" + name + "' is given twice");
        if (name == "opacity" || name == "filter" || name == "mask") {
            element.fail("'" + name + "' is too slow to draw; use gradients or fill-opacity");
        }
        if (name == "style" || name.find(':') != std::string::npos) {
            element.fail("'" + name + "' is not read; use plain attributes");
        }
    }
}

// Counts the document node too, so a sheet's <svg> has depth 2 and a <symbol> directly in it 3.
std::size_t depthOf(pugi::xml_node node) {
    std::size_t depth = 0;
    for (; node; node = node.parent()) ++depth;
    return depth;
}

}  // namespace

void Sheets::read(const std::deque<Source>& sources) {
    std::vector<Reference> references;
    for (const Source& source : sources) {
        const Element root{&source, source.root()};
        if (root.tag() != "svg") root.fail("a sheet starts with <svg>");
        for (const Element& element : root.children()) readTopLevel(element, references);
    }
    for (const Reference& reference : references) {
        const Part* target = findPart(reference.id);
        if (!target) reference.from.fail("nothing has the id '" + reference.id + "'");
        // Every enclosing part with an id takes on the reference, so a top-level part knows all
        // that its contents refer to.
        for (Part* part : reference.within) part->refersTo.push_back(target);
    }
    rejectCycles();

    for (auto& [name, picture] : pictures_) {
        std::vector<const Part*> needed{&parts_.at(name)};
        // The list grows while it is walked, which takes in indirect needs: if a uses b and b uses
        // c, a gets all three. The index survives the growth, where an iterator would not.
        for (std::size_t i = 0; i < needed.size(); ++i) {
            for (const Part* part : needed[i]->refersTo) {
                if (!std::ranges::count(needed, part->topLevel)) needed.push_back(part->topLevel);
            }
        }
        for (const Part* part : needed) picture.markup.push_back(part->markup);
    }
}

void Sheets::readTopLevel(const Element& element, std::vector<Reference>& references) {
    if (element.tag() == "defs") {
        for (const Element& child : element.children()) {
            if (child.tag() == "defs") child.fail("<defs> inside <defs>");
            readTopLevel(child, references);
        }
        return;
    }
    const std::string id = element.node.attribute("id").value();
    if (id.empty()) element.fail("<" + std::string(element.tag()) + "> needs an id");

    // The slot comes before the scan because parts store its address. Its text is filled in last,
    // once a symbol has been rewritten as a group.
    std::string& markup = markup_.emplace_back();
    scan(element, {}, references);
    pugi::xml_node node = element.node;
    if (element.tag() == "symbol") {
        pictures_[id] = {id, element.rect("viewBox", node.attribute("viewBox").value())};
        // As a group it keeps its own coordinates when another picture uses it.
        node.set_name("g");
        node.remove_attribute("viewBox");
    }
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    markup = text.str();
}

void Sheets::scan(const Element& element, std::vector<Part*> within,
                  std::vector<Reference>& references) {
    if (depthOf(element.node) > deepestNesting) element.fail("elements are nested too deeply");
    checkAttributes(element);
    if (std::string_view(element.node.name()) == "pattern") {
        element.fail("<pattern> is too slow to draw; tile with <use>");
    }
    if (const std::string id = element.node.attribute("id").value(); !id.empty()) {
        if (const Part* earlier = findPart(id)) {
            element.fail("the id '" + id + "' is already used at " + earlier->place);
        }
        Part& part = parts_[id];
        within.push_back(&part);
        // The front of the list is the top-level element, since readTopLevel() insists on an id
        // there. Each call has its own copy of the list, so siblings do not see each other.
        part = {element.source->placeOf(element.node), &markup_.back(), {}, within.front()};
    }
    for (const pugi::xml_attribute attribute : element.node.attributes()) {
        std::string id = referencedId(element, attribute);
        if (!id.empty()) references.push_back({element, within, std::move(id)});
    }
    for (const Element& child : element.children()) scan(child, within, references);
}

// Walks depth first. A part met while still open lies on the current path and so uses itself, as
// does a group holding a reference to its own id. A part that two others share is done by the
// second meeting and passes.
void Sheets::rejectCycles() const {
    enum class Visit { open, done };
    std::map<const Part*, Visit> visits;
    const std::function<void(const Part&)> visit = [&](const Part& part) {
        const auto [entry, first] = visits.emplace(&part, Visit::open);
        if (!first && entry->second == Visit::open) {
            throw AssetError(part.place + ": this element ends up using itself");
        }
        if (!first) return;
        for (const Part* next : part.refersTo) visit(*next);
        entry->second = Visit::done;
    };
    for (const auto& [id, part] : parts_) visit(part);
}

const Sheets::Part* Sheets::findPart(const std::string& id) const {
    if (const auto found = parts_.find(id); found != parts_.end()) return &found->second;
    return shared_ ? shared_->findPart(id) : nullptr;
}

const Picture* Sheets::find(const std::string& name) const {
    if (const auto found = pictures_.find(name); found != pictures_.end()) return &found->second;
    return shared_ ? shared_->find(name) : nullptr;
}

}  // namespace vorrand
