// The stream's angles are degrees; the host gives most of its angles in radians.
#pragma once

constexpr double DegreesPerRadian = 57.29577951308232;
