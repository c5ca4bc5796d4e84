<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Fischlexikon</name>
    <message>
        <location filename="../src/core/help/LexikonDaten.cpp" line="14"/>
        <source>Der Aal</source>
        <translation>Eel (Aal)</translation>
    </message>
    <message>
        <location filename="../src/core/help/LexikonDaten.cpp" line="16"/>
        <source>Körperform: 	schlangenförmig, hinten seit-
                lichzusammengedrückt 
Maul: 		endständig, tief gespalten 
Bezahnung: 	Bürstenzähne 
Schuppen: 	klein oval, Anordnung mosaik-
                artig
Besonderheiten: Körperfarbe am Rücken dunkel-
                grau bis dunkelbraun 
Schuppen: 	bedeckt von Schleimschicht 
Geruchssinn: 	sehr gut entwickelt 
Rücken-, Schwanz- und Apferflosse bilden ge-
schlossenen Flossensaum 
Bauchflossen: 	fehlen 
Geschlechter:	lassen sich erst unterscheiden
                ab einer Körperlänge von ca. 
                50 cm.
Vorsicht: 	Aalblut bewirkt im mensch-
                lichen Auge Entzündungen 
Lebenseise: 	Spitzkopfaale sind Kleintier-
                fresser
                Breitkopfaale sind nachtaktiv
Lebensraum: 	Bäche, Seen Teiche mit weichem,
                schlammigem Grund 
Besonderheiten: tagsüber meist bis zum Kopf im
                Grund eingegraben 
Laichzeit: 	Frühjahrslaicher (März-Mai) 
Laichplatz: 	Westatlantik (Sargassomeer) 
Laichablage: 	in großer Tiefe 
Besonderheiten: katadromer Wanderfisch 
Hauptfangzeit: 	Blankaale im Herbst - Gelbaale
                im Frühjahr - Herbst
lateinisch:     Anguilla vulgaris</source>
        <translation>Body shape:     snake-like, flattened sideways
                towards the tail
Mouth:          at the tip, deeply cleft
Teeth:          brush teeth
Scales:         small, oval, set like a mosaic
Notable:        back dark grey to dark brown
Scales:         covered by a layer of slime
Smell:          very keen
Fins:           dorsal, tail and anal fins form
                one unbroken fringe
Pelvic fins:    none
Sexes:          can be told apart only from a
                length of about 50 cm
Caution:        eel blood inflames the eye
Habits:         sharp-headed eels eat small
                animals; broad-headed eels are
                active at night
Habitat:        brooks, lakes, ponds with soft,
                muddy ground
Notable:        by day mostly buried in the
                bottom up to the head
Spawning time:  spring (March to May)
Spawning site:  western Atlantic (Sargasso Sea)
Eggs:           laid at great depth
Notable:        catadromous: it migrates to the
                sea to spawn
Best season:    silver eels in autumn, yellow
                eels from spring to autumn
Latin:          Anguilla vulgaris</translation>
    </message>
    <message>
        <location filename="../src/core/help/LexikonDaten.cpp" line="48"/>
        <source>Der Flußbarsch</source>
        <translation>Perch (Barsch)</translation>
    </message>
    <message>
        <location filename="../src/core/help/LexikonDaten.cpp" line="50"/>
        <source>Körperform:     hochrückig, seitlich abgeflacht
Maul:           endständig, weit, bis unter das
                Auge gespalten
Bezahnung:      Bürstenzähne auf Kiefern, Gau-
                men und Pflugscharbein
Schuppen:       klein, rau, fest sitzende Kamm-
                schuppen
Kiemendeckel:   mit spitzem Dorn
Färbung:        grünlich, 5 bis 9 dunkle Quer-
                binden
Rückenflossen:  zwei; die erste stachelig, mit
                schwarzem Fleck am Ende
Bauchflossen:   rot bis orangerot
Afterflosse:    rot bis orangerot
Lebensweise:    Jungfische im Schwarm, große
                Barsche jagen einzeln
Nahrung:        Insektenlarven, Krebse, Fische
Lebensraum:     Seen, Teiche, Flüsse, auch im
                Brackwasser
Laichzeit:      März bis Juni
Laichplatz:     flache Ufer mit Pflanzen, Ästen
                und Wurzeln
Laichablage:    Eier in langen Gallertbändern
Hauptfangzeit:  Sommer bis Spätherbst
Verwechslungsgefahr: Kaulbarsch, junger Zander
lateinisch:     Perca fluviatilis</source>
        <translation>Body shape:     high-backed, flattened sideways
Mouth:          at the tip, wide, cleft to
                below the eye
Teeth:          brush teeth on jaws, palate and
                vomer
Scales:         small, rough, firmly set
                ctenoid scales
Gill cover:     with a sharp spine
Colour:         greenish, 5 to 9 dark bars
Dorsal fins:    two; the first spiny, with a
                black spot at its end
