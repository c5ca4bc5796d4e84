/*
 * Renders the game's sounds one after another and hands them to WriteWav with a peak level chosen
 * by role. The write lambda and the return value share the caller's failed string: once a name is
 * stored there, later writes are skipped.
 */
#include "TSounds.h"
#include "TWavWriter.h"

#include <QDir>

namespace assets {

namespace {

// Levels by role: effects stay below the music, bird song sits in the distance.
constexpr double BirdDb = -6.0;
constexpr double AmbientDb = -6.0;
constexpr double EffectDb = -3.0;
constexpr double ClickDb = -9.0;
constexpr double MusicDb = -3.0;

} // namespace

bool WriteAllSounds(const QString& wavDir, QString& failed) {
    QDir().mkpath(wavDir);
    auto write = [&](const QString& name, const TSamples& s, double db) {
        // The string must be empty on entry, or nothing is written and the result is false.
        // Keeping the first name lets main report it.
        if (!failed.isEmpty())
            return;
        if (!WriteWav(wavDir + "/" + name, s, db))
            failed = name;
    };
    for (int n = 1; n <= 17; ++n)
        write(QString("Vogel%1.wav").arg(n), VogelGesang(n), BirdDb);
    for (int n = 1; n <= 4; ++n)
        write(QString("Gemisch%1.wav").arg(n), Gemisch(n), AmbientDb);
    for (int n = 1; n <= 3; ++n)
        write(QString("wasser%1.wav").arg(n), Wasser(n), EffectDb);
    write("tick.wav", Tick(), ClickDb);
    write("an.wav", Anhauen(), EffectDb);
    write("musik.wav", Musik(), MusicDb);
    write("wurf.wav", Wurf(), EffectDb);
    write("Cut.wav", Schnur(), EffectDb);
    write("h.wav", Schwer(), EffectDb);
    write("Spool.wav", Spule(), EffectDb - 2.0);
    write("rekord.wav", Rekord(), EffectDb - 1.0);
    return failed.isEmpty();
}

} // namespace assets
