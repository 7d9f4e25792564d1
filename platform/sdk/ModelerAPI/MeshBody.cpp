#include "ModelerAPI/MeshBody.h"

namespace ModelerAPI {

MeshBody::MeshBody() : data(std::make_shared<BodyData>()) {
    sets[0] = data;
}

void MeshBody::Fill(Int32 element, Int32 body, const KHBodyInfo& info) {
    std::shared_ptr<BodyData>& arrays = FreeArrays();
    arrays->Reset(element, body, info);
    data = arrays;
}

std::shared_ptr<BodyData>& MeshBody::FreeArrays() {
    // Free: held by nobody but this body, which is being refilled.
    for (std::shared_ptr<BodyData>& arrays : sets)
        if (arrays && arrays.use_count() == (arrays == data ? 2 : 1))
            return arrays;
    std::shared_ptr<BodyData>& replaced = sets[0] == data ? sets[1] : sets[0];
    replaced = std::make_shared<BodyData>();
    return replaced;
}

} // namespace ModelerAPI
