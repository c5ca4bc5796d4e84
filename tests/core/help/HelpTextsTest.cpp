#include "core/help/HelpTexts.h"

#include <gtest/gtest.h>

#include <string>

using namespace sq;

TEST(HelpTexts, InstructionsKeepTabsAndTrailingBlanks) {
    // Tabs after the bait names and the blanks at line ends are part of the text.
    const TStringList& t = BedienungText();
    ASSERT_EQ(t.size(), 23u);
    EXPECT_EQ(t[0], "Kurzanleitung");
    EXPECT_EQ(t[1], "");
    EXPECT_EQ(t[2], "Wenn sich der Mauszeiger in eine Hand verwandelt, kennzeichnet das den ");
    EXPECT_EQ(t[4], "um die Pose an der jeweiligen Mausposition zu plazieren. Warten Sie nun ab");
    EXPECT_EQ(t[5], "bis sich die Pose bewegt. Nicht jede Bewegung heißt auch daß Sie nun einen ");
    EXPECT_EQ(t[13], "0: Köderfisch \t{Hecht,Zander,Barsch,Kaulbarsch}");
    EXPECT_EQ(t[14], "1: Rotwurm    \t{Aal,Barsch,Schleie,Rotauge,Rotfeder,Kaulbarsch}");
    EXPECT_EQ(t[17], "4: Teig          \t{Rotauge,Rotfeder,Brassen,Karpfen,Schleie}");
    EXPECT_EQ(t[19], "6: Mais          \t{Schleie,Rotfeder,Rotauge,Karpfen,Brassen} ");
    EXPECT_EQ(t[21], "Durch Betätigen der Bremse können Sie die Zugkraft des Fisches herunter-");
    EXPECT_EQ(t[22], "setzen.");
    int tabs = 0;
    for (const auto& line : t)
        tabs += static_cast<int>(std::count(line.begin(), line.end(), '\t'));
    EXPECT_EQ(tabs, 7);
}

TEST(HelpTexts, HistoryHasItsRulesOfSixtyAndHundredTwenty) {
    const TStringList& t = UeberText();
    ASSERT_EQ(t.size(), 33u);
    const std::string e(60, '='), h(120, '-');
    for (int i : {0, 1, 2, 32})
        EXPECT_EQ(t[i], "") << i;
    EXPECT_EQ(t[3], "Historie");
    for (int i : {4, 7, 10})
        EXPECT_EQ(t[i], e) << i;
    for (int i : {12, 14, 16, 18, 20, 22, 24, 27, 29, 31})
        EXPECT_EQ(t[i], h) << i;
    EXPECT_EQ(t[13], "(Bug beseitigt)  Von nun kann nach dem ersten Jahr weitergespielt werden.");
    EXPECT_EQ(t[25], "Köderfische sind am nächsten Tag unbrauchbar. Andere Köder verderben ");
    EXPECT_EQ(t[30], "(Bug) Nachdem Leine zu kurz wird der Fortschrittsbalken aktualisiert");
}

TEST(HelpTexts, LongerTextsHaveSixParagraphsInFiftyLines) {
    // An empty first line, then six paragraphs with their headings, no Brassen, Rotauge or Rotfeder.
    const TStringList& t = MehrInfoText();
    ASSERT_EQ(t.size(), 50u);
    EXPECT_EQ(t[0], "");
    EXPECT_EQ(t[1], "Aal ");
    EXPECT_EQ(t[8], "299 kcal (1249 kJ), 15 g Eiweiß, 25 g Fett und 0 g Kohlenhydrate.");
    std::vector<std::string> headings;
    for (std::size_t i = 1; i < t.size(); ++i)
        if (t[i - 1].empty())
            headings.push_back(t[i]);
    EXPECT_EQ(headings,
              (std::vector<std::string>{"Aal ", "Barsch ", "Hecht ", "Karpfen ", "Schleie ", "Zander "}));
    std::string all;
    for (const auto& line : t)
        all += line + "\n";
    for (const char* fish : {"Barsch enthalten", "Hecht enthalten", "Karpfen enthalten"})
        EXPECT_NE(all.find(fish), std::string::npos) << fish;
    for (const char* absent : {"Brassen", "Rotauge", "Rotfeder"})
        EXPECT_EQ(all.find(absent), std::string::npos) << absent;
}

TEST(HelpTexts, AuthorPageHasNameAfterThreeEmptyLines) {
    const TStringList& t = AutorText();
    ASSERT_EQ(t.size(), 6u);
    EXPECT_EQ(t[0] + t[1] + t[2] + t[4], "");
    EXPECT_FALSE(t[3].empty());
    EXPECT_FALSE(t[5].empty());
}
