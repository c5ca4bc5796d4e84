// Every picture and sound the game loads must exist beside it, load, and sound and look sane.

#include "core/angling/TFischArten.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Carries no trailing slash; each use appends its own, as in "/pic/" or "/wav/".
const QString DataDir = QStringLiteral(SUMPFQUELL_DATA_DIR);

// The first four fields come from the format chunk, the samples from the data chunk. Samples of
// several channels would lie interleaved in the one vector, so the length calculations below hold
// for mono only. After a failed ReadWave the contents may be partly filled.
struct TWave {
    int Channels = 0, Rate = 0, Bits = 0, Format = 0;
    std::vector<double> Samples; // -1 .. 1
};

// Reads four bytes, lowest first: 10 27 00 00 (hex) gives 10000. Each byte is made unsigned first,
// since a negative char would spread its sign over the higher bytes, and the top byte is widened
// before its shift so that it cannot overflow an int. The caller must make sure that at + 3 lies
// inside the array.
std::uint32_t U32(const QByteArray& b, int at) {
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8 |
           static_cast<std::uint8_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24;
}

// The result is 0 to 65535; for audio samples the caller casts it to a signed 16-bit value.
int U16(const QByteArray& b, int at) {
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8;
}

// Walks the RIFF chunks as a player would; fails the test on anything malformed.
bool ReadWave(const QString& path, TWave& w, QString& why) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        why = "cannot open";
        return false;
    }
    const QByteArray b = f.readAll();
    // 44 bytes is the least a plain PCM file needs: 12 for the RIFF header, 24 for the format
    // chunk and 8 for the head of the data chunk. The size is tested first so that the reads at
    // fixed places after it stay inside the file.
    if (b.size() < 44 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE") {
        why = "not a RIFF WAVE file";
        return false;
    }
    // The size stored in the header leaves out its own first eight bytes, the "RIFF" mark and the
    // size field. A file cut short or with bytes appended fails here.
    if (U32(b, 4) != static_cast<std::uint32_t>(b.size() - 8)) {
        why = "RIFF size does not match the file";
        return false;
    }
    // The first chunk follows "RIFF", the size and "WAVE", four bytes each. The loop goes on only
    // while a whole eight-byte chunk head is left to read.
    int at = 12;
    bool haveFormat = false;
    while (at + 8 <= b.size()) {
        const QByteArray id = b.mid(at, 4);
        const int size = static_cast<int>(U32(b, at + 4));
        const int body = at + 8;
        if (body + size > b.size()) {
            why = "chunk " + QString(id) + " runs past the end";
            return false;
        }
        if (id == "fmt ") {
            w.Format = U16(b, body);
            w.Channels = U16(b, body + 2);
            w.Rate = static_cast<int>(U32(b, body + 4));
            w.Bits = U16(b, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            // The samples can only be decoded once the format is known, and the loop below takes
            // two bytes for each, so any other depth is refused.
            if (!haveFormat || w.Bits != 16) {
                why = "data before format, or not 16 bit";
                return false;
            }
            // Dividing by 32768 maps the lowest value to exactly -1 and the highest, 32767, to
            // just under 1. An odd last byte is left out. Reading ends with this chunk; whatever
            // follows it is not examined.
            for (int i = 0; i + 1 < size; i += 2)
                w.Samples.push_back(static_cast<std::int16_t>(U16(b, body + i)) / 32768.0);
            return true;
        }
        // Chunks start at even distances, so an odd one is followed by a padding byte that its
        // size does not count: a body of 5 bytes moves on by 6. Chunks of other kinds are skipped
        // the same way.
        at = body + size + (size & 1);
    }
    why = "no data chunk";
    return false;
}

// Decibels relative to full scale: a peak of 1.0 gives 0, a peak of 0.5 about -6. Silence or an
// empty list gives -200 in place of the logarithm of zero, which the lower limit in
// SoundsAreQuietEnoughMonoPcm then rejects.
double PeakDb(const std::vector<double>& s) {
    double peak = 0;
    for (double x : s)
        peak = std::max(peak, std::fabs(x));
    return peak > 0 ? 20.0 * std::log10(peak) : -200.0;
}

