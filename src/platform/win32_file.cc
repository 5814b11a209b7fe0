#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include "platform/win32_file.h"

#include <windows.h>

#include <string>

namespace vesdoc::platform {
namespace {

// One ReadFile or WriteFile moves at most this much, so a DWORD count never overflows.
constexpr std::size_t kMaxTransfer = 1u << 30;

class Win32File final : public File {
 public:
  Win32File(HANDLE h, bool append) : handle_(h), append_(append) {}
  ~Win32File() override {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }

  // A byte-range lock held by another process fails the read (ERROR_LOCK_VIOLATION): that is
  // an error, not the end of the file.
  bool Read(void* buf, std::size_t n, std::size_t* got) override {
    *got = 0;
    DWORD done = 0;
    const DWORD want = static_cast<DWORD>(n < kMaxTransfer ? n : kMaxTransfer);
    if (!ReadFile(handle_, buf, want, &done, nullptr)) return false;
    *got = done;
    return true;
  }

  bool Write(const void* buf, std::size_t n) override {
    const char* p = static_cast<const char*>(buf);
    if (append_ && n > 0) {
      LARGE_INTEGER zero{};
      if (!SetFilePointerEx(handle_, zero, nullptr, FILE_END)) return false;
    }
    while (n > 0) {
      DWORD done = 0;
      const DWORD want = static_cast<DWORD>(n < kMaxTransfer ? n : kMaxTransfer);
      if (!WriteFile(handle_, p, want, &done, nullptr) || done == 0) return false;
      p += done;
      n -= done;
    }
    return true;
  }

  bool Seek(std::uint64_t offset) override {
    LARGE_INTEGER to;
    to.QuadPart = static_cast<LONGLONG>(offset);
    return SetFilePointerEx(handle_, to, nullptr, FILE_BEGIN) != 0;
  }

  bool Size(std::uint64_t* size) override {
    LARGE_INTEGER s;
    if (!GetFileSizeEx(handle_, &s)) return false;
    *size = static_cast<std::uint64_t>(s.QuadPart);
    return true;
  }

  bool Close() override {
    HANDLE h = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return h != INVALID_HANDLE_VALUE && CloseHandle(h) != 0;
  }

 private:
  HANDLE handle_;
  bool append_;
};

}  // namespace

FilePtr openWin32File(const char* path, OpenMode mode) {
  DWORD access = GENERIC_READ;
  DWORD disposition = OPEN_EXISTING;
  switch (mode) {
    case OpenMode::kRead:
      break;
    case OpenMode::kWrite:
      access = GENERIC_WRITE;
      disposition = CREATE_ALWAYS;
      break;
    case OpenMode::kAppend:
      access = GENERIC_WRITE;
      disposition = OPEN_ALWAYS;
      break;
    case OpenMode::kUpdate:
      access = GENERIC_READ | GENERIC_WRITE;
      break;
    case OpenMode::kCreateNew:
      access = GENERIC_WRITE;
      disposition = CREATE_NEW;
      break;
  }
  // Shared as the C runtime's fopen shares, so hosts that hold the file open still can.
  HANDLE h = CreateFileA(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, disposition,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return nullptr;
  // A device name ("CON.m01", "NUL") opens the device, which is no file of the user's: a read
  // of the console would wait for the keyboard.
  if (GetFileType(h) != FILE_TYPE_DISK) {
    CloseHandle(h);
    return nullptr;
  }
  return FilePtr(new Win32File(h, mode == OpenMode::kAppend));
}

bool replaceWin32File(const char* fromPath, const char* toPath, const char* backupPath) {
  // ReplaceFileA takes '\' only, as some redirectors do.
  auto native = [](const char* p) {
    std::string s = p != nullptr ? p : "";
    for (char& c : s) {
      if (c == '/') c = '\\';
    }
    return s;
  };
  const std::string fromName = native(fromPath), toName = native(toPath),
                    backupName = native(backupPath);
  const char* from = fromName.c_str();
  const char* to = toName.c_str();
  const char* backup = backupPath != nullptr ? backupName.c_str() : nullptr;
  const DWORD target = GetFileAttributesA(to);
  if (target != INVALID_FILE_ATTRIBUTES && (target & FILE_ATTRIBUTE_DIRECTORY) != 0) return false;
  if (target != INVALID_FILE_ATTRIBUTES &&
      ReplaceFileA(to, from, backup, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
    return true;
  }
  // The target went away meanwhile, or never was: a plain move makes it.
  if (target != INVALID_FILE_ATTRIBUTES && GetLastError() != ERROR_FILE_NOT_FOUND) return false;
  return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING) != 0;
}

}  // namespace vesdoc::platform
