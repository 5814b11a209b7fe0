// Files of the POSIX backend, on native paths.
#ifndef VESDOC_PLATFORM_POSIX_FILE_H_
#define VESDOC_PLATFORM_POSIX_FILE_H_

#include <string>

#include "platform/file.h"

namespace vesdoc::platform {

// The open(2) flags of mode, O_CLOEXEC among them.
int nativeOpenFlags(OpenMode mode);

// The file of descriptor fd, opened with nativeOpenFlags; nullptr when fd is -1 or a directory
// (then closed).
FilePtr adoptNativeFile(int fd);

// rename(2): replaces to in one step, its old file first linked to backup when that is not
// empty. False, nothing changed, when from is a directory or the rename fails.
bool replaceNativeFile(const std::string& from, const std::string& to, const std::string& backup);

}  // namespace vesdoc::platform

#endif  // VESDOC_PLATFORM_POSIX_FILE_H_
