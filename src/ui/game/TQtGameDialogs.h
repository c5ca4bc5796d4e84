#pragma once
#include "core/game/IGameDialogs.h"
#include "ui/savegame/TSaveGameDialogs.h"

#include <memory>

namespace sq {

class TMainWindow;
class TIntroForm;
class TOverForm;

// The game's dialogs on Qt: each runs with exec(), whose own loop keeps the timers going.
class TQtGameDialogs : public IGameDialogs {
  public:
    void SetWindows(TMainWindow* main, TIntroForm* intro, TOverForm* over);
    void SetSaveDialogs(std::unique_ptr<TSaveGameDialogs> dialogs) { FSaveDialogs = std::move(dialogs); }

    TIntroResult RunIntro() override;
    void EndIntro(TIntroResult result) override;
    void RunDayOver() override;
    bool AskQuit() override;
    void CloseMainWindow() override;
    void MoveMainWindowOutOfSight(bool outOfSight) override;
    std::optional<std::string> AskSaveFile() override;
    std::optional<std::string> AskOpenFile() override;
    void ShowError(const std::string& message) override;

  private:
    TMainWindow* FMain = nullptr;
    TIntroForm* FIntro = nullptr;
    TOverForm* FOver = nullptr;
    std::unique_ptr<TSaveGameDialogs> FSaveDialogs;
};

} // namespace sq
