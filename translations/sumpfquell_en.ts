<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>TPanelManager</name>
    <message>
        <source>Tafel geschlossen</source>
        <translation>panel closed</translation>
    </message>
    <message>
        <source>Tafel offen</source>
        <translation>panel open</translation>
    </message>
</context>
<context>
    <name>sq::Kern</name>
    <message>
        <source>Die Leine war zu kurz!</source>
        <translation>The line was too short!</translation>
    </message>
    <message>
        <source>Hier liegt was im Wasser!</source>
        <translation>Snagged on something!</translation>
    </message>
    <message>
        <source>Sch... Seerosen!</source>
        <translation>Blasted water lilies!</translation>
    </message>
    <message>
        <source>Der Fisch hat sich freigekämpft!</source>
        <translation>The fish fought itself free!</translation>
    </message>
    <message>
        <source>Der Haken saß nicht richtig!</source>
        <translation>The hook didn&apos;t hold!</translation>
    </message>
    <message>
        <source>Den hat er wieder ausgespuckt!</source>
        <translation>He spat it out again!</translation>
    </message>
    <message>
        <source>Das war wohl nichts!</source>
        <translation>That was nothing!</translation>
    </message>
    <message>
        <source>Der hat nicht gesessen!</source>
        <translation>That one didn&apos;t stick!</translation>
    </message>
    <message>
        <source>Ein bißchen zu früh!</source>
        <translation>A bit too early!</translation>
    </message>
    <message>
        <source>Das war wohl etwas zu spät!</source>
        <translation>That was a bit too late!</translation>
    </message>
    <message>
        <source>Der Hecht hat das Vorfach durchtrennt!</source>
        <translation>The pike bit through the leader!</translation>
    </message>
    <message>
        <source>Der Haken war zu klein!</source>
        <translation>The hook was too small!</translation>
    </message>
    <message>
        <source>Die Bremse ist zu fest!</source>
        <translation>The brake is too tight!</translation>
    </message>
    <message>
        <source>Der Haken war wohl zu groß!</source>
        <translation>The hook was too big!</translation>
    </message>
    <message>
        <source>Keine Köderfische mehr!</source>
        <translation>No bait fish left!</translation>
    </message>
    <message>
        <source>Hecht</source>
        <translation>Pike</translation>
    </message>
    <message>
        <source>Zander</source>
        <translation>Zander</translation>
    </message>
    <message>
        <source>Barsch</source>
        <translation>Perch</translation>
    </message>
    <message>
        <source>Kaulbarsch</source>
        <translation>Ruffe</translation>
    </message>
    <message>
        <source>Schleie</source>
        <translation>Tench</translation>
    </message>
    <message>
        <source>Karpfen</source>
        <translation>Carp</translation>
    </message>
    <message>
        <source>Aal</source>
        <translation>Eel</translation>
    </message>
    <message>
        <source>Rotfeder</source>
        <translation>Rudd</translation>
    </message>
    <message>
        <source>Rotauge</source>
        <translation>Roach</translation>
    </message>
    <message>
        <source>Brassen</source>
        <translation>Bream</translation>
    </message>
    <message>
        <source>Es wird jetzt einfach zu kalt!</source>
        <translation>It&apos;s simply getting too cold now!</translation>
    </message>
    <message>
        <source>Der Tag neigt sich dem Ende!</source>
        <translation>The day is drawing to a close!</translation>
    </message>
    <message>
        <source>Leine zu kurz</source>
        <translation>Line too short</translation>
    </message>
    <message>
        <source>Hänger</source>
        <translation>Snagged</translation>
    </message>
    <message>
        <source>Freigekämpft</source>
        <translation>Fought free</translation>
    </message>
    <message>
        <source>Daneben gehauen</source>
        <translation>Missed strike</translation>
    </message>
    <message>
        <source>Vorfach durch</source>
        <translation>Leader cut</translation>
    </message>
    <message>
        <source>Haken zu klein</source>
        <translation>Hook too small</translation>
    </message>
    <message>
        <source>Bremse zu fest</source>
        <translation>Brake too tight</translation>
    </message>
    <message>
        <source>Haken zu groß</source>
        <translation>Hook too big</translation>
    </message>
    <message>
        <source>Keine Köderfische</source>
        <translation>No bait fish</translation>
    </message>
    <message>
        <source>Der Tag neigt sich dem Ende !</source>
        <translation>The day is drawing to a close!</translation>
    </message>
    <message>
        <source>Köderfisch</source>
        <translation>Bait fish</translation>
    </message>
    <message>
        <source>Rotwurm</source>
        <translation>Redworm</translation>
    </message>
    <message>
        <source>Tauwurm</source>
        <translation>Lobworm</translation>
    </message>
    <message>
        <source>Maden</source>
        <translation>Maggots</translation>
    </message>
    <message>
        <source>Teig</source>
        <translation>Dough</translation>
    </message>
    <message>
        <source>Kartoffel</source>
        <translation>Potato</translation>
    </message>
    <message>
        <source>Mais</source>
        <translation>Corn</translation>
    </message>
    <message>
        <source>Kartoffeln</source>
        <translation>Potatoes</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Fischart</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Gewicht</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Verkaufen</source>
        <translation>Sell</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Köderfisch = unbezahlbar</source>
        <translation>Bait fish = priceless</translation>
    </message>
    <message>
        <source>10 Rotwurm kaufen (100)</source>
        <translation>Buy 10 redworms (100)</translation>
    </message>
    <message>
        <source>5 Tauwurm kaufen (100)</source>
        <translation>Buy 5 lobworms (100)</translation>
    </message>
    <message>
        <source>10 Maden kaufen (100)</source>
        <translation>Buy 10 maggots (100)</translation>
    </message>
    <message>
        <source>10 Teig kaufen (50)</source>
        <translation>Buy 10 dough (50)</translation>
    </message>
    <message>
        <source>5 Kartoffeln kaufen (100)</source>
        <translation>Buy 5 potatoes (100)</translation>
    </message>
    <message>
        <source>100 Mais kaufen (0)</source>
        <translation>Buy 100 corn (0)</translation>
    </message>
    <message>
        <source>Genug jetzt!</source>
        <translation>Enough now!</translation>
    </message>
    <message>
        <source>Köder</source>
        <translation>Bait</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Ganzzahlwert.</source>
        <translation>&apos;%1&apos; is not a valid whole number.</translation>
    </message>
    <message>
        <source>kann nicht erstellt werden</source>
        <translation>cannot be created</translation>
    </message>
    <message>
        <source>kann nicht geschrieben werden</source>
        <translation>cannot be written</translation>
    </message>
    <message>
        <source>kann nicht auf den Datenträger geschrieben werden</source>
        <translation>cannot be written to the disk</translation>
    </message>
    <message>
        <source>kann nicht gelesen werden</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>kann nicht verwendet werden</source>
        <translation>cannot be used</translation>
    </message>
    <message>
        <source>kann nicht an ihren Platz gebracht werden</source>
        <translation>cannot be moved into its place</translation>
    </message>
    <message>
        <source>kann nicht ersetzt werden</source>
        <translation>cannot be replaced</translation>
    </message>
    <message>
        <source>kann nicht entfernt werden</source>
        <translation>cannot be removed</translation>
    </message>
    <message>
        <source>kann nicht fertig gespeichert werden</source>
        <translation>cannot be saved completely</translation>
    </message>
    <message>
        <source>dort steht ein Ordner</source>
        <translation>there is a folder in its place</translation>
    </message>
    <message>
        <source>Sie ist zu groß</source>
        <translation>It is too large</translation>
    </message>
    <message>
        <source>die Datei ist schreibgeschützt</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>die Verknüpfung führt ins Leere</source>
        <translation>the link leads nowhere</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; %2: %3.</source>
        <translation>The file &quot;%1&quot; %2: %3.</translation>
    </message>
    <message>
        <source>%1 (erlaubt sind höchstens %2 MB)</source>
        <translation>%1 (at most %2 MB are allowed)</translation>
    </message>
    <message>
        <source>Zugriff verweigert</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>kein Platz mehr auf dem Datenträger</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>der Datenträger ist schreibgeschützt</source>
        <translation>the disk is write-protected</translation>
    </message>
    <message>
        <source>der Ordner existiert nicht</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>ein Teil des Pfades ist kein Ordner</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>der Name ist zu lang</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>zu viele symbolische Verknüpfungen hintereinander</source>
        <translation>too many symbolic links in a row</translation>
    </message>
    <message>
        <source>Ein-/Ausgabefehler</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>die Datei ist zu groß</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>die Datei ist in Gebrauch</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <source>zu viele offene Dateien</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>zu wenig Arbeitsspeicher</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>Ziel liegt auf einem anderen Datenträger</source>
        <translation>the target is on another disk</translation>
    </message>
    <message>
        <source>die Datei ist nicht vorhanden</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>der Datenträger ist nicht bereit</source>
        <translation>the disk is not ready</translation>
    </message>
    <message>
        <source>die Datei ist in Gebrauch: ein anderes Programm hält sie offen</source>
        <translation>the file is in use: another program holds it open</translation>
    </message>
    <message>
        <source>die Netzwerkfreigabe ist nicht erreichbar</source>
        <translation>the network share cannot be reached</translation>
    </message>
    <message>
        <source>der Name enthält Zeichen, die Windows nicht erlaubt</source>
        <translation>the name holds characters that Windows does not allow</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geöffnet werden (sie ist nicht vorhanden).</source>
        <translation>The file &quot;%1&quot; cannot be opened (it does not exist).</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; %2 (%3).</source>
        <translation>The file &quot;%1&quot; %2 (%3).</translation>
    </message>
    <message>
        <source>Die Chronik konnte nicht exportiert werden.
