/*
 * Tests an element by database lookup first, since the type id is known only from the filled
 * record.
 */
#include "export/ModelWalk.h"

bool IsElementSkipped(const ExportContext&, const ModelerAPI::Element& element, API_Element& record) {
    record.header.guid = ToAPIGuid(element.GetElemGuid());
    if (ACAPI_GetElement(&record, 0) != NoError)
        return true;
    if (record.header.type.typeID == 0)
        return true;
    return element.IsInvalid();
}
