#pragma once
#include <QString>
#include <QStringList>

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
// The pond's date text and a weight text as the windows show them: in English written from their
// fields; a text of another form as it is.
QString AnzeigeDatum(const std::string& datumText);
QString AnzeigeGewicht(const std::string& gewichtText);
// Any text of the core as a window shows it: a date, a weight, or a text of its own.
QString AnzeigeText(const std::string& text);
// A message of the core as a window shows it: its text looked up, then its parts filled in.
QString AnzeigeMeldung(const TMeldung& meldung);
// The message of an error for a message box: the core's in the game's language, any other as it is.
QString FehlerText(const std::exception& error);

} // namespace sq
