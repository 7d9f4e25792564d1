// The name, reference and kind under which a material of the model goes into SHADERS_RGB.
#pragma once

#include "GS/Types.h"
#include "ModelerAPI/Material.h"

enum MaterialKind : Int32 {
    OtherMaterial = 0,
    HostMaterial = 1, // a host material attribute
    GDLMMaterial = 2,
    PenMaterial = 3,
};

struct MaterialNaming {
    char name[256] = {};
    Int32 reference = 0;
    Int32 kind = OtherMaterial;
};

MaterialNaming NameMaterial(const ModelerAPI::Material& material);
