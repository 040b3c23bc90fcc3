#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorrand {

/// What is wrong with `bytes` as a shared library for the machine that the game runs on, if the
/// loader would refuse them or trip over them: a file that is cut short, made for another machine,
/// or not a library at all. The loader maps a library straight from its file and follows its
/// tables, so a segment that reaches past the end, or a table that points nowhere, would crash the
/// game rather than fail to load. What the code inside does is not looked at.
std::optional<std::string> flawAsLibrary(std::string_view bytes);

}  // namespace vorrand
