#pragma once

#include <optional>
#include <string>
#include <vector>

#include "clips/definition.h"
#include "package/source.h"

namespace vorrand {

/// Which member of a numbered row is being read.
struct Copy {
    int index = 0;   ///< Picks one of the values in "a|b|c".
    int number = 1;  ///< Stands in for '#' in names.
};

/// The typed attributes of one element of a clip file, as one copy of it sees them.
class Attributes {
public:
    Attributes(const Element& element, Copy copy) : element_(element), copy_(copy) {}

    const Element& element() const { return element_; }
    Copy copy() const { return copy_; }
    /// Fails on any attribute that is not among these, which are separated by spaces.
    void allow(const std::string& names) const;

    bool has(const char* name) const { return !element_.node.attribute(name).empty(); }
    /// Empty where the attribute is missing.
    std::string text(const char* name) const;
    /// Like text(), with the copy's number in place of '#'.
    std::string name(const char* name) const;
    std::string requiredName(const char* name) const;
    double number(const char* name, double otherwise) const;
    /// A whole number from `least` up.
    int count(const char* name, int otherwise, int least = 1) const;
    bool flag(const char* name) const;
    std::optional<Rect> rect(const char* name) const;

    /// `frames="1 3-5 8-"` of a clip with that many frames, or the same form under another name.
    std::vector<FrameRange> frames(int frameCount, const char* name = "frames") const;
    /// `base`, changed by whichever of x, y, scale, rotate, skew, alpha and pivot are given.
    Pose pose(Pose base = {}) const;
    TextStyle textStyle() const;

private:
    Element element_;
    Copy copy_;
};

}  // namespace vorrand