Pelvic fins:    red to orange-red
Anal fin:       red to orange-red
Habits:         young fish in shoals, large
                perch hunt alone
Food:           insect larvae, crayfish, fish
Habitat:        lakes, ponds, rivers, brackish
                water too
Spawning time:  March to June
Spawning site:  shallow banks with plants,
                branches and roots
Eggs:           in long ribbons of jelly
Best season:    summer to late autumn
Confused with:  ruffe, young zander
Latin:          Perca fluviatilis</translation>
    </message>
    <message>
        <location filename="../src/core/help/LexikonDaten.cpp" line="76"/>
        <source>Der Brassen / Blei</source>
        <translation>Bream (Brassen / Blei)</translation>
    </message>
    <message>
        <location filename="../src/core/help/LexikonDaten.cpp" line="78"/>
        <source>Körperform:     hochrückig, stark seitlich ab-
                geflacht
Maul:           unterständig, rüsselartig vor-
                stülpbar
Bezahnung:      zahnlose Kiefer, einreihige
                Schlundzähne
Schuppen:       mittelgroß, fest sitzend
Färbung:        jung silbrig, später bleigrau
                bis bronzefarben
Größe:          30 bis 50 cm, selten bis 80 cm
Rückenflosse:   kurz und hoch
Afterflosse:    lang, mit 24 bis 30 Strahlen
Schwanzflosse:  tief gegabelt, unterer Lappen
                etwas länger
Besonderheiten: Bauchkante hinter den Bauch-
                flossen ohne Schuppen (Kiel)
Lebensweise:    gesellig im Schwarm, gründelt
                am Boden nach Würmern, Mücken-
                larven und kleinen Muscheln
Lebensraum:     Seen, Teiche und langsam flie-
                ßende Flüsse mit weichem Grund
Laichzeit:      Mai bis Juli
Laichplatz:     flache, pflanzenreiche Ufer
Laichablage:    klebrige Eier an Wasserpflanzen
Besonderheiten: Männchen tragen zur Laichzeit
                einen Laichausschlag
Hauptfangzeit:  Juni bis Oktober
Verwechslungsgefahr: Güster
lateinisch:     Abramis brama</source>
        <translation>Body shape:     high-backed, strongly flattened
                sideways
Mouth:          underneath, pushes out like a
                trunk
Teeth:          toothless jaws, one row of
                throat teeth
Scales:         medium-sized, firmly set
Colour:         silvery when young, later lead
                grey to bronze
Size:           30 to 50 cm, rarely up to 80 cm
Dorsal fin:     short and high
Anal fin:       long, with 24 to 30 rays
Tail fin:       deeply forked, lower lobe a
                little longer
Notable:        belly edge behind the pelvic
                fins without scales (keel)
Habits:         lives in shoals, grubs on the
                bottom for worms, midge larvae
                and small mussels
Habitat:        lakes, ponds and slow rivers
                with a soft bottom
Spawning time:  May to July
Spawning site:  shallow banks rich in plants
Eggs:           sticky, on water plants
Notable:        males grow spawning tubercles
                in the spawning season
Best season:    June to October
Confused with:  silver bream
Latin:          Abramis brama</translation>
    </message>
    <message>
        <location filename="../src/core/help/LexikonDaten.cpp" line="107"/>
        <source>Der Hecht</source>
        <translation>Pike (Hecht)</translation>
    </message>
    <message>
        <location filename="../src/core/help/LexikonDaten.cpp" line="109"/>
        <source>Körperform:     langgestreckt, pfeilförmig, im
                Querschnitt fast rund
Maul:           endständig, entenschnabelartig
                abgeflacht, weit gespalten
Bezahnung:      große Fangzähne im Unterkiefer,
                nach hinten gerichtete Hechel-
                zähne auf Gaumen und Zunge
Schuppen:       klein, Rundschuppen
Färbung:        grün bis bräunlich, hell ge-
                fleckt und marmoriert
Rückenflosse:   weit hinten, genau über der
                Afterflosse
Schwanzflosse:  kräftig, leicht eingebuchtet
Lebensweise:    Einzelgänger und Standfisch,
                lauert reglos im Pflanzengürtel
                und schießt blitzschnell vor
Nahrung:        Fische, Frösche, junge Wasser-
                vögel, auch die eigene Art
Lebensraum:     pflanzenreiche Seen, Teiche und
                langsam fließende Flüsse
Laichzeit:      Februar bis April
Laichplatz:     überschwemmte Wiesen, flache
                verkrautete Ufer
Laichablage:    klebrige Eier an Pflanzen
Besonderheiten: Rogner werden viel größer als
                die Milchner
Hauptfangzeit:  Herbst und Winter
Verwechslungsgefahr: keine
lateinisch:     Esox lucius</source>
        <translation>Body shape:     long, arrow-shaped, nearly
                round in section
