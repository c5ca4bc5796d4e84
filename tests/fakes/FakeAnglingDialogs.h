#pragma once
#include "core/angling/IAnglingDialogs.h"

#include <functional>
#include <string>
#include <vector>

namespace sq::test {

// The catch and escape dialogs answered from a script: each notes what it showed, may run the clock
// while "open" through WhileOpen, and the catch dialog gives CatchAnswer.
class TScriptedAnglingDialogs : public IAnglingDialogs {
  public:
    int ZeigeLeerForm(const std::string& caption) override {
        Escapes.push_back(caption);
        if (WhileOpen)
            WhileOpen();
        return 1;
    }
    int ZeigeFischForm(const TFangAnzeige& fang) override {
        Catches.push_back(fang);
        if (WhileOpen)
            WhileOpen();
        return CatchAnswer;
    }
    std::size_t Shown() const { return Escapes.size() + Catches.size(); }

    std::vector<std::string> Escapes;
    std::vector<TFangAnzeige> Catches;
    int CatchAnswer = kFangReinsetzen;
    std::function<void()> WhileOpen;
};

} // namespace sq::test
