// Menu items 1 and 3: send the 3D model to Cinema 4D, and forget where Cinema 4D is.
#pragma once

#include "GS/Types.h"

// Item 1: switches to the 3D window when another is current, exports its model into
// "KubroTempFolder" in the host's temporary folder, named after the project with the extension
// "Kubro", and hands it to Cinema 4D. 0 when sent; APIERR_CANCEL when the user cancelled (also the
// executable's dialog); APIERR_GENERAL for a failure of the run or no temporary folder; the host's
// code when the window or the sight cannot be had. An unfinished run leaves the file as it was.
GSErrCode SendModelToCinema4D();

// Item 3: removes the preference key, so that the next send asks for the executable; 0 when the
// host removed it, APIERR_GENERAL otherwise.
GSErrCode ForgetCinema4DPath();
