/*
 * Checks the pond picture pixel by pixel: the size class a fish gets, the pixels its square
 * covers, and what erasing, hiding, showing and repainting leave behind. A picture starts hidden
 * and drops what is drawn until SetDisplayed(true), so PictureTest shows it in its constructor.
 * Cells are 5 x 5 pixels inside a black frame one pixel wide, so cell (X, Y) starts at pixel (5 *
 * X + 1, 5 * Y + 1). The last tests use a whole pond, where Tick and Clear change the picture.
 */
#include "core/pond/TPondPicture.h"

#include "PondFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace sq::test {
namespace {

constexpr std::uint32_t kRed = TPondPicture::kPredatorRed;
constexpr std::uint32_t kGreen = TPondPicture::kPeacefulGreen;
constexpr std::uint32_t kWhite = TPondPicture::kWhite;

TEST(PondPicture, SizeClassesByKindAndAge) {
    struct Case {
        std::int32_t kind, age;
        int sizeClass;
    };
    // A limit belongs to the class it opens: a predator of 483839 is still class 0, one of 483840
    // is class 1. Only kind 1 climbs to class 4; kind 2 at 4838400 stops at class 2 like a
    // peaceful fish. Negative ages, down to INT32_MIN, give class 0.
    const Case cases[] = {
        {1, 0, 0},         {1, 483839, 0},    {1, 483840, 1},        {1, 967679, 1},        {1, 967680, 2},
        {1, 2419199, 2},   {1, 2419200, 3},   {1, 4838399, 3},       {1, 4838400, 4},       {1, -5, 0},
        {0, 0, 0},         {0, 647999, 0},    {0, 648000, 1},        {0, 1451519, 1},       {0, 1451520, 2},
        {0, 99999999, 2},  {2, 4838400, 2},   {-1, 700000, 1},       {1, INT32_MAX, 4},     {0, INT32_MAX, 2},
        {1, INT32_MIN, 0}, {0, INT32_MIN, 0}, {1, 483840 + 8639, 1}, {1, 483840 - 8641, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TPondPicture::SizeClass(c.kind, c.age), c.sizeClass) << c.kind << " " << c.age;
}

class PictureTest : public ::testing::Test {
  protected:
    PictureTest() { Picture.SetDisplayed(true); }
    TPondPicture Picture;
};

TEST_F(PictureTest, EveryRingKeepsTheColourOfTheLastSquareOverIt) {
    // Squares of every class in turn on one cell; ring k is the colour of the last square of
    // class k or above.
    struct Layer {
        std::int32_t kind, age;
        std::uint32_t rings[5];
    };
    // The rows build on each other in one cell. The red class 4 fills all five rings, then the
    // green class 2 takes rings 0 to 2 and leaves 3 and 4 red, so reordering the rows changes the
    // expected colours.
    const Layer layers[] = {
        {1, 4838400, {kRed, kRed, kRed, kRed, kRed}}, {0, 1451520, {kGreen, kGreen, kGreen, kRed, kRed}},
        {1, 0, {kRed, kGreen, kGreen, kRed, kRed}},   {0, 648000, {kGreen, kGreen, kGreen, kRed, kRed}},
        {1, 2419200, {kRed, kRed, kRed, kRed, kRed}}, {0, 0, {kGreen, kRed, kRed, kRed, kRed}},
    };
    for (const Layer& layer : layers) {
        Picture.DrawFish(9, 3, layer.kind, layer.age, true);
        for (int ring = 0; ring < 5; ++ring)
            EXPECT_EQ(Picture.CellColour(9, 3, ring), layer.rings[ring])
                << layer.kind << " " << layer.age << " " << ring;
    }
    // Erasing with class 0 must still clear all five rings. Ring 4 proves it: the class 3 square
    // drawn next covers only rings 0 to 3, so a leftover red would show there.
    Picture.DrawFish(9, 3, 1, 0, false);
    Picture.DrawFish(9, 3, 1, 2419200, true);
    for (int ring = 0; ring < 5; ++ring)
        EXPECT_EQ(Picture.CellColour(9, 3, ring), ring < 4 ? kRed : kWhite) << ring;
}

TEST_F(PictureTest, ShownPictureHasAFrameAroundWhiteWater) {
    // The far corner is (701, 401) because 140 cells of 5 pixels plus two frame pixels make 702
    // columns, and 80 cells make 402 rows.
    for (auto [px, py] : {std::pair{0, 0}, {701, 401}, {0, 200}, {350, 0}, {701, 7}, {350, 401}})
        EXPECT_EQ(Picture.Pixel(px, py), TPondPicture::kBlack) << px << "," << py;
    for (auto [px, py] : {std::pair{1, 1}, {700, 400}, {350, 200}})
        EXPECT_EQ(Picture.Pixel(px, py), kWhite) << px << "," << py;
}

TEST_F(PictureTest, FishIsASquareFromTheCellsTopLeftCorner) {
    Picture.DrawFish(3, 4, 1, 967680, true); // predator of class 2: 3 x 3 from pixel (16, 21)
    EXPECT_EQ(Picture.Pixel(16, 21), kRed);
    EXPECT_EQ(Picture.Pixel(18, 23), kRed);
    // A square's side is its class plus one, so class 2 covers 16 to 18 across and 21 to 23 down.
    // The next three pixels lie just right of, below and left of it.
    EXPECT_EQ(Picture.Pixel(19, 21), kWhite);
    EXPECT_EQ(Picture.Pixel(16, 24), kWhite);
    EXPECT_EQ(Picture.Pixel(15, 21), kWhite);
    Picture.DrawFish(139, 79, 0, 648000, true); // peaceful of class 1 in the last cell: 2 x 2
    EXPECT_EQ(Picture.Pixel(696, 396), kGreen);
    EXPECT_EQ(Picture.Pixel(697, 397), kGreen);
    EXPECT_EQ(Picture.Pixel(698, 396), kWhite);
}

TEST_F(PictureTest, SecondFishOverwritesOnlyItsSquareAndErasingClearsTheWholeCell) {
    Picture.DrawFish(7, 7, 1, 2419200, true); // 4 x 4 red
    Picture.DrawFish(7, 7, 0, 648000, true);  // 2 x 2 green on top
    EXPECT_EQ(Picture.Pixel(36, 36), kGreen);
    EXPECT_EQ(Picture.Pixel(37, 37), kGreen);
    EXPECT_EQ(Picture.Pixel(38, 36), kRed);
    EXPECT_EQ(Picture.Pixel(39, 39), kRed);
    Picture.DrawFish(7, 7, 0, 0, false); // whoever leaves, the whole cell goes white
    for (int py = 36; py <= 40; ++py)
        for (int px = 36; px <= 40; ++px)
            EXPECT_EQ(Picture.Pixel(px, py), kWhite) << px << "," << py;
}

// Hiding loses the fish at (10, 10), and the one drawn at (20, 20) while hidden is not caught up
// later. Showing again brings back only the frame and white water.
TEST_F(PictureTest, HiddenPictureNeitherDrawsNorReadsAndIsWhiteWhenShownAgain) {
    Picture.DrawFish(10, 10, 1, 2419200, true);
    Picture.SetDisplayed(false);
    EXPECT_EQ(Picture.Pixel(51, 51), TPondPicture::kNoColour);
    Picture.DrawFish(20, 20, 1, 2419200, true);
    EXPECT_EQ(Picture.Pixel(101, 101), TPondPicture::kNoColour);
    Picture.SetDisplayed(true);
    EXPECT_EQ(Picture.Pixel(51, 51), kWhite);
    EXPECT_EQ(Picture.Pixel(101, 101), kWhite);
    EXPECT_EQ(Picture.Pixel(0, 0), TPondPicture::kBlack);
}

TEST(PondPicture, HiddenPictureKeepsNoPixelsAndShowsTheSameAgain) {
    TPondPicture picture;
    EXPECT_EQ(picture.Pixels().capacity(), 0u) << "a picture starts hidden";
    picture.SetDisplayed(true);
    picture.DrawFish(3, 4, 1, 967680, true);
    // This has to be a copy, since hiding frees the picture's own pixels.
    const std::vector<std::uint32_t> shown = picture.Pixels();
    // Without this check two empty buffers would compare equal at the end and the test would prove
    // nothing.
    ASSERT_EQ(shown.size(), std::size_t(TPondPicture::kWidth) * TPondPicture::kHeight);
    picture.SetDisplayed(false);
    EXPECT_EQ(picture.Pixels().capacity(), 0u);
    picture.DrawFish(3, 4, 1, 967680, true); // not drawn: hidden
    picture.SetDisplayed(true);
    picture.DrawFish(3, 4, 1, 967680, true);
    EXPECT_EQ(picture.Pixels(), shown);
}

TEST_F(PictureTest, RawPixelsAgreeWithEveryRead) {
    // The view shows the raw pixels, the fish rules read single ones: both must tell the same.
    auto expectSame = [&] {
        const auto& pixels = Picture.Pixels();
        // A wrong size must stop the lambda here, before the loops index past the end. ASSERT
        // leaves only the lambda, so the test itself goes on.
        ASSERT_EQ(pixels.size(), std::size_t(TPondPicture::kWidth) * TPondPicture::kHeight);
        for (int py = 0; py < TPondPicture::kHeight; ++py)
            for (int px = 0; px < TPondPicture::kWidth; ++px)
                ASSERT_EQ(pixels[std::size_t(py) * TPondPicture::kWidth + px], Picture.Pixel(px, py))
                    << px << "," << py;
    };
    expectSame();
    Picture.DrawFish(0, 0, 1, 4838400, true);
    Picture.DrawFish(5, 6, 1, 2419200, true);
    Picture.DrawFish(5, 6, 0, 0, true);
    Picture.DrawFish(139, 79, 0, 1451520, true);
    expectSame();
    // Pixel (5, 5) is the last one of cell (0, 0), reached only by a class 4 square.
    EXPECT_EQ(Picture.Pixel(5, 5), kRed);
    Picture.DrawFish(0, 0, 0, 0, false);
    Picture.DrawFish(70, 40, 1, 967680, true);
    expectSame();
    EXPECT_EQ(Picture.Pixel(5, 5), kWhite);
    Picture.Repaint();
    Picture.DrawFish(1, 1, 0, 648000, true);
    expectSame();
    // The class 2 predator in cell (70, 40) started at (351, 201) and ended here, so white shows
    // that Repaint wiped it.
    EXPECT_EQ(Picture.Pixel(353, 203), kWhite);
}

class PondPictureTest : public PondTest {};

TEST_F(PondPictureTest, ClearAndTheEmptyPondRepaint) {
    Pond.Picture().SetDisplayed(true);
    Pond.Picture().DrawFish(10, 10, 1, 0, true);
    Pond.Clear();
    EXPECT_EQ(Pond.Picture().Pixel(51, 51), kWhite);
    // This fish is only in the picture, with no line in the pond, so the tick over an empty list
    // has to wipe it.
    Pond.Picture().DrawFish(10, 10, 1, 0, true);
    Pond.Tick();
    EXPECT_EQ(Pond.Picture().Pixel(51, 51), kWhite);
}

TEST_F(PondPictureTest, ShownPondFillsAgainAsTheFishMove) {
    SetLines({Fish(10, 10, 0, 1, 2), Fish(30, 30, 0, 0, 4)});
    Pond.Tick();
    Pond.Picture().SetDisplayed(true);
    // Showing the picture does not draw the fish already in the pond; each appears when a tick
    // draws it. At() is read again after the tick because the fish has moved.
    EXPECT_EQ(Pond.Picture().Pixel(5 * At(1).X + 1, 5 * At(1).Y + 1), kWhite);
    Pond.Tick();
    EXPECT_EQ(Pond.Picture().Pixel(5 * At(1).X + 1, 5 * At(1).Y + 1), kGreen);
    EXPECT_EQ(Pond.Picture().Pixel(5 * At(0).X + 1, 5 * At(0).Y + 1), kRed);
}

} // namespace
} // namespace sq::test
