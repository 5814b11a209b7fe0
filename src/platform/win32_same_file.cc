#include "platform/win32_same_file.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>

namespace vesdoc::platform {
namespace {

std::uint64_t join(DWORD high, DWORD low) { return (std::uint64_t{high} << 32) | low; }

// The full path, upper-cased, without a separator at its end (unless it is a root); empty when
// it cannot be made.
std::string foldedFullPath(const char* path) {
  char full[MAX_PATH];
  DWORD n = GetFullPathNameA(path, sizeof full, full, nullptr);
  if (n == 0 || n >= sizeof full) return std::string();
  CharUpperBuffA(full, n);
  std::string out(full, n);
  while (out.size() > 3 && (out.back() == '\\' || out.back() == '/')) out.pop_back();
  return out;
}

std::string folderOf(const std::string& fullPath) {
  std::size_t cut = fullPath.find_last_of("\\/");
  if (cut == std::string::npos) return std::string();
  return fullPath.substr(0, cut < 3 ? 3 : cut);  // "C:\" keeps its separator
}

// The id of path, when the file system gives one that tells files apart.
bool knownId(const std::string& fullPath, const FileId& id, FileIdReader read) {
  if (id.index == 0 || id.index == ~std::uint64_t{0}) return false;
  FileId folder;
  std::string parent = folderOf(fullPath);
  if (parent.empty() || parent == fullPath || !read(parent.c_str(), &folder)) return false;
  return !(folder.volume == id.volume && folder.index == id.index);
}

}  // namespace

bool readFileId(const char* path, FileId* id) {
  HANDLE h = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION info;
  bool ok = GetFileInformationByHandle(h, &info) != 0;
  CloseHandle(h);
  if (!ok) return false;
  id->volume = info.dwVolumeSerialNumber;
  id->index = join(info.nFileIndexHigh, info.nFileIndexLow);
  id->size = join(info.nFileSizeHigh, info.nFileSizeLow);
  id->created = join(info.ftCreationTime.dwHighDateTime, info.ftCreationTime.dwLowDateTime);
  id->written = join(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime);
  return true;
}

bool sameFileOnWindows(const char* a, const char* b, FileIdReader read) {
  if (a == nullptr || b == nullptr || *a == '\0' || *b == '\0') return false;
  FileId ia, ib;
  if (!read(a, &ia) || !read(b, &ib)) return false;
  const std::string fa = foldedFullPath(a), fb = foldedFullPath(b);
  if (!knownId(fa, ia, read) || !knownId(fb, ib, read)) return !fa.empty() && fa == fb;
  return ia.volume == ib.volume && ia.index == ib.index && ia.size == ib.size &&
         ia.created == ib.created && ia.written == ib.written;
}

}  // namespace vesdoc::platform
