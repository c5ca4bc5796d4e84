#pragma once
#include "core/common/KalenderDatum.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

namespace sq {

class TMeldung;

// The languages the game speaks: its own German, and English for every other desktop.
enum class TSprache { Deutsch, Englisch };

// German for a desktop whose first language is German, English for any other.
TSprache SpracheDesDesktops(const QStringList& uiLanguages);
// The same from the desktop's settings (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), as Qt reads them.
TSprache SpracheDesDesktops();
// "de" or "en" as --sprache takes them; nothing for any other.
std::optional<TSprache> SpracheAusKuerzel(const QString& kuerzel);

// Installs the game's translations from folder (and Qt's own German for German) for the whole
// program. Needs the application object; keeps the translators until the program ends.
void SpracheEinrichten(TSprache sprache, const QString& folder);

// Whether the windows speak English: true once the English translations are installed. Texts the
// core builds from parts (the date, a weight) are then written in English from their fields.
bool EnglischAngezeigt();

// The context under which the core's texts are marked for translation.
inline constexpr const char* kKernKontext = "sq::Kern";
// A text of the core as the windows show it: translated when the game speaks English.
QString KernText(const std::string& text);
QString KernText(const char* text);
// The pond's date as the windows show them: the German text the core wrote, or in English written
// from the parts it was written from. Before the clock has named a day there are no parts, and the
// text shows as it is.
QString AnzeigeDatum(const std::string& datumText, const std::optional<TKalenderDatum>& felder);
// The same for the week alone, as the run-in shows it.
QString AnzeigeWoche(const std::string& wochenText, const std::optional<TKalenderDatum>& felder);
// A weight as the windows show it: the German text, or in English written from its grams.
QString AnzeigeGewicht(const std::string& gewichtText, std::int64_t gramm);
// The widest date a column must hold: the German text given, or in English the longest weekday and
// month at the widest hour.
QString BreitestesAnzeigeDatum(const std::string& deutsch);

// Texts the game keeps only as German text, in the saved files as in memory: a record's weight and
// date, the cells of the catch list. They have no parts to write from, so in English they are read
// back from their German text; a text of another form shows as it is.
QString AnzeigeGespeichertesDatum(const std::string& datumText);
QString AnzeigeGespeichertesGewicht(const std::string& gewichtText);
// Any such text: a date, a weight, or a text of the core looked up.
QString AnzeigeGespeicherterText(const std::string& text);
// A message of the core as a window shows it: its text looked up, then its parts filled in.
QString AnzeigeMeldung(const TMeldung& meldung);
// The message of an error for a message box: the core's in the game's language, any other as it is.
QString FehlerText(const std::exception& error);

} // namespace sq
