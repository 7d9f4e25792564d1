// The walk of the camera sections over a list of database elements: each element's record is read
// by its GUID, and the first failure (of the list call or of a lookup) ends the walk, leaving what
// was written. Every element tried sets the progress value and is a cancel point.
#pragma once

#include "ACAPI/Database.h"
#include "GS/Array.h"
#include "export/SectionProgress.h"

template <typename Work>
void WalkElementList(const GS::Array<API_Guid>& guids, GSErrCode listResult, Work&& work) {
    GSErrCode result = listResult;
    Int32 item = 0;
    for (const API_Guid& guid : guids) {
        if (result != NoError)
            return;
        ++item;
        API_Element element{};
        element.header.guid = guid;
        result = ACAPI_GetElement(&element);
        if (result == NoError)
            work(element);
        SetSectionValue(item);
        ThrowIfCanceled();
    }
}
