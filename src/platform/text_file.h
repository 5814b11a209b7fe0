// Text and binary files as the Windows C runtime's text mode has them, the same on every
// backend: a written '\n' is stored as CR LF and a CR LF read back is one '\n'; a lone CR stays
// and a Ctrl-Z byte is data (the runtime's own text mode would end the file there).
#ifndef VESDOC_PLATFORM_TEXT_FILE_H_
#define VESDOC_PLATFORM_TEXT_FILE_H_

#include <cstdio>
#include <istream>
#include <memory>
#include <ostream>
#include <streambuf>

namespace vesdoc::platform {

struct FileCloser {
  void operator()(std::FILE* f) const {
    if (f != nullptr) std::fclose(f);
  }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Opens a file through the current platform in binary mode ("rb", "wb", "ab", "r+b").
FilePtr OpenBinary(const char* path, const char* mode);

// The CR LF translation over a FILE* that it owns.
class TextBuf : public std::streambuf {
 public:
  TextBuf() = default;
  ~TextBuf() override { close(); }
  TextBuf(const TextBuf&) = delete;
  TextBuf& operator=(const TextBuf&) = delete;

  // Takes ownership of f (may be nullptr: the buffer is then closed).
  void attach(std::FILE* f);
  bool is_open() const { return file_ != nullptr; }
  // Flushes and closes; false when a write or the close failed.
  bool close();

 protected:
  int_type underflow() override;
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool flushOut();

  static constexpr std::size_t kBufSize = 1 << 13;
  std::FILE* file_ = nullptr;
  bool writeFailed_ = false;
  char in_[kBufSize];
  char out_[kBufSize];
};

// A text file opened for reading; fails (is_open() false, stream in fail state) when the file
// cannot be opened.
class TextInput : public std::istream {
 public:
  explicit TextInput(const char* path);
  bool is_open() const { return buf_.is_open(); }
  void close() { buf_.close(); }

 private:
  TextBuf buf_;
};

// A text file created or emptied (append: extended) for writing.
class TextOutput : public std::ostream {
 public:
  explicit TextOutput(const char* path, bool append = false);
  bool is_open() const { return buf_.is_open(); }
  // False when anything written was lost.
  bool close();

 private:
  TextBuf buf_;
};

}  // namespace vesdoc::platform

#endif  // VESDOC_PLATFORM_TEXT_FILE_H_
