#pragma once

#include "engine/core/Files.h"

namespace hexfief {

/// A new, empty folder that goes with this object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();

    const FilePath& Path() const { return path; }

private:
    FilePath path;
};

}  // namespace hexfief