%1</source>
        <translation>The chronicle could not be exported.
%1</translation>
    </message>
    <message>
        <source>Die Mahlzeiten sind negativ.</source>
        <translation>The meals are negative.</translation>
    </message>
    <message>
        <source>Die Zahl der Zeilen ist negativ.</source>
        <translation>The number of lines is negative.</translation>
    </message>
    <message>
        <source>Chronik</source>
        <translation>chronicle</translation>
    </message>
    <message>
        <source>%1 ist kein Eintrag der Chronik; erwartet wird %2=Jahr,Minuten,Friedfische,Raubfische,Fische,Kapazität,Mahlzeiten,Zeilen.</source>
        <translation>%1 is not an entry of the chronicle; expected: %2=year,minutes,peaceful fish,predators,fish,capacity,meals,lines.</translation>
    </message>
    <message>
        <source>%1 hat nicht acht ganze Zahlen, durch Kommas getrennt.</source>
        <translation>%1 does not have eight whole numbers separated by commas.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 %2 ist keine ganze Zahl von 0 bis 2147483647.</source>
        <translation>%1 %2 is not a whole number from 0 to 2147483647.</translation>
    </message>
    <message>
        <source>%1 ist länger als %2 Zeichen.</source>
        <translation>%1 is longer than %2 characters.</translation>
    </message>
    <message>
        <source>%1 enthält ein Steuerzeichen.</source>
        <translation>%1 contains a control character.</translation>
    </message>
    <message>
        <source>%1 %2 beginnt oder endet mit Leerraum.</source>
        <translation>%1 %2 begins or ends with white space.</translation>
    </message>
    <message>
        <source>Eine Fischart braucht %1 durch &quot;;&quot; getrennte Felder, hier sind es %2.</source>
        <translation>A species needs %1 fields separated by &quot;;&quot;, here there are %2.</translation>
    </message>
    <message>
        <source>Gehakt</source>
        <translation>Hooked</translation>
    </message>
    <message>
        <source>Gelandet</source>
        <translation>Landed</translation>
    </message>
    <message>
        <source>Mitgenommen</source>
        <translation>Kept</translation>
    </message>
    <message>
        <source>Zurückgesetzt</source>
        <translation>Released</translation>
    </message>
    <message>
        <source>In der Köderbox</source>
        <translation>In the bait box</translation>
    </message>
    <message>
        <source>Das Rekordgewicht</source>
        <translation>The record weight</translation>
    </message>
    <message>
        <source>Das Datum des Rekords</source>
        <translation>The date of the record</translation>
    </message>
    <message>
        <source>Das Datum des ersten Fangs</source>
        <translation>The date of the first catch</translation>
    </message>
    <message>
        <source>Das Rekordgewicht %1 ist kein Gewicht wie &quot;1,234 Kg&quot;.</source>
        <translation>The record weight %1 is not a weight like &quot;1,234 Kg&quot;.</translation>
    </message>
    <message>
        <source>Die Verluste brauchen %1 durch &quot;;&quot; getrennte Zahlen, hier sind es %2.</source>
        <translation>The losses need %1 numbers separated by &quot;;&quot;, here there are %2.</translation>
    </message>
    <message>
        <source>Ein Verlust</source>
        <translation>A loss</translation>
    </message>
    <message>
        <source>Abschnitt [Fangbuch]</source>
        <translation>section [Fangbuch]</translation>
    </message>
    <message>
        <source>%1 ist keine Zeile der Form Name=Wert.</source>
        <translation>%1 is not a line of the form name=value.</translation>
    </message>
    <message>
        <source>Die Zahl der Angeltage</source>
        <translation>The number of fishing days</translation>
    </message>
    <message>
        <source>Der Erlös</source>
        <translation>The takings</translation>
    </message>
    <message>
        <source>Der Eintrag %1 gehört nicht ins Fangbuch.</source>
        <translation>The entry %1 does not belong in the record book.</translation>
    </message>
    <message>
        <source>Der Eintrag %1 steht doppelt im Fangbuch.</source>
        <translation>The entry %1 appears twice in the record book.</translation>
    </message>
    <message>
        <source>Eine Datei eines Spielstands hat höchstens %1 Zeilen.</source>
        <translation>A file of a saved game has at most %1 lines.</translation>
    </message>
    <message>
        <source>ist keine Fischzeile der Form x-y+Alter_Art#Richtung mit x von 0 bis 139 und y von 0 bis 79</source>
        <translation>is not a fish line of the form x-y+age_kind#direction with x from 0 to 139 and y from 0 to 79</translation>
    </message>
    <message>
        <source>hat ein negatives Alter</source>
        <translation>has a negative age</translation>
    </message>
    <message>
        <source>hat die Art %1 (erlaubt sind 0 und 1)</source>
        <translation>has the kind %1 (0 and 1 are allowed)</translation>
    </message>
    <message>
        <source>hat die Richtung %1 (erlaubt sind 0 bis 7)</source>
        <translation>has the direction %1 (0 to 7 are allowed)</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; gehört zum Spielstand, ist aber nicht vorhanden.</source>
        <translation>The file &quot;%1&quot; belongs to the saved game but does not exist.</translation>
    </message>
    <message>
        <source>Der Schlüssel %1 (%2) hat den Wert %3; erlaubt sind %4 bis %5.</source>
        <translation>The key %1 (%2) has the value %3; %4 to %5 are allowed.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; würde zu groß für einen Spielstand (höchstens %2 Zeilen und %3 MB).</source>
        <translation>The file &quot;%1&quot; would be too large for a saved game (at most %2 lines and %3 MB).</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist zu groß für einen Spielstand: so, wie das Spiel sie speichert, hätte sie mehr als %2 Zeilen oder mehr als %3 MB.</source>
        <translation>The file &quot;%1&quot; is too large for a saved game: as the game saves it, it would have more than %2 lines or more than %3 MB.</translation>
    </message>
    <message>
        <source>Zahl der Friedfische</source>
        <translation>number of peaceful fish</translation>
    </message>
    <message>
        <source>Zahl der Raubfische</source>
        <translation>number of predators</translation>
    </message>
    <message>
        <source>Mahlzeiten der Raubfische</source>
        <translation>meals of the predators</translation>
    </message>
    <message>
        <source>Vermögen</source>
        <translation>money</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>Zeile %1 fehlt: Der Ködervorrat braucht sieben Zeilen, die Datei hat nur %2.</source>
        <translation>Line %1 is missing: the bait stock needs seven lines, the file has only %2.</translation>
    </message>
    <message>
        <source>%1 ist keine ganze Zahl.</source>
        <translation>%1 is not a whole number.</translation>
    </message>
    <message>
        <source>Der Vorrat %1 ist negativ; erlaubt sind 0 bis %2.</source>
        <translation>The stock %1 is negative; 0 to %2 are allowed.</translation>
    </message>
    <message>
        <source>Der Abschnitt [%1] steht ein zweites Mal in der Datei; ein Spielstand hat ihn nur einmal.</source>
        <translation>The section [%1] appears a second time in the file; a saved game has it only once.</translation>
    </message>
    <message>
        <source>Das Spiel konnte nicht gespeichert werden.
