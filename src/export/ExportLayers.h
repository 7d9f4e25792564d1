// The LAYERS section: one record per layer attribute, in the host's order.
#pragma once

class ExportContext;

void ExportLayers(ExportContext& context);
