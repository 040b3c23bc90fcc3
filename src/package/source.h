#pragma once

#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "clips/geometry.h"

namespace vorrand {

/// Something is wrong with the art. what() is one line that starts with the file and line.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One parsed XML or SVG file that can tell on which line a node stands.
class Source {
public:
    Source(std::string name, const std::string& text);

    pugi::xml_node root() const { return document_.document_element(); }
    std::string placeOf(pugi::xml_node node) const { return placeOf(node.offset_debug()); }

private:
    std::string placeOf(std::ptrdiff_t offset) const;

    std::string name_;
    std::vector<std::ptrdiff_t> lineStarts_;
    pugi::xml_document document_;
};

/// An element together with its file, so that every complaint can say where.
struct Element {
    const Source* source;
    pugi::xml_node node;

    std::string_view tag() const { return node.name(); }
    std::vector<Element> children() const;
    [[noreturn]] void fail(const std::string& message) const;

    /// Reads `text`, the value of `attribute`, as numbers; fails unless there are `least` to
    /// `most`.
    std::vector<double> numbers(std::string_view attribute, const std::string& text,
                                std::size_t least, std::size_t most) const;
    /// Reads `text` as "x y w h".
    Rect rect(std::string_view attribute, const std::string& text) const;
};

std::vector<std::string> words(const std::string& text);

}  // namespace vorrand
