// The name of the open project's file, which names the stream's project and the send command's file.
#pragma once

#include "GS/Types.h"
#include "IO/Name.h"

// The last name of the shared project's location, else of the project file's; "ArchiCAD Model"
// (string list 32500 item 5) for a project without a location or when the host cannot say. Gives the
// host's code of its last call; a location without a last name leaves the name empty.
GSErrCode GetProjectFileName(IO::Name* name);
