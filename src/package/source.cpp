#include "package/source.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vorrand {

Source::Source(std::string name, const std::string& text) : name_(std::move(name)), lineStarts_{0} {
    for (auto end = text.find('\n'); end != std::string::npos; end = text.find('\n', end + 1)) {
        lineStarts_.push_back(static_cast<std::ptrdiff_t>(end) + 1);
    }
    const auto parsed = document_.load_buffer(text.data(), text.size());
    if (!parsed) {
        throw AssetError(placeOf(parsed.offset) + ": malformed XML: " + parsed.description());
    }
}

std::string Source::placeOf(std::ptrdiff_t offset) const {
    const auto line = std::ranges::upper_bound(lineStarts_, offset) - lineStarts_.begin();
    return name_ + ":" + std::to_string(line);
}

std::vector<Element> Element::children() const {
    std::vector<Element> elements;
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) elements.push_back({source, child});
    }
    return elements;
}

void Element::fail(const std::string& message) const {
    throw AssetError(source->placeOf(node) + ": " + message);
}

std::vector<double> Element::numbers(std::string_view attribute, const std::string& text,
                                     std::size_t least, std::size_t most) const {
    const auto complain = [&] {
        const std::string range = least == most ? "" : " to " + std::to_string(most);
        fail(std::string(attribute) + "=\"" + text + "\" should be " +
             (most == 1 ? "a number" : std::to_string(least) + range + " numbers"));
    };
    constexpr double largest = 1e6;  // Far beyond any drawing, and far from overflowing pixels.
    std::vector<double> values;
    for (const std::string& word : words(text)) {
        double& value = values.emplace_back();
        const char* end = word.data() + word.size();
        const auto [stop, error] = std::from_chars(word.data(), end, value);
        if (error != std::errc() || stop != end || !(std::abs(value) <= largest)) complain();
    }
    if (values.size() < least || values.size() > most) complain();
    return values;
}

Rect Element::rect(std::string_view attribute, const std::string& text) const {
    const auto values = numbers(attribute, text, 4, 4);
    const Rect box{values[0], values[1], values[2], values[3]};
    if (box.empty()) fail(std::string(attribute) + "=\"" + text + "\" has no size");
    return box;
}

std::vector<std::string> words(const std::string& text) {
    constexpr const char* blanks = " \t\r\n";
    std::vector<std::string> found;
    for (auto start = text.find_first_not_of(blanks); start != std::string::npos;) {
        const auto end = text.find_first_of(blanks, start);
        found.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(blanks, end);
    }
    return found;
}

}  // namespace vorrand
