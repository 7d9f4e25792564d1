// The host's system file dialog.
#pragma once

#include "FTM/FileType.h"
#include "GS/Array.h"
#include "GS/UniString.h"
#include "IO/Location.h"

namespace DG {

class SystemDialog {
public:
    virtual ~SystemDialog() = default;
    void SetTitle(const GS::UniString& text) { title = text; }
    const GS::UniString& GetTitle() const { return title; }
    // Runs the dialog modally; true when the user confirmed it.
    virtual bool Invoke() = 0;

private:
    GS::UniString title;
};

class FileDialog : public SystemDialog {
public:
    enum Type : Int32 { OpenFile = 0, Save = 1, OpenFolder = 2 };
    enum ExtensionOption : Int32 { NoExtension = 0, DisplayExtension = 1 };

    explicit FileDialog(Type type) : type(type) {}
    Type GetType() const { return type; }
    // Adds a filter by file type; the first one added is shown first.
    void AddFilter(const FTM::TypeID& typeId, ExtensionOption option = DisplayExtension);
    const GS::Array<FTM::TypeID>& GetFilters() const { return filters; }
    bool Invoke() override;
    USize GetSelectionCount() const { return selected.GetSize(); }
    // The index-th chosen file, an empty location past the end.
    IO::Location GetSelectedFile(UIndex index) const;

private:
    Type type;
    GS::Array<FTM::TypeID> filters;
    GS::Array<IO::Location> selected;
};

} // namespace DG
