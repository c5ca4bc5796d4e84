/*
 * Pages through a fish lexicon and checks each entry's title, picture path and text sheet against
 * expected values. Every test builds its own TLexikon, so a page change in one does not reach the
 * next. Two helpers measure lines as a reader sees them, with tabs expanded and each UTF-8
 * character counted once, and the sheet test uses them to hold all entries to one layout.
 */
#include "core/help/TLexikon.h"
#include "expected/HelpTexts.h"

#include <gtest/gtest.h>

#include <string>

using namespace sq;

namespace {

// The column where a line's value starts, with tabs expanded to stops every 8 columns.
std::size_t DisplayWidth(const std::string& text) {
    std::size_t column = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // A tab moves on by at least one column: from column 5 it goes to 8, from 8 to 16.
        if (c == '\t')
            column = (column / 8 + 1) * 8;
        else if ((c & 0xC0) != 0x80) // count UTF-8 characters, not bytes
            ++column;
    }
    return column;
}

// A labelled short line pads its label so that the value starts in column 17; a continuation starts
// with 16 blanks; a long label ("Verwechslungsgefahr:") is followed by one blank.
bool ValueInColumn17(const std::string& line) {
    const auto colon = line.find(':');
    // Tested before the colon, so a colon inside a continuation's text is not taken for a label.
    // Exactly 16 blanks pass; a 17th blank, or a line that ends there, fails.
    if (line.rfind(std::string(16, ' '), 0) == 0)
        return line.size() > 16 && line[16] != ' ';
    if (colon == std::string::npos)
        return false;
    // With the colon at index 15 or later, no room is left for a blank before column 17.
    // "Verwechslungsgefahr:" has its colon at index 19, so its value must start at index 21.
    if (colon >= 15)
        return line.compare(colon, 2, ": ") == 0 && line.size() > colon + 2 && line[colon + 2] != ' ';
    // Sixteen columns before the value put it in column 17: "lateinisch:" takes 11 and needs five
    // blanks.
    return DisplayWidth(line.substr(0, line.find_first_not_of(' ', colon + 1))) == 16;
}

} // namespace

TEST(Lexikon, OpensOnTheEelWithLongerTextsHidden) {
    TLexikon lexikon;
    EXPECT_EQ(lexikon.LexikonSeite(), 0);
    EXPECT_EQ(lexikon.Titel(), "Der Aal");
    EXPECT_EQ(lexikon.BildPfad(), "pic\\Aal.bmp");
    EXPECT_FALSE(lexikon.MehrInfo());
}

TEST(Lexikon, EelSheetReadsExactlyWithTheLatinLineFirst) {
    TLexikon lexikon;
    EXPECT_EQ(lexikon.Blatt(), test::AalBlattErwartet());
}

TEST(Lexikon, EveryEntryHasItsTitleLineCountAndLatinLineOnTop) {
    struct Case {
        const char* titel;
        const char* bild;
        std::size_t zeilen;
        const char* latein;
    };
    // Indexed by page number, so the rows must keep the book's order, with one for each of the
    // kLexikonEintraege pages.
    const Case cases[] = {
        {"Der Aal", "pic\\Aal.bmp", 32, "lateinisch:     Anguilla vulgaris"},
        {"Der Flußbarsch", "pic\\barsch.bmp", 26, "lateinisch:     Perca fluviatilis"},
        {"Der Brassen / Blei", "pic\\Brassen.bmp", 29, "lateinisch:     Abramis brama"},
        {"Der Hecht", "pic\\Hecht.bmp", 29, "lateinisch:     Esox lucius"},
        {"Der Karpfen", "pic\\Karpfen.bmp", 32, "lateinisch:     Cyprinus carpio"},
        {"Das Rotauge", "pic\\rotauge.bmp", 27, "lateinisch:     Leuciscus rutilus"},
        {"Die Rotfeder", "pic\\rotfeder.bmp", 28, "lateinisch:     Leuciscus erytrophthalmus"},
        {"Die Schleie", "pic\\schleie.bmp", 25, "lateinisch:     Tinca vulgaris"},
        {"Der Zander", "pic\\Zander.bmp", 29, "lateinisch:     Lucioperca lucioperca"},
    };
    TLexikon lexikon;
    for (int i = 0; i < kLexikonEintraege; ++i) {
        lexikon.LexikonZeigen(i);
        const Case& c = cases[i];
        EXPECT_EQ(lexikon.LexikonSeite(), i);
        EXPECT_EQ(lexikon.Titel(), c.titel);
        EXPECT_EQ(lexikon.BildPfad(), c.bild);
        // Stops the test on a wrong count, because the loop below indexes the sheet up to zeilen.
        ASSERT_EQ(lexikon.Blatt().size(), c.zeilen) << c.titel;
        EXPECT_EQ(lexikon.Blatt().front(), c.latein);
        for (std::size_t k = 1; k < c.zeilen; ++k) {
            const std::string& line = lexikon.Blatt()[k];
            EXPECT_EQ(line.find("lateinisch:"), std::string::npos) << c.titel;
            // Every line fits the sheet's width; a labelled line puts its value in column 17.
            EXPECT_LE(DisplayWidth(line), 47u) << line;
            // The eel's sheet skips the column check; the test above compares its whole text.
            if (i > 0) {
                EXPECT_TRUE(ValueInColumn17(line)) << '"' << line << '"';
            }
        }
    }
}

TEST(Lexikon, ArrowsWrapAtBothEnds) {
    TLexikon lexikon;
    lexikon.Voriger();
    EXPECT_EQ(lexikon.LexikonSeite(), 8);
    EXPECT_EQ(lexikon.Titel(), "Der Zander");
    lexikon.Naechster();
    EXPECT_EQ(lexikon.LexikonSeite(), 0);
    EXPECT_EQ(lexikon.Titel(), "Der Aal");
    lexikon.LexikonZeigen(3);
    // One step per entry is a full circle, so the page is 3 again.
    for (int i = 0; i < kLexikonEintraege; ++i)
        lexikon.Naechster();
    EXPECT_EQ(lexikon.LexikonSeite(), 3);
    EXPECT_EQ(lexikon.Titel(), "Der Hecht");
    EXPECT_EQ(lexikon.Blatt().front(), "lateinisch:     Esox lucius");
}

TEST(Lexikon, NumbersOutsideTheBookChangeNothing) {
    TLexikon lexikon;
    lexikon.LexikonZeigen(4);
    // 9 is one past the last page and -1 one before the first; unlike the arrows, LexikonZeigen
    // does not wrap.
    lexikon.LexikonZeigen(9);
    lexikon.LexikonZeigen(-1);
    EXPECT_EQ(lexikon.LexikonSeite(), 4);
    EXPECT_EQ(lexikon.Titel(), "Der Karpfen");
    EXPECT_EQ(lexikon.Blatt().front(), "lateinisch:     Cyprinus carpio");
}
