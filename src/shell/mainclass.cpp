/*
 * Runs the shell as one clip whose labelled frames are its pages. A button moves the clip to a
 * label, and the frame action set up for that label ends the visit under way and arms the new
 * page's buttons. The level chosen stays in `lev_`, which the game page, the score and the
 * walkthrough link read. The options panel and the exit dialog are brought in over the pages from
 * where they are parked.
 */
#include "shell/mainclass.h"

#include "shell/more_games.h"
#include "shell/preloader.h"

namespace vorrand {
namespace {

constexpr Point optionsOpenAt{592, 340.15};
constexpr Point optionsParkedAt{592, -1500};
constexpr Point exitDialogOpenAt{540.6, 315.05};
constexpr Point exitDialogParkedAt{540.6, 1500};

}  // namespace

// Members are initialised in the order the class declares them, so `services_` and `settings_`
// must be declared ahead of what is built from them. The parameters have been moved from by then.
Mainclass::Mainclass(Stage& stage, Content& content, Services services, Settings settings)
    : content_(content),
      services_(std::move(services)),
      settings_(std::move(settings)),
      director_(stage, content.shellArt()),
      clip_(director_.create("Mainclass")),
      progress_(services_.store),
      adverts_(services_.adverts, settings_),
      music_(services_.sound),
      strip_(stage, content, [this](int level) { levelSelected(level); }) {
    director_.onFrame("PreloaderClass", 1, [this](const Clip& preloader) {
        runPreloader(director_, preloader, content_, [this] { clip_.gotoAndPlay(2); });
    });
    director_.onFrame("hhyhhhncopy2_1380", 1, [this](const Clip& panel) {
        wireMoreGames(panel, director_.tweens(), services_.links, settings_);
    });
    onPage("playPage", &Mainclass::enterTitlePage);
    onPage("levelpage", &Mainclass::enterLevelPage);
    onPage("addlevel", &Mainclass::enterGamePage);
    onPage("escapepage", &Mainclass::enterEscapePage);

    adverts_.requestBanner();
    clip_["stopPanel"].setVisible(false);
    stage.show(clip_);
}

// However a page was reached, what the page before it had going is over.
void Mainclass::onPage(std::string_view label, void (Mainclass::*enter)()) {
    director_.onFrame("Mainclass", label, [this, enter](const Clip&) {
        // The preloader sets the clip playing from frame 2, so without this it would run on past
        // the page.
        clip_.stop();
        clip_["stopPanel"].setVisible(false);
        // The visit is ended but not destroyed, because the page change may come from its level's
        // own code, which is then still running. The object goes when the next visit replaces it.
        if (visit_) visit_->end();
        (this->*enter)();
    });
}

void Mainclass::enterTitlePage() {
    clip_["play_btn"].arm(Gesture::press, [this] { playfun(); });
    music_.restart();
    clip_["Rate_mc"].arm(Gesture::click, [this] { ratefun2(); });
}

void Mainclass::enterLevelPage() {
    clip_["more_btn"].arm(Gesture::click, [this] { decorefun(); });
    strip_.enter(clip_, progress_.selectCnt());
}

void Mainclass::playfun() {
    clip_.gotoAndStop("levelpage");
}

void Mainclass::levelSelected(int level) {
    // Set before the jump, since entering the game page reads it.
    lev_ = level;
    clip_.gotoAndStop("addlevel");
}

void Mainclass::enterGamePage() {
    visit_ = std::make_unique<LevelVisit>(
        LevelVisit::Shell{clip_, director_, content_, services_, settings_, progress_, adverts_},
        lev_);
    clip_["options"].arm(Gesture::click, [this] { optionsFunc(); });
}

void Mainclass::enterEscapePage() {
    adverts_.videoAdFun();
    clip_["nextbtnn"].arm(Gesture::press, [this] { nextfunc(); });
    clip_["levelscore_txt"].setText(std::to_string(progress_.gameScore(lev_)));
    clip_["Rate_mc"].arm(Gesture::click, [this] { ratefun2(); });
    clip_["more_btn"].arm(Gesture::click, [this] { decorefun(); });
}

void Mainclass::nextfunc() {
    clip_.gotoAndStop("levelpage");
}

void Mainclass::ratefun2() {
    services_.links.open(settings_.storePage);
}

void Mainclass::decorefun() {
    services_.links.open(settings_.developerPage);
}

// `visit_` is set by now, because the button that leads here is armed only after the game page has
// created it. The advert request goes through the same object as the level's own requests, so one
// may show what the other loaded.
void Mainclass::optionsFunc() {
    adverts_.interAdFunMain();
    clip_["stopPanel"].setVisible(true);
    visit_->setPaused(true);

    const Clip panel = clip_["optionsPanel"];
    director_.tweens().move(panel, optionsOpenAt, 500ms);
    panel["closeOp"].arm(Gesture::click, [this] { closeOptionsPanel(); });
    panel["menuBtn"].arm(Gesture::click, [this] { menuFunc(); });
    panel["levelSelectBtn"].arm(Gesture::click, [this] { optionsLevSel(); });
    panel["sound"].arm(Gesture::click, [this] { muteFunc(); });
    panel["walk_mc"].arm(Gesture::click, [this] { walkFun(); });
    showSoundState();
}

// Both leave the room with its clock stopped; the page change hides the blocker and ends the visit.
void Mainclass::menuFunc() {
    music_.stop();
    clip_.gotoAndStop("playPage");
}

void Mainclass::optionsLevSel() {
    clip_.gotoAndStop("levelpage");
}

void Mainclass::muteFunc() {
    music_.muteFunc();
    showSoundState();
}

void Mainclass::walkFun() {
    services_.links.open(settings_.walkthroughs.at(lev_));
}

void Mainclass::closeOptionsPanel() {
    // The clock may run again at once, without waiting for the panel to slide away, but it stays
    // stopped for a level that has been scored.
    visit_->setPaused(false);
    clip_["stopPanel"].setVisible(false);
    director_.tweens().move(clip_["optionsPanel"], optionsParkedAt, 500ms);
}

void Mainclass::showSoundState() const {
    clip_["optionsPanel.sound"].gotoAndStop(music_.muted() ? 2 : 1);
}

// Undoes all that a finished fade leaves behind: the dialog is then at alpha 0, hidden and parked
// at y 1500.
void Mainclass::handleKeys() {
    const Clip dialog = clip_["gamesClose_mc"];
    director_.tweens().cancel(dialog);  // A fade that is under way would close it again.
    dialog.setAlpha(1);
    dialog.setVisible(true);
    dialog.moveTo(exitDialogOpenAt);
    dialog["yes_btn"].arm(Gesture::press, [this] { yesFunclose1(); });
    dialog["no_btn"].arm(Gesture::press, [this] { noFunclose1(); });
}

void Mainclass::yesFunclose1() {
    music_.stop();
    services_.application.exit();
}

void Mainclass::noFunclose1() {
    const Clip dialog = clip_["gamesClose_mc"];
    // Hiding and parking wait for the end of the fade, so that the dialog dissolves where it
    // stands.
    director_.tweens().fade(dialog, 0, 700ms, [dialog] {
        dialog.setVisible(false);
        dialog.moveTo(exitDialogParkedAt);
    });
}

}  // namespace vorrand
