/*
 * Reads the attributes of one XML element as checked values. text() first picks the part of a
 * value meant for the current copy of the element, and name() also fills in the copy's number; the
 * typed readers build on these two. A missing attribute mostly yields a default, while a malformed
 * one ends in element_.fail().
 */
#include "package/attributes.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vorrand {
namespace {

std::optional<int> wholeNumber(std::string_view digits, int base = 10) {
    int value = 0;
    const auto [stop, error] = std::from_chars(digits.begin(), digits.end(), value, base);
    // The whole text must be digits of the base: an empty string, "12a", "-3" and a number too
    // large for int all give nothing.
    return error == std::errc() && stop == digits.end() && value >= 0 ? std::optional(value)
                                                                      : std::nullopt;
}

}  // namespace

void Attributes::allow(const std::string& names) const {
    const auto allowed = words(names);
    for (const pugi::xml_attribute attribute : element_.node.attributes()) {
        if (!std::ranges::count(allowed, attribute.name())) {
            element_.fail("<" + std::string(element_.tag()) + "> has no attribute '" +
                          attribute.name() + "'");
        }
    }
}

// Values separated by '|' belong to successive copies. From "a | b | c" the copy with index 1 gets
// "b", with the blanks around it trimmed. A value without a bar serves every copy unchanged, and
// surplus values are ignored.
std::string Attributes::text(const char* name) const {
    std::string value = element_.node.attribute(name).value();
    if (value.find('|') == std::string::npos) return value;
    for (int skipped = 0; skipped < copy_.index; ++skipped) {
        const auto bar = value.find('|');
        if (bar == std::string::npos)
            element_.fail("'" + std::string(name) + "' lists too few values");
        value.erase(0, bar + 1);
    }
    value = value.substr(0, value.find('|'));
    // In an all-blank value nothing is found, npos + 1 wraps to 0, and the whole string is erased.
    value.erase(value.find_last_not_of(' ') + 1);
    return value.erase(0, value.find_first_not_of(' '));
}

// Puts the copy's number in place of each '#': "door#" becomes "door3" for number 3.
std::string Attributes::name(const char* name) const {
    std::string value = text(name);
    for (auto mark = value.find('#'); mark != std::string::npos; mark = value.find('#')) {
        value.replace(mark, 1, std::to_string(copy_.number));
    }
    return value;
}

std::string Attributes::requiredName(const char* attribute) const {
    std::string value = name(attribute);
    // Blank text counts as missing too.
    if (words(value).empty()) {
        element_.fail("<" + std::string(element_.tag()) + "> needs '" + attribute + "'");
    }
    return value;
}

double Attributes::number(const char* name, double otherwise) const {
    return has(name) ? element_.numbers(name, text(name), 1, 1)[0] : otherwise;
}

int Attributes::count(const char* name, int otherwise, int least) const {
    // The default is returned as it is, without a check against `least`.
    if (!has(name)) return otherwise;
    constexpr int most = 10'000;
    const double value = number(name, 0);
    // Also keeps the cast below within the range of int.
    if (value != std::floor(value) || value < least || value > most) {
        element_.fail("'" + std::string(name) + "' should be a whole number from " +
                      std::to_string(least) + " to " + std::to_string(most));
    }
    return static_cast<int>(value);
}

// A missing attribute means no. Other spellings, such as "Yes" or "true", fail.
bool Attributes::flag(const char* name) const {
    const std::string value = has(name) ? text(name) : "no";
    if (value != "yes" && value != "no")
        element_.fail("'" + std::string(name) + "' should be yes or no");
    return value == "yes";
}

std::optional<Rect> Attributes::rect(const char* name) const {
    return has(name) ? std::optional(element_.rect(name, text(name))) : std::nullopt;
}

// Turns words such as "2-4", "5" and "3-" into ranges counted from 1, both ends included.
std::vector<FrameRange> Attributes::frames(int frameCount, const char* attribute) const {
    std::vector<FrameRange> ranges;
    for (const std::string& word : words(name(attribute))) {
        const auto dash = word.find('-');
        // Without a dash, find() gives npos: this takes the whole word, and dash + 1 below wraps
        // to 0 and takes it again, so "5" becomes 5-5. A word such as "-4" has no start and fails.
        const auto from = wholeNumber(word.substr(0, dash));
        // An open end reaches to the last frame: "3-" of 10 frames is 3-10.
        const auto to = word.ends_with('-') ? frameCount : wholeNumber(word.substr(dash + 1));
        if (!from || !to) element_.fail("'" + word + "' is not a frame range");
        // Reading both values relies on fail() not returning.
        const int first = *from, last = *to;
        if (first < 1 || first > last || last > frameCount) {
            element_.fail("frames " + word + " lie outside 1-" + std::to_string(frameCount));
        }
        ranges.push_back({first, last});
    }
    return ranges;
}

// Attributes that are absent keep the value from `base`, so a pose can be given as changes to
// another.
Pose Attributes::pose(Pose base) const {
    base.x = number("x", base.x);
    base.y = number("y", base.y);
    base.rotation = number("rotate", base.rotation);
    base.skew = number("skew", base.skew);
    base.alpha = number("alpha", base.alpha);
    if (has("scale")) {
        const auto scale = element_.numbers("scale", text("scale"), 1, 2);
        // A single number is both front and back, and so scales both axes alike.
        base.scaleX = scale.front();
        base.scaleY = scale.back();
    }
    if (has("pivot")) {
        const auto pivot = element_.numbers("pivot", text("pivot"), 2, 2);
        base.pivot = {pivot[0], pivot[1]};
    }
    return base;
}

TextStyle Attributes::textStyle() const {
    TextStyle style;
    style.size = number("size", style.size);
    if (has("color")) {
        // Read with text(), since name() would replace the '#' with the copy's number.
        const std::string colour = text("color");
        // Exactly six hex digits after the '#', so "#fff" is refused and the largest value,
        // 0xffffff, fits in an int.
        const auto value = colour.size() == 7 && colour[0] == '#'
                               ? wholeNumber(colour.substr(1), 16)
                               : std::nullopt;
        if (!value) element_.fail("'color' should look like #3a2410");
        style.colour = static_cast<std::uint32_t>(*value);
    }
    const std::string align = has("align") ? text("align") : "centre";
    if (align != "left" && align != "centre" && align != "right") {
        element_.fail("'align' should be left, centre or right");
    }
    // The anchor is 0 for left, 0.5 for centre, which is also the default, and 1 for right.
    style.anchor = align == "left" ? 0 : align == "right" ? 1 : 0.5;
    return style;
}

}  // namespace vorrand
