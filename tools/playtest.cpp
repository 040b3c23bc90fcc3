// Plays the whole game without a window, on virtual time, one command a line.
#include <charconv>
#include <cmath>
#include <iostream>
#include <span>

#include "headless.h"
#include "player.h"
#include "render/renderer.h"

namespace vorrand {
namespace {

constexpr const char* usage = R"(usage: playtest [--seed N] [--data DIR] [--size WxH]

Reads commands from standard input. Each answer's last line starts with "ok" or "error".
T is "X Y" in stage units (1200 x 675), or the end of a dotted path of names.

  level N                      tap the way to level N
  tap T                        press and release
  press T, move T, release T   the parts of a drag
  key back                     the device's back key
  wait MS                      let time pass
  where                        the labels of the page and the view
  list                         PATH FRAME X Y W H of all that a press can reach
  find NAME                    PATH FRAME X Y W H of a visible clip
  shot FILE.png                save the screen
)";

// The whole word must be a number, so "12px" is refused, as is an empty word. The type follows
// from the bounds: 0.0 makes it read a double, 0 an int.
template <typename Number>
Number parse(std::string_view word, Number least, Number most) {
    Number value{};
    const auto [stop, error] = std::from_chars(word.begin(), word.end(), value);
    // Written as a negated range, so that NaN, which from_chars accepts for a double, fails it
    // too.
    if (error != std::errc() || stop != word.end() || !(value >= least && value <= most)) {
        throw std::runtime_error("'" + std::string(word) + "' is not a number in range");
    }
    return value;
}

std::string describe(const Clip& clip, const Rect& box) {
    std::string line = clip.path() + " " + std::to_string(clip.frame());
    for (const double value : {box.x, box.y, box.w, box.h})
        line += " " + std::to_string(std::lround(value));
    return line;
}

struct Arguments {
    Headless::Options options;
    int width = static_cast<int>(stageRect.w);
    int height = static_cast<int>(stageRect.h);
};

// Options come in pairs with their values. A last option without a value gets an empty one, which
// each branch turns into an error.
Arguments readArguments(std::span<char*> given) {
    Arguments arguments;
    for (std::size_t i = 0; i < given.size(); i += 2) {
        const std::string option = given[i];
        const std::string_view value = i + 1 < given.size() ? given[i + 1] : "";
        if (option == "--seed") {
            arguments.options.seed = parse<std::uint64_t>(value, 0, UINT64_MAX);
        } else if (option == "--data" && !value.empty()) {
            arguments.options.data = value;
        } else if (const auto x = value.find('x'); option == "--size" && x != std::string::npos) {
            // "1920x1080" is split at index 4. In "1920x1080x2" the second part is "1080x2", which
            // parse() refuses.
            arguments.width = parse(value.substr(0, x), 16, 8192);
            arguments.height = parse(value.substr(x + 1), 16, 8192);
        } else {
            throw std::runtime_error("cannot make sense of '" + option + "'; try --help");
        }
    }
    return arguments;
}

// Keeps one game for the whole session, so a command acts on the state the earlier ones left. The
// game's log goes to std::clog, which keeps standard output for answers.
class Playtest {
public:
    explicit Playtest(const Arguments& arguments)
        : headless_(package_, arguments.options, std::clog),
          renderer_(arguments.width, arguments.height) {}

    /// What follows "ok". Throws where the answer is an error.
    std::string answer(const std::string& line) {
        if (headless_.exited()) throw std::runtime_error("the game has ended");
        const auto given = words(line);
        // Needs at least one word; runCommands() skips blank lines before it calls this.
        const std::string& command = given.front();
        const auto rest = std::span(given).subspan(1);
        // The count must match exactly, so "wait" without a number falls through to the error at
        // the end.
        const auto is = [&](const char* name, std::size_t count) {
            return command == name && rest.size() == count;
        };

        if (is("where", 0)) return " " + orDash(player_.page()) + " " + orDash(player_.view());
        if (is("find", 1)) {
            const Clip clip = player_.find(rest[0]);
            // These are the visible bounds, while "list" gives the box around the areas that take
            // presses.
            return " " + describe(clip, boundsOnScreen(clip));
        }
        if (is("list", 0)) {
            for (const Clip& clip : player_.pressable())
                std::cout << describe(clip, areaOnScreen(clip)) << '\n';
        } else if (is("level", 1)) {
            player_.enterLevel(parse(rest[0], 1, lastLevel));
        } else if (is("wait", 1)) {
            player_.wait(Millis(parse(rest[0], 0, INT32_MAX)));
        } else if (is("key", 1) && rest[0] == "back") {
            player_.backKey();
        } else if (command == "shot" && !rest.empty()) {
            // Cuts the file name out of the raw line to keep the spaces inside it: "shot  my
            // pic.png" starts at 6 and yields "my pic.png". The search begins after the command,
            // or a file named "s" would be found inside "shot".
            const auto start = line.find(rest[0], line.find(command) + command.size());
            shoot(line.substr(start, line.find_last_not_of(" \t\r") + 1 - start));
        } else if (command == "tap") {
            player_.tap(pointOf(rest));
        } else if (command == "press") {
            player_.press(pointOf(rest));
        } else if (command == "move") {
            player_.move(pointOf(rest));
        } else if (command == "release") {
            player_.release(pointOf(rest));
        } else {
            throw std::runtime_error("cannot make sense of '" + line + "'");
        }
        return {};
    }

private:
    static std::string orDash(const std::string& label) { return label.empty() ? "-" : label; }

    // One word is a name, looked up at the moment of the command, so a clip that has moved is
    // pressed where it is now. Two words are stage coordinates, edges included.
    Point pointOf(std::span<const std::string> target) const {
        if (target.size() == 1) return player_.pointOn(target[0]);
        if (target.size() != 2) throw std::runtime_error("give a name, or X and Y");
        return {parse(target[0], 0.0, stageRect.w), parse(target[1], 0.0, stageRect.h)};
    }

    void shoot(const std::string& file) {
        // Drawing happens only here, so a session without shots never draws.
        renderer_.drawExactly(player_.root());
        if (!renderer_.writePng(file)) throw std::runtime_error("cannot write " + file);
    }

    // The order matters: the game is built from the package, and the player from the game.
    Package package_{findAssets()};
    Headless headless_;
    Player player_{headless_.game()};
    Renderer renderer_;
};

// A failed command is answered with "error" and the next one still runs, but the result stays
// false.
bool runCommands(Playtest& playtest) {
    bool allWell = true;
    for (std::string line; std::getline(std::cin, line);) {
        if (words(line).empty()) continue;
        try {
            const std::string answer = playtest.answer(line);
            // std::endl flushes, so a program that waits at the other end of a pipe gets the
            // answer at once.
            std::cout << "ok" << answer << std::endl;
        } catch (const std::exception& error) {
            std::cout << "error " << error.what() << std::endl;
            allWell = false;
            // An AssetError ends the session, and later commands stay unread.
            if (dynamic_cast<const AssetError*>(&error)) break;
        }
    }
    return allWell;
}

}  // namespace
}  // namespace vorrand

int main(int argc, char** argv) {
    using namespace vorrand;
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout << usage;
        return 0;
    }
    try {
        // Inside the try, so bad options or a failed start exit with 2, while 1 means that some
        // command was answered with an error.
        Playtest playtest(readArguments({argv + 1, argv + argc}));
        return runCommands(playtest) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 2;
    }
}