%1
Der bisherige Spielstand ist unverändert.</source>
        <translation>The game could not be saved.
%1
The saved game as it was is unchanged.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist fehlerhaft.
%2</source>
        <translation>The file &quot;%1&quot; is faulty.
%2</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>Zeile %1 (%2): %3</source>
        <translation>Line %1 (%2): %3</translation>
    </message>
    <message>
        <source>Der Name &quot;%1&quot; ist für einen Spielstand nicht geeignet: Die Fischliste und ihre Begleitdateien hätten denselben Namen. Bitte einen Namen mit der Endung &quot;.sav&quot; wählen.</source>
        <translation>The name &quot;%1&quot; does not suit a saved game: the fish list and its companion files would have the same name. Please choose a name ending in &quot;.sav&quot;.</translation>
    </message>
    <message>
        <source>Der Name &quot;%1&quot; ist für einen Spielstand nicht geeignet: Namen, die mit &quot;%2&quot; beginnen, verwendet das Spiel für seine Zwischendateien.</source>
        <translation>The name &quot;%1&quot; does not suit a saved game: the game uses names beginning with &quot;%2&quot; for its temporary files.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine gültige Gewichtsangabe.</source>
        <translation>&apos;%1&apos; is not a valid weight.</translation>
    </message>
    <message>
        <source>dort steht keine gewöhnliche Datei, sondern eine Pipe, ein Gerät oder ähnliches</source>
        <translation>it is not an ordinary file but a pipe, a device or the like</translation>
    </message>
    <message>
        <source>Sie ist keine gewöhnliche Datei, sondern eine Pipe, ein Gerät oder ähnliches</source>
        <translation>It is not an ordinary file but a pipe, a device or the like</translation>
    </message>
    <message>
        <source>Systemfehler %1</source>
        <translation>system error %1</translation>
    </message>