// A coarse fingerprint of a song: length, brightness (zero crossings) and how many notes it has.
struct TPrint {
    // Crossings and notes are kept per second, so they do not grow merely because a song is
    // longer. A pure tone crosses zero twice per cycle: 2000 Hz gives about 4000 crossings per
    // second.
    double Seconds, CrossingsPerSecond, NotesPerSecond;
};

TPrint Fingerprint(const TWave& w) {
    const auto& s = w.Samples;
    int crossings = 0;
    // A change of sign counts only if the step is larger than 0.001, about 33 steps of a 16-bit
    // sample. Otherwise faint noise in the pauses would pass for a bright song.
    for (size_t i = 1; i < s.size(); ++i)
        if ((s[i - 1] < 0) != (s[i] < 0) && std::fabs(s[i] - s[i - 1]) > 1e-3)
            ++crossings;
    // Notes: rises of the 10 ms loudness above a third of the song's loudest moment.
    const size_t window = static_cast<size_t>(w.Rate / 100);
    // Holds the highest absolute sample of each full window, 220 samples long at 22050 Hz. A
    // remainder shorter than a window is dropped.
    std::vector<double> level;
    for (size_t i = 0; i + window <= s.size(); i += window) {
        double e = 0;
        for (size_t k = i; k < i + window; ++k)
            e = std::max(e, std::fabs(s[k]));
        level.push_back(e);
    }
    double loudest = 0;
    for (double e : level)
        loudest = std::max(loudest, e);
    // Two thresholds keep a wavering note from being counted twice. With a loudest moment of 0.6 a
    // note starts above 0.2 and ends below 0.1, so the levels 0.3, 0.15, 0.25, 0.05, 0.3 make two
    // notes: the dip to 0.15 does not end the first.
    int notes = 0;
    bool on = false;
    for (double e : level) {
        if (!on && e > loudest / 3) {
            ++notes;
            on = true;
        } else if (on && e < loudest / 6)
            on = false;
    }
    const double seconds = static_cast<double>(s.size()) / w.Rate;
    return {seconds, crossings / seconds, notes / seconds};
}

bool Near(double a, double b, double tolerance) {
    return std::fabs(a - b) <= tolerance * std::max(a, b);
}

} // namespace

// The files are read straight from the data folder and not through the game's own loading. Slots
// with a matching _data slot run once per row, so one bad file does not keep the others from being
// checked.
class TestAssets : public QObject {
    Q_OBJECT

