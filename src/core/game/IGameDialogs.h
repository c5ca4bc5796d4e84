#pragma once
#include "core/common/TMeldung.h"

#include <optional>
#include <string>

namespace sq {

enum class TIntroResult { Close, Quit };

// The main window's modal dialogs and window actions as the game logic sees them. Each call that
// shows a dialog returns when it has closed, with its answer.
class IGameDialogs {
  public:
    virtual ~IGameDialogs() = default;
    // Runs the intro modally from its menu page; returns how it ended.
    virtual TIntroResult RunIntro() = 0;
    // Ends the intro if it is open.
    virtual void EndIntro(TIntroResult result) = 0;
    // Runs the day-over dialog modally.
    virtual void RunDayOver() = 0;
    // The warning "Wollen Sie das Programm wirklich beenden?" with Yes and No.
    virtual bool AskQuit() = 0;
    // Closes the main window; its close question decides.
    virtual void CloseMainWindow() = 0;
    // The main window leaves the screen (true) or comes back to its top edge (false).
    virtual void MoveMainWindowOutOfSight(bool outOfSight) = 0;
    virtual std::optional<std::string> AskSaveFile() = 0;
    virtual std::optional<std::string> AskOpenFile() = 0;
    virtual void ShowError(const TMeldung& message) = 0;
};

class TNullGameDialogs : public IGameDialogs {
  public:
    TIntroResult RunIntro() override { return TIntroResult::Close; }
    void EndIntro(TIntroResult) override {}
    void RunDayOver() override {}
    bool AskQuit() override { return false; }
    void CloseMainWindow() override {}
    void MoveMainWindowOutOfSight(bool) override {}
    std::optional<std::string> AskSaveFile() override { return std::nullopt; }
    std::optional<std::string> AskOpenFile() override { return std::nullopt; }
    void ShowError(const TMeldung&) override {}
};

} // namespace sq
