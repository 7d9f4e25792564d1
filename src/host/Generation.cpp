/*
 * Turns the one number that Number() gives into the values and choices that depend on the host
 * generation. Each function compares that number with its own threshold and keeps no state, so the
 * thresholds are independent and a new generation falls into the last branch of each until it gets
 * its own.
 */
#include "host/Generation.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace Generation {

namespace {

// Element type ids from inclusive ranges.
template <std::size_t N>
constexpr std::array<Int32, N> IdRanges(std::initializer_list<std::pair<Int32, Int32>> ranges) {
    // N must equal the number of ids in the ranges, as 11 + 9 + 23 = 43 for the first table. A
    // smaller N fails to compile, since the tables are constexpr; a larger one leaves trailing
    // zeros, and 0 is itself an id.
    std::array<Int32, N> ids{};
    std::size_t next = 0;
    for (const auto& [first, last] : ranges)
        for (Int32 id = first; id <= last; ++id)
            ids[next++] = id;
    return ids;
}

constexpr auto TypeIds21 = IdRanges<43>({{0, 10}, {37, 45}, {47, 69}});
constexpr auto TypeIds23 = IdRanges<46>({{0, 10}, {37, 45}, {47, 69}, {72, 74}});
constexpr auto TypeIds26 = IdRanges<46>({{0, 10}, {37, 45}, {47, 72}});

} // namespace

UInt32 EntryVersionWord() {
    // Generation 24 alone has revision 2: 24 x 65536 + 2 = 1572866.
    const UInt32 revision = Number() == 24 ? 2 : 1;
    return static_cast<UInt32>(Number()) * 65536u + revision;
}

Int32 ApiNumber() {
    return Number() * 1000;
}

std::span<const Int32> ElementTypeIds() {
    if (Number() <= 22)
        return TypeIds21;
    if (Number() <= 25)
        return TypeIds23;
    return TypeIds26;
}

// Not derivable from the id list: generation 25 answers 77 although its list ends at 74.
Int32 ElementTypeProgressMaximum() {
    if (Number() <= 22)
        return 69;
    if (Number() <= 24)
        return 74;
    if (Number() == 25)
        return 77;
    return 72;
}

bool MaterialHeadHasLargestIndex() {
    return Number() >= 27;
}

// All three masks leave bit 30 clear; they differ in their highest set bit, which is 54, 58 and
// 61.
UInt64 ExtraDataMask() {
    if (Number() == 21)
        return 0x7fffffbfffffffull;
    if (Number() == 22)
        return 0x7ffffffbfffffffull;
    return 0x3fffffffbfffffffull;
}

const char* UnknownErrorName() {
    return Number() <= 25 ? "???" : "Unknown Error";
}

const char* BadPropertyErrorName() {
    return Number() <= 23 ? "APIERR_BADPROPERTYFORELEM" : "APIERR_BADPROPERTY";
}

const char* BadClassificationErrorName() {
    return Number() <= 23 ? "APIERR_BADCLASSIFICATIONFORELEM" : "APIERR_BADCLASSIFICATION";
}

const char* ResourceLineBreak() {
    return Number() <= 23 ? "\r\n" : "\n";
}

bool OlderDialogLayout() {
    return Number() <= 23;
}

Int32 QualityEditStyle() {
    return Number() <= 26 ? 8 : 9;
}

} // namespace Generation
