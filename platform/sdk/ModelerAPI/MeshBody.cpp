#include "ModelerAPI/MeshBody.h"

#include "ModelerAPI/HostFailure.h"

namespace ModelerAPI {

MeshBody::MeshBody() : data(std::make_shared<BodyData>()) {}

void MeshBody::Fill(Int32 element, Int32 body, const KHBodyInfo& info) {
    // A walk refills one body object many times: keep the arrays' memory unless a polygon holds them.
    if (data.use_count() > 1)
        data = std::make_shared<BodyData>();
    data->Reset(element, body, info);
}

void MeshBody::GetVertex(Int32 index, Vertex* vertex, CoordinateSystem) const {
    if (index < 1 || index > data->info.vertexCount)
        ThrowHostFailure("no such vertex", KH_ERR_BADINDEX);
    if (!data->verticesLoaded)
        data->LoadVertices();
    const KHVertex& found = data->vertices[static_cast<std::size_t>(index - 1)];
    vertex->x = found.x;
    vertex->y = found.y;
    vertex->z = found.z;
    data->lastVertexRead = index;
}

void MeshBody::GetPolygon(Int32 index, Polygon* polygon) const {
    if (index < 1 || index > data->info.polygonCount)
        ThrowHostFailure("no such polygon", KH_ERR_BADINDEX);
    if (!data->polygonsLoaded)
        data->LoadPolygons();
    const KHPolygon& found = data->polygons[static_cast<std::size_t>(index - 1)];
    if (found.status != KH_NOERROR)
        ThrowHostFailure("cannot read a polygon", found.status);
    if (polygon->data != data)
        polygon->data = data;
    polygon->record = found;
}

} // namespace ModelerAPI
