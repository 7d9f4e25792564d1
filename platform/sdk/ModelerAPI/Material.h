// A material of the model: its name, its reference to a host material attribute, its texture and
// its surface.
#pragma once

#include "GS/UniString.h"
#include "ModelFunctions.h"
#include "ModelerAPI/AttributeIndex.h"
#include "ModelerAPI/Color.h"

namespace ModelerAPI {

class Material {
public:
    // A host material attribute index when positive, else 0 or negative.
    Int32 GetExternalReference() const { return record.externalReference; }
    const GS::UniString& GetName() const { return name; }
    // The material's texture as a texture index; invalid when the material has none.
    void GetTextureIndex(AttributeIndex& index) const;
    Color GetSurfaceColor() const;

    // Equal when the host counts the two materials as equal: every property but the name.
    bool operator==(const Material& other) const;

private:
    friend class Model;
    Int32 number = 0; // in the host's model, from 1; 0 for a material never filled
    KHMaterial record{};
    GS::UniString name;
};

} // namespace ModelerAPI
