// The host's save-parameter record of a 3D Save As. The add-on reads only the target.
#pragma once

#include "GS/Types.h"
#include "IO/Location.h"
#include "IO/Name.h"

struct HostSaveParams {
    Int32 method = 0;
    Int32 refCon = 0;
    IO::Location* fileLoc = nullptr; // the target file, its name included
    IO::Name* saveFileIOName = nullptr;
};
