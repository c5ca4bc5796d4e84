/*
 * Checks ReadPicture against the game's own pictures in two ways: which Qt image plugins it brings
 * into the process, and whether a file is decoded by its contents when its name says otherwise.
 * The plugin test compares snapshots of the process's memory map, so it has to stay the first
 * slot: Qt Test runs slots in the order of their declaration, and a plugin loaded by an earlier
 * one would already be in the first snapshot. The other test copies a picture to a new name and
 * compares both readings.
 */
#include "ui/common/PictureFile.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace sq;

namespace {

const QString Pic = QStringLiteral(SUMPFQUELL_DATA_DIR "/pic/");

// The picture plugins mapped into this process, by file name.
QStringList PicturePluginsLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    // The text returned on failure names no plugin, so the check for qico below fails instead of
    // the test passing without having looked.
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("/proc/self/maps unreadable")};
    QStringList plugins;
    // A library is usually mapped in several segments with a line for each, hence the check for
    // duplicates before a name is added.
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.contains("/imageformats/")) {
            const QString name = QString::fromLocal8Bit(line.mid(line.lastIndexOf('/') + 1));
            if (!plugins.contains(name))
                plugins << name;
        }
    return plugins;
}

} // namespace

// Pictures are read by the reader their ending names; a file whose ending lies still reads.
class TestPictureFile : public QObject {
    Q_OBJECT

  private slots:
    // First, while no other picture has been read in this process.
    void theGamesPicturesLoadNoPluginTheyDoNotNeed() {
        const QStringList before = PicturePluginsLoaded();
        for (const QString& file : {QStringLiteral("Teich.bmp"), QStringLiteral("intro1.bmp"),
                                    QStringLiteral("Teich@2x.png"), QStringLiteral("karpfen.bmp")})
            QVERIFY2(!ReadPicture(Pic + file).isNull(), qPrintable(file));
        QCOMPARE(PicturePluginsLoaded(), before);
        // The counter-check: an icon does need its plugin, which proves that the snapshot notices
        // one being loaded.
        QVERIFY(!ReadPicture(Pic + QStringLiteral("pose.ico")).isNull());
        QVERIFY(PicturePluginsLoaded().join(' ').contains(QStringLiteral("qico")));
        QVERIFY2(!PicturePluginsLoaded().join(' ').contains(QStringLiteral("qjpeg")),
                 qPrintable(PicturePluginsLoaded().join(' ')));
    }

    void eachFileReadsAsItsContentsSay_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("copy");
        QTest::addColumn<bool>("reads");
        QTest::newRow("a picture under its own ending") << "Teich.bmp"
                                                        << "a.bmp" << true;
        QTest::newRow("a PNG named BMP") << "Teich@2x.png"
                                         << "b.bmp" << true;
        QTest::newRow("a BMP named PNG") << "Teich.bmp"
                                         << "c.png" << true;
        QTest::newRow("an icon named BMP") << "pose.ico"
                                           << "d.bmp" << true;
        QTest::newRow("a picture without an ending") << "Teich.bmp"
                                                     << "e" << true;
        QTest::newRow("no file") << ""
                                 << "f.bmp" << false;
        QTest::newRow("words, not a picture") << "words"
                                              << "g.bmp" << false;
    }
    void eachFileReadsAsItsContentsSay() {
        QFETCH(QString, source);
        QFETCH(QString, copy);
        QFETCH(bool, reads);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(copy);
        if (source == QStringLiteral("words")) {
            QFile text(file);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("Sumpfquell\n");
        } else if (!source.isEmpty()) {
            QVERIFY(QFile::copy(Pic + source, file));
        }
        QImage image = ReadPicture(file);
        QCOMPARE(!image.isNull(), reads);
        if (!reads)
            return;
        QImage original = ReadPicture(Pic + source);
        image.setDevicePixelRatio(1);
        original.setDevicePixelRatio(1); // Qt reads a ratio from an "@2x" name
        QCOMPARE(image.convertToFormat(QImage::Format_ARGB32),
                 original.convertToFormat(QImage::Format_ARGB32));
    }
};

QTEST_MAIN(TestPictureFile)
#include "test_picture_file.moc"
