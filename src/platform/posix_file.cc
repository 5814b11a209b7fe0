#include "platform/posix_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace vesdoc::platform {
namespace {

class PosixFile final : public File {
 public:
  explicit PosixFile(int fd) : fd_(fd) {}
  ~PosixFile() override {
    if (fd_ >= 0) ::close(fd_);
  }

  bool Read(void* buf, std::size_t n, std::size_t* got) override {
    *got = 0;
    for (;;) {
      ssize_t r = ::read(fd_, buf, n);
      if (r >= 0) {
        *got = static_cast<std::size_t>(r);
        return true;
      }
      if (errno != EINTR) return false;
    }
  }

  bool Write(const void* buf, std::size_t n) override {
    const char* p = static_cast<const char*>(buf);
    while (n > 0) {
      ssize_t w = ::write(fd_, p, n);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) return false;
      p += w;
      n -= static_cast<std::size_t>(w);
    }
    return true;
  }

  bool Seek(std::uint64_t offset) override {
    return ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) != static_cast<off_t>(-1);
  }

  bool Size(std::uint64_t* size) override {
    struct stat st;
    if (::fstat(fd_, &st) != 0) return false;
    *size = static_cast<std::uint64_t>(st.st_size);
    return true;
  }

  bool Close() override {
    const int fd = fd_;
    fd_ = -1;
    return fd >= 0 && ::close(fd) == 0;
  }

 private:
  int fd_;
};

}  // namespace

int nativeOpenFlags(OpenMode mode) {
  switch (mode) {
    case OpenMode::kRead:
      return O_CLOEXEC | O_RDONLY;
    case OpenMode::kWrite:
      return O_CLOEXEC | O_WRONLY | O_CREAT | O_TRUNC;
    case OpenMode::kAppend:
      return O_CLOEXEC | O_WRONLY | O_CREAT | O_APPEND;
    case OpenMode::kUpdate:
      return O_CLOEXEC | O_RDWR;
    case OpenMode::kCreateNew:
      return O_CLOEXEC | O_WRONLY | O_CREAT | O_EXCL;
  }
  return O_CLOEXEC | O_RDONLY;
}

FilePtr adoptNativeFile(int fd) {
  if (fd < 0) return nullptr;
  // Linux opens a directory for reading; Windows refuses it, and it holds no bytes anyway.
  struct stat st;
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  return FilePtr(new PosixFile(fd));
}

bool replaceNativeFile(const std::string& from, const std::string& to, const std::string& backup) {
  struct stat st;
  if (::lstat(from.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  // A directory of the target's name is not a file to replace.
  const bool exists = ::stat(to.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) return false;
  const bool linked = exists && !backup.empty() && ::link(to.c_str(), backup.c_str()) == 0;
  if (::rename(from.c_str(), to.c_str()) == 0) return true;
  if (linked) ::unlink(backup.c_str());
  return false;
}

}  // namespace vesdoc::platform