Mouth:          at the tip, flat like a duck's
                bill, widely cleft
Teeth:          large fangs in the lower jaw,
                backward-pointing teeth on
                palate and tongue
Scales:         small, round (cycloid) scales
Colour:         green to brownish, with light
                spots and marbling
Dorsal fin:     far back, right above the anal
                fin
Tail fin:       strong, slightly notched
Habits:         a loner that keeps its place,
                lies still among the weeds and
                darts out like lightning
Food:           fish, frogs, young water birds,
                even its own kind
Habitat:        weedy lakes, ponds and slow
                rivers
Spawning time:  February to April
Spawning site:  flooded meadows, shallow weedy
                banks
Eggs:           sticky, on plants
Notable:        females grow much larger than
                males
Best season:    autumn and winter
Confused with:  none
Latin:          Esox lucius</translation>
    </message>
    <message>
        <location filename="../src/core/help/LexikonDaten.cpp" line="138"/>
        <source>Der Karpfen</source>
        <translation>Carp (Karpfen)</translation>
    </message>
    <message>
        <location filename="../src/core/help/LexikonDaten.cpp" line="140"/>
        <source>Körperform:     hochrückig bis gestreckt, seit-
                lich wenig abgeflacht
Maul:           endständig, weit vorstülpbar,
                mit dicken Lippen
Barteln:        vier, zwei kurze an der Ober-
                lippe, zwei längere an den
                Mundwinkeln
Bezahnung:      zahnlose Kiefer, dreireihige
                Schlundzähne wie Mahlzähne
Schuppen:       Schuppenkarpfen ganz beschuppt,
                Spiegelkarpfen mit wenigen
                großen Schuppen, Lederkarpfen
                fast schuppenlos
Färbung:        Rücken olivgrün bis braun,
                Seiten messing- bis goldgelb
Rückenflosse:   lang, vorn ein gesägter Hart-
                strahl
Afterflosse:    kurz, ebenfalls mit gesägtem
                Hartstrahl
Lebensweise:    gesellig und wärmeliebend,
                gründelt im Schlamm; im Winter
                ruht er am Grund und frißt
                kaum
Nahrung:        Würmer, Insektenlarven, Schnek-
                ken, Muscheln, Pflanzen
Lebensraum:     warme, nährstoffreiche Teiche,
                Seen und langsame Flüsse
Laichzeit:      Mai bis Juli, ab 18 Grad
Laichplatz:     flache, verkrautete Ufer
Laichablage:    klebrige Eier an Wasserpflanzen
Hauptfangzeit:  Juni bis September
lateinisch:     Cyprinus carpio</source>
        <translation>Body shape:     high-backed to long, little
                flattened sideways
Mouth:          at the tip, pushes far out,
                thick lips
Barbels:        four: two short ones on the
                upper lip, two longer ones at
                the corners of the mouth
Teeth:          toothless jaws, three rows of
                throat teeth like molars
Scales:         common carp fully scaled,
                mirror carp with a few large
                scales, leather carp almost
                scaleless
Colour:         back olive green to brown,
                sides brass to golden yellow
Dorsal fin:     long, a serrated hard ray in
                front
Anal fin:       short, also with a serrated
                hard ray
Habits:         sociable and fond of warmth,
                grubs in the mud; in winter it
                rests on the bottom and hardly
                feeds
Food:           worms, insect larvae, snails,
                mussels, plants
Habitat:        warm, rich ponds, lakes and
                slow rivers
Spawning time:  May to July, from 18 degrees
Spawning site:  shallow weedy banks
Eggs:           sticky, on water plants
Best season:    June to September
Latin:          Cyprinus carpio</translation>
    </message>
    <message>
        <location filename="../src/core/help/LexikonDaten.cpp" line="172"/>
        <source>Das Rotauge</source>
        <translation>Roach (Rotauge)</translation>
    </message>
    <message>
        <location filename="../src/core/help/LexikonDaten.cpp" line="174"/>
        <source>Körperform:     gestreckt, seitlich abgeflacht,
                mäßig hochrückig
Maul:           endständig, klein
Bezahnung:      zahnlose Kiefer, einreihige
                Schlundzähne
Schuppen:       mittelgroß, silbrig glänzend
Augen:          Regenbogenhaut rot
Färbung:        Rücken blaugrün bis graugrün,
                Seiten und Bauch silbern
Rückenflosse:   beginnt genau über dem Ansatz
                der Bauchflossen
Bauchflossen:   rötlich
Afterflosse:    rötlich
Lebensweise:    Schwarmfisch, frißt Plankton,
                Insektenlarven, Schnecken und
                Pflanzen
Lebensraum:     fast alle stehenden und flie-
                ßenden Gewässer, auch Brack-
                wasser
