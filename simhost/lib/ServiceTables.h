// The host's service tables, one file each.
#pragma once

#include "HostFunctions.h"

namespace simhost {

// Each function gives a pointer to a constant table of host calls. The texture table is a static
// object, so its pointer stays valid and the caller must not free it.
const KHPreferenceFunctions* PreferenceTable();
const KHProgressFunctions* ProgressTable();
const KHEnvironmentFunctions* EnvironmentTable();
const KHRegistrationFunctions* RegistrationTable();
const KHAttributeFunctions* AttributeTable();
const KHLibraryFunctions* LibraryTable();
const KHModelFunctions* ModelTable();
const KHDatabaseFunctions* DatabaseTable();
const KHTextureFunctions* TextureTable();
const KHExtraParameterFunctions* ExtraParameterTable();
const KHDialogFunctions* DialogTable();

} // namespace simhost
