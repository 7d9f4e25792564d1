// The host's modal alert.
#pragma once

#include "GS/UniString.h"

constexpr Int32 DG_INFORMATION = -3;

// Shows a modal alert; returns the number of the button that closed it (1 to 3), 0 when the host
// could not show it. Empty button texts add no button.
Int32 DGAlert(Int32 alertType, const GS::UniString& title, const GS::UniString& largeText,
              const GS::UniString& smallText, const GS::UniString& button1, const GS::UniString& button2,
              const GS::UniString& button3);