  private slots:
    void PicturesLoadAtTheirSizes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("scenery") << "Teich.bmp" << QSize(800, 600);
        QTest::newRow("intro menu") << "intro.bmp" << QSize(260, 280);
        QTest::newRow("intro stocking") << "intro1.bmp" << QSize(380, 160);
        QTest::newRow("intro story") << "intro2.bmp" << QSize(380, 200);
        QTest::newRow("day over") << "over.bmp" << QSize(380, 220);
        QTest::newRow("winter") << "winter.bmp" << QSize(380, 220);
        QTest::newRow("escape") << "entwischt.bmp" << QSize(185, 92);
        // Every species the catch dialog can show; the encyclopedia names four in another letter case.
        for (const sq::TFischArt& art : sq::FischArten) {
            const QString bild = QString::fromLatin1(art.Bild);
            QVERIFY(bild.startsWith(QStringLiteral("pic\\")));
            // Cuts off the four characters "pic\" verified above: "pic\Hecht.bmp" leaves
            // "Hecht.bmp".
            const QString name = bild.mid(4);
            QTest::newRow(art.Name) << name << QSize(300, 110);
        }
    }

    void PicturesLoadAtTheirSizes() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QString path = DataDir + "/pic/" + name;
        QFile f(path);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
        // Thirty bytes just reach the end of the bitmap header's colour depth field at offset 28.
        // The raw bytes are checked because QImage would also load other depths and so hide the
        // difference.
        const QByteArray head = f.read(30);
        QCOMPARE(head.left(2), QByteArray("BM"));
        QCOMPARE(U16(head, 28), 24); // 24-bit colour, as every old viewer reads it
        QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), size);
        // A picture of one flat colour would mean the painting failed silently.
        QSet<QRgb> colours;
        // Every seventh pixel in both directions is enough: even the smallest picture, 185 x 92,
        // yields 27 x 14 = 378 samples for the more than 50 colours wanted.
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                colours.insert(image.pixel(x, y));
        QVERIFY(colours.size() > 50);
    }

    void SharpPicturesAreTheSamePicturesAtTwiceTheScale_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"Teich.bmp", "intro.bmp", "intro1.bmp", "intro2.bmp", "over.bmp",
                                 "winter.bmp", "entwischt.bmp", "pose.ico", "pose1.ico", "pose2.ico"})
            QTest::newRow(name) << QString::fromLatin1(name);
        for (const sq::TFischArt& art : sq::FischArten)
            QTest::newRow(art.Name) << QString::fromLatin1(art.Bild).mid(4);
    }

    // Painted again at twice the scale, not blown up: the same picture, so that each square of four
    // of its pixels, taken together, comes close to the small picture's pixel everywhere.
    void SharpPicturesAreTheSamePicturesAtTwiceTheScale() {
        QFETCH(QString, name);
        const QString path = DataDir + "/pic/" + name;
        const QString sharpPath = DataDir + "/pic/" + name.left(name.lastIndexOf('.')) + "@2x.png";
        // Premultiplied colours are scaled by their alpha, so a fully transparent pixel is zero in
        // every channel and a colour hidden beneath it cannot count as a difference.
        const QImage small = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage sharp = QImage(sharpPath).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY2(!small.isNull() && !sharp.isNull(), qPrintable(sharpPath));
        // The loops below read the sharp picture at up to 2 * x + 1 and 2 * y + 1; this check ends
        // the test before they could leave it.
        QCOMPARE(sharp.size(), small.size() * 2);
        // Compared in blocks of 10 x 10 small pixels, so that a part painted at the wrong place or
        // size shows even where the rest of the picture is right.
        constexpr int Block = 10;
        double worst = 0;
        QPoint worstAt;
        for (int by = 0; by < small.height(); by += Block)
            for (int bx = 0; bx < small.width(); bx += Block) {
                double sum = 0;
                int count = 0;
                // Blocks at the right and lower edges are clipped: in a picture 185 wide the last
                // one starts at 180 and has five columns. Dividing by the count of pixels keeps
                // them comparable with full blocks.
                for (int y = by; y < std::min(by + Block, small.height()); ++y)
                    for (int x = bx; x < std::min(bx + Block, small.width()); ++x) {
                        // The small pixel (3, 5) corresponds to (6, 10), (7, 10), (6, 11) and (7,
                        // 11) in the sharp picture.
                        const QRgb four[] = {sharp.pixel(2 * x, 2 * y), sharp.pixel(2 * x + 1, 2 * y),
                                             sharp.pixel(2 * x, 2 * y + 1),
                                             sharp.pixel(2 * x + 1, 2 * y + 1)};
                        const QRgb one = small.pixel(x, y);
                        auto mean = [&](int (*channel)(QRgb)) {
                            return (channel(four[0]) + channel(four[1]) + channel(four[2]) +
                                    channel(four[3])) /
                                   4.0;
                        };
                        // Adds up the differences of all four channels, so one pixel can
                        // contribute up to 4 * 255 = 1020. The limit of 64 below is thus an
                        // average of 16 per channel over a block.
                        sum += std::abs(mean(qRed) - qRed(one)) + std::abs(mean(qGreen) - qGreen(one)) +
                               std::abs(mean(qBlue) - qBlue(one)) + std::abs(mean(qAlpha) - qAlpha(one));
                        ++count;
                    }
                if (sum / count > worst) {
                    worst = sum / count;
                    worstAt = QPoint(bx, by);
                }
            }
        qInfo("%s: worst block at %d, %d differs by %.1f", qPrintable(name), worstAt.x(), worstAt.y(), worst);
        // Fine scales and spots differ a little; a part out of place differs by hundreds.
        QVERIFY2(worst < 64, qPrintable(QStringLiteral("block at %1, %2 differs by %3")
                                            .arg(worstAt.x())
                                            .arg(worstAt.y())
                                            .arg(worst)));
    }

    void EncyclopediaNamesResolveIgnoringCase() {
        const char* const lexikon[] = {"Aal.bmp",      "barsch.bmp",  "Brassen.bmp",
                                       "Hecht.bmp",    "Karpfen.bmp", "rotauge.bmp",
                                       "rotfeder.bmp", "schleie.bmp", "Zander.bmp"};
        const QStringList present = QDir(DataDir + "/pic").entryList(QDir::Files);
        for (const char* name : lexikon) {
            // No match means the picture is missing. Two can occur where the file system tells
            // upper from lower case and both spellings exist.
            int matches = 0;
            for (const QString& p : present)
                matches += p.compare(name, Qt::CaseInsensitive) == 0;
            QVERIFY2(matches == 1, name); // exactly one file, so the lookup cannot be ambiguous
        }
    }

    void ScenerysFishingAreaIsWater() {
        // The window shows the scenery shifted by (-2, -8); the fishing area 30,72..730,472 is water.
        QImage image(DataDir + "/pic/Teich.bmp");
        QVERIFY(!image.isNull());
        int watery = 0, total = 0;
        // The area in the picture's own coordinates, the window's plus (2, 8), drawn in by 10
        // pixels on each side. Steps of 10 give 38 rows of 68 points, 2584 in all, of which more
        // than 2325 must look like water.
        for (int y = 80 + 10; y < 480 - 10; y += 10)
            for (int x = 32 + 10; x < 732 - 10; x += 10) {
                const QColor c = image.pixelColor(x, y);
                ++total;
                // Water here is blue-green: more blue than red; reed green has far more green than blue.
                if (c.blue() > c.red() && c.green() < c.blue() + 70)
                    ++watery;
            }
        QVERIFY2(watery > total * 9 / 10, qPrintable(QString("%1 of %2").arg(watery).arg(total)));
    }

    void FloatIconsAreTransparentIcons() {
        for (const char* name : {"pose.ico", "pose1.ico", "pose2.ico"}) {
            const QString path = DataDir + "/pic/" + name;
            QFile f(path);
            QVERIFY2(f.open(QIODevice::ReadOnly), name);
            const QByteArray head = f.read(6);
            QCOMPARE(U16(head, 0), 0);
            QCOMPARE(U16(head, 2), 1); // an icon, not a cursor
            QImage image(path);
            QVERIFY2(!image.isNull(), name);
            QCOMPARE(image.size(), QSize(33, 41));
            // This only says that the format can hold transparency; the two corner pixels below
            // prove that it is used.
            QVERIFY(image.hasAlphaChannel());
            // Corners show the water beneath; the middle shows the float.
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(image.pixel(32, 40)), 0);
            int opaque = 0;
            for (int y = 0; y < 41; ++y)
                for (int x = 0; x < 33; ++x)
                    opaque += qAlpha(image.pixel(x, y)) > 200;
            QVERIFY2(opaque > 40, name);
        }
        QImage icon(DataDir + "/pic/sumpfquell.png");
        QCOMPARE(icon.size(), QSize(256, 256));
        QVERIFY(icon.hasAlphaChannel());
    }

    void SoundsAreQuietEnoughMonoPcm_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("minSeconds");
        QTest::addColumn<double>("maxSeconds");
        for (int n = 1; n <= 17; ++n)
            QTest::newRow(qPrintable(QString("Vogel%1").arg(n)))
                << QString("Vogel%1.wav").arg(n) << 1.5 << 6.0;
        for (int n = 1; n <= 4; ++n)
            QTest::newRow(qPrintable(QString("Gemisch%1").arg(n)))
                << QString("Gemisch%1.wav").arg(n) << 8.0 << 15.5;
        for (int n = 1; n <= 3; ++n)
            QTest::newRow(qPrintable(QString("wasser%1").arg(n)))
                << QString("wasser%1.wav").arg(n) << 0.3 << 3.0;
        QTest::newRow("tick") << "tick.wav" << 0.02 << 0.5;
        QTest::newRow("an") << "an.wav" << 0.2 << 2.0;
        QTest::newRow("musik") << "musik.wav" << 20.0 << 40.0;
        QTest::newRow("wurf") << "wurf.wav" << 1.0 << 3.0;
        QTest::newRow("Cut") << "Cut.wav" << 0.1 << 2.0;
        QTest::newRow("h") << "h.wav" << 0.5 << 4.0;
        QTest::newRow("Spool") << "Spool.wav" << 0.2 << 2.0;
        QTest::newRow("rekord") << "rekord.wav" << 1.0 << 3.0;
    }

    void SoundsAreQuietEnoughMonoPcm() {
        QFETCH(QString, name);
        QFETCH(double, minSeconds);
        QFETCH(double, maxSeconds);
        TWave w;
        QString why;
        QVERIFY2(ReadWave(DataDir + "/wav/" + name, w, why), qPrintable(name + ": " + why));
        QCOMPARE(w.Format, 1);
        QCOMPARE(w.Channels, 1);
        QCOMPARE(w.Bits, 16);
        QVERIFY(w.Rate == 22050 || w.Rate == 44100);
        // Samples divided by rate is the length only because the file was found to be mono above.
        // The limits include their end points and start above zero, so an empty file fails here,
        // before front() and back() are called on its samples.
        const double seconds = static_cast<double>(w.Samples.size()) / w.Rate;
        QVERIFY2(seconds >= minSeconds && seconds <= maxSeconds, qPrintable(QString::number(seconds)));
        const double peak = PeakDb(w.Samples);
        // -1 dB is an amplitude of about 0.89, -30 dB about 0.03: the loudest sample must lie
        // between the two, clear of clipping and still audible.
        QVERIFY2(peak < -1.0, qPrintable(QString("peak %1 dBFS").arg(peak)));
        QVERIFY2(peak > -30.0, qPrintable(QString("nearly silent: %1 dBFS").arg(peak)));
        // No click: the first and last samples are at rest.
        QVERIFY(std::fabs(w.Samples.front()) < 0.01 && std::fabs(w.Samples.back()) < 0.01);
    }

    void BirdSongsDifferFromEachOther() {
        std::vector<TPrint> prints;
        for (int n = 1; n <= 17; ++n) {
            TWave w;
            QString why;
            QVERIFY2(ReadWave(DataDir + QString("/wav/Vogel%1.wav").arg(n), w, why), qPrintable(why));
            prints.push_back(Fingerprint(w));
        }
        for (size_t a = 0; a < prints.size(); ++a)
            for (size_t b = a + 1; b < prints.size(); ++b) {
                // All 136 pairs of the 17 songs are compared. Two count as alike only if length,
                // brightness and note rate are all near, so a clear difference in one of them is
                // enough.
                const bool same = Near(prints[a].Seconds, prints[b].Seconds, 0.05) &&
                                  Near(prints[a].CrossingsPerSecond, prints[b].CrossingsPerSecond, 0.05) &&
                                  Near(prints[a].NotesPerSecond, prints[b].NotesPerSecond, 0.1);
                QVERIFY2(!same, qPrintable(QString("Vogel%1 and Vogel%2 sound alike").arg(a + 1).arg(b + 1)));
            }
    }
};

QTEST_MAIN(TestAssets)
#include "test_assets.moc"