Laichzeit:      April bis Juni
Laichplatz:     flache Uferzonen mit Pflanzen
Laichablage:    klebrige Eier an Pflanzen und
                Steinen
Besonderheiten: wichtige Beute der Raubfische
Hauptfangzeit:  ganzjährig, auch im Winter
Verwechslungsgefahr: Rotfeder
lateinisch:     Leuciscus rutilus</source>
        <translation>Body shape:     long, flattened sideways,
                moderately high-backed
Mouth:          at the tip, small
Teeth:          toothless jaws, one row of
                throat teeth
Scales:         medium-sized, shining silver
Eyes:           red iris
Colour:         back blue-green to grey-green,
                sides and belly silver
Dorsal fin:     starts right above the base of
                the pelvic fins
Pelvic fins:    reddish
Anal fin:       reddish
Habits:         shoal fish, eats plankton,
                insect larvae, snails and
                plants
Habitat:        nearly all still and running
                waters, brackish water too
Spawning time:  April to June
Spawning site:  shallow banks with plants
Eggs:           sticky, on plants and stones
Notable:        important prey of predators
Best season:    all year, in winter too
Confused with:  rudd
Latin:          Leuciscus rutilus</translation>
    </message>
    <message>
        <location filename="../src/core/help/LexikonDaten.cpp" line="201"/>
        <source>Die Rotfeder</source>
        <translation>Rudd (Rotfeder)</translation>
    </message>
    <message>
        <location filename="../src/core/help/LexikonDaten.cpp" line="203"/>
        <source>Körperform:     hochrückig, seitlich abgeflacht
Maul:           oberständig, schräg nach oben
                gerichtet
Bezahnung:      zahnlose Kiefer, zweireihige
                Schlundzähne
Schuppen:       groß, fest sitzend
Augen:          Regenbogenhaut goldgelb bis
                orange
Färbung:        Rücken braungrün, Seiten mes-
                singfarben glänzend
Bauch:          silbrig weiß
Rückenflosse:   beginnt deutlich hinter dem
                Ansatz der Bauchflossen
Flossen:        Bauch-, After- und Schwanzflos-
                se leuchtend blutrot
Besonderheiten: Bauchkante hinter den Bauch-
                flossen gekielt, beschuppt
Lebensweise:    Schwarmfisch nahe der Oberflä-
                che, frißt Pflanzen, Insekten
                und ins Wasser gefallene Tiere
Lebensraum:     warme, pflanzenreiche Teiche,
                Seen und langsame Flüsse
Laichzeit:      April bis Juni
Laichplatz:     dichte Pflanzen im Flachwasser
Laichablage:    klebrige Eier an Wasserpflanzen
Hauptfangzeit:  Mai bis September
Verwechslungsgefahr: Rotauge
lateinisch:     Leuciscus erytrophthalmus</source>
        <translation>Body shape:     high-backed, flattened sideways
Mouth:          upturned, pointing up at a
                slant
Teeth:          toothless jaws, two rows of
                throat teeth
Scales:         large, firmly set
Eyes:           golden yellow to orange iris
Colour:         back brownish green, sides with
                a brassy sheen
Belly:          silvery white
Dorsal fin:     starts well behind the base of
                the pelvic fins
Fins:           pelvic, anal and tail fins a
                bright blood red
Notable:        belly edge behind the pelvic
                fins keeled and scaled
Habits:         shoal fish near the surface,
                eats plants, insects and
                animals fallen into the water
Habitat:        warm, weedy ponds, lakes and
                slow rivers
Spawning time:  April to June
Spawning site:  dense plants in shallow water
Eggs:           sticky, on water plants
Best season:    May to September
Confused with:  roach
Latin:          Leuciscus erytrophthalmus</translation>
    </message>
    <message>
        <location filename="../src/core/help/LexikonDaten.cpp" line="231"/>
        <source>Die Schleie</source>
        <translation>Tench (Schleie)</translation>
    </message>
    <message>
        <location filename="../src/core/help/LexikonDaten.cpp" line="233"/>
        <source>Körperform:     gedrungen, kräftig, mit hohem
                Schwanzstiel
Maul:           endständig, klein, je eine
                kurze Bartel in den Mund-
                winkeln
Bezahnung:      zahnlose Kiefer, einreihige
                Schlundzähne
Schuppen:       sehr klein, tief in der dicken,
                schleimigen Haut
Färbung:        olivgrün bis dunkelbraun mit
                Goldglanz, Augen rötlich
Flossen:        abgerundet und dunkel, die
                Schwanzflosse kaum eingebuchtet
Besonderheiten: Milchner mit großen, verdick-
                ten Bauchflossen
Lebensweise:    träge, dämmerungsaktiv, am
                Grund; überwintert im Schlamm
Nahrung:        Larven, Würmer, Schnecken
Lebensraum:     warme, verkrautete Teiche und
                Seen mit schlammigem Grund
