#include "core/help/HelpTexts.h"
#include "expected/HelpTexts.h"

#include <gtest/gtest.h>

#include <string>

using namespace sq;

TEST(HelpTexts, InstructionsAndHistoryReadToTheCharacter) {
    // Tabs after the bait names, runs of blanks and the blanks at line ends are part of the text.
    EXPECT_EQ(BedienungText(), test::BedienungErwartet());
    EXPECT_EQ(UeberText(), test::UeberErwartet());
}

TEST(HelpTexts, LongerTextsHaveSixParagraphsInFiftyLines) {
    // An empty first line, then six paragraphs with their headings, no Brassen, Rotauge or Rotfeder.
    const TStringList& t = MehrInfoText();
    ASSERT_EQ(t.size(), 50u);
    EXPECT_EQ(t[0], "");
    EXPECT_EQ(TStringList(t.begin() + 1, t.begin() + 9), test::MehrInfoAalErwartet());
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
