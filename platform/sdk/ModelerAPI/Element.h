// An element of the model: its GUID, its tessellated bodies and its lights.
#pragma once

#include "GS/Guid.h"
#include "ModelFunctions.h"
#include "ModelerAPI/Light.h"
#include "ModelerAPI/MeshBody.h"

namespace ModelerAPI {

class Element {
public:
    GS::Guid GetElemGuid() const;
    bool IsInvalid() const { return info.invalid != 0; }

    Int32 GetTessellatedBodyCount() const { return info.bodyCount; }
    // Body `index` (from 1) into `body`.
    void GetTessellatedBody(Int32 index, MeshBody* body) const;

    Int32 GetLightCount() const;
    // Light `index` (from 1) into `light`.
    void GetLight(Int32 index, Light* light) const;

private:
    friend class Model;
    Int32 number = 0; // in the host's model, from 1; 0 for an element never filled
    KHElementInfo info{};
};

} // namespace ModelerAPI