Laichzeit:      Mai bis Juli
Laichplatz:     dicht verkrautetes Flachwasser
Laichablage:    klebrige Eier an Wasserpflanzen
Hauptfangzeit:  Juni bis September, früh am Tag
lateinisch:     Tinca vulgaris</source>
        <translation>Body shape:     thickset, strong, with a deep
                tail stalk
Mouth:          at the tip, small, a short
                barbel in each corner
Teeth:          toothless jaws, one row of
                throat teeth
Scales:         very small, deep in the thick,
                slimy skin
Colour:         olive green to dark brown with
                a golden sheen, reddish eyes
Fins:           rounded and dark, the tail fin
                hardly notched
Notable:        males have large, thickened
                pelvic fins
Habits:         sluggish, active at dusk, on
                the bottom; winters in the mud
Food:           larvae, worms, snails
Habitat:        warm, weedy ponds and lakes
                with a muddy bottom
Spawning time:  May to July
Spawning site:  dense weed in shallow water
Eggs:           sticky, on water plants
Best season:    June to September, early in
                the day
Latin:          Tinca vulgaris</translation>
    </message>
    <message>
        <location filename="../src/core/help/LexikonDaten.cpp" line="258"/>
        <source>Der Zander</source>
        <translation>Zander</translation>
    </message>
    <message>
        <location filename="../src/core/help/LexikonDaten.cpp" line="260"/>
        <source>Körperform:     langgestreckt, spindelförmig
Maul:           endständig, weit, bis hinter
                das Auge gespalten
Bezahnung:      große Hundszähne zwischen
                vielen kleinen Bürstenzähnen
Schuppen:       klein, rau, Kammschuppen
Augen:          groß und glasig, sehr licht-
                empfindlich
Färbung:        Rücken graugrün, Seiten silbrig
                mit dunklen Querbinden
Rückenflossen:  zwei, getrennt, die erste mit
                Stachelstrahlen; beide in
                Reihen dunkel gefleckt
Lebensweise:    Raubfisch, jagt in der Dämme-
                rung und nachts, oft in kleinen
                Trupps
Nahrung:        kleine, schlanke Fische wie
                Rotauge, Ukelei und Stint
Lebensraum:     trübe, sauerstoffreiche Seen
                und Flüsse mit hartem Grund
Laichzeit:      April bis Juni
Laichplatz:     harter Grund, Steine und Wur-
                zeln in 1 bis 3 m Tiefe
Laichablage:    Eier in einer flachen Grube,
                die der Milchner bewacht und
                mit den Brustflossen befächelt
Hauptfangzeit:  Juni bis Dezember
Verwechslungsgefahr: Flußbarsch
lateinisch:     Lucioperca lucioperca</source>
        <translation>Body shape:     long, spindle-shaped
Mouth:          at the tip, wide, cleft to
                behind the eye
Teeth:          large canine teeth among many
                small brush teeth
Scales:         small, rough, ctenoid scales
Eyes:           large and glassy, very
                sensitive to light
Colour:         back grey-green, sides silvery
                with dark bars
Dorsal fins:    two, separate, the first with
                spiny rays; both with rows of
                dark spots
Habits:         predator, hunts at dusk and at
                night, often in small groups
Food:           small, slim fish such as roach,
                bleak and smelt
Habitat:        murky lakes and rivers rich in
                oxygen, with a hard bottom
Spawning time:  April to June
Spawning site:  hard bottom, stones and roots
                1 to 3 m deep
Eggs:           in a shallow pit that the male
                guards and fans with his
                pectoral fins
Best season:    June to December
Confused with:  perch
Latin:          Lucioperca lucioperca</translation>
    </message>
</context>
<context>
    <name>Hilfe</name>
    <message>
        <location filename="../src/core/help/HelpTexts.cpp" line="31"/>
        <source>Kurzanleitung</source>
        <translation>Quick guide</translation>
    </message>
    <message>
        <location filename="../src/core/help/HelpTexts.cpp" line="33"/>
        <source>Wenn sich der Mauszeiger in eine Hand verwandelt, kennzeichnet das den 
beangelbaren Bereich. Klicken Sie dort mit der rechten Maustaste in das Bild 
um die Pose an der jeweiligen Mausposition zu plazieren. Warten Sie nun ab
bis sich die Pose bewegt. Nicht jede Bewegung heißt auch daß Sie nun einen 
Fisch fangen können. So kommt es zum Beispiel vor, daß ein Fisch den Köder 
nur antippt und sich dann abwendet. Jeder Fisch kennzeichnet sich durch ein 
unterschiedliches Beißverhalten. D.h. er wechselt unterschiedlich oft die 
Richtung und zieht mit einer anderen Geschwindigkeit.</source>
        <translation>When the mouse pointer turns into a hand, you are over the water you
