/*
 * Forwards the sections' progress to the host's progress window and turns a user's cancel into an
 * exception.
 */
#include "export/SectionProgress.h"

#include "export/ExportContext.h"
#include "host/Cancel.h"
#include "host/HostAdapter.h"
#include "host/ResourceStrings.h"

void OpenSectionPhase(const ExportContext& context, Int32 titleItem, Int32 maximum) {
    ProgressNextPhase(&context.strings->progressTexts[static_cast<UIndex>(titleItem)], maximum, nullptr);
}

void SetSectionValue(Int32 value) {
    ProgressSetValue(value);
}

void ThrowIfCanceled() {
    if (!ProgressIsCanceled())
        return;
    // Must precede the throw, which leaves this function at once.
    ProgressClose();
    throw WRL::Cancel(nullptr, nullptr, 0, WRL::Cancel::ErrorCode);
}
