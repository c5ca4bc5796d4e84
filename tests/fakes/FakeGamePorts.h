#pragma once
#include "core/game/IGameDialogs.h"
#include "core/game/TSoundBoard.h"

#include <functional>
#include <string>
#include <vector>

namespace sq::test {

// Records what the audio channel was asked to do.
class TRecordingAudio : public IAudioPort {
  public:
    void Stop() override { Log.push_back("stop"); }
    void PlayFile(const std::string& path) override { Log.push_back("play " + path); }
    std::vector<std::string> Log;
};

// Answers the game's dialogs from a script; a dialog "open" may run the clock through OnDayOver.
class TScriptedGameDialogs : public IGameDialogs {
  public:
    TIntroResult RunIntro() override {
        ++IntroRuns;
        if (OnIntro)
            OnIntro();
        return IntroEnd;
    }
    void EndIntro(TIntroResult result) override {
        ++IntroEnds;
        IntroEnd = result;
    }
    void RunDayOver() override {
        ++DayOverRuns;
        if (OnDayOver)
            OnDayOver();
    }
    bool AskQuit() override {
        ++QuitQuestions;
        return QuitAnswer;
    }
    // A test may run the window's close question here, as the real window's close event does.
    void CloseMainWindow() override {
        ++MainWindowCloses;
        if (OnCloseMainWindow)
            OnCloseMainWindow();
    }
    void MoveMainWindowOutOfSight(bool outOfSight) override { OutOfSight = outOfSight; }
    std::optional<std::string> AskSaveFile() override { return SaveFile; }
    std::optional<std::string> AskOpenFile() override { return OpenFile; }
    void ShowError(const TMeldung& message) override { Errors.push_back(message.Deutsch()); }

    std::function<void()> OnIntro;
    std::function<void()> OnDayOver;
    std::function<void()> OnCloseMainWindow;
    TIntroResult IntroEnd = TIntroResult::Close;
    bool QuitAnswer = false;
    std::optional<std::string> SaveFile;
    std::optional<std::string> OpenFile;
    int IntroRuns = 0;
    int IntroEnds = 0;
    int DayOverRuns = 0;
    int QuitQuestions = 0;
    int MainWindowCloses = 0;
    bool OutOfSight = false;
    std::vector<std::string> Errors;
};

} // namespace sq::test
