/*
 * Maps a file type to a table position by comparing its MIME texts with the entries.
 */
#include "export/MimeTypeTable.h"

#include "CH/CH.h"

const char* const MimeTypeTable[MimeTypeCount] = {
    "image/unkown",  "image/x-bmp",       "image/gif",  "image/tiff",
    "image/jpeg",    "image/jpg",         "image/jpe",  "image/pict",
    "image/x-sgi",   "image/x-photoshop", "image/png",  "image/x-macpaint",
    "image/x-targa", "image/x-quicktime", "image/hdri", "image/ies",
};

bool GetMimeIndex(const FTM::FileType& type, Int32* index) {
    // The table is the outer loop, so its order decides: a type listing image/png before
    // image/jpeg gives 4, not 10.
    for (Int32 entry = 0; entry < MimeTypeCount; ++entry)
        for (UIndex mime = 0; mime < type.CountMimeTypes(); ++mime)
            if (CHCompareTexts(type.GetMime(mime), MimeTypeTable[entry], GS::CaseComparison::Insensitive) ==
                0) {
                *index = entry;
                return true;
            }
    // Without a match, *index keeps the caller's value.
    return false;
}
