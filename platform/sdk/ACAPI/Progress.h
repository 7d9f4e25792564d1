// The host's progress window on the add-on's side of the table.
#pragma once

#include "GS/UniString.h"

namespace ACAPI {

GSErrCode InitProgressWindow(const GS::UniString* title, Int32 phaseCount);
GSErrCode NextProgressPhase(const GS::UniString* title, Int32 maximum);
GSErrCode SetProgressValue(Int32 value);
// True when the user asked to cancel; a host that cannot tell answers false.
bool IsProgressCanceled();
GSErrCode CloseProgressWindow();

} // namespace ACAPI
