// A material of the model: its name, its reference to a host material attribute, its texture and
// its surface.
#pragma once

#include "GS/UniString.h"
#include "ModelFunctions.h"
#include "ModelerAPI/AttributeIndex.h"
#include "ModelerAPI/Color.h"
#include "ModelerAPI/Parameter.h"
#include "TextureFunctions.h"

namespace ModelerAPI {

class Material {
public:
    // A host material attribute index when positive, else 0 or negative.
    Int32 GetExternalReference() const { return record.externalReference; }
    const GS::UniString& GetName() const { return name; }
    // The material's texture as a texture index; invalid when the material has none.
    void GetTextureIndex(AttributeIndex& index) const;
    Color GetSurfaceColor() const;

    // The shading, read from the host on first use; throws GS::GeneralException when it cannot.
    double GetTextureRotationAngle() const { return Shading().textureRotationAngle; } // radians
    double GetTransparency() const { return Shading().transparency; }
    double GetTransparencyAttenuation() const { return Shading().transparencyAttenuation; }
    double GetEmissionAttenuation() const { return Shading().emissionAttenuation; }
    Color GetEmissionColor() const;
    double GetAmbientReflection() const { return Shading().ambientReflection; }
    double GetDiffuseReflection() const { return Shading().diffuseReflection; }
    double GetShining() const { return Shading().shining; }
    double GetSpecularReflection() const { return Shading().specularReflection; }
    Color GetSpecularColor() const;

    void GetExtraParameters(ParameterList& parameters) const;

    // Equal when the host counts the two materials as equal: every property but the name.
    bool operator==(const Material& other) const;

private:
    friend class Model;
    Int32 number = 0; // in the host's model, from 1; 0 for a material never filled
    KHMaterial record{};
    GS::UniString name;

    const KHMaterialShading& Shading() const;
    mutable KHMaterialShading shading{};
    mutable Int32 shadingOf = 0; // the material number whose shading `shading` holds
};

} // namespace ModelerAPI
