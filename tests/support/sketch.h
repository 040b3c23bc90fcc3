#pragma once

#include "clips/director.h"
#include "package/folder.h"

namespace vorrand {

/// A stage for a few clips written in the test, with the pictures `red` and `disc` to draw on.
struct Sketch {
    explicit Sketch(const std::string& clips)
        : art({{"sketch.svg", R"(<svg>
                  <symbol id="red" viewBox="0 0 100 100"><rect width="100" height="100" fill="#f00"/></symbol>
                  <symbol id="disc" viewBox="-50 -50 100 100"><circle r="50" fill="#00f"/></symbol></svg>)"},
               {"sketch.xml", "<clips>" + clips + "</clips>"}},
              nullptr),
          root(director.create("root")) {}

    void tap(Point at) {
        stage.press(at);
        stage.release(at);
    }
    /// A handler or an action that adds a word to `events`.
    auto note(const std::string& word) {
        return [this, word](const auto&...) { events += (events.empty() ? "" : " ") + word; };
    }

    Folder art;
    Stage stage;
    Director director{stage, art.library()};
    Clip root;
    std::string events;
};

}  // namespace vorrand
