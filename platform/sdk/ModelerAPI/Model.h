// The host's 3D model, as the model reader gives it to the add-on: elements and materials,
// numbered from 1. A model that EXPGetModel has not filled is empty.
#pragma once

#include "GS/Types.h"
#include "ModelFunctions.h"
#include "ModelerAPI/AttributeIndex.h"
#include "ModelerAPI/Element.h"
#include "ModelerAPI/Material.h"
#include "ModelerAPI/Sight.h"
#include "ModelerAPI/Texture.h"

namespace ModelerAPI {
class Model;
}

GSErrCode EXPGetModel(Modeler::SightPtr sight, ModelerAPI::Model* model,
                      const Modeler::IAttributeReader* reader);

namespace ModelerAPI {

class Model {
public:
    Model() = default;

    Int32 GetElementCount() const { return Counts().elementCount; }
    Int32 GetMaterialCount() const { return Counts().materialCount; }
    Int32 GetTextureCount() const { return Counts().textureCount; }

    // Element `index` (from 1) into `element`.
    void GetElement(Int32 index, Element* element) const;
    // The material that `index` (a material index) names into `material`.
    void GetMaterial(const AttributeIndex& index, Material* material) const;
    // The texture that `index` (a texture index) names into `texture`.
    void GetTexture(const AttributeIndex& index, Texture* texture) const;

private:
    friend GSErrCode(::EXPGetModel)(Modeler::SightPtr, Model*, const Modeler::IAttributeReader*);
    KHModelCounts Counts() const;

    bool filled = false;
};

} // namespace ModelerAPI
