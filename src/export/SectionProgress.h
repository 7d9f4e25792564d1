// How every section reports progress and honours a cancel.
#pragma once

#include "GS/Types.h"

class ExportContext;

// Opens the section's phase of the progress window, titled with item `titleItem` of the progress texts
// (Resources::ProgressTextsList; the items are named in resources/ResourceIds.h).
void OpenSectionPhase(const ExportContext& context, Int32 titleItem, Int32 maximum);

void SetSectionValue(Int32 value);

// When the user has cancelled: closes the progress window and throws WRL::Cancel.
void ThrowIfCanceled();

// The walks over the model's geometry ask for a cancel only at every 1000th element number.
inline bool IsCancelPoint(Int32 elementNumber) {
    return elementNumber % 1000 == 0;
}
