#include "ModelerAPI/BodyData.h"

#include <algorithm>

#include "ACAPI/HostConnection.h"
#include "ModelerAPI/HostFailure.h"

namespace ModelerAPI {

namespace {

// Negative when `count` entries from `first` do not lie in an array of `size` entries: a negative
// first or count turns into a number above any size, and a negative size holds nothing. In 64 bits
// and without a branch, so that whole arrays are checked by OR-ing these over their entries.
Int64 Overrun(Int32 first, Int32 count, Int32 size) {
    const auto end =
        static_cast<Int64>(static_cast<UInt32>(first)) + static_cast<Int64>(static_cast<UInt32>(count));
    return static_cast<Int64>(size < 0 ? 0 : size) - end;
}

// Loaded arrays are never null, so that the pointer says whether an array is loaded; an empty one
// may come as null and is never indexed.
template <typename Item> const Item* Loaded(const Item* items) {
    static const Item none{};
    return items != nullptr ? items : &none;
}

std::size_t Size(Int32 count) {
    return static_cast<std::size_t>(count < 0 ? 0 : count);
}

// Splits fetched records into the lent layout and their statuses; the statuses are kept only when
// one of them is a failure.
template <typename Fetched, typename Record, typename Convert>
void Split(const Fetched* fetched, Int32 count, FetchBuffer<Record>& records, FetchBuffer<KHErr>& statuses,
           const Record*& recordsOut, const KHErr*& statusOut, Convert convert) {
    Record* into = records.Prepare(count);
    KHErr* status = statuses.Prepare(count);
    bool failed = false;
    for (std::size_t i = 0; i < Size(count); ++i) {
        into[i] = convert(fetched[i]);
        status[i] = fetched[i].status;
        failed |= status[i] != KH_NOERROR;
    }
    recordsOut = Loaded<Record>(into);
    statusOut = failed ? status : nullptr;
}

} // namespace

void BodyData::Reset(Int32 elementNumber, Int32 bodyNumber, const KHBodyInfo& bodyInfo) {
    element = elementNumber;
    body = bodyNumber;
    info = bodyInfo;
    vertices = nullptr;
    polygons = nullptr;
    polygonStatus = nullptr;
    convexPolygons = nullptr;
    convexPolygonStatus = nullptr;
    vertexIndices = nullptr;
    textureCoordinates = nullptr;
    textureCoordinateStatus = nullptr;
    readableVertices = 0;
    goodTextureCoordinates = nullptr;
    lastVertexRead = 0;
    convexCounts.known = false;
}

void BodyData::PrepareVertex(Int32 index) {
    if (index < 1 || index > info.vertexCount)
        ThrowHostFailure("no such vertex", KH_ERR_BADINDEX);
    if (vertices == nullptr)
        LoadVertices();
}

void BodyData::LoadVertices() {
    const KHVertex* lent = nullptr;
    Int32 lentCount = 0;
    if (ACAPI::HostCall<&KHHostFunctions::model, &KHModelFunctions::lendBodyVertices>(
            element, body, &lent, &lentCount) == KH_NOERROR &&
        lentCount == info.vertexCount) {
        vertices = Loaded(lent);
        readableVertices = static_cast<UInt32>(Size(info.vertexCount));
        return;
    }
    KHVertex* into = fetchedVertices.Prepare(info.vertexCount);
    const KHErr err = ACAPI::HostCall<&KHHostFunctions::model, &KHModelFunctions::getBodyVertices>(
        element, body, into, info.vertexCount);
    if (err != KH_NOERROR)
        ThrowHostFailure("cannot read the vertices of a body", err);
    vertices = Loaded<KHVertex>(into);
    readableVertices = static_cast<UInt32>(Size(info.vertexCount));
}

void BodyData::LoadPolygons(CheckedPolygons& checked) {
    CheckedPolygons::Arrays lent{element, body, {}};
    if (!LendPolygons(lent.views)) {
        FetchPolygons();
        CheckPolygons();
        return;
    }
    if (info.polygonCount < CheckedPolygons::RememberedPolygonCount) {
        CheckPolygons();
    } else if (!checked.FindNext(lent)) {
        CheckPolygons();
        checked.Add(lent);
    }
}

bool BodyData::LendPolygons(KHBodyPolygonViews& views) {
    if (ACAPI::HostCall<&KHHostFunctions::model, &KHModelFunctions::lendBodyPolygons>(element, body,
                                                                                      &views) != KH_NOERROR ||
        views.polygonCount != info.polygonCount || views.convexPolygonCount != info.convexPolygonCount ||
        views.vertexIndexCount != info.vertexIndexCount)
        return false;
    polygons = Loaded(views.polygons);
    convexPolygons = views.convexPolygons;
    vertexIndices = views.vertexIndices;
    polygonStatus = convexPolygonStatus = nullptr;
    return true;
}

void BodyData::FetchPolygons() {
    KHPolygon* polygonsInto = fetchedPolygons.Prepare(info.polygonCount);
    KHConvexPolygon* convexInto = fetchedConvexPolygons.Prepare(info.convexPolygonCount);
    Int32* indicesInto = fetchedVertexIndices.Prepare(info.vertexIndexCount);
    const KHErr err = ACAPI::HostCall<&KHHostFunctions::model, &KHModelFunctions::getBodyPolygons>(
        element, body, polygonsInto, info.polygonCount, convexInto, info.convexPolygonCount, indicesInto,
        info.vertexIndexCount);
    if (err != KH_NOERROR)
        ThrowHostFailure("cannot read the polygons of a body", err);
    Split(polygonsInto, info.polygonCount, polygonRecords, polygonStatuses, polygons, polygonStatus,
          [](const KHPolygon& polygon) {
              return KHPolygonRecord{polygon.materialIndex, polygon.firstConvexPolygon,
                                     polygon.convexPolygonCount};
          });
    Split(convexInto, info.convexPolygonCount, convexPolygonRecords, convexPolygonStatuses, convexPolygons,
          convexPolygonStatus, [](const KHConvexPolygon& convex) {
              return KHConvexPolygonRecord{convex.firstVertexIndex, convex.vertexCount};
          });
    vertexIndices = indicesInto;
}

void BodyData::CheckPolygons() {
    // The readers index these arrays without further checks. Every entry is tested, without a
    // branch for each, as this runs for every body of every walk. The counts of the convex polygons
    // come on the way, for the tally that sizes the sections.
    Int64 overrun = 0;
    UInt32 gaps = 0, next = 0;
    for (std::size_t p = 0; p < Size(info.polygonCount); ++p) {
        const KHPolygonRecord& polygon = polygons[p];
        overrun |= Overrun(polygon.firstConvexPolygon, polygon.convexPolygonCount, info.convexPolygonCount);
        gaps |= static_cast<UInt32>(polygon.firstConvexPolygon) ^ next;
        next =
            static_cast<UInt32>(polygon.firstConvexPolygon) + static_cast<UInt32>(polygon.convexPolygonCount);
    }
    if (overrun < 0)
        FailPolygons("a polygon names convex polygons that the body does not have");
    ConvexPolygonCounts counts;
    for (std::size_t c = 0; c < Size(info.convexPolygonCount); ++c) {
        const KHConvexPolygonRecord& convex = convexPolygons[c];
        overrun |= Overrun(convex.firstVertexIndex, convex.vertexCount, info.vertexIndexCount);
        const auto vertexCount = static_cast<UInt32>(convex.vertexCount);
        const bool few = vertexCount < static_cast<UInt32>(ConvexPolygonCounts::Few);
        counts.vertices += vertexCount;
        counts.few += few;
        counts.fewVertices += few ? vertexCount : 0;
    }
    if (overrun < 0)
        FailPolygons("a convex polygon names vertex entries that the body does not have");
    counts.known = gaps == 0 && next == static_cast<UInt32>(Size(info.convexPolygonCount));
    convexCounts = counts;
}

void BodyData::FailPolygons(const char* reason) {
    // Not loaded: every later read loads them again and fails again, rather than index them.
    polygons = nullptr;
    ThrowHostFailure(reason, KH_ERR_GENERAL);
}

void BodyData::LoadTextureCoordinates() {
    const KHTexturePair* lent = nullptr;
    Int32 lentCount = 0;
    if (ACAPI::HostCall<&KHHostFunctions::model, &KHModelFunctions::lendBodyTextureCoordinates>(
            element, body, &lent, &lentCount) == KH_NOERROR) {
        if (lent != nullptr && lentCount == info.vertexCount) {
            textureCoordinates = goodTextureCoordinates = lent;
            textureCoordinateStatus = nullptr;
            return;
        }
        if (lent == nullptr && lentCount == 0) {
            // Zeroed once for the largest body: nothing writes them.
            if (zeroedPairs < info.vertexCount) {
                std::fill_n(zeroPairs.Prepare(info.vertexCount), Size(info.vertexCount), KHTexturePair{});
                zeroedPairs = info.vertexCount;
            }
            textureCoordinates = goodTextureCoordinates =
                Loaded<KHTexturePair>(zeroPairs.Prepare(info.vertexCount));
            textureCoordinateStatus = nullptr;
            return;
        }
    }
    FetchTextureCoordinates();
}

void BodyData::FetchTextureCoordinates() {
    KHTextureCoordinate* into = fetchedTextureCoordinates.Prepare(info.vertexCount);
    const KHErr err = ACAPI::HostCall<&KHHostFunctions::model, &KHModelFunctions::getBodyTextureCoordinates>(
        element, body, into, info.vertexCount);
    if (err != KH_NOERROR)
        ThrowHostFailure("cannot read the texture coordinates of a body", err);
    Split(into, info.vertexCount, texturePairs, textureCoordinateStatuses, textureCoordinates,
          textureCoordinateStatus, [](const KHTextureCoordinate& coordinate) {
              return KHTexturePair{coordinate.u, coordinate.v};
          });
    goodTextureCoordinates = textureCoordinateStatus == nullptr ? textureCoordinates : nullptr;
}

} // namespace ModelerAPI
