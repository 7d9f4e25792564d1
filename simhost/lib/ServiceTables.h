// The host's service tables, one file each.
#pragma once

#include "HostFunctions.h"

namespace kubrohost {

const KHPreferenceFunctions* PreferenceTable();

} // namespace kubrohost
