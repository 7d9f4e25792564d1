// Resource MDID 32500: the add-on identifier record, which the host reads from the deliverable's file
// before it runs any of its code. It is file data, not code: nothing in the add-on reads it.
#include "FileResources.h"
#include "resources/MakerContact.h"

namespace Resources {

namespace {

struct IdentifierResource {
    KHResourceHeader header;
    KHAddOnIdentifier identifier;
};
static_assert(sizeof(KHAddOnIdentifier) == KH_IDENTIFIER_SIZE);
static_assert(sizeof(IdentifierResource) == sizeof(KHResourceHeader) + KH_IDENTIFIER_SIZE, "no padding");

// Kept by the compiler and the linker although nothing refers to it.
[[gnu::used, gnu::retain, gnu::section(KH_RESOURCE_SECTION)]] const IdentifierResource identifierRecord = {
    {KH_IDENTIFIER_TYPE, KH_IDENTIFIER_NUMBER, KH_IDENTIFIER_SIZE},
    {MakerId, AddOnId, 0},
};

} // namespace

} // namespace Resources