</context>
<context>
    <name>sq::PictureFile</name>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geladen werden.</source>
        <translation>The file &quot;%1&quot; cannot be loaded.</translation>
    </message>
</context>
<context>
    <name>sq::Sprache</name>
    <message>
        <source>de</source>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>sq::TBoxForm</name>
    <message>
        <source>Köderbox</source>
        <translation>Bait box</translation>
    </message>
    <message>
        <source>Vermögen :</source>
        <translation>Money:</translation>
    </message>
    <message>
        <source>Köder und Preise</source>
        <translation>Baits and prices</translation>
    </message>
</context>
<context>
    <name>sq::TChronikChart</name>
    <message>
        <source>Friedfische</source>
        <translation>Peaceful</translation>
    </message>
    <message>
        <source>Raubfische</source>
        <translation>Predators</translation>
    </message>
    <message>
        <source>Kapazität</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>Chronik als CSV speichern …</source>
        <translation>Save chronicle as CSV …</translation>
    </message>
</context>
<context>
    <name>sq::TFangForm</name>
    <message>
        <source>Verkaufen (%1)</source>
        <translation>Sell (%1)</translation>
    </message>
    <message>
        <source>Bisheriger Fang</source>
        <translation>Catch so far</translation>
    </message>
    <message>
        <source>Vermögen : </source>
        <translation>Money: </translation>
    </message>
    <message>
        <source>Gefangene Fische</source>
        <translation>Fish caught</translation>
    </message>
