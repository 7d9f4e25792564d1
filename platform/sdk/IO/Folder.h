// A folder of the host's file library.
#pragma once

#include "IO/Location.h"

namespace IO {

class Folder {
public:
    enum OnNotFound : Int32 { Fail = 0, Create = 1 };

    // The status is NoError when the location is a folder, also one that Create has just made;
    // FileNotFound when nothing is there (and Fail was asked), AccessDenied when a file is there or
    // the folder could not be made, BadLocation for an empty location.
    explicit Folder(const Location& location, OnNotFound onNotFound = Fail);

    GSErrCode GetStatus() const { return status; }
    const Location& GetLocation() const { return location; }

private:
    Location location;
    GSErrCode status = NoError;
};

} // namespace IO
