// The progress calls of the host table.
#include "HostLibrary.h"
#include "ServiceTables.h"

namespace kubrohost {

namespace {

const KHProgressFunctions table = {
    sizeof(KHProgressFunctions), nullptr, nullptr, nullptr, nullptr, nullptr,
};

} // namespace

const KHProgressFunctions* ProgressTable() {
    return &table;
}

} // namespace kubrohost
