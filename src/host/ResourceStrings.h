// The add-on's string lists that an export run reads, loaded once per run. In every table, position 0
// holds an empty text and position k item k of its list.
#pragma once

#include "GS/Array.h"
#include "GS/UniString.h"

class ResourceStrings {
public:
    ResourceStrings();

    GS::Array<GS::UniString> miscTexts;        // Resources::MiscTextsList, items 1 to 8
    GS::Array<GS::UniString> errorTexts;       // ErrorTextsList, items 1 to 2
    GS::Array<GS::UniString> elementTypeNames; // ElementTypeNamesList, items 1 to 23
    GS::Array<GS::UniString> progressTexts;    // ProgressTextsList, items 1 to 19
    GS::Array<GS::UniString> updateTexts;      // UpdateTextsList, items 1 to 2

private:
    // Appends the item to the table; an item that the resources lack becomes an empty text.
    static void Load(GS::Array<GS::UniString>& table, Int32 list, Int32 item);
    static void Fill(GS::Array<GS::UniString>& table, Int32 list, Int32 itemCount);
};