</context>
<context>
    <name>sq::TFangbuchForm</name>
    <message>
        <source>Fischart</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Gehakt</source>
        <translation>Hooked</translation>
    </message>
    <message>
        <source>Gelandet</source>
        <translation>Landed</translation>
    </message>
    <message>
        <source>Behalten</source>
        <translation>Kept</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Released</translation>
    </message>
    <message>
        <source>Köderbox</source>
        <translation>Bait box</translation>
    </message>
    <message>
        <source>Rekord</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>am</source>
        <translation>Set on</translation>
    </message>
    <message>
        <source>Erster Fang</source>
        <translation>First catch</translation>
    </message>
    <message>
        <source>Fangbuch</source>
        <translation>Record book</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Angeltage</source>
        <translation>Fishing days</translation>
    </message>
    <message>
        <source>Fische gelandet</source>
        <translation>Fish landed</translation>
    </message>
    <message>
        <source>Fische verloren</source>
        <translation>Fish lost</translation>
    </message>
    <message>
        <source>Erlös aus Verkäufen</source>
        <translation>Sales proceeds</translation>
    </message>
</context>
<context>
    <name>sq::TFischForm</name>
    <message>
        <source>Fisch gefangen !</source>
        <translation>Fish caught!</translation>
    </message>
    <message>
        <source>Neuer Rekord!</source>
        <translation>New record!</translation>
    </message>
    <message>
        <source>&amp;Vorsichtig wieder reinsetzen</source>
        <translation>&amp;Put it back gently</translation>
    </message>
    <message>
        <source>&amp;Töten und mitnehmen</source>
        <translation>&amp;Kill and keep it</translation>
    </message>
    <message>
        <source>&amp;In die Köderbox</source>
        <translation>To the &amp;bait box</translation>
    </message>
    <message>
        <source>Bild: %1</source>
        <translation>Picture: %1</translation>
    </message>
