/*
 * Keeps the German texts of the help window and serves each page in two forms. The functions
 * ending in Abschnitte return the pieces a translator works on, whole paragraphs with their line
 * ends inside; those ending in Text run the same pieces through AbschnittZeilen and return single
 * lines. Both forms are built at the first call and stay unchanged until the program ends, so
 * callers may keep the references. A text is changed in its pieces only, and the lines follow.
 */
#include "core/help/HelpTexts.h"

#include "core/common/Translatable.h"

#include <string>

namespace sq {

namespace {

// The separators of the version history: a double rule between releases, a single one between items.
const std::string kE(60, '=');
// Parentheses matter here: they pick the constructor for 120 copies of '-'. In braces the two
// values would be read as a list of characters, and kH would be just 'x' and '-'.
const std::string kH(120, '-');

} // namespace

// Each piece yields one line more than it has line ends, so the pieces "a\nb" and "c" give the
// three lines a, b and c. Only the '\n' is cut off; blanks and tabs stay in the line. The search
// goes byte by byte, which can't split an umlaut, since in UTF-8 the byte of '\n' is never part of
// a longer character.
TStringList AbschnittZeilen(const TAbschnitte& abschnitte) {
    TStringList lines;
    for (const auto& abschnitt : abschnitte) {
        std::size_t start = 0;
        for (std::size_t end; (end = abschnitt.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(abschnitt.substr(start, end - start));
        // The rest after the last '\n', or the whole piece if it has none. If a piece ends in
        // '\n', start equals its length; substr then returns an empty string instead of throwing,
        // so the piece ends with an empty line.
        lines.push_back(abschnitt.substr(start));
    }
    return lines;
}

// Line ends and trailing blanks are part of these texts; the tests hold them to the character.
const TAbschnitte& BedienungAbschnitte() {
    // Neighbouring literals are joined by the compiler, so each paragraph is one string and
    // reaches the translator whole. QT_TRANSLATE_NOOP only marks it for extraction under the
    // context "Hilfe" and leaves the German in place. The translation is looked up by exactly this
    // string, so changing even a trailing blank here separates a paragraph from its existing
    // translation. The list of baits is one piece of seven lines.
    static const TAbschnitte text = {
        QT_TRANSLATE_NOOP("Hilfe", "Kurzanleitung"),
        "",
        QT_TRANSLATE_NOOP("Hilfe",
                          "Wenn sich der Mauszeiger in eine Hand verwandelt, kennzeichnet das den \n"
                          "beangelbaren Bereich. Klicken Sie dort mit der rechten Maustaste in das Bild \n"
                          "um die Pose an der jeweiligen Mausposition zu plazieren. Warten Sie nun ab\n"
                          "bis sich die Pose bewegt. Nicht jede Bewegung heißt auch daß Sie nun einen \n"
                          "Fisch fangen können. So kommt es zum Beispiel vor, daß ein Fisch den Köder \n"
                          "nur antippt und sich dann abwendet. Jeder Fisch kennzeichnet sich durch ein \n"
                          "unterschiedliches Beißverhalten. D.h. er wechselt unterschiedlich oft die \n"
                          "Richtung und zieht mit einer anderen Geschwindigkeit."),
        "",
        QT_TRANSLATE_NOOP("Hilfe", "Die Fische beißen nur auf bestimmte Köder:"),
        "",
        QT_TRANSLATE_NOOP("Hilfe", "0: Köderfisch \t{Hecht,Zander,Barsch,Kaulbarsch}\n"
                                   "1: Rotwurm    \t{Aal,Barsch,Schleie,Rotauge,Rotfeder,Kaulbarsch}\n"
                                   "2: Tauwurm   \t{Brassen,Aal,Barsch,Kaulbarsch,Karpfen}\n"
                                   "3: Maden \t{Barsch,Schleie,Brassen,Kaulbarsch,Rotauge,Rotfeder}\n"
                                   "4: Teig          \t{Rotauge,Rotfeder,Brassen,Karpfen,Schleie}\n"
                                   "5: Kartoffel    \t{Karpfen,Brassen}\n"
                                   "6: Mais          \t{Schleie,Rotfeder,Rotauge,Karpfen,Brassen} "),
        "",
        QT_TRANSLATE_NOOP("Hilfe",
                          "Durch Betätigen der Bremse können Sie die Zugkraft des Fisches herunter-\n"
                          "setzen."),
    };
    return text;
}

const TAbschnitte& AutorAbschnitte() {
    // The strings outside QT_TRANSLATE_NOOP are not extracted, so a translator never gets to see
    // them.
    static const TAbschnitte text = {
        "", "", "", QT_TRANSLATE_NOOP("Hilfe", "Das Sumpfquell-Team"), "", "sumpfquell@example.org",
    };
    return text;
}

const TAbschnitte& UeberAbschnitte() {
    // kE and kH are copied in at the first call, which must not come from a static initialiser of
    // another source file, where the two may not be constructed yet. Each release begins with kE
    // and its heading; kH sets the items of the last one apart. The piece about the Köderfische
    // holds a line end, so 32 pieces make 33 lines.
    static const TAbschnitte text = {
        "",
        "",
        "",
        QT_TRANSLATE_NOOP("Hilfe", "Historie"),
        kE,
        QT_TRANSLATE_NOOP("Hilfe", "31.8.98 - 1.0 Beta 1"),
        QT_TRANSLATE_NOOP("Hilfe", "Sumpfquell zum ersten mal im Internet veröffentlicht."),
        kE,
        QT_TRANSLATE_NOOP("Hilfe", "21.12.98 - Zwischenrelease"),
        QT_TRANSLATE_NOOP("Hilfe", "Fischlexikon hinzugefügt"),
        kE,
        QT_TRANSLATE_NOOP("Hilfe", "14.2.99 - 1.0 Beta 2"),
        kH,
        QT_TRANSLATE_NOOP("Hilfe",
                          "(Bug beseitigt)  Von nun kann nach dem ersten Jahr weitergespielt werden."),
        kH,
        QT_TRANSLATE_NOOP("Hilfe", "Kleine Edelfische müssen jetzt zurückgesetzt werden."),
        kH,
        QT_TRANSLATE_NOOP("Hilfe", "Differenziertere (unterschiedliche) Meldungen wurden eingebaut."),
        kH,
        QT_TRANSLATE_NOOP("Hilfe", "Mehr Info im Fischlexikon (Nährwerte, Lebensweise usw.)"),
        kH,
        QT_TRANSLATE_NOOP("Hilfe", "Köder müssen gekauft werden - Edelfische kann man verkaufen."),
        kH,
        QT_TRANSLATE_NOOP("Hilfe", "Die Währung ist imaginär. Köder sind übermäßig teuer."),
        kH,
        QT_TRANSLATE_NOOP("Hilfe", "Köderfische sind am nächsten Tag unbrauchbar. Andere Köder verderben \n"
                                   "später. Mais bleibt kostenlos, aber eignet sich nicht für Edelfisch."),
        kH,
        QT_TRANSLATE_NOOP("Hilfe", "Neue Sounds wurden hinzugefügt."),
        kH,
        QT_TRANSLATE_NOOP("Hilfe", "(Bug) Nachdem Leine zu kurz wird der Fortschrittsbalken aktualisiert"),
        kH,
        "",
    };
    return text;
}

const TAbschnitte& MehrInfoAbschnitte() {
    // Six fish in alphabetical order, each a single piece whose first line is the name. Four of
    // them have eight lines and two have six, which with the six unmarked pieces makes 32 + 12 + 6
    // = 50 lines; a line added here lengthens MehrInfoText too.
    static const TAbschnitte text = {
        "",
        QT_TRANSLATE_NOOP("Hilfe",
                          "Aal \n"
                          "Schlangenförmiger, fettreicher, aber sehr delikater Fisch. Der Aal lebt \n"
                          "sowohl in Süßwasserflüssen, wie auch im offenen Meer. Das hängt \n"
                          "mit dem Wanderleben der Aale zusammen. Sie werden im bereich der \n"
                          "Westindischen Inseln geboren und treiben dann bis nach Europa, \n"
                          "leben mehrere Jahre in europäischen Flüssen, bevor sie wieder in \n"
                          "den Atlantik zu ihren Laichplätzen schwimmen. 100 g Aal enthalten \n"
                          "299 kcal (1249 kJ), 15 g Eiweiß, 25 g Fett und 0 g Kohlenhydrate."),
        "",
        QT_TRANSLATE_NOOP("Hilfe", "Barsch \n"
                                   "Der Flußbarsch hat ein festes, weißes und mageres Fleisch von sehr \n"
                                   "feinem Geschmack; viele Angler halten ihn für den besten Speisefisch \n"
                                   "unserer Gewässer. Seine harten, rauhen Schuppen lassen sich schwer \n"
                                   "entfernen, darum zieht man ihm meist die Haut ab. Kleine Barsche \n"
                                   "werden im Ganzen gebraten, größere filetiert. Das Filet gart schnell \n"
                                   "und sollte nur kurz in die Pfanne. 100 g Barsch enthalten \n"
                                   "81 kcal (339 kJ), 18 g Eiweiß, 1 g Fett und 0 g Kohlenhydrate."),
        "",
        QT_TRANSLATE_NOOP("Hilfe", "Hecht \n"
                                   "Magerer Raubfisch mit festem, weißem und schmackhaftem Fleisch. Seine \n"
                                   "vielen Y-förmigen Gräten machen ihn etwas mühsam zu essen; darum wird \n"
                                   "er gern zu Klößchen verarbeitet oder, bei größeren Fischen, als Filet \n"
                                   "geschmort. Junge Hechte von zwei bis drei Kilogramm schmecken am \n"
                                   "besten, große alte Tiere werden leicht trocken. Im Frühjahr, zur \n"
                                   "Laichzeit, hat der Hecht Schonzeit. 100 g Hecht enthalten 82 kcal \n"
                                   "(343 kJ), 18 g Eiweiß, 1 g Fett und 0 g Kohlenhydrate."),
        "",
        QT_TRANSLATE_NOOP("Hilfe", "Karpfen \n"
                                   "Der klassische Festtagsfisch zu Weihnachten und Silvester. Das Fleisch \n"
                                   "ist zart und je nach Haltung mehr oder weniger fett. Karpfen aus \n"
                                   "schlammigen Teichen schmecken leicht moderig; man setzt sie deshalb \n"
                                   "vor dem Schlachten einige Tage in klares Wasser. Bekannt sind Karpfen \n"
                                   "blau, gebacken oder polnisch. Wie alle Weißfische hat er viele Gräten. \n"
                                   "100 g Karpfen enthalten 115 kcal (481 kJ), 18 g Eiweiß, 5 g Fett und \n"
                                   "0 g Kohlenhydrate."),
        "",
        QT_TRANSLATE_NOOP("Hilfe", "Schleie \n"
                                   "Die Schleie hat ein zartes, weißes und sehr wohlschmeckendes Fleisch, \n"
                                   "das mancher dem des Karpfens vorzieht. Weil sie gern im Schlamm \n"
                                   "gründelt, hält man sie vor dem Kochen einige Tage in frischem Wasser. \n"
                                   "Die schleimige Haut mit den winzigen Schuppen wird nur abgerieben. \n"
                                   "Besonders gut schmeckt sie gedünstet oder blau gekocht."),
        "",
        QT_TRANSLATE_NOOP("Hilfe", "Zander \n"
                                   "Der Zander gilt als einer der besten Speisefische des Süßwassers. Sein \n"
                                   "weißes, mageres und grätenarmes Fleisch ist fest und fein im \n"
                                   "Geschmack und eignet sich zum Braten, Dünsten und Grillen. Das Filet \n"
                                   "wird meist auf der Haut gebraten. In Österreich heißt er Fogosch, in \n"
                                   "Norddeutschland oft Sander."),
    };
    return text;
}

const TStringList& BedienungText() {
    // Calling BedienungAbschnitte() inside the initialiser makes sure the pieces exist before they
    // are split, whichever of the two functions is called first. The language runs this
    // initialisation once, even if several threads arrive together. The pieces have 1, 1, 8, 1, 1,
    // 1, 7, 1 and 2 lines, 23 in all.
    static const TStringList text = AbschnittZeilen(BedienungAbschnitte());
    return text;
}

const TStringList& AutorText() {
    static const TStringList text = AbschnittZeilen(AutorAbschnitte());
    return text;
}

const TStringList& UeberText() {
    // Splitting leaves the rules whole, as neither kE nor kH contains a line end; each becomes a
    // line of its own.
    static const TStringList text = AbschnittZeilen(UeberAbschnitte());
    return text;
}

const TStringList& MehrInfoText() {
    static const TStringList text = AbschnittZeilen(MehrInfoAbschnitte());
    return text;
}

} // namespace sq
