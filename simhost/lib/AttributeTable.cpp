// The attributes calls of the host table.
#include "HostLibrary.h"
#include "ServiceTables.h"

namespace kubrohost {

namespace {

const KHAttributeFunctions table = {
    sizeof(KHAttributeFunctions),
    nullptr,
    nullptr,
    nullptr,
};

} // namespace

const KHAttributeFunctions* AttributeTable() {
    return &table;
}

} // namespace kubrohost
