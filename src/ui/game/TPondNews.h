#pragma once
#include <QCoreApplication>
#include <QString>

namespace sq {

class TAnnouncer;
class TGame;

// What changed at the pond since the last look, in words for a screen reader: the bite, the strike
// that hooked the fish, the evening. A catch and a lost fish speak through their own dialogs.
class TPondNews {
    Q_DECLARE_TR_FUNCTIONS(sq::TPondNews)
  public:
    explicit TPondNews(TAnnouncer& announcer) : FAnnouncer(announcer) {}
    void Look(const TGame& game);

  private:
    TAnnouncer& FAnnouncer;
    bool FBiting = false;
    bool FFighting = false;
    bool FEvening = false;
};

} // namespace sq
