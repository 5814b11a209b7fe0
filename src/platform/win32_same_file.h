// Whether two names reach one file, on Windows. A file's id (volume serial and 64-bit file
// index) decides where the file system gives real ids; network redirectors, some NAS shares
// and ReFS give zero, all ones, or one id for every entry, which must not make two different
// files count as the same. Such an id counts as unknown, and the full paths decide, compared
// without regard to case.
#ifndef VESDOC_PLATFORM_WIN32_SAME_FILE_H_
#define VESDOC_PLATFORM_WIN32_SAME_FILE_H_

#include <cstdint>

namespace vesdoc::platform {

// What GetFileInformationByHandle tells of an existing file or folder.
struct FileId {
  std::uint32_t volume = 0;
  std::uint64_t index = 0;
  std::uint64_t size = 0;
  std::uint64_t created = 0;  // FILETIME
  std::uint64_t written = 0;
};

// Reads the id of an existing file or folder; false when it cannot be opened.
using FileIdReader = bool (*)(const char* path, FileId* id);

// The reader of the system.
bool readFileId(const char* path, FileId* id);

// True when a and b name one existing file. An id that is zero, all ones, or the id of the
// file's own folder is unknown: then the full paths (GetFullPathNameA) decide, upper-cased in
// the code page. Known ids decide, and equal ids count only with equal size and times.
bool sameFileOnWindows(const char* a, const char* b, FileIdReader read = readFileId);

}  // namespace vesdoc::platform

#endif  // VESDOC_PLATFORM_WIN32_SAME_FILE_H_
