// Plays the rooms' routes at 1920 x 1080 and reports how long the player waits for pictures.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>

#include "headless.h"
#include "render/pacing.h"
#include "render/renderer.h"
#include "walker.h"

namespace vorrand {
namespace {

using Clock = std::chrono::steady_clock;

/// A frame of the screen, as long as the player lets time pass in steps while something moves.
constexpr Millis frame{16};

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Set by --misses: list every sample that went over its budget.
bool listMisses = false;

class Timings {
public:
    void add(double millis, const std::string& what) { samples_.emplace_back(millis, what); }

    /// With a budget, also tells how many samples went over it.
    void print(const char* title, std::optional<double> budget = std::nullopt) {
        if (samples_.empty()) return;
        std::ranges::sort(samples_);
        const auto at = [&](std::size_t percent) {
            return samples_[samples_.size() * percent / 100].first;
        };
        std::printf("%-32s median %5.1f ms, 95%% %5.1f ms, worst %5.1f ms (%s), of %zu", title,
                    at(50), at(95), samples_.back().first, samples_.back().second.c_str(),
                    samples_.size());
        if (budget) {
            const auto over = std::ranges::count_if(
                samples_, [&](const auto& sample) { return sample.first > *budget; });
            std::printf("; %td over %.0f ms", over, *budget);
        }
        std::printf("\n");
        if (budget && listMisses) {
            for (const auto& [millis, what] : samples_) {
                if (millis > *budget) std::printf("    %6.1f ms  %s\n", millis, what.c_str());
            }
        }
    }

private:
    std::vector<std::pair<double, std::string>> samples_;
};

long peakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    long kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

class Bench {
public:
    Bench() {
        renderer_.draw(player_.root());
        std::printf("%-32s %.0f ms\n", "start to first picture", millisSince(started_));
    }

    void pass(const std::vector<int>& levels) {
        for (const int level : levels) {
            level_ = level;
            seen_.clear();
            player_.watcher = std::bind_front(&Bench::measure, this);
            player_.enterLevel(level);
            Walker walker(player_, level, Walker::Manner::strict);
            routes().at(level)(walker);
        }
    }

    void printTimings() {
        // The budgets: 50 ms at the median and 120 ms at worst for a new view, 16 ms for a view
        // seen before and for any animation frame.
        newViews_.print("tap to a new view", 120);
        knownViews_.print("tap to a view seen before", 16);
        otherTaps_.print("tap within a view");
        frames_.print("animation frame", 16);
        pages_.print("pages around the rooms");
    }

    /// Draws each new view's pictures again with nothing but librsvg: one thread and no cache.
    void printLibrsvgAlone() {
        Timings alone;
        for (const auto& [name, list] : firstSights_) {
            const auto start = Clock::now();
            for (const DrawOp& op : list) {
                const auto* picture = std::get_if<PictureOp>(&op.what);
                if (!picture) continue;
                SvgPainter().paint(picture->raster,
                                   makeSurface(CAIRO_FORMAT_ARGB32, picture->raster.part));
            }
            alone.add(millisSince(start), name);
        }
        alone.print("librsvg alone, the same views");
    }

private:
    void measure(Player::Cause cause, Clock::time_point start) {
        const bool drew = !renderer_.draw(player_.root()).empty();
        const double millis = millisSince(start);
        const std::string view = player_.view();
        const bool moved = std::exchange(lastView_, view) != view;
        // As the window does before it sleeps; the player is still looking.
        if (drew) changedAt_ = player_.now();
        const auto patience = pacing::patience(player_.stillFor(), renderer_.settled(), frame);
        if (pacing::timeToTidy(patience, player_.now() - changedAt_))
            renderer_.tidy(player_.root());
        if (!drew) return;

        const std::string name = "level " + std::to_string(level_) + " " + view;
        if (view.empty()) {
            pages_.add(millis, player_.page());
        } else if (!moved) {
            (cause == Player::Cause::input ? otherTaps_ : frames_).add(millis, name);
        } else if (!seen_.insert(view).second) {
            knownViews_.add(millis, name);
        } else {
            newViews_.add(millis, name);
            firstSights_.emplace(name, renderer_.shown());
        }
    }

    Clock::time_point started_ = Clock::now();
    Package package_{findAssets()};
    std::ostringstream log_;
    Headless headless_{package_, {}, log_};
    Player player_{headless_.game()};
    Renderer renderer_{1920, 1080};

    int level_ = 0;
    Millis changedAt_{0};  ///< When the screen last changed, in the game's time.
    std::string lastView_;
    std::set<std::string> seen_;
    std::map<std::string, DisplayList> firstSights_;
    Timings newViews_, knownViews_, otherTaps_, frames_, pages_;
};

}  // namespace
}  // namespace vorrand

int main(int argc, char** argv) {
    using namespace vorrand;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (std::erase(args, "--misses") > 0) listMisses = true;
    std::vector<int> levels;
    for (const auto& [level, route] : routes()) {
        if (args.empty() || (args.size() == 1 && args[0] == std::to_string(level))) {
            levels.push_back(level);
        }
    }
    if (levels.empty()) {
        std::cerr << "usage: bench [LEVEL] [--misses]\n";
        return 2;
    }
    try {
        Bench bench;
        bench.pass(levels);
        bench.printTimings();
        std::printf("%-32s %ld MB\n", "peak memory after one pass", peakMegabytes());
        if (!args.empty()) return 0;
        bench.pass(levels);
        bench.pass(levels);
        std::printf("%-32s %ld MB\n", "peak memory after three", peakMegabytes());
        bench.printLibrsvgAlone();
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return 1;
    }
}
