// What an ELEMENTS record of a placed object or lamp carries after its GUID.
#pragma once

#include "GS/Types.h"

struct LibPartPlacement {
    const char* name = "";  // the library part's name, or a lamp's item number
    double x = 0.0;         // (placement x + origin offset x) x scale
    double y = 0.0;         // (placement y + origin offset y) x scale
    double elevation = 0.0; // above its story, x scale; the writer adds the story's elevation
    double angle = 0.0;     // degrees
    double a = 0.0;         // the sizes, after the size rule, x scale
    double b = 0.0;
    UInt8 flag = 0;
    double libraryA = 0.0;
    double libraryB = 0.0;
    double height = 0.0;
    double libraryHeight = 0.0;
    bool hasGeometry = false;
};
