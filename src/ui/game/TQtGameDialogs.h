#pragma once
#include "core/game/IGameDialogs.h"
#include "ui/savegame/TSaveGameDialogs.h"

#include <functional>
#include <memory>

namespace sq {

class TMainWindow;
class TIntroForm;
class TOverForm;

// The game's dialogs on Qt: each runs with exec(), whose own loop keeps the timers going.
class TQtGameDialogs : public IGameDialogs {
  public:
    void SetWindows(TMainWindow* main, TIntroForm* intro, TOverForm* over);
    // Windows made when first needed: each getter makes its window (and keeps it); "made" says
    // whether the main window exists yet, since one never made needs no hiding or update.
    struct TWindowGetters {
        std::function<TMainWindow&()> Main;
        std::function<TMainWindow*()> MainIfMade;
        std::function<TIntroForm&()> Intro;
        std::function<TIntroForm*()> IntroIfMade;
        std::function<TOverForm&()> Over;
    };
    void SetWindows(TWindowGetters getters) { FWindows = std::move(getters); }
    void SetSaveDialogs(std::unique_ptr<TSaveGameDialogs> dialogs) { FSaveDialogs = std::move(dialogs); }

    TIntroResult RunIntro() override;
    void EndIntro(TIntroResult result) override;
    void RunDayOver() override;
    bool AskQuit() override;
    void CloseMainWindow() override;
    void MoveMainWindowOutOfSight(bool outOfSight) override;
    std::optional<std::string> AskSaveFile() override;
    std::optional<std::string> AskOpenFile() override;
    void ShowError(const TMeldung& message) override;

  private:
    TMainWindow* MainIfMade() const;

    TWindowGetters FWindows;
    std::unique_ptr<TSaveGameDialogs> FSaveDialogs;
};

} // namespace sq
