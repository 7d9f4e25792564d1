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
    // With 7 entries, first 3 and count 4 give 7 - 7 = 0, which fits; first 4 gives -1. A first of
    // -1 becomes 4294967295, far past any size. The sum of two 32-bit values cannot overflow 64
    // bits.
    const auto end =
        static_cast<Int64>(static_cast<UInt32>(first)) + static_cast<Int64>(static_cast<UInt32>(count));
    return static_cast<Int64>(size < 0 ? 0 : size) - end;
}

// Whether the entries of a record do not lie in an array of `size` entries.
template <typename Record>
bool AnyOverrun(const Record* records, std::size_t count, Int32 Record::*first, Int32 Record::*length,
                Int32 size) {
    Int64 overrun = 0;
    for (std::size_t i = 0; i < count; ++i)
        overrun |= Overrun(records[i].*first, records[i].*length, size);
    return overrun < 0;
}

// Loaded arrays are never null, so that the pointer says whether an array is loaded; an empty one
// may come as null and is never indexed.
template <typename Item> const Item* Loaded(const Item* items) {
    // One shared item per type, whose address only serves as a non-null mark for an empty array.
    static const Item none{};
    return items != nullptr ? items : &none;
}

// Treats a negative count as zero, as FetchBuffer::Prepare does, so loops never run past the
// storage prepared for the same count.
std::size_t Size(Int32 count) {
    return static_cast<std::size_t>(count < 0 ? 0 : count);
}

// Splits fetched records into the lent layout and their statuses; the statuses are kept only when
// one of them is a failure.
template <typename Fetched, typename Record, typename Convert>
void Split(const Fetched* fetched, Int32 count, FetchBuffer<Record>& records, FetchBuffer<KHErr>& statuses,
           const Record*& recordsOut, const KHErr*& statusOut, Convert convert) {
    // Both buffers may be replaced here, which ends the life of arrays handed out from them
    // before; by then the pointers to those must no longer be in use.
    Record* into = records.Prepare(count);
    KHErr* status = statuses.Prepare(count);
    bool failed = false;
    for (std::size_t i = 0; i < Size(count); ++i) {
        into[i] = convert(fetched[i]);
        status[i] = fetched[i].status;
        failed |= status[i] != KH_NOERROR;
    }
    recordsOut = Loaded<Record>(into);
    // Null spares readers the lookup for each item when the whole array is good.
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
    // Tested before loading, so a bad number costs no host call. A body with 8 vertices accepts 1
    // to 8.
    if (index < 1 || index > info.vertexCount)
        ThrowHostFailure("no such vertex", KH_ERR_BADINDEX);
    if (vertices == nullptr)
        LoadVertices();
}

void BodyData::LoadVertices() {
    const KHVertex* lent = nullptr;
    Int32 lentCount = 0;
    // A lent array of another length is not used, since readers index by the count in info; the
    // fetch below then passes that count to the host.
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
    // Prepare returns null for a count of 0 when the buffer has never grown, and null would read
    // as not loaded.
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
    // This error concerns the call as a whole. A failure of a single record does not throw here
    // but goes into the status arrays, to be thrown when that record is asked for.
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
    // branch for each, as this runs for every body of every walk. Records that follow each other
    // (each starts where the one before ends, the last ends at the array's end) all lie in the
    // array: in 64 bits no sum of them wraps, and a negative count overshoots the end. Only other
    // records are tested one by one. The counts of the convex polygons come on the way, for the
    // tally that sizes the sections.
    const std::size_t polygonCount = Size(info.polygonCount);
    const std::size_t convexCount = Size(info.convexPolygonCount);
    UInt64 gaps = 0, next = 0;
    for (std::size_t p = 0; p < polygonCount; ++p) {
        gaps |= static_cast<UInt32>(polygons[p].firstConvexPolygon) ^ next;
        next += static_cast<UInt32>(polygons[p].convexPolygonCount);
    }
    const bool polygonsFollow = gaps == 0 && next == convexCount;
    if (!polygonsFollow && AnyOverrun(polygons, polygonCount, &KHPolygonRecord::firstConvexPolygon,
                                      &KHPolygonRecord::convexPolygonCount, info.convexPolygonCount))
        FailPolygons("a polygon names convex polygons that the body does not have");
    ConvexPolygonCounts counts;
    gaps = 0;
    next = 0;
    for (std::size_t c = 0; c < convexCount; ++c) {
        const KHConvexPolygonRecord& convex = convexPolygons[c];
        gaps |= static_cast<UInt32>(convex.firstVertexIndex) ^ next;
        const auto vertexCount = static_cast<UInt32>(convex.vertexCount);
        next += vertexCount;
        const bool few = vertexCount < static_cast<UInt32>(ConvexPolygonCounts::Few);
        counts.few += few;
        counts.fewVertices += few ? vertexCount : 0;
    }
    if ((gaps != 0 || next != Size(info.vertexIndexCount)) &&
        AnyOverrun(convexPolygons, convexCount, &KHConvexPolygonRecord::firstVertexIndex,
                   &KHConvexPolygonRecord::vertexCount, info.vertexIndexCount))
        FailPolygons("a convex polygon names vertex entries that the body does not have");
    counts.vertices = next;
    counts.known = polygonsFollow;
    convexCounts = counts;
}

void BodyData::FailPolygons(const char* reason) {
    // Not loaded: every later read loads them again and fails again, rather than index them.
    polygons = nullptr;
    ThrowHostFailure(reason, KH_ERR_GENERAL);
}

// There are three outcomes: a full lent array is used as it is, a null array with count 0 means a
// body without coordinates and gets zeros, and anything else, a failed call included, is fetched.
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
            // This Prepare never grows the buffer, as the block above has made room, so it returns
            // the zeros untouched.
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
    // One failed coordinate withholds the whole array from the quick path, so that readers have to
    // consult the statuses.
    goodTextureCoordinates = textureCoordinateStatus == nullptr ? textureCoordinates : nullptr;
}

} // namespace ModelerAPI
