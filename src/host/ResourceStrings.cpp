#include "host/ResourceStrings.h"

#include "RS/RS.h"

ResourceStrings::ResourceStrings() {
    Fill(miscTexts, 32500, 8);
    Fill(errorTexts, 32501, 2);
    Fill(elementTypeNames, 32502, 23);
    Fill(progressTexts, 32503, 19);
    Fill(updateTexts, 32504, 2);
}

void ResourceStrings::Fill(GS::Array<GS::UniString>& table, Int32 list, Int32 itemCount) {
    table.SetCapacity(static_cast<USize>(itemCount) + 1);
    table.Push(GS::UniString());
    for (Int32 item = 1; item <= itemCount; ++item)
        Load(table, list, item);
}

void ResourceStrings::Load(GS::Array<GS::UniString>& table, Int32 list, Int32 item) {
    GS::UniString text;
    RSGetIndString(&text, list, item, RS::OwnModule());
    table.Push(std::move(text));
}
