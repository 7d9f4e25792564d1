// The parameter record, and the SHADERS_CINEMA4D record of all extra parameters of one material.
#include <string>

#include "CH/CH.h"
#include "ModelerAPI/Model.h"
#include "ModelerAPI/Parameter.h"
#include "host/HostAdapter.h"
#include "writer/ExportWriter.h"

namespace {

// Searched for in names that are already upper-cased, so this key must be in upper case too; a
// name that merely contains it also matches.
constexpr const char* ShaderImageKey = "C4D_SHIMAGE_FILE";

// A text that names an embedded file becomes the name under which the stream carries it.
std::string EmbeddedFileNameOf(const ExportWriter& writer, const std::string& text) {
    // The lookup tries the base name, then the file name, then the name without a short extension:
    // with only wood.jpg embedded, wood.png finds it and becomes wood.jpg.
    const TextureData* embedded = writer.FindTextureByName(text.c_str());
    if (embedded == nullptr) {
        ReportDebug("Kubro_export:: cannot found C4D texture:\t%s\n", text.c_str());
        return text;
    }
    return OutputFileName(*embedded);
}

} // namespace

// Writes the name, the type and then the value, or for an array both dimensions and the items. A
// type not handled here is written as 0 with nothing after it, so that a reader knows the next
// record starts there.
void ExportWriter::WriteParameter(const ModelerAPI::Parameter& parameter, const char* key) {
    // Cut at a character boundary before upper-casing, which keeps the byte length.
    char name[TableNameSize] = {};
    CHTruncate(parameter.GetName().ToCStr(), name, TableNameSize);
    CHtoUpper(name);

    const Int32 type = parameter.GetType();
    if (!parameter.IsArray()) {
        WriteCString(name);
        if (type == ModelerAPI::Parameter::Number) {
            file->WriteLong(type);
            file->WriteDouble(parameter);
        } else if (type == ModelerAPI::Parameter::String) {
            GS::UniString value;
            parameter.GetStringValue(value);
            std::string text(value.ToCStr());
            // Only a single string can be replaced; strings inside arrays are written unchanged.
            if (key[0] != '\0' && CHSearchSubstring(key, name) != nullptr)
                text = EmbeddedFileNameOf(*this, text);
            file->WriteLong(type);
            WriteString(text.c_str());
        } else {
            file->WriteLong(0);
        }
        return;
    }

    Int32 dim1 = 0, dim2 = 0;
    parameter.GetArrayDimensions(dim1, dim2);
    WriteCString(name);
    if (type != ModelerAPI::Parameter::NumberArray && type != ModelerAPI::Parameter::StringArray) {
        file->WriteLong(0);
        return;
    }
    file->WriteLong(type);
    file->WriteLong(dim1);
    file->WriteLong(dim2);
    ModelerAPI::ArrayParameter item;
    auto writeItem = [&](Int32 i, Int32 j) {
        parameter.GetArrayItem(i, j, item);
        if (type == ModelerAPI::Parameter::NumberArray) {
            file->WriteDouble(item);
            return;
        }
        GS::UniString text;
        item.GetStringValue(text);
        WriteString(text.ToCStr());
    };
    for (Int32 i = 1; i <= dim1; ++i) {
        // A second dimension of 0 marks a one-dimensional array: 3 by 0 gives items (1,0), (2,0)
        // and (3,0), and the inner loop does not run. A 2 by 3 array gives six items, row by row.
        if (dim2 == 0)
            writeItem(i, 0);
        for (Int32 j = 1; j <= dim2; ++j)
            writeItem(i, j);
    }
}

// The argument serves as the material's number in the model, not as a position in the table of
// written records.
void ExportWriter::WriteMaterialParameters(Int32 materialPosition) {
    ModelerAPI::Material material;
    model->GetMaterial(
        ModelerAPI::AttributeIndex(ModelerAPI::AttributeIndex::MaterialIndex, materialPosition, -2),
        &material);
    ModelerAPI::ParameterList parameters;
    material.GetExtraParameters(parameters);
    file->WriteLong(parameters.GetParameterCount());
    for (Int32 position = 1; position <= parameters.GetParameterCount(); ++position) {
        // A parameter that the host cannot give is written as the empty parameter it leaves.
        ModelerAPI::Parameter parameter;
        parameters.GetParameter(position, parameter);
        WriteParameter(parameter, ShaderImageKey);
    }
}
