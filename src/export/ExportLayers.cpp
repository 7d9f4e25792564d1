/*
 * Fetches the layer attributes in one call and writes a record for each, with a progress step and
 * a cancel check after it. When the list cannot be had, no phase opens and nothing is written.
 */
#include "export/ExportLayers.h"

#include "ACAPI/Attributes.h"
#include "CH/CH.h"
#include "export/ExportContext.h"
#include "export/SectionProgress.h"
#include "resources/ResourceIds.h"
#include "writer/ExportWriter.h"

namespace {

// The importer knows the host's own layer by this name, whatever the host calls it.
constexpr Int32 HostLayerIndex = 1;
constexpr const char* HostLayerName = "ArchiCAD Layer";

} // namespace

void ExportLayers(ExportContext& context) {
    GS::Array<API_Attribute> layers;
    if (ACAPI::GetAttributesByType(API_LayerID, layers) != NoError)
        return;
    OpenSectionPhase(context, Resources::LayerTitle, static_cast<Int32>(layers.GetSize()));
    for (UIndex k = 0; k < layers.GetSize(); ++k) {
        API_Attribute& layer = layers[k];
        if (layer.index == HostLayerIndex)
            CHTruncate(HostLayerName, layer.name, sizeof layer.name);
        context.writer->WriteLayer(layer.index, layer.name);
        ++context.statistics.Layer;
        // k starts at 0, so the first layer reports 1 and the last one the phase's maximum.
        SetSectionValue(static_cast<Int32>(k + 1));
        ThrowIfCanceled();
    }
}
