// The model's textures, the shading of its materials and the extra parameters of materials and
// lights, as plain data that the scene loaders fill and tests set up in a few lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ExtraParameterFunctions.h"

namespace simhost {

// One extra parameter. The host keeps the type and the array flag apart: an array of type
// KH_EXTRA_NUMBER_ARRAY holds `numbers`, one of KH_EXTRA_TEXT_ARRAY `texts`, each dim1 rows of
// dim2 items (of one item when dim2 is 0), row by row. Any other combination carries no value.
struct SceneExtraParameter {
    std::string name; // UTF-8
    int32_t type = KH_EXTRA_NUMBER;
    bool isArray = false;
    double number = 0.0; // a single number
    std::string text;    // a single text, UTF-8
    int32_t dim1 = 0;
    int32_t dim2 = 0;
    std::vector<double> numbers;
    std::vector<std::string> texts;

    bool operator==(const SceneExtraParameter&) const = default;

    static SceneExtraParameter Number(std::string name, double value);
    static SceneExtraParameter Text(std::string name, std::string value);
    static SceneExtraParameter NumberArray(std::string name, int32_t dim1, int32_t dim2,
                                           std::vector<double> items);
    static SceneExtraParameter TextArray(std::string name, int32_t dim1, int32_t dim2,
                                         std::vector<std::string> items);

    // The item (i, j) in its vector, or -1 when the array has no such item.
    long ItemPosition(int32_t i, int32_t j, std::size_t itemCount) const;
};

// What a material does to light besides its surface colour.
struct SceneShading {
    double transparency = 0.0;
    double transparencyAttenuation = 0.0;
    double emissionAttenuation = 0.0;
    double emissionColor[3] = {0.0, 0.0, 0.0};
    double ambientReflection = 0.5;
    double diffuseReflection = 0.8;
    double shining = 0.0;
    double specularReflection = 0.0;
    double specularColor[3] = {1.0, 1.0, 1.0};
    double textureRotationAngle = 0.0; // radians

    bool operator==(const SceneShading&) const = default;
};

// A texture of the model. Its pixels are 4 bytes each (alpha, red, green, blue), rows packed, top
// row first; pixels missing at the end of `argb` are handed out as zeros.
struct SceneTexture {
    std::string name; // UTF-8, as the host names it (a picture's file name, often with its extension)
    int32_t pixelWidth = 0;
    int32_t pixelHeight = 0;
    std::vector<uint8_t> argb;
    double xSize = 1.0; // of one picture on a surface, metres
    double ySize = 1.0;
    bool bumpMap = false;
    bool transparent = false;
    bool mirrorX = false;
    bool mirrorY = false;
};

} // namespace simhost