</context>
<context>
    <name>sq::TFishingControls</name>
    <message>
        <source>Steuerung</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Köder</source>
        <translation>Bait</translation>
    </message>
    <message>
        <source>Kontrolle</source>
        <translation>Fight</translation>
    </message>
    <message>
        <source>Pose und Vorfach</source>
        <translation>Float and leader</translation>
    </message>
    <message>
        <source>Anhauen</source>
        <translation>Strike</translation>
    </message>
    <message>
        <source>Anhauen (Leertaste)</source>
        <translation>Strike (space bar)</translation>
    </message>
    <message>
        <source>&amp;Menü</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>&amp;Fang</source>
        <translation>&amp;Catch</translation>
    </message>
    <message>
        <source>&amp;Köderbox</source>
        <translation>&amp;Bait box</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Fang&amp;buch</source>
        <translation>&amp;Records</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Musik</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Spielgeschwindigkeit</source>
        <translation>Game speed</translation>
    </message>
    <message>
        <source>Rolle (gedrückt halten; Taste: Pfeil nach unten)</source>
        <translation>Reel (hold it down; key: down arrow)</translation>
    </message>
    <message>
        <source>Bremse (Tasten: + fester, - lockerer)</source>
        <translation>Brake (keys: + tighter, - looser)</translation>
    </message>
    <message>
        <source>Leichte Pose Haken 14</source>
        <translation>Light float, hook 14</translation>
    </message>
    <message>
        <source>Mittlere Pose Haken 8</source>
        <translation>Medium float, hook 8</translation>
    </message>
    <message>
        <source>Große Wasserkugel Stahlvorfach</source>
        <translation>Big bubble float, steel leader</translation>
    </message>
    <message>
        <source>Spiel schneller</source>
        <translation>Game faster</translation>
    </message>
    <message>
        <source>Spiel langsamer</source>
        <translation>Game slower</translation>
    </message>
    <message>
        <source>Schnurspannung</source>
        <translation>Line strain</translation>
    </message>
    <message>
        <source>Rolle: ohne Wirkung</source>
        <translation>Reel: no effect</translation>
    </message>
    <message>
        <source>Rolle: Schnur einholen</source>
        <translation>Reel: wind in the line</translation>
    </message>
    <message>
        <source>Bremse fester</source>
        <translation>Brake tighter</translation>
    </message>
    <message>
        <source>Bremse lockerer</source>
        <translation>Brake looser</translation>
    </message>
    <message>
        <source>Bremse</source>
        <translation>Brake</translation>
    </message>
    <message>
        <source>Bedienfelder</source>
        <translation>Panels</translation>
    </message>
