// What a CAMERAS record carries between its GUID and its camera set, already transformed: the
// points as x, y, z (the record writes them x, z, y) and the two angles as the record holds them.
#pragma once

struct CameraView {
    double eyeX = 0.0;
    double eyeY = 0.0;
    double eyeZ = 0.0;
    double targetX = 0.0;
    double targetY = 0.0;
    double targetZ = 0.0;
    double angle1 = 0.0;
    double angle2 = 0.0;
};
