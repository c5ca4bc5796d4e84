#pragma once

#include "TSynth.h"

#include <QString>

namespace assets {

// Each of these returns the raw sound; the wave writer brings it to its level.
TSamples VogelGesang(int number); // 1 to 17, each a different bird
TSamples Gemisch(int number); // 1 to 4: reed wind, lapping water, distant birds, evening insects and frogs
TSamples Wasser(int number);  // 1 to 3: a landed fish splashes
TSamples Tick();
TSamples Anhauen();
TSamples Wurf();
TSamples Schnur(); // the line snaps
TSamples Schwer(); // a heavy fish thrashes
TSamples Spule();  // the brake's ratchet
TSamples Musik();
TSamples Rekord(); // a new record in the book: a short fanfare

// Pieces the birds share with the ambient mixes.
TSamples Note(double seconds, double fromHz, double toHz, std::vector<double> harmonics = {1.0, 0.1},
              double attack = 0.15, double release = 0.3);
TSamples Glide(double seconds, const std::vector<double>& pitches, std::vector<double> harmonics = {1.0, 0.1},
               double attack = 0.1, double release = 0.2);

// Writes every wave file into the folder; false names the first that failed.
bool WriteAllSounds(const QString& wavDir, QString& failed);

} // namespace assets