</context>
<context>
    <name>sq::TFishingPage</name>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Pose</source>
        <translation>Float</translation>
    </message>
    <message>
        <source>Die Pose schwimmt auf dem Wasser.</source>
        <translation>The float is on the water.</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Teich</source>
        <translation>Pond</translation>
    </message>
    <message>
        <source>Ein von Bäumen umstandener Teich an einem Sommertag.</source>
        <translation>A pond ringed by trees on a summer&apos;s day.</translation>
    </message>
</context>
<context>
    <name>sq::TIntroForm</name>
    <message>
        <source>&amp;Neues Spiel</source>
        <translation>&amp;New game</translation>
    </message>
    <message>
        <source>Spiel &amp;laden</source>
        <translation>&amp;Load game</translation>
    </message>
    <message>
        <source>Spiel &amp;speichern</source>
        <translation>&amp;Save game</translation>
    </message>
    <message>
        <source>Spiel  &amp;beenden</source>
        <translation>&amp;Quit game</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Du hast zum Geburtstag eine  Angelausrüstung von Aldi geschenkt bekommen.</source>
        <translation>For your birthday someone gave you a fishing kit from Aldi.</translation>
    </message>
    <message>
        <source>Du hast zwar etwas Angelerfahrung aus Deiner Jugend aber keinen Angelschein.</source>
        <translation>You fished a little as a youngster, but you have no fishing licence.</translation>
    </message>
    <message>
        <source>Auf einem Spaziergang entdeckst Du einen kleinen  gut versteckten See. Auf </source>
        <translation>Out for a walk, you find a small, well hidden lake. On </translation>
    </message>
    <message>
        <source>einen Schild steht PRIVAT. Du kommst näher</source>
        <translation>a sign it says PRIVATE. You come closer</translation>
    </message>
    <message>
        <source>und siehst dort einen netten Herrn beim Angeln.</source>
        <translation>and see a friendly gentleman fishing there.</translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>Der Besitzer dieses Sees erlaubt Dir hier zu angeln. Er erzählt Dir er hat vor circa</source>
        <translation>The owner of this lake lets you fish here. He tells you that about</translation>
    </message>
    <message>
        <source>5 Jahren den Teich mit je</source>
        <translation>5 years ago he put in</translation>
    </message>
    <message>
        <source>Raubfischen und 5 mal sovielen Friedfischen</source>
        <translation>predators and 5 times as many peaceful</translation>
    </message>
    <message>
        <source>unterschiedlichster  Art besetzt. Er weiß aber auch nicht mehr so genau welche</source>
        <translation>fish of every kind. But he can no longer remember just which</translation>
    </message>
    <message>
        <source>Fischarten es im einzelnen waren. Laß Dich überraschen, was es zu fangen gibt.</source>
        <translation>species they were. Wait and see what there is to catch.</translation>
    </message>
    <message>
        <source>Fischwachstum, Vermehrung und Umwelteinflüsse werden simuliert</source>
        <translation>Simulating growth, spawning and the weather</translation>
    </message>
    <message>
        <source>Bild: Eine Angel, von hinten gesehen, die Schnur hängt ins Wasser.</source>
        <translation>Picture: a fishing rod seen from behind, its line hanging into the water.</translation>
    </message>
    <message>
        <source>Bild: Ein Herr angelt am Teich, vorn ein Schild: PRIVAT.</source>
        <translation>Picture: a gentleman fishing at the pond, a sign in front: PRIVATE.</translation>
    </message>
    <message>
        <source>Bild: Fische unter Wasser, zwischen Wasserpflanzen und Luftblasen.</source>
        <translation>Picture: fish under water, among weed and bubbles.</translation>
    </message>
    <message>
        <source>Raubfische je Art</source>
        <translation>Predatory fish of each kind</translation>
    </message>
    <message>
        <source>Einlauf der Simulation</source>
        <translation>Simulation run-in</translation>
    </message>
</context>
<context>
    <name>sq::TLeerForm</name>
    <message>
        <source>Fisch ist entwischt !</source>
        <translation>The fish got away!</translation>
    </message>
    <message>
        <source>      &amp;Schade</source>
        <translation>      &amp;Too bad</translation>
    </message>
    <message>
        <source>Bild: Wo der Fisch abtauchte, ziehen Ringe; der Haken kommt leer zurück.</source>
        <translation>Picture: rings spread where the fish went down; the hook comes back empty.</translation>
    </message>
