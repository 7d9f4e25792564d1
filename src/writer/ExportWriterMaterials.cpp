// The SHADERS_RGB records and the material table through which polygons name them.
#include <string>

#include "CH/CH.h"
#include "ModelerAPI/Model.h"
#include "writer/ExportWriter.h"

namespace {

constexpr Int32 GDLMKind = 2;

ModelerAPI::AttributeIndex MaterialNumber(Int32 number) {
    return ModelerAPI::AttributeIndex(ModelerAPI::AttributeIndex::MaterialIndex, number, -2);
}

// "name :: count", the name cut at a character boundary so that the number always fits the 255 bytes.
std::string NumberedName(const char* name, Int32 dupCount) {
    const std::string suffix = " :: " + std::to_string(dupCount);
    char base[TableNameSize];
    CHTruncate(name, base, static_cast<Int32>(TableNameSize - suffix.size()));
    return base + suffix;
}

} // namespace

void ExportWriter::WriteInteger(Int32 value) {
    file->WriteLong(value);
}

// A record whose name an earlier record carries shares that record's position, except that a GDLM
// material shares only with an equal material and is numbered after the different ones before it.
void ExportWriter::WriteMaterial(Int32 materialNumber, const char* name, Int32 reference, Int32 kind) {
    ModelerAPI::Material current;
    model->GetMaterial(MaterialNumber(materialNumber), &current);

    MatData entry;
    entry.materialIndex = materialNumber;
    entry.exportIndex = static_cast<Int32>(materials.GetSize());
    CHTruncate(name, entry.name, TableNameSize);
    std::vector<Int32>& sameNamed = materialsByName[entry.name];
    ModelerAPI::Material earlier;
    for (const Int32 position : sameNamed) {
        if (kind != GDLMKind) {
            entry.exportIndex = position;
            break;
        }
        model->GetMaterial(MaterialNumber(materials[static_cast<UIndex>(position)].materialIndex), &earlier);
        if (earlier == current) {
            entry.exportIndex = position;
            break;
        }
        ++entry.dupCount;
    }
    const std::string written = entry.dupCount > 0 ? NumberedName(entry.name, entry.dupCount) : entry.name;
    sameNamed.push_back(materials.Add(entry, entry.materialIndex));

    WriteString(written.c_str());
    file->WriteLong(reference);
    file->WriteLong(kind);
    const ModelerAPI::Color color = current.GetSurfaceColor();
    file->WriteDouble(color.red);
    file->WriteDouble(color.green);
    file->WriteDouble(color.blue);
}

Int32 ExportWriter::MaterialPosition(Int64 materialIndex) const {
    if (materialIndex >= INT32_MIN && materialIndex <= INT32_MAX)
        if (const auto position = materials.FirstWith(static_cast<Int32>(materialIndex)))
            return materials[static_cast<UIndex>(*position)].exportIndex;
    return static_cast<Int32>(materialIndex - 1);
}
