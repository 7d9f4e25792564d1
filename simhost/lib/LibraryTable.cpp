// The library calls of the host table.
#include "HostLibrary.h"
#include "ServiceTables.h"

namespace kubrohost {

namespace {

const KHLibraryFunctions table = {
    sizeof(KHLibraryFunctions),
    nullptr,
    nullptr,
    nullptr,
};

} // namespace

const KHLibraryFunctions* LibraryTable() {
    return &table;
}

} // namespace kubrohost
