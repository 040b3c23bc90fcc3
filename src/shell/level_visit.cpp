/*
 * Brings one level onto the game page and counts its seconds. A timer set by the constructor
 * starts the work: a built-in room is added straight away, while a download is polled until its
 * bytes are there, match the expected digest and load. Both paths meet where the level is created
 * with a director of its own. Three flags then decide whether the clock ticks.
 */
#include "shell/level_visit.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace vorrand {
namespace {

// Only `expected` is lowercased, so the settings may write the hex digits in either case, while
// `actual` must already be lowercase: "3f" matches "3F". Digests of different lengths never match.
bool sameDigest(const std::string& actual, const std::string& expected) {
    return std::ranges::equal(actual, expected,
                              [](char a, unsigned char b) { return a == std::tolower(b); });
}

}  // namespace

LevelVisit::LevelVisit(Shell shell, int lev)
    : shell_(std::move(shell)),
      lev_(lev),
      ophide_(shell_.page["ophide"]),
      options_(shell_.page["options"]),
      timers_(shell_.director.stage(), shell_.director.library()) {
    showOphide(false);
    shell_.page["loader_mc"].setVisible(lev > lastBuiltInLevel);
    timers_.after(10ms, [this] { startFunc(); });
}

void LevelVisit::startFunc() {
    if (lev_ > lastBuiltInLevel) {
        fetchModule();
    } else if (const auto room = shell_.content.room(lev_)) {
        addLevel(*room);
    }
}

void LevelVisit::fetchModule() {
    const auto module = shell_.settings.modules.find(lev_);
    if (module == shell_.settings.modules.end() || module->second.address.empty() ||
        module->second.sha256.empty()) {
        shell_.services.console << "module: level " << lev_
                                << " is not fetched: it has no address or no digest" << std::endl;
        return;
    }

    download_ = shell_.services.modules.fetch(module->second.address);
    pollTimer_ = timers_.every(10ms, [this] {
        const Download::State state = download_->poll();
        if (state == Download::State::running) return;
        timers_.cancel(pollTimer_);
        // Taking the download out of the member leaves none in progress there, and keeps its bytes
        // alive while they are loaded.
        const auto download = std::move(download_);
        if (state == Download::State::complete) onBytesComplete(download->bytes());
    });
}

void LevelVisit::onBytesComplete(const std::string& bytes) {
    Modules& modules = shell_.services.modules;
    const std::string& expected = shell_.settings.modules.at(lev_).sha256;
    // A module is code that runs in this process, so its bytes reach load() only after the digest
    // matches.
    if (const std::string digest = modules.sha256(bytes); !sameDigest(digest, expected)) {
        shell_.services.console << "module: level " << lev_ << " is not loaded: expected digest "
                                << expected << ", got " << digest << std::endl;
        return;
    }
    if (const auto kit = modules.load(bytes)) {
        shell_.page["loader_mc"].setVisible(false);
        addLevel(*kit);
        startClock();
    }
}

void LevelVisit::addLevel(const LevelKit& kit) {
    levelDirector_ = std::make_unique<Director>(timers_.stage(), *kit.library);
    bgClip_ = kit.create(*levelDirector_, *this);
    shell_.page["cont_mc"].add(bgClip_->clip());
}

void LevelVisit::end() {
    ended_ = true;
    timers_.close();
    download_.reset();
    if (levelDirector_) levelDirector_->close();
}

void LevelVisit::showEscapePage() {
    if (!ended_) shell_.page.gotoAndStop("escapepage");
}

void LevelVisit::startClock() {
    clockStarted_ = true;
    updateClock();
}

void LevelVisit::setPaused(bool paused) {
    paused_ = paused;
    updateClock();
}

void LevelVisit::scoreFunc() {
    scored_ = true;
    updateClock();
    shell_.progress.scoreFunc(lev_);
}

// An empty `tId_` stands for no timer, so repeated calls never start a second one. A pause drops
// the second under way: held after 2.6 seconds, the level has counted 2, and the next one comes a
// full second after resuming.
void LevelVisit::updateClock() {
    if (!clockStarted_ || paused_ || scored_) {
        timers_.cancel(std::exchange(tId_, {}));
    } else if (tId_ == TimerId{}) {
        tId_ = timers_.every(1000ms, [this] { shell_.progress.timerFunc(lev_); });
    }
}

}  // namespace vorrand
