#pragma once

#include "TRandom.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>

namespace assets {

// The light of a pond scene: a summer's day, dawn, sunset or winter.
struct TPondLook {
    QColor SkyTop, SkyHorizon;
    QColor Sun;
    QPointF SunAt{0.7, 0.2}; // relative to the picture
    double SunSize = 0.0;    // 0: no visible sun disc
    QColor TreeDark, TreeLight, Hills, Meadow;
    QColor WaterFar, WaterNear, RippleLight, RippleDark;
    QColor Clouds, CloudShade;
    int CloudCount = 3;
    bool Snow = false;
    bool Ice = false;
    double Mist = 0.0;
};

TPondLook SummerDay();
TPondLook Dawn();
TPondLook Sunset();
TPondLook WinterDay();

// Every picture is painted at a scale of 1 or 2: the same picture, with twice the pixels each way.

// Sky, far bank with its trees, and water from shoreY down; the near bank from nearBankY on, if any.
void PaintPond(QImage& image, const TPondLook& look, TRandom& rng, double shoreY, double nearBankY);

QImage Teich(int scale = 1);
QImage IntroMenue(int scale = 1);      // intro.bmp
QImage IntroBesatz(int scale = 1);     // intro1.bmp
// The languages of the pictures with words on them.
enum class TSprache { Deutsch, Englisch };

QImage IntroGeschichte(int scale = 1, TSprache sprache = TSprache::Deutsch); // intro2.bmp, intro2_en.bmp
QImage Feierabend(int scale = 1);      // over.bmp
QImage Winter(int scale = 1);          // winter.bmp
QImage Entwischt(int scale = 1);       // the escape dialog's picture

// Species as numbered in the game's table: 0 Hecht ... 9 Brassen.
QImage Fischbild(int art, int scale = 1);
// Draws one fish of the species into a painter, nose to the left, fitting the rectangle.
void PaintFisch(class QPainter& p, int art, const class QRectF& box);

// Floats: 0 light quill, 1 medium float, 2 the big water ball.
QImage Pose(int kind, int scale = 1);
// Paints a float four times the icon size, its axis at x 66 and its waterline at y 116.
void PaintPose(class QPainter& p, int kind);
QImage AppIcon();

// The file name of each picture (letter case as the game names them).
QString FischDatei(int art);

bool WriteAllPictures(const QString& picDir, QString& failed);
// The twice-scaled picture's file name beside name: Teich.bmp -> Teich@2x.png.
QString SharpName(const QString& name);
// An icon file around a 32-bit image with its alpha, written by hand so it never depends on a plugin.
bool WriteIco(const QString& path, const QImage& image);

} // namespace assets
