/*
 * Shows an alert by handing the host one plain record of UTF-8 pointers and returns the button it
 * reports, or 0 on failure.
 */
#include "DG/DGAlert.h"

#include <string>

#include "ACAPI/HostConnection.h"

Int32 DGAlert(Int32 alertType, const GS::UniString& title, const GS::UniString& largeText,
              const GS::UniString& smallText, const GS::UniString& button1, const GS::UniString& button2,
              const GS::UniString& button3) {
    // Copies the texts because the ToCStr results end with this statement, while the record's
    // pointers must last through the host call.
    const std::string texts[] = {title.ToCStr().Get(),   largeText.ToCStr().Get(), smallText.ToCStr().Get(),
                                 button1.ToCStr().Get(), button2.ToCStr().Get(),   button3.ToCStr().Get()};
    const KHAlert alert{alertType,        texts[0].c_str(), texts[1].c_str(), texts[2].c_str(),
                        texts[3].c_str(), texts[4].c_str(), texts[5].c_str()};
    int32_t pressed = 0;
    if (ACAPI::HostCall<&KHHostFunctions::environment, &KHEnvironmentFunctions::showAlert>(
            &alert, &pressed) != KH_NOERROR)
        return 0;
    return pressed;
}
