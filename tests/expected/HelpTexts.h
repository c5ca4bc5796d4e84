/*
 * Holds reference texts for tests of the help window and the fish lexicon, one vector element per
 * displayed line and without line feeds. Each function builds its list on the first call and
 * returns a reference to that one constant list, so the functions need no order of calls and no
 * copy is made. They are inline so that several test sources can include them. An empty string
 * stands for a blank line, and a line's position in the list counts as much as its text.
 */
#pragma once
#include <string>
#include <vector>

namespace sq::test {

// The help window's fixed texts as the game's manual prints them, to the character: tabs, runs of
// blanks and the blanks at line ends belong to the text.

inline const std::vector<std::string>& BedienungErwartet() {
    // Padding differs from line to line: Maden has one blank before its tab, Teig a run of them,
    // and only the Mais line ends in a blank after the brace. Evening these out would change the
    // expected text. The numbers 0 to 6 match the stock entries, so 5, the potato, is grid row 6
    // in the bait box.
    static const std::vector<std::string> lines{
        "Kurzanleitung",
        "",
        "Wenn sich der Mauszeiger in eine Hand verwandelt, kennzeichnet das den ",
        "beangelbaren Bereich. Klicken Sie dort mit der rechten Maustaste in das Bild ",
        "um die Pose an der jeweiligen Mausposition zu plazieren. Warten Sie nun ab",
        "bis sich die Pose bewegt. Nicht jede Bewegung heißt auch daß Sie nun einen ",
        "Fisch fangen können. So kommt es zum Beispiel vor, daß ein Fisch den Köder ",
        "nur antippt und sich dann abwendet. Jeder Fisch kennzeichnet sich durch ein ",
        "unterschiedliches Beißverhalten. D.h. er wechselt unterschiedlich oft die ",
        "Richtung und zieht mit einer anderen Geschwindigkeit.",
        "",
        "Die Fische beißen nur auf bestimmte Köder:",
        "",
        "0: Köderfisch \t{Hecht,Zander,Barsch,Kaulbarsch}",
        "1: Rotwurm    \t{Aal,Barsch,Schleie,Rotauge,Rotfeder,Kaulbarsch}",
        "2: Tauwurm   \t{Brassen,Aal,Barsch,Kaulbarsch,Karpfen}",
        "3: Maden \t{Barsch,Schleie,Brassen,Kaulbarsch,Rotauge,Rotfeder}",
        "4: Teig          \t{Rotauge,Rotfeder,Brassen,Karpfen,Schleie}",
        "5: Kartoffel    \t{Karpfen,Brassen}",
        "6: Mais          \t{Schleie,Rotfeder,Rotauge,Karpfen,Brassen} ",
        "",
        "Durch Betätigen der Bremse können Sie die Zugkraft des Fisches herunter-",
        "setzen.",
    };
    // The list lives until the program ends, so a caller may keep the reference.
    return lines;
}

inline const std::vector<std::string>& UeberErwartet() {
    // Round brackets are needed here: they mean 60 times '=', while braces would make a string of
    // two characters, code 60 and '='. Both rules must be defined before the list, which copies
    // them.
    static const std::string kE(60, '='), kH(120, '-');
    // The '=' rule opens each release's block, and the '-' rule separates the entries inside the
    // last one. An entry running over two lines, such as the one on spoiling bait, has no rule
    // between its lines. The blank lines at both ends are part of the text.
    static const std::vector<std::string> lines{
        "",
        "",
        "",
        "Historie",
        kE,
        "31.8.98 - 1.0 Beta 1",
        "Sumpfquell zum ersten mal im Internet veröffentlicht.",
        kE,
        "21.12.98 - Zwischenrelease",
        "Fischlexikon hinzugefügt",
        kE,
        "14.2.99 - 1.0 Beta 2",
        kH,
        "(Bug beseitigt)  Von nun kann nach dem ersten Jahr weitergespielt werden.",
        kH,
        "Kleine Edelfische müssen jetzt zurückgesetzt werden.",
        kH,
        "Differenziertere (unterschiedliche) Meldungen wurden eingebaut.",
        kH,
        "Mehr Info im Fischlexikon (Nährwerte, Lebensweise usw.)",
        kH,
        "Köder müssen gekauft werden - Edelfische kann man verkaufen.",
        kH,
        "Die Währung ist imaginär. Köder sind übermäßig teuer.",
        kH,
        "Köderfische sind am nächsten Tag unbrauchbar. Andere Köder verderben ",
        "später. Mais bleibt kostenlos, aber eignet sich nicht für Edelfisch.",
        kH,
        "Neue Sounds wurden hinzugefügt.",
        kH,
        "(Bug) Nachdem Leine zu kurz wird der Fortschrittsbalken aktualisiert",
        kH,
        "",
    };
    return lines;
}

// The eel's data sheet as the player sees it, the Latin line moved to the top.
inline const std::vector<std::string>& AalBlattErwartet() {
    // Values start at column 16, reached by blanks or by tabs with stops every 8 columns: "Maul: "
    // is 6 wide, so it takes two tabs, while "Bezahnung: " is 11 wide and takes one. Continuation
    // lines use 16 blanks instead. Headings such as Schuppen and Besonderheiten occur more than
    // once, so a line is identified by its position, not by its heading.
    static const std::vector<std::string> lines{
        "lateinisch:     Anguilla vulgaris",
        "Körperform: \tschlangenförmig, hinten seit-",
        "                lichzusammengedrückt ",
        "Maul: \t\tendständig, tief gespalten ",
        "Bezahnung: \tBürstenzähne ",
        "Schuppen: \tklein oval, Anordnung mosaik-",
        "                artig",
        "Besonderheiten: Körperfarbe am Rücken dunkel-",
        "                grau bis dunkelbraun ",
        "Schuppen: \tbedeckt von Schleimschicht ",
        "Geruchssinn: \tsehr gut entwickelt ",
        "Rücken-, Schwanz- und Apferflosse bilden ge-",
        "schlossenen Flossensaum ",
        "Bauchflossen: \tfehlen ",
        "Geschlechter:\tlassen sich erst unterscheiden",
        "                ab einer Körperlänge von ca. ",
        "                50 cm.",
        "Vorsicht: \tAalblut bewirkt im mensch-",
        "                lichen Auge Entzündungen ",
        "Lebenseise: \tSpitzkopfaale sind Kleintier-",
        "                fresser",
        "                Breitkopfaale sind nachtaktiv",
        "Lebensraum: \tBäche, Seen Teiche mit weichem,",
        "                schlammigem Grund ",
        "Besonderheiten: tagsüber meist bis zum Kopf im",
        "                Grund eingegraben ",
        "Laichzeit: \tFrühjahrslaicher (März-Mai) ",
        "Laichplatz: \tWestatlantik (Sargassomeer) ",
        "Laichablage: \tin großer Tiefe ",
        "Besonderheiten: katadromer Wanderfisch ",
        "Hauptfangzeit: \tBlankaale im Herbst - Gelbaale",
        "                im Frühjahr - Herbst",
    };
    return lines;
}

// The first paragraph of the longer texts, after their empty first line.
inline const std::vector<std::string>& MehrInfoAalErwartet() {
    static const std::vector<std::string> lines{
        "Aal ",
        "Schlangenförmiger, fettreicher, aber sehr delikater Fisch. Der Aal lebt ",
        "sowohl in Süßwasserflüssen, wie auch im offenen Meer. Das hängt ",
        "mit dem Wanderleben der Aale zusammen. Sie werden im bereich der ",
        "Westindischen Inseln geboren und treiben dann bis nach Europa, ",
        "leben mehrere Jahre in europäischen Flüssen, bevor sie wieder in ",
        "den Atlantik zu ihren Laichplätzen schwimmen. 100 g Aal enthalten ",
        "299 kcal (1249 kJ), 15 g Eiweiß, 25 g Fett und 0 g Kohlenhydrate.",
    };
    return lines;
}

} // namespace sq::test
