// Where the Cinema 4D executable is: remembered in the host preferences ("C4D Path" under "Kubro"),
// or asked of the user in a file dialog when nothing usable is remembered.
#pragma once

#include "FTM/FileType.h"
#include "GS/UniString.h"
#include "IO/Location.h"

class C4DExecutablePath {
public:
    C4DExecutablePath();

    // Fills both fields with the remembered executable when it names an existing file, else with the
    // one the user picks, which is then remembered. False, with the object unchanged, when the user
    // cancels, the path cannot be made or it cannot be stored.
    bool Obtain();
    // Shows the file dialog for a program; true, with `chosen` set, when the user picked a file.
    static bool BrowseForExecutable(IO::Location& chosen);
    // Removes the whole preference key "Kubro"; true when the host reports it removed.
    static bool RemovePreferences();

    IO::Location location;
    GS::UniString pathText;
};

// The filter of the executable dialog: the host's program type when it has one; else `ownType`,
// added to `manager`.
FTM::TypeID ExecutableFilterType(FTM::FileTypeManager& manager, const FTM::FileType& ownType);
