#include "writer/TextureTable.h"

#include "CH/CH.h"

namespace {

// A key that every text equal to this one without regard to case has too: ASCII letters in lower
// case, and each run of other characters as one mark. "i" and "k" are marks as well, since the
// characters U+0130 and U+212A lower-case to them. Texts of one key are told apart by CHCompareTexts.
std::string CaseKey(const char* text) {
    std::string key;
    bool inMark = false;
    for (const char* c = text; *c != '\0'; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        const char lower =
            byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : static_cast<char>(byte);
        const bool mark = byte >= 0x80 || lower == 'i' || lower == 'k';
        if (!mark)
            key += lower;
        else if (!inMark)
            key += '\x01';
        inMark = mark;
    }
    return key;
}

bool SameIgnoringCase(const char* a, const char* b) {
    return CHCompareTexts(a, b, GS::CaseComparison::Insensitive) == 0;
}

} // namespace

void TextureTable::Push(const TextureData& entry) {
    const UIndex position = entries.GetSize();
    entries.Push(entry);
    byBaseName[CaseKey(entry.baseName)].push_back(position);
    byFileName[CaseKey(entry.fileName)].push_back(position);
    firstByIndex.try_emplace(entry.textureIndex, position);
}

const TextureData* TextureTable::Find(const Buckets& buckets, NameField field, const char* name,
                                      bool last) const {
    const auto bucket = buckets.find(CaseKey(name));
    if (bucket == buckets.end())
        return nullptr;
    const std::vector<UIndex>& positions = bucket->second;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const TextureData& entry = entries[positions[last ? positions.size() - 1 - i : i]];
        if (SameIgnoringCase(entry.*field, name))
            return &entry;
    }
    return nullptr;
}

const TextureData* TextureTable::FirstWithBaseName(const char* baseName) const {
    return Find(byBaseName, &TextureData::baseName, baseName, false);
}

const TextureData* TextureTable::LastWithBaseName(const char* baseName) const {
    return Find(byBaseName, &TextureData::baseName, baseName, true);
}

const TextureData* TextureTable::FirstWithFileName(const char* fileName) const {
    return Find(byFileName, &TextureData::fileName, fileName, false);
}

const TextureData* TextureTable::FirstWithIndex(Int32 textureIndex) const {
    const auto found = firstByIndex.find(textureIndex);
    return found == firstByIndex.end() ? nullptr : &entries[found->second];
}
