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
        clip_.stop();
        clip_["stopPanel"].setVisible(false);
        if (visit_) visit_->end();
        (this->*enter)();
    });
}

void Mainclass::enterTitlePage() {
    clip_["play_btn"].arm(Gesture::press, [this] { clip_.gotoAndStop("levelpage"); });
    music_.restart();
    armLink(clip_["Rate_mc"], settings_.storePage);
}

void Mainclass::enterLevelPage() {
    armLink(clip_["more_btn"], settings_.developerPage);
    strip_.enter(clip_, progress_.selectCnt());
}

void Mainclass::levelSelected(int level) {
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
    clip_["nextbtnn"].arm(Gesture::press, [this] { clip_.gotoAndStop("levelpage"); });
    clip_["levelscore_txt"].setText(std::to_string(progress_.gameScore(lev_)));
    armLink(clip_["Rate_mc"], settings_.storePage);
    armLink(clip_["more_btn"], settings_.developerPage);
}

void Mainclass::armLink(const Clip& button, const std::string& address) {
    button.arm(Gesture::click, [this, address] { services_.links.open(address); });
}

void Mainclass::optionsFunc() {
    adverts_.interAdFunMain();
    clip_["stopPanel"].setVisible(true);
    visit_->setPaused(true);

    const Clip panel = clip_["optionsPanel"];
    director_.tweens().move(panel, optionsOpenAt, 500ms);
    panel["closeOp"].arm(Gesture::click, [this] { closeOptionsPanel(); });
    panel["menuBtn"].arm(Gesture::click, [this] { clip_.gotoAndStop("playPage"); });
    panel["levelSelectBtn"].arm(Gesture::click, [this] { clip_.gotoAndStop("levelpage"); });
    panel["sound"].arm(Gesture::click, [this] {
        music_.muteFunc();
        showSoundState();
    });
    armLink(panel["walk_mc"], settings_.walkthroughs.at(lev_));
    showSoundState();
}

void Mainclass::closeOptionsPanel() {
    visit_->setPaused(false);
    clip_["stopPanel"].setVisible(false);
    director_.tweens().move(clip_["optionsPanel"], optionsParkedAt, 500ms);
}

void Mainclass::showSoundState() const {
    clip_["optionsPanel.sound"].gotoAndStop(music_.muted() ? 2 : 1);
}

void Mainclass::handleBackKey() {
    const Clip dialog = clip_["gamesClose_mc"];
    director_.tweens().cancel(dialog);  // A fade that is under way would close it again.
    dialog.setAlpha(1);
    dialog.setVisible(true);
    dialog.moveTo(exitDialogOpenAt);
    dialog["yes_btn"].arm(Gesture::press, [this] {
        music_.stop();
        services_.application.exit();
    });
    dialog["no_btn"].arm(Gesture::press, [this, dialog] {
        director_.tweens().fade(dialog, 0, 700ms, [dialog] {
            dialog.setVisible(false);
            dialog.moveTo(exitDialogParkedAt);
        });
    });
}

}  // namespace vorrand
