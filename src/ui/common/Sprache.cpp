/*
 * Chooses the game's language, installs the translators for it and turns the core's German texts
 * into what the windows show. No language is stored: the display functions ask the installed
 * translators each time, so SpracheEinrichten must run before texts are fetched, or they come out
 * in German. Dates and weights are written anew from their fields or grams, saved texts are first
 * parsed back into those, and other texts are looked up under kKernKontext.
 */
#include "ui/common/Sprache.h"

#include "core/common/TMeldung.h"
#include "core/records/EnglischeForm.h"
#include "core/records/GewichtText.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace sq {

namespace {

// Every window asks this one text: the English translation answers "en".
const char* const kSpracheKontext = "sq::Sprache";
// Also the answer when no translator knows the text, since translate then returns its source; so
// German needs no entry of its own.
const char* const kSprachKennung = QT_TRANSLATE_NOOP("sq::Sprache", "de");

} // namespace

TSprache SpracheDesDesktops(const QStringList& uiLanguages) {
    if (uiLanguages.isEmpty())
        return TSprache::Englisch;
    const QString first = uiLanguages.front();
    // Only the first entry counts, so "en-US" before "de" means English. The separator is checked
    // too: "de-AT" is German, while a longer code that merely begins with "de" is not.
    return first == QStringLiteral("de") || first.startsWith(QStringLiteral("de-")) ||
                   first.startsWith(QStringLiteral("de_"))
               ? TSprache::Deutsch
               : TSprache::Englisch;
}

TSprache SpracheDesDesktops() {
    return SpracheDesDesktops(QLocale::system().uiLanguages());
}

std::optional<TSprache> SpracheAusKuerzel(const QString& kuerzel) {
    if (kuerzel == QStringLiteral("de"))
        return TSprache::Deutsch;
    if (kuerzel == QStringLiteral("en"))
        return TSprache::Englisch;
    return std::nullopt;
}

void SpracheEinrichten(TSprache sprache, const QString& folder) {
    if (sprache == TSprache::Deutsch) {
        // Qt's own dialog texts (Yes, No, the file dialogs) in German like the rest of the game.
        auto* qtTranslator = new QTranslator(QCoreApplication::instance());
        if (qtTranslator->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qtTranslator);
        // The game's source texts are German already, so none of the files in folder are read.
        return;
    }
    // One file for the windows, one for the help: each has a translator of its own.
    // Matched by hand: a name filter would bring in the regular expression engine, half a megabyte.
    const QDir dir(folder);
    // Qt asks the translator installed last first, so with names in order the later file wins
    // where two hold the same text.
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        if (!name.endsWith(QStringLiteral("_en.qm")))
            continue;
        // The application owns each translator, which must outlive this call to keep answering;
        // one that fails to load is dropped at once.
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(dir.filePath(name)))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}

QString KernText(const char* text) {
    return QCoreApplication::translate(kKernKontext, text);
}

QString KernText(const std::string& text) {
    return KernText(text.c_str());
}

QString AnzeigeDatum(const std::string& datumText, const std::optional<TKalenderDatum>& felder) {
    if (felder && EnglischAngezeigt())
        return QString::fromStdString(EnglischesDatum(*felder));
    return QString::fromStdString(datumText);
}

QString AnzeigeWoche(const std::string& wochenText, const std::optional<TKalenderDatum>& felder) {
    if (felder && EnglischAngezeigt())
        return QString::fromStdString(EnglischeWoche(*felder));
    return QString::fromStdString(wochenText);
}

QString AnzeigeGewicht(const std::string& gewichtText, std::int64_t gramm) {
    if (EnglischAngezeigt())
        return QString::fromStdString(EnglischesGewicht(gramm));
    return QString::fromStdString(gewichtText);
}

QString BreitestesAnzeigeDatum(const std::string& deutsch) {
    constexpr int kWednesday = 4;
    constexpr int kSeptember = 8;
    // In German the sample fields are ignored and the text passed in comes back.
    return AnzeigeDatum(deutsch, TKalenderDatum{23, 59, kWednesday, 4, kSeptember, 2000});
}

QString AnzeigeGespeichertesDatum(const std::string& datumText) {
    return AnzeigeDatum(datumText, DatumAusGespeichertemText(datumText));
}

QString AnzeigeGespeichertesGewicht(const std::string& gewichtText) {
    if (const auto gramm = GrammAusGewichtText(gewichtText))
        return AnzeigeGewicht(gewichtText, *gramm);
    return QString::fromStdString(gewichtText);
}

QString AnzeigeGespeicherterText(const std::string& text) {
    if (!EnglischAngezeigt() || text.empty())
        return QString::fromStdString(text);
    // A text that parses as neither date nor weight goes to the lookup, which gives it back
    // unchanged if no translation is known.
    if (const auto datum = DatumAusGespeichertemText(text))
        return QString::fromStdString(EnglischesDatum(*datum));
    if (const auto gramm = GrammAusGewichtText(text))
        return QString::fromStdString(EnglischesGewicht(*gramm));
    return KernText(text);
}

QString AnzeigeMeldung(const TMeldung& meldung) {
    if (!meldung.Uebersetzbar())
        return QString::fromStdString(meldung.Vorlage());
    // Parts are messages themselves, so each goes through this same function first, down to those
    // that cannot be translated, which return their text as it stands.
    std::vector<std::string> teile;
    for (const auto& teil : meldung.Teile())
        teile.push_back(AnzeigeMeldung(teil).toStdString());
    // The parts go in after the lookup, as the core puts them into its German.
    return QString::fromStdString(FillIn(KernText(meldung.Vorlage()).toStdString(), teile));
}

QString FehlerText(const std::exception& error) {
    return AnzeigeMeldung(MeldungOf(error));
}

bool EnglischAngezeigt() {
    return QCoreApplication::translate(kSpracheKontext, kSprachKennung) == QStringLiteral("en");
}

} // namespace sq