can fish. Click there with any mouse button to cast the float to that
spot. Now wait until the float moves. Not every movement means you
can catch a fish: a fish may, for instance, just nudge the bait and
then turn away. Every fish has its own way of biting, that is, it
changes direction more or less often and pulls at its own speed.</translation>
    </message>
    <message>
        <location filename="../src/core/help/HelpTexts.cpp" line="43"/>
        <source>Die Fische beißen nur auf bestimmte Köder:</source>
        <translation>The fish bite only on certain baits:</translation>
    </message>
    <message>
        <location filename="../src/core/help/HelpTexts.cpp" line="45"/>
        <source>0: Köderfisch 	{Hecht,Zander,Barsch,Kaulbarsch}
1: Rotwurm    	{Aal,Barsch,Schleie,Rotauge,Rotfeder,Kaulbarsch}
2: Tauwurm   	{Brassen,Aal,Barsch,Kaulbarsch,Karpfen}
3: Maden 	{Barsch,Schleie,Brassen,Kaulbarsch,Rotauge,Rotfeder}
4: Teig          	{Rotauge,Rotfeder,Brassen,Karpfen,Schleie}
5: Kartoffel    	{Karpfen,Brassen}
6: Mais          	{Schleie,Rotfeder,Rotauge,Karpfen,Brassen} </source>
        <translation>0: Bait fish	{pike, zander, perch, ruffe}
1: Redworm	{eel, perch, tench, roach, rudd, ruffe}
2: Lobworm	{bream, eel, perch, ruffe, carp}
3: Maggots	{perch, tench, bream, ruffe, roach, rudd}
4: Dough	{roach, rudd, bream, carp, tench}
5: Potato	{carp, roach, bream}
6: Corn	{rudd, roach, bream}</translation>
    </message>
    <message>
        <location filename="../src/core/help/HelpTexts.cpp" line="53"/>
        <source>Durch Betätigen der Bremse können Sie die Zugkraft des Fisches herunter-
setzen.</source>
        <translation>Use the brake to lower the pull of the fish on the line.</translation>
    </message>
    <message>
        <location filename="../src/core/help/HelpTexts.cpp" line="62"/>
        <source>Das Sumpfquell-Team</source>
        <translation>The Sumpfquell team</translation>
    </message>
    <message>
        <location filename="../src/core/help/HelpTexts.cpp" line="72"/>
        <source>Historie</source>
        <translation>History</translation>
    </message>
    <message>
        <location filename="../src/core/help/HelpTexts.cpp" line="74"/>
        <source>31.8.98 - 1.0 Beta 1</source>
        <translation>31 Aug 1998 - 1.0 Beta 1</translation>
    </message>
    <message>
        <location filename="../src/core/help/HelpTexts.cpp" line="75"/>
        <source>Sumpfquell zum ersten mal im Internet veröffentlicht.</source>
        <translation>Sumpfquell published on the Internet for the first time.</translation>
    </message>
    <message>
        <location filename="../src/core/help/HelpTexts.cpp" line="77"/>
        <source>21.12.98 - Zwischenrelease</source>
        <translation>21 Dec 1998 - interim release</translation>
    </message>
    <message>
        <location filename="../src/core/help/HelpTexts.cpp" line="78"/>
        <source>Fischlexikon hinzugefügt</source>
        <translation>Fish encyclopedia added</translation>
    </message>
    <message>
        <location filename="../src/core/help/HelpTexts.cpp" line="80"/>
        <source>14.2.99 - 1.0 Beta 2</source>
        <translation>14 Feb 1999 - 1.0 Beta 2</translation>
    </message>
    <message>
        <location filename="../src/core/help/HelpTexts.cpp" line="82"/>
        <source>(Bug beseitigt)  Von nun kann nach dem ersten Jahr weitergespielt werden.</source>
        <translation>(Bug fixed)  You can now play on after the first year.</translation>
    </message>
    <message>
        <location filename="../src/core/help/HelpTexts.cpp" line="85"/>
        <source>Kleine Edelfische müssen jetzt zurückgesetzt werden.</source>
        <translation>Small game fish must now be put back.</translation>
    </message>
    <message>
        <location filename="../src/core/help/HelpTexts.cpp" line="87"/>
        <source>Differenziertere (unterschiedliche) Meldungen wurden eingebaut.</source>
        <translation>More varied messages were added.</translation>
    </message>
    <message>
        <location filename="../src/core/help/HelpTexts.cpp" line="89"/>
        <source>Mehr Info im Fischlexikon (Nährwerte, Lebensweise usw.)</source>
        <translation>More info in the fish encyclopedia (food values, way of life and so on)</translation>
    </message>
    <message>
        <location filename="../src/core/help/HelpTexts.cpp" line="91"/>
        <source>Köder müssen gekauft werden - Edelfische kann man verkaufen.</source>
        <translation>Bait must be bought - game fish can be sold.</translation>
    </message>
    <message>
        <location filename="../src/core/help/HelpTexts.cpp" line="93"/>
        <source>Die Währung ist imaginär. Köder sind übermäßig teuer.</source>
        <translation>The money is imaginary. Bait is far too expensive.</translation>
    </message>
    <message>
        <location filename="../src/core/help/HelpTexts.cpp" line="95"/>
        <source>Köderfische sind am nächsten Tag unbrauchbar. Andere Köder verderben 
