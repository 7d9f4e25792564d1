// The CLASS section: one record per element type id of this generation's fixed list.
#pragma once

#include "GS/Types.h"

class ExportContext;

void ExportClasses(ExportContext& context);
void WriteClassRecord(ExportContext& context, Int32 typeId);
