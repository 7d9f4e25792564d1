/*
 * Copies five string lists from the add-on's resources into tables when constructed. The texts
 * come from RS::OwnModule(), so Resources::RegisterOwnModule has to run first.
 */
#include "host/ResourceStrings.h"

#include "RS/RS.h"
#include "resources/ResourceIds.h"

ResourceStrings::ResourceStrings() {
    Fill(miscTexts, Resources::MiscTextsList, 8);
    Fill(errorTexts, Resources::ErrorTextsList, 2);
    Fill(elementTypeNames, Resources::ElementTypeNamesList, 23);
    Fill(progressTexts, Resources::ProgressTextsList, 19);
    Fill(updateTexts, Resources::UpdateTextsList, 2);
}

void ResourceStrings::Fill(GS::Array<GS::UniString>& table, Int32 list, Int32 itemCount) {
    // One more than the items, for the empty text at position 0.
    table.SetCapacity(static_cast<USize>(itemCount) + 1);
    table.Push(GS::UniString());
    for (Int32 item = 1; item <= itemCount; ++item)
        Load(table, list, item);
}

void ResourceStrings::Load(GS::Array<GS::UniString>& table, Int32 list, Int32 item) {
    GS::UniString text;
    RSGetIndString(&text, list, item, RS::OwnModule());
    // Pushed even when empty; skipping it would shift every later item.
    table.Push(std::move(text));
}
