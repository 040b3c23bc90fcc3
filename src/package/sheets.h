#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "clips/definition.h"
#include "package/source.h"

namespace vorrand {

/// The pictures of one folder's SVG sheets. Every top-level `<symbol>` is a picture, and comes with
/// exactly the markup that it refers to, from any sheet of its own folder or of the shared one.
class Sheets {
public:
    explicit Sheets(const Sheets* shared) : shared_(shared) {}

    /// Reads all sheets of the folder. The sources are not needed afterwards.
    void read(const std::deque<Source>& sources);
    const Picture* find(const std::string& name) const;

private:
    /// Whatever has an id.
    struct Part {
        std::string place;
        const std::string* markup;  ///< That of the top-level element that holds it.
        std::vector<const Part*> refersTo;
        const Part* topLevel;
    };
    struct Reference {
        Element from;
        std::vector<Part*> within;
        std::string id;
    };

    void readTopLevel(const Element& element, std::vector<Reference>& references);
    void scan(const Element& element, std::vector<Part*> within,
              std::vector<Reference>& references);
    void rejectCycles() const;
    const Part* findPart(const std::string& id) const;

    const Sheets* shared_;
    std::deque<std::string> markup_;
    std::map<std::string, Part> parts_;
    std::map<std::string, Picture> pictures_;
};

}  // namespace vorrand
