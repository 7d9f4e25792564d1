// The embedded-file table: the TEXTURES section's files in their order, with indexes so that each
// lookup gives the entry that a walk would give (the first, or for numbering the last) without
// walking the table: an export with thousands of files would otherwise be quadratic.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "GS/Array.h"
#include "writer/TextureData.h"

class TextureTable {
public:
    void Push(const TextureData& entry);
    const GS::Array<TextureData>& Entries() const { return entries; }

    // Names compare as CHCompareTexts compares them without regard to case; null when none matches.
    const TextureData* FirstWithBaseName(const char* baseName) const;
    const TextureData* LastWithBaseName(const char* baseName) const;
    const TextureData* FirstWithFileName(const char* fileName) const;
    const TextureData* FirstWithIndex(Int32 textureIndex) const;

private:
    using NameField = char (TextureData::*)[TableNameSize];
    // Positions in table order by a key that texts equal without regard to case share.
    using Buckets = std::unordered_map<std::string, std::vector<UIndex>>;

    const TextureData* Find(const Buckets& buckets, NameField field, const char* name, bool last) const;

    GS::Array<TextureData> entries;
    Buckets byBaseName;
    Buckets byFileName;
    std::unordered_map<Int32, UIndex> firstByIndex;
};
