// Files of the POSIX backend, on native paths.
#ifndef VESDOC_PLATFORM_POSIX_FILE_H_
#define VESDOC_PLATFORM_POSIX_FILE_H_

#include <string>

#include "platform/file.h"

namespace vesdoc::platform {

// nullptr when the file cannot be opened in mode or is a directory.
FilePtr openNativeFile(const std::string& native, OpenMode mode);

// rename(2): replaces to in one step, its old file first linked to backup when that is not
// empty. False, nothing changed, when from is a directory or the rename fails.
bool replaceNativeFile(const std::string& from, const std::string& to, const std::string& backup);

}  // namespace vesdoc::platform

#endif  // VESDOC_PLATFORM_POSIX_FILE_H_
