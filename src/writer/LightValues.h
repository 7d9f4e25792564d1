// What a LIGHTS record carries between its number and its extra parameters, already converted:
// the points as x, y, z (the record writes them x, z, y), lengths scaled, cone angles in degrees.
#pragma once

struct LightValues {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    double positionX = 0.0;
    double positionY = 0.0;
    double positionZ = 0.0;
    double targetX = 0.0;
    double targetY = 0.0;
    double targetZ = 0.0;
    bool castsShadow = false;
    double attenuation = 1.0;
    double radius = 0.0;
    double coneAngle1 = 0.0;
    double coneAngle2 = 0.0;
    double angleFalloff = 0.0;
    double minDistance = 0.0;
    double maxDistance = 0.0;
    double distanceFalloff = 0.0;
};