später. Mais bleibt kostenlos, aber eignet sich nicht für Edelfisch.</source>
        <translation>Bait fish are useless the next day. Other baits spoil later.
Corn stays free, but it is no good for game fish.</translation>
    </message>
    <message>
        <location filename="../src/core/help/HelpTexts.cpp" line="98"/>
        <source>Neue Sounds wurden hinzugefügt.</source>
        <translation>New sounds were added.</translation>
    </message>
    <message>
        <location filename="../src/core/help/HelpTexts.cpp" line="100"/>
        <source>(Bug) Nachdem Leine zu kurz wird der Fortschrittsbalken aktualisiert</source>
        <translation>(Bug) The progress bar is updated after the line gets too short</translation>
    </message>
    <message>
        <location filename="../src/core/help/HelpTexts.cpp" line="110"/>
        <source>Aal 
Schlangenförmiger, fettreicher, aber sehr delikater Fisch. Der Aal lebt 
sowohl in Süßwasserflüssen, wie auch im offenen Meer. Das hängt 
mit dem Wanderleben der Aale zusammen. Sie werden im bereich der 
Westindischen Inseln geboren und treiben dann bis nach Europa, 
leben mehrere Jahre in europäischen Flüssen, bevor sie wieder in 
den Atlantik zu ihren Laichplätzen schwimmen. 100 g Aal enthalten 
299 kcal (1249 kJ), 15 g Eiweiß, 25 g Fett und 0 g Kohlenhydrate.</source>
        <translation>Eel (Aal)
A snake-shaped, fatty but very delicate fish. The eel lives both in
fresh-water rivers and in the open sea, which comes from its
wandering life. Eels are born near the West Indies and drift all
the way to Europe, live for several years in European rivers, and
then swim back into the Atlantic to their spawning grounds. 100 g
of eel contain 299 kcal (1249 kJ), 15 g protein, 25 g fat and 0 g
carbohydrate.</translation>
    </message>
    <message>
        <location filename="../src/core/help/HelpTexts.cpp" line="120"/>
        <source>Barsch 
Der Flußbarsch hat ein festes, weißes und mageres Fleisch von sehr 
feinem Geschmack; viele Angler halten ihn für den besten Speisefisch 
unserer Gewässer. Seine harten, rauhen Schuppen lassen sich schwer 
entfernen, darum zieht man ihm meist die Haut ab. Kleine Barsche 
werden im Ganzen gebraten, größere filetiert. Das Filet gart schnell 
und sollte nur kurz in die Pfanne. 100 g Barsch enthalten 
81 kcal (339 kJ), 18 g Eiweiß, 1 g Fett und 0 g Kohlenhydrate.</source>
        <translation>Perch (Barsch)
The perch has firm, white, lean flesh with a very fine taste; many
anglers hold it to be the best eating fish of our waters. Its hard,
rough scales are hard to remove, so it is usually skinned. Small
perch are fried whole, larger ones filleted. The fillet cooks
quickly and needs only a short time in the pan. 100 g of perch
contain 81 kcal (339 kJ), 18 g protein, 1 g fat and 0 g carbohydrate.</translation>
    </message>
    <message>
        <location filename="../src/core/help/HelpTexts.cpp" line="129"/>
        <source>Hecht 
Magerer Raubfisch mit festem, weißem und schmackhaftem Fleisch. Seine 
vielen Y-förmigen Gräten machen ihn etwas mühsam zu essen; darum wird 
er gern zu Klößchen verarbeitet oder, bei größeren Fischen, als Filet 
geschmort. Junge Hechte von zwei bis drei Kilogramm schmecken am 
besten, große alte Tiere werden leicht trocken. Im Frühjahr, zur 
Laichzeit, hat der Hecht Schonzeit. 100 g Hecht enthalten 82 kcal 
(343 kJ), 18 g Eiweiß, 1 g Fett und 0 g Kohlenhydrate.</source>
        <translation>Pike (Hecht)
A lean predator with firm, white, tasty flesh. Its many Y-shaped
bones make it somewhat tiresome to eat, so it is often made into
dumplings or, with larger fish, braised as fillets. Young pike of two
to three kilograms taste best; big old ones easily turn dry. In
spring, its spawning time, the pike has a closed season. 100 g of
pike contain 82 kcal (343 kJ), 18 g protein, 1 g fat and 0 g
carbohydrate.</translation>
    </message>
    <message>
        <location filename="../src/core/help/HelpTexts.cpp" line="138"/>
        <source>Karpfen 
