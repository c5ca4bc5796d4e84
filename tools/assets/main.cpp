// sumpfquell-assets: paints every picture and synthesises every sound of the game.
// Usage: sumpfquell-assets <data folder>; writes <data folder>/pic and <data folder>/wav.

#include "TAppIcons.h"
#include "TPictures.h"
#include "TSounds.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

namespace assets {

bool WriteAllPictures(const QString& picDir, QString& failed) {
    QDir().mkpath(picDir);
    auto bmp = [&](const QString& name, const QImage& image) {
        if (failed.isEmpty() &&
            !image.convertToFormat(QImage::Format_RGB888).save(picDir + "/" + name, "BMP"))
            failed = name;
    };
    bmp("Teich.bmp", Teich());
    bmp("intro.bmp", IntroMenue());
    bmp("intro1.bmp", IntroBesatz());
    bmp("intro2.bmp", IntroGeschichte());
    bmp("over.bmp", Feierabend());
    bmp("winter.bmp", Winter());
    bmp("entwischt.bmp", Entwischt());
    for (int art = 0; art < 10; ++art)
        bmp(FischDatei(art), Fischbild(art));
    const char* const floats[] = {"pose.ico", "pose1.ico", "pose2.ico"};
    for (int kind = 0; kind < 3; ++kind)
        if (failed.isEmpty() && !WriteIco(picDir + "/" + floats[kind], Pose(kind)))
            failed = floats[kind];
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
