/*
 * Gives four sets of colours and settings for a pond scene, one for each light. Each function
 * fills a fresh TPondLook and returns it by value, so a caller can alter its copy freely. Whatever
 * a function leaves out keeps the default from the struct, which matters for snow, ice and mist.
 */
#include "TPictures.h"

namespace assets {

TPondLook SummerDay() {
    TPondLook l;
    l.SkyTop = QColor(74, 136, 214);
    l.SkyHorizon = QColor(190, 222, 244);
    l.Sun = QColor(255, 250, 225);
    // A fraction of the picture's size: in one 1000 wide and 500 high this is x 820, y 10.
    l.SunAt = {0.82, 0.02};
    // Zero means no sun disc, though the sun still has a colour and a place.
    l.SunSize = 0.0;
    l.TreeDark = QColor(22, 58, 28);
    l.TreeLight = QColor(118, 168, 64);
    l.Hills = QColor(120, 156, 150);
    l.Meadow = QColor(112, 160, 60);
    l.WaterFar = QColor(110, 150, 150);
    l.WaterNear = QColor(28, 72, 84);
    l.RippleLight = QColor(200, 228, 240, 120);
    l.RippleDark = QColor(12, 40, 48, 90);
    l.Clouds = QColor(255, 255, 255);
    l.CloudShade = QColor(196, 210, 228);
    l.CloudCount = 4;
    return l;
}

TPondLook Dawn() {
    TPondLook l;
    l.SkyTop = QColor(96, 110, 170);
    l.SkyHorizon = QColor(250, 196, 150);
    l.Sun = QColor(255, 226, 170);
    l.SunAt = {0.62, 0.40};
    l.SunSize = 0.045;
    l.TreeDark = QColor(34, 44, 52);
    l.TreeLight = QColor(96, 104, 92);
    l.Hills = QColor(150, 140, 160);
    l.Meadow = QColor(80, 96, 70);
    // Close to the horizon colour above, so the far water seems to mirror the sky; change the two
    // together.
    l.WaterFar = QColor(236, 190, 160);
    l.WaterNear = QColor(56, 70, 104);
    l.RippleLight = QColor(255, 220, 190, 120);
    l.RippleDark = QColor(30, 36, 64, 80);
    l.Clouds = QColor(255, 206, 186);
    l.CloudShade = QColor(150, 130, 170);
    l.CloudCount = 3;
    l.Mist = 0.7;
    return l;
}

TPondLook Sunset() {
    TPondLook l;
    l.SkyTop = QColor(58, 60, 120);
    l.SkyHorizon = QColor(252, 150, 70);
    l.Sun = QColor(255, 214, 120);
    l.SunAt = {0.3, 0.36};
    l.SunSize = 0.06;
    l.TreeDark = QColor(26, 22, 34);
    l.TreeLight = QColor(70, 52, 56);
    l.Hills = QColor(120, 70, 100);
    l.Meadow = QColor(46, 40, 40);
    // Again near the horizon's orange, while the near water falls to a dark violet.
    l.WaterFar = QColor(240, 140, 80);
    l.WaterNear = QColor(40, 34, 70);
    l.RippleLight = QColor(255, 190, 110, 140);
    l.RippleDark = QColor(24, 18, 44, 90);
    l.Clouds = QColor(255, 150, 120);
    l.CloudShade = QColor(120, 70, 110);
    l.CloudCount = 4;
    l.Mist = 0.15;
    return l;
}

TPondLook WinterDay() {
    TPondLook l;
    l.SkyTop = QColor(130, 156, 190);
    l.SkyHorizon = QColor(226, 232, 240);
    l.Sun = QColor(255, 250, 240);
    l.SunAt = {0.75, 0.15};
    l.SunSize = 0.0;
    l.TreeDark = QColor(52, 60, 64);
    l.TreeLight = QColor(140, 150, 150);
    l.Hills = QColor(186, 196, 210);
    // Almost white, in keeping with the snow switched on below.
    l.Meadow = QColor(240, 244, 250);
    l.WaterFar = QColor(210, 226, 236);
    l.WaterNear = QColor(150, 180, 204);
    l.RippleLight = QColor(255, 255, 255, 140);
    l.RippleDark = QColor(110, 140, 170, 110);
    l.Clouds = QColor(240, 242, 246);
    l.CloudShade = QColor(180, 188, 204);
    l.CloudCount = 5;
    // The other looks rely on the defaults, which leave snow and ice off.
    l.Snow = true;
    l.Ice = true;
    l.Mist = 0.3;
    return l;
}

} // namespace assets
