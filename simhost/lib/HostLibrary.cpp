/*
 * Builds the function table handed to the add-on and ties it to this object, so that table calls
 * can find their state.
 */
#include "HostLibrary.h"

#include "ServiceTables.h"

namespace simhost {

// The warning hook holds this object's address; the warnings list is declared before the
// preferences, so it exists when they are built.
HostLibrary::HostLibrary(HostOptions givenOptions)
    : options(std::move(givenOptions)),
      preferences(options.preferenceFile, faults, [this](const std::string& text) { Warn(text); }) {
    functions.size = sizeof(KHHostFunctions);
    functions.generation = options.generation;
    functions.host = reinterpret_cast<KHHost*>(this);
    functions.preferences = PreferenceTable();
    functions.progress = ProgressTable();
    functions.environment = EnvironmentTable();
    functions.registration = RegistrationTable();
    functions.attributes = AttributeTable();
    functions.library = LibraryTable();
    functions.model = ModelTable();
    functions.database = DatabaseTable();
    functions.textures = TextureTable();
    functions.extraParameters = ExtraParameterTable();
    functions.dialogs = DialogTable();
}

// Undoes the cast made in the constructor, so the pointer must come from a library that is still
// alive.
HostLibrary& HostLibrary::Of(KHHost* host) {
    return *reinterpret_cast<HostLibrary*>(host);
}

void HostLibrary::Warn(const std::string& text) {
    warnings.push_back(text);
    if (options.warn)
        options.warn(text);
}

} // namespace simhost