Der klassische Festtagsfisch zu Weihnachten und Silvester. Das Fleisch 
ist zart und je nach Haltung mehr oder weniger fett. Karpfen aus 
schlammigen Teichen schmecken leicht moderig; man setzt sie deshalb 
vor dem Schlachten einige Tage in klares Wasser. Bekannt sind Karpfen 
blau, gebacken oder polnisch. Wie alle Weißfische hat er viele Gräten. 
100 g Karpfen enthalten 115 kcal (481 kJ), 18 g Eiweiß, 5 g Fett und 
0 g Kohlenhydrate.</source>
        <translation>Carp (Karpfen)
The classic festive fish for Christmas and New Year's Eve. The flesh
is tender and more or less fatty, depending on how the fish was kept.
Carp from muddy ponds taste a little musty, so they are kept in clear
water for a few days before slaughter. Well known are carp au bleu,
fried carp and carp Polish style. Like all cyprinids it has many
bones. 100 g of carp contain 115 kcal (481 kJ), 18 g protein, 5 g fat
and 0 g carbohydrate.</translation>
    </message>
    <message>
        <location filename="../src/core/help/HelpTexts.cpp" line="147"/>
        <source>Schleie 
Die Schleie hat ein zartes, weißes und sehr wohlschmeckendes Fleisch, 
das mancher dem des Karpfens vorzieht. Weil sie gern im Schlamm 
gründelt, hält man sie vor dem Kochen einige Tage in frischem Wasser. 
Die schleimige Haut mit den winzigen Schuppen wird nur abgerieben. 
Besonders gut schmeckt sie gedünstet oder blau gekocht.</source>
        <translation>Tench (Schleie)
The tench has tender, white and very tasty flesh that some prefer to
carp. As it likes to grub in the mud, it is kept in fresh water for a
few days before cooking. The slimy skin with its tiny scales is only
rubbed off. It tastes best steamed or cooked au bleu.</translation>
    </message>
    <message>
        <location filename="../src/core/help/HelpTexts.cpp" line="154"/>
        <source>Zander 
Der Zander gilt als einer der besten Speisefische des Süßwassers. Sein 
weißes, mageres und grätenarmes Fleisch ist fest und fein im 
Geschmack und eignet sich zum Braten, Dünsten und Grillen. Das Filet 
wird meist auf der Haut gebraten. In Österreich heißt er Fogosch, in 
Norddeutschland oft Sander.</source>
        <translation>Zander
The zander is held to be one of the best fresh-water eating fish. Its
white, lean flesh has few bones, is firm and fine in taste, and is
good fried, steamed or grilled. The fillet is mostly fried skin side
down. In Austria it is called Fogosch, in northern Germany often
Sander.</translation>
    </message>
</context>
<context>
    <name>sq::THilfeForm</name>
    <message>
        <location filename="../src/ui/help/THilfeForm.cpp" line="161"/>
        <source>Hilfe zu Sumpfquell 1.0</source>
        <translation>Sumpfquell 1.0 Help</translation>
    </message>
    <message>
        <location filename="../src/ui/help/THilfeForm.cpp" line="170"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/ui/help/THilfeForm.cpp" line="192"/>
        <source>Bedienung</source>
        <translation>How to play</translation>
    </message>
    <message>
        <location filename="../src/ui/help/THilfeForm.cpp" line="197"/>
        <source>Fischlexikon</source>
        <translation>Fish guide</translation>
    </message>
    <message>
        <location filename="../src/ui/help/THilfeForm.cpp" line="208"/>
        <source>Autor</source>
        <translation>Author</translation>
    </message>
    <message>
        <location filename="../src/ui/help/THilfeForm.cpp" line="217"/>
        <source>Über</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../src/ui/help/THilfeForm.cpp" line="233"/>
        <source>Voriger Fisch</source>
        <translation>Previous fish</translation>
    </message>
    <message>
        <location filename="../src/ui/help/THilfeForm.cpp" line="235"/>
        <source>Nächster Fisch</source>
        <translation>Next fish</translation>
    </message>
    <message>
        <location filename="../src/ui/help/THilfeForm.cpp" line="241"/>
        <source>&amp;Mehr Info</source>
        <translation>&amp;More info</translation>
    </message>
    <message>
        <location filename="../src/ui/help/THilfeForm.cpp" line="289"/>
        <source>(Bild fehlt: %1)</source>
        <translation>(picture missing: %1)</translation>
    </message>
    <message>
        <source>Steckbrief</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Bild: %1</source>
        <translation>Picture: %1</translation>
    </message>
</context>
</TS>
