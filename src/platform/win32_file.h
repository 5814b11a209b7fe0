// Files of the Win32 backend: system handles, no C runtime stream in between.
#ifndef VESDOC_PLATFORM_WIN32_FILE_H_
#define VESDOC_PLATFORM_WIN32_FILE_H_

#include "platform/file.h"

namespace vesdoc::platform {

// nullptr when the file cannot be opened in mode or is a directory.
FilePtr openWin32File(const char* path, OpenMode mode);

// ReplaceFileA over an existing target (it keeps its attributes; its old file goes to backup when
// given), MoveFileExA otherwise.
bool replaceWin32File(const char* from, const char* to, const char* backup);

}  // namespace vesdoc::platform

#endif  // VESDOC_PLATFORM_WIN32_FILE_H_
