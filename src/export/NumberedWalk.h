// The section pattern over the items 1 to count of a host list (materials, textures): a progress
// phase, then for each item its work, the progress value and the cancel test.
#pragma once

#include "export/SectionProgress.h"

template <typename Work>
void WalkNumbered(const ExportContext& context, Int32 titleItem, Int32 count, Work&& work) {
    OpenSectionPhase(context, titleItem, count);
    for (Int32 number = 1; number <= count; ++number) {
        work(number);
        SetSectionValue(number);
        ThrowIfCanceled();
    }
}