</context>
<context>
    <name>sq::TObserverPage</name>
    <message>
        <source>Minuten</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Wochen</source>
        <translation>Weeks</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Angeln</source>
        <translation>Fish</translation>
    </message>
    <message>
        <source>Interval (1/1000s)</source>
        <translation>Interval (1/1000s)</translation>
    </message>
    <message>
        <source>CSV speichern …</source>
        <translation>Save CSV …</translation>
    </message>
    <message>
        <source>Die Chronik des Teichs als CSV-Datei speichern</source>
        <translation>Save the pond&apos;s chronicle as a CSV file</translation>
    </message>
    <message>
        <source>Chronik speichern</source>
        <translation>Save chronicle</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv);;Alle Dateien (*)</source>
        <translation>CSV files (*.csv);;All files (*)</translation>
    </message>
</context>
<context>
    <name>sq::TOverForm</name>
    <message>
        <source>Der Tag neigt sich dem Ende !</source>
        <translation>The day is drawing to a close!</translation>
    </message>
    <message>
        <source>&amp;Na ja, dann muß ich wohl</source>
        <translation>&amp;Oh well, I suppose I must</translation>
    </message>
    <message>
        <source> Wann willst Du wiederkommen ? </source>
        <translation> When will you come back? </translation>
    </message>
    <message>
        <source>Morgen                    , schließlich bin ich arbeitslos</source>
        <translation>Tomorrow, I&apos;m out of work after all</translation>
    </message>
    <message>
        <source>Nächste Woche      , leider muß ich auch noch arbeiten</source>
        <translation>Next week, sadly I have a job as well</translation>
    </message>
    <message>
        <source>Nächsten Monat     , vielleicht sind die Fische dann größer</source>
        <translation>Next month, the fish may be bigger then</translation>
    </message>
    <message>
        <source>Gar nicht                 , ich will das Spiel beenden</source>
        <translation>Not at all, I want to quit the game</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Dann bis zum nächsten Jahr</source>
        <translation>&amp;See you next year</translation>
    </message>
    <message>
        <source>Bild: Die Angel liegt auf ihrer Stütze, Vögel fliegen heim.</source>
        <translation>Picture: the rod lies on its rest, birds fly home.</translation>
    </message>
    <message>
        <source>Bild: Der Teich im Winter, Schilf im Schnee.</source>
        <translation>Picture: the pond in winter, reeds in the snow.</translation>
    </message>
</context>
<context>
    <name>sq::TPondNews</name>
    <message>
        <source>Biss! Anhauen mit der Leertaste.</source>
        <translation>A bite! Strike with the space bar.</translation>
    </message>
    <message>
        <source>Der Fisch hängt. Einholen mit Pfeil nach unten, Bremse mit Plus und Minus.</source>
        <translation>The fish is hooked. Reel in with the down arrow, brake with plus and minus.</translation>
    </message>
    <message>
        <source>Es wird Abend. Der Angeltag ist vorbei.</source>
        <translation>Evening falls. The day&apos;s fishing is over.</translation>
    </message>
</context>
<context>
    <name>sq::TQtAnglingDialogs</name>
    <message>
        <source>Fisch verloren: %1</source>
        <translation>Fish lost: %1</translation>
    </message>
    <message>
        <source>Gefangen: %1, %2</source>
        <translation>Caught: %1, %2</translation>
    </message>
</context>
<context>
    <name>sq::TQtGameDialogs</name>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Wollen Sie das Programm wirklich beenden?</source>
        <translation>Do you really want to quit the program?</translation>
    </message>
</context>
<context>
    <name>sq::TSaveGameDialogs</name>
    <message>
        <source>Speicherstand (*.sav)</source>
        <translation>Saved game (*.sav)</translation>
    </message>
    <message>
        <source>Angelabspeicherung (*.sav)</source>
        <translation>Saved angling game (*.sav)</translation>
    </message>
    <message>
        <source>Spiel speichern</source>
        <translation>Save game</translation>
    </message>
    <message>
        <source>Spiel laden</source>
        <translation>Load game</translation>
    </message>
</context>
</TS>
