// sumpfquell-assets: paints every picture and synthesises every sound of the game.
// Usage: sumpfquell-assets <data folder>; writes <data folder>/pic and <data folder>/wav.

#include "TAppIcons.h"
#include "TPictures.h"
#include "TSounds.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <functional>

namespace assets {

QString SharpName(const QString& name) {
    return name.left(name.lastIndexOf('.')) + QStringLiteral("@2x.png");
}

bool WriteAllPictures(const QString& picDir, QString& failed) {
    QDir().mkpath(picDir);
    // Each picture twice: the file the game has always read, and beside it the same picture painted
    // at twice the scale for screens with more pixels, as a PNG that keeps a float's transparency.
    auto both = [&](const QString& name, const std::function<QImage(int scale)>& paint) {
        if (!failed.isEmpty())
            return;
        const bool written =
            name.endsWith(QStringLiteral(".ico"))
                ? WriteIco(picDir + "/" + name, paint(1))
                : paint(1).convertToFormat(QImage::Format_RGB888).save(picDir + "/" + name, "BMP");
        if (!written)
            failed = name;
        else if (!paint(2).save(picDir + "/" + SharpName(name), "PNG"))
            failed = SharpName(name);
    };
    both("Teich.bmp", Teich);
    both("intro.bmp", IntroMenue);
    both("intro1.bmp", IntroBesatz);
    both("intro2.bmp", [](int scale) { return IntroGeschichte(scale); });
    // A picture with words on it has its English beside it, with "_en" before the ending.
    both("intro2_en.bmp", [](int scale) { return IntroGeschichte(scale, TSprache::Englisch); });
    both("over.bmp", Feierabend);
    both("winter.bmp", Winter);
    both("entwischt.bmp", Entwischt);
    for (int art = 0; art < 10; ++art)
        both(FischDatei(art), [art](int scale) { return Fischbild(art, scale); });
    const char* const floats[] = {"pose.ico", "pose1.ico", "pose2.ico"};
    for (int kind = 0; kind < 3; ++kind)
        both(floats[kind], [kind](int scale) { return Pose(kind, scale); });
    if (failed.isEmpty() && !AppIcon().save(picDir + "/sumpfquell.png", "PNG"))
        failed = "sumpfquell.png";
    return failed.isEmpty();
}

} // namespace assets

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: sumpfquell-assets <data folder>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    QString failed;
    if (!assets::WriteAllPictures(root + "/pic", failed) || !assets::WriteAppIcons(root + "/pic/icons", failed) ||
        !assets::WriteAllSounds(root + "/wav", failed)) {
        std::fprintf(stderr, "sumpfquell-assets: could not write %s\n", qPrintable(failed));
        return 1;
    }
    return 0;
}
