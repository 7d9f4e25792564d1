// The STORY section: one record per story, from the lowest to the highest.
#pragma once

class ExportContext;

void ExportStories(ExportContext& context);
