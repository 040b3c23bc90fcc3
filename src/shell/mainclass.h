#pragma once

#include <memory>

#include "shell/advert_requests.h"
#include "shell/level_strip.h"
#include "shell/level_visit.h"
#include "shell/music.h"
#include "shell/progress.h"

namespace vorrand {

/// The outermost clip, whose frames are the pages of the game. Constructing it starts the game.
class Mainclass {
public:
    Mainclass(Stage& stage, Content& content, Services services, Settings settings);

    /// The back key opens the exit dialog, on every page. The platform passes on no other key.
    void handleKeys();
    void onActivate() { music_.onActivate(); }
    void onDeactivate() { music_.onDeactivate(); }

    const Progress& progress() const { return progress_; }

private:
    void onPage(std::string_view label, void (Mainclass::*enter)());
    void enterTitlePage();
    void enterLevelPage();
    void enterGamePage();
    void enterEscapePage();
    void levelSelected(int level);
    void ratefun2();
    void decorefun();
    void playfun();
    void nextfunc();

    void optionsFunc();
    void closeOptionsPanel();
    void menuFunc();
    void optionsLevSel();
    void muteFunc();
    void walkFun();
    void showSoundState() const;

    void yesFunclose1();
    void noFunclose1();

    Content& content_;
    Services services_;
    Settings settings_;
    Director director_;
    Clip clip_;
    Progress progress_;
    AdvertRequests adverts_;
    Music music_;
    LevelStrip strip_;
    int lev_ = 0;
    /// The present visit, or the last one: it is ended from inside its own code, so it can only be
    /// destroyed later.
    std::unique_ptr<LevelVisit> visit_;
};

}  // namespace vorrand
