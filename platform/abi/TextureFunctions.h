/* The host's model textures with their pixels, and the shading of the model's materials.
 *
 * Numbers that select a texture or a material start at 1; a number out of range answers
 * KH_ERR_BADINDEX. */
#ifndef KUBRO_ABI_TEXTURE_FUNCTIONS_H
#define KUBRO_ABI_TEXTURE_FUNCTIONS_H

#include <stdint.h>

#include "HostErrors.h"

#ifdef __cplusplus
extern "C" {
#endif

struct KHHost;

typedef struct KHTexture {
    int32_t pixelWidth; /* of the pixel map */
    int32_t pixelHeight;
    double xSize; /* of one picture on a surface, metres */
    double ySize;
    uint8_t bumpMap;     /* the picture is a bump map pattern */
    uint8_t transparent; /* its alpha makes the surface transparent */
    uint8_t mirrorX;
    uint8_t mirrorY;
} KHTexture;

/* What a material does to light, besides its surface colour. Factors run from 0 to 1, colours are
 * red, green, blue from 0 to 1. */
typedef struct KHMaterialShading {
    double transparency;
    double transparencyAttenuation;
    double emissionAttenuation;
    double emissionColor[3];
    double ambientReflection;
    double diffuseReflection;
    double shining;
    double specularReflection;
    double specularColor[3];
    double textureRotationAngle; /* of the material's texture, radians */
} KHMaterialShading;

typedef struct KHTextureFunctions {
    uint32_t size;
    KHErr (*getTexture)(struct KHHost* host, int32_t texture, KHTexture* record);
    /* UTF-8 into the buffer, cut at a character boundary and NUL-terminated; *length is the full
     * length in bytes, so that a caller can ask again with a larger buffer. */
    KHErr (*getTextureName)(struct KHHost* host, int32_t texture, char* buffer, int32_t capacity,
                            int32_t* length);
    /* The pixel map as 4-byte pixels (alpha, red, green, blue), rows packed, top row first.
     * KH_ERR_BADPARS, with nothing copied, when capacity is below 4 x width x height bytes. */
    KHErr (*getTexturePixels)(struct KHHost* host, int32_t texture, uint8_t* pixels, int64_t capacity);
    KHErr (*getMaterialShading)(struct KHHost* host, int32_t material, KHMaterialShading* shading);
    /* Lends the pixel map that getTexturePixels copies, where the host holds it: *pixels points at
     * *bytes = 4 x width x height bytes, read-only, valid until the add-on releases the model or the
     * host call that it runs in returns. KH_ERR_NOTSUPPORTED when the host holds no such array for
     * the texture (its pixels are then only copied). */
    KHErr (*lendTexturePixels)(struct KHHost* host, int32_t texture, const uint8_t** pixels, int64_t* bytes);
} KHTextureFunctions;

#ifdef __cplusplus
}
#endif

#endif
