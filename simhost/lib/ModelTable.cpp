// The model calls of the host table.
#include "HostLibrary.h"
#include "ServiceTables.h"

namespace kubrohost {

namespace {

const KHModelFunctions table = {
    sizeof(KHModelFunctions),
};

} // namespace

const KHModelFunctions* ModelTable() {
    return &table;
}

} // namespace kubrohost
