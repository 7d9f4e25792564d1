/*
 * Translates a host error code into its symbolic name by binary search in a table fixed at compile
 * time. Two codes are answered by Generation before the search, and Generation also supplies the
 * text for a null pointer or a code without an entry.
 */
#include "host/ApiErrorName.h"

#include <algorithm>
#include <array>
#include <utility>

#include "host/Generation.h"

namespace {

using Entry = std::pair<UInt32, const char*>;

// These two codes are named because both the table and the special cases in ApiErrorName use them.
constexpr UInt32 BadProperty = 0x81060134u;
constexpr UInt32 BadClassification = 0x81060135u;

// Ascending by code, so that a lookup is a binary search.
constexpr std::array<Entry, 74> names = {{
    {0x00000000u, "NO_ERROR"},
    {0x81060001u, "APIERR_GENERAL"},
    {0x81060002u, "APIERR_MEMFULL"},
    {0x81060003u, "APIERR_CANCEL"},
    {0x81060065u, "APIERR_BADID"},
    {0x81060066u, "APIERR_BADINDEX"},
    {0x81060067u, "APIERR_BADNAME"},
    {0x81060068u, "APIERR_BADPARS"},
    {0x81060069u, "APIERR_BADPOLY"},
    {0x8106006Au, "APIERR_BADDATABASE"},
    {0x8106006Bu, "APIERR_BADWINDOW"},
    {0x8106006Cu, "APIERR_BADKEYCODE"},
    {0x8106006Du, "APIERR_BADPLATFORMSIGN"},
    {0x8106006Eu, "APIERR_BADPLANE"},
    {0x8106006Fu, "APIERR_BADUSERID"},
    {0x81060070u, "APIERR_BADVALUE"},
    {0x81060071u, "APIERR_BADELEMENTTYPE"},
    {0x81060072u, "APIERR_IRREGULARPOLY"},
    {0x810600C9u, "APIERR_NO3D"},
    {0x810600CAu, "APIERR_NOMORE"},
    {0x810600CBu, "APIERR_NOPLAN"},
    {0x810600CCu, "APIERR_NOLIB"},
    {0x810600CDu, "APIERR_NOLIBSECT"},
    {0x810600CEu, "APIERR_NOSEL"},
    {0x810600CFu, "APIERR_NOTEDITABLE"},
    {0x810600D0u, "APIERR_NOTSUBTYPEOF"},
    {0x810600D1u, "APIERR_NOTEQUALMAIN"},
    {0x810600D2u, "APIERR_NOTEQUALREVISION"},
    {0x810600D3u, "APIERR_NOTEAMWORKPROJECT"},
    {0x810600DCu, "APIERR_NOUSERDATA"},
    {0x810600DDu, "APIERR_MOREUSER"},
    {0x810600DEu, "APIERR_LINKEXIST"},
    {0x810600DFu, "APIERR_LINKNOTEXIST"},
    {0x810600E0u, "APIERR_WINDEXIST"},
    {0x810600E1u, "APIERR_WINDNOTEXIST"},
    {0x810600E2u, "APIERR_UNDOEMPTY"},
    {0x810600E3u, "APIERR_REFERENCEEXIST"},
    {0x810600E4u, "APIERR_NAMEALREADYUSED"},
    {0x8106012Du, "APIERR_ATTREXIST"},
    {0x8106012Eu, "APIERR_DELETED"},
    {0x8106012Fu, "APIERR_LOCKEDLAY"},
    {0x81060130u, "APIERR_HIDDENLAY"},
    {0x81060131u, "APIERR_INVALFLOOR"},
    {0x81060132u, "APIERR_NOTMINE"},
    {0x81060133u, "APIERR_NOACCESSRIGHT"},
    {BadProperty, "APIERR_BADPROPERTY"},
    {BadClassification, "APIERR_BADCLASSIFICATION"},
    {0x81060191u, "APIERR_MODULNOTINSTALLED"},
    {0x81060192u, "APIERR_MODULCMDMINE"},
    {0x81060193u, "APIERR_MODULCMDNOTSUPPORTED"},
    {0x81060194u, "APIERR_MODULCMDVERSNOTSUPPORTED"},
    {0x81060195u, "APIERR_NOMODULEDATA"},
    {0x810601F5u, "APIERR_PAROVERLAP"},
    {0x810601F6u, "APIERR_PARMISSING"},
    {0x810601F7u, "APIERR_PAROVERFLOW"},
    {0x810601F8u, "APIERR_PARIMPLICIT"},
    {0x810601FEu, "APIERR_RUNOVERLAP"},
    {0x810601FFu, "APIERR_RUNMISSING"},
    {0x81060200u, "APIERR_RUNOVERFLOW"},
    {0x81060201u, "APIERR_RUNIMPLICIT"},
    {0x81060202u, "APIERR_RUNPROTECTED"},
    {0x81060208u, "APIERR_EOLOVERLAP"},
    {0x81060212u, "APIERR_TABOVERLAP"},
    {0x81060385u, "APIERR_NOTINIT"},
    {0x81060386u, "APIERR_NESTING"},
    {0x81060387u, "APIERR_NOTSUPPORTED"},
    {0x81060388u, "APIERR_REFUSEDCMD"},
    {0x81060389u, "APIERR_REFUSEDPAR"},
    {0x8106038Au, "APIERR_READONLY"},
    {0x8106038Bu, "APIERR_SERVICEFAILED"},
    {0x8106038Cu, "APIERR_COMMANDFAILED"},
    {0x8106038Du, "APIERR_NEEDSUNDOSCOPE"},
    {0x810603E9u, "APIERR_MISSINGCODE"},
    {0x810603EAu, "APIERR_MISSINGDEF"},
}};

// Stops the build when a row is out of order, which would make the binary search miss entries. It
// also catches an array size larger than the number of rows: the spare entries would be zero and
// sort below the last code. Equal neighbours pass, and the lookup would then give the first of
// them.
static_assert(std::is_sorted(names.begin(), names.end(),
                             [](const Entry& a, const Entry& b) { return a.first < b.first; }));

} // namespace

const char* ApiErrorName(const GSErrCode* code) {
    if (code == nullptr)
        return Generation::UnknownErrorName();
    // Compared as unsigned, like the table's codes: a code held as -2130313215 becomes 0x81060001
    // and finds APIERR_GENERAL.
    const auto wanted = static_cast<UInt32>(*code);
    // Both special cases must stay ahead of the search, which would otherwise return the table's
    // fixed texts for them.
    if (wanted == BadProperty)
        return Generation::BadPropertyErrorName();
    if (wanted == BadClassification)
        return Generation::BadClassificationErrorName();
    // Finds the first entry whose code is not below the wanted one, which need not be a match:
    // 0x81060004 has no row and lands on 0x81060065.
    const auto found = std::lower_bound(names.begin(), names.end(), wanted,
                                        [](const Entry& entry, UInt32 value) { return entry.first < value; });
    // The end test must come first, because a code above the last row, 0x810603EA, leaves no entry
    // to read. The equality test then turns away a mere neighbour.
    return found != names.end() && found->first == wanted ? found->second : Generation::UnknownErrorName();
}
