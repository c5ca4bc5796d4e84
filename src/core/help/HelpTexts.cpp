#include "core/help/HelpTexts.h"

#include <string>

namespace sq {

namespace {

// The separators of the version history: a double rule between releases, a single one between items.
const std::string kE(60, '=');
const std::string kH(120, '-');

} // namespace

// Line ends and trailing blanks are part of these texts; the tests hold them to the character.
const TStringList& BedienungText() {
    static const TStringList text = {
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
    return text;
}

const TStringList& AutorText() {
    static const TStringList text = {
        "", "", "", "Das Sumpfquell-Team", "", "sumpfquell@example.org",
    };
    return text;
}

const TStringList& UeberText() {
    static const TStringList text = {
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
    return text;
}

const TStringList& MehrInfoText() {
    static const TStringList text = {
        "",
        "Aal ",
        "Schlangenförmiger, fettreicher, aber sehr delikater Fisch. Der Aal lebt ",
        "sowohl in Süßwasserflüssen, wie auch im offenen Meer. Das hängt ",
        "mit dem Wanderleben der Aale zusammen. Sie werden im bereich der ",
        "Westindischen Inseln geboren und treiben dann bis nach Europa, ",
        "leben mehrere Jahre in europäischen Flüssen, bevor sie wieder in ",
        "den Atlantik zu ihren Laichplätzen schwimmen. 100 g Aal enthalten ",
        "299 kcal (1249 kJ), 15 g Eiweiß, 25 g Fett und 0 g Kohlenhydrate.",
        "",
        "Barsch ",
        "Der Flußbarsch hat ein festes, weißes und mageres Fleisch von sehr ",
        "feinem Geschmack; viele Angler halten ihn für den besten Speisefisch ",
        "unserer Gewässer. Seine harten, rauhen Schuppen lassen sich schwer ",
        "entfernen, darum zieht man ihm meist die Haut ab. Kleine Barsche ",
        "werden im Ganzen gebraten, größere filetiert. Das Filet gart schnell ",
        "und sollte nur kurz in die Pfanne. 100 g Barsch enthalten ",
        "81 kcal (339 kJ), 18 g Eiweiß, 1 g Fett und 0 g Kohlenhydrate.",
        "",
        "Hecht ",
        "Magerer Raubfisch mit festem, weißem und schmackhaftem Fleisch. Seine ",
        "vielen Y-förmigen Gräten machen ihn etwas mühsam zu essen; darum wird ",
        "er gern zu Klößchen verarbeitet oder, bei größeren Fischen, als Filet ",
        "geschmort. Junge Hechte von zwei bis drei Kilogramm schmecken am ",
        "besten, große alte Tiere werden leicht trocken. Im Frühjahr, zur ",
        "Laichzeit, hat der Hecht Schonzeit. 100 g Hecht enthalten 82 kcal ",
        "(343 kJ), 18 g Eiweiß, 1 g Fett und 0 g Kohlenhydrate.",
        "",
        "Karpfen ",
        "Der klassische Festtagsfisch zu Weihnachten und Silvester. Das Fleisch ",
        "ist zart und je nach Haltung mehr oder weniger fett. Karpfen aus ",
        "schlammigen Teichen schmecken leicht moderig; man setzt sie deshalb ",
        "vor dem Schlachten einige Tage in klares Wasser. Bekannt sind Karpfen ",
        "blau, gebacken oder polnisch. Wie alle Weißfische hat er viele Gräten. ",
        "100 g Karpfen enthalten 115 kcal (481 kJ), 18 g Eiweiß, 5 g Fett und ",
        "0 g Kohlenhydrate.",
        "",
        "Schleie ",
        "Die Schleie hat ein zartes, weißes und sehr wohlschmeckendes Fleisch, ",
        "das mancher dem des Karpfens vorzieht. Weil sie gern im Schlamm ",
        "gründelt, hält man sie vor dem Kochen einige Tage in frischem Wasser. ",
        "Die schleimige Haut mit den winzigen Schuppen wird nur abgerieben. ",
        "Besonders gut schmeckt sie gedünstet oder blau gekocht.",
        "",
        "Zander ",
        "Der Zander gilt als einer der besten Speisefische des Süßwassers. Sein ",
        "weißes, mageres und grätenarmes Fleisch ist fest und fein im ",
        "Geschmack und eignet sich zum Braten, Dünsten und Grillen. Das Filet ",
        "wird meist auf der Haut gebraten. In Österreich heißt er Fogosch, in ",
        "Norddeutschland oft Sander.",
    };
    return text;
}

} // namespace sq
