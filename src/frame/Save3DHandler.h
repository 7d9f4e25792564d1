// The host's 3D Save As into the add-on's file type.
#pragma once

#include "ACAPI/HostSaveParams.h"
#include "GS/Types.h"

// Builds the model of the 3D window and runs the save-as export into the save parameters' target.
// 0 when the file was written, APIERR_CANCEL when the user cancelled (or the settings could not be
// stored), APIERR_GENERAL for any other failure. No exception leaves it.
GSErrCode Save3DHandler(const HostSaveParams* saveParams);
