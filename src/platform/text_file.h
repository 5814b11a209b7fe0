// Text and binary files as the Windows C runtime's text mode has them, the same on every
// backend: a written '\n' is stored as CR LF and a CR LF read back is one '\n'; a lone CR stays
// and a Ctrl-Z byte is data (the runtime's own text mode would end the file there).
//
// Failures are states, never exceptions: a read error ends the input like the end of the file
// but sets failed(), and a lost write makes close() false.
#ifndef VESDOC_PLATFORM_TEXT_FILE_H_
#define VESDOC_PLATFORM_TEXT_FILE_H_

#include <cstdint>
#include <cstring>
#include <istream>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "platform/file.h"

namespace vesdoc::platform {

// Opens a file through the current platform (raw bytes).
FilePtr OpenBinary(const char* path, OpenMode mode);

// The CR LF translation over a file object that it owns.
class TextBuf : public std::streambuf {
 public:
  TextBuf() = default;
  ~TextBuf() override { close(); }
  TextBuf(const TextBuf&) = delete;
  TextBuf& operator=(const TextBuf&) = delete;

  // Takes ownership of f (may be null: the buffer is then closed).
  void attach(FilePtr f);
  bool is_open() const { return file_ != nullptr; }
  // True once a read failed: what came before it is all the input gives.
  bool readFailed() const { return readFailed_; }
  // Flushes and closes; false when a write or the close failed.
  bool close();
  // Bytes written as they are, after the text already put.
  bool writeRaw(const char* p, std::size_t n);

 protected:
  int_type underflow() override;
  int_type overflow(int_type c) override;
  int sync() override;
  std::streamsize xsgetn(char* s, std::streamsize n) override;

 private:
  bool flushOut();

  static constexpr std::size_t kBufSize = 1 << 16;
  FilePtr file_;
  bool writeFailed_ = false;
  bool readFailed_ = false;
  bool heldCr_ = false;  // a CR that ended the last block, waiting to see whether LF follows
  // On the heap: a call may hold several files, and a host thread's stack may be small.
  std::unique_ptr<char[]> in_;
  std::unique_ptr<char[]> out_;
  std::string staged_;  // out_ with its line ends widened, written in one call
};

// A text file opened for reading; fails (is_open() false, stream in fail state) when the file
// cannot be opened. A read error ends the stream as its end would: check failed(), which also
// holds for a file that is there but does not open (locked, no right), unlike a missing one.
class TextInput : public std::istream {
 public:
  explicit TextInput(const char* path);
  bool is_open() const { return buf_.is_open(); }
  bool failed() const { return refused_ || buf_.readFailed(); }
  // The stream reached the end of the file with no read error on the way.
  bool readWhole() const { return is_open() && eof() && !bad() && !failed(); }
  void close() { buf_.close(); }

 private:
  TextBuf buf_;
  bool refused_ = false;
};

// A text file created or emptied (append: extended) for writing, or a file already open.
class TextOutput : public std::ostream {
 public:
  explicit TextOutput(const char* path, bool append = false);
  explicit TextOutput(FilePtr file);
  // Writes to file from now on (null: closed), the previous file closed.
  void open(FilePtr file);
  bool is_open() const { return buf_.is_open(); }
  // Bytes without line-end translation (a copy of a file as it is).
  bool writeRaw(const char* p, std::size_t n);
  // False when anything written was lost.
  bool close();

 private:
  TextBuf buf_;
};

class LineWriter;

// The lines of a text file read a block at a time without a stream, as TextInput gives them
// (a CR LF ends a line, a lone CR is data, a last line without a line end is a line), for the
// rewrites that pass over every line of a large file. A line is a view into the block, valid
// until the next call; only a line longer than the block makes the block grow.
class LineReader {
 public:
  explicit LineReader(const char* path);
  bool is_open() const { return file_ != nullptr; }
  // Next line without its line end; false at the end of the file or after a read error.
  bool next(std::string_view& line) {
    if (ends_ == 0) return nextInNewChunk(line);
    const std::size_t nl = scan_ + static_cast<std::size_t>(__builtin_ctzll(ends_));
    ends_ &= ends_ - 1;
    const char* base = buf_.get();
    std::size_t len = nl - pos_;
    crLf_ = len > 0 && base[nl - 1] == '\r';
    line = std::string_view(base + pos_, crLf_ ? len - 1 : len);
    pos_ = nl + 1;
    return true;
  }
  // The last line with its line end as read, when that was CR LF, as text mode writes it; else
  // empty. Valid as long as the line.
  std::string_view asRead(std::string_view line) const {
    return crLf_ ? std::string_view(line.data(), line.size() + 2) : std::string_view();
  }
  // A writer that takes lines as read (LineWriter::putAsRead) and so must copy them before the
  // block moves.
  void feeds(LineWriter* out) { out_ = out; }
  // A read error ended the lines early, or the file is there but does not open.
  bool failed() const { return refused_ || readFailed_; }
  // Every line was read with no read error on the way.
  bool readWhole() const { return is_open() && atEnd_ && !readFailed_; }

  // The block goes on for at least this many bytes after the end of a line given out, so a
  // caller may look at a line a word at a time (what lies past the line is not the line's).
  static constexpr std::size_t kReadablePast = 64;

 private:
  bool nextInNewChunk(std::string_view& line);
  bool fill();
  void scanFrom(std::size_t at);

  static constexpr std::size_t kBlock = 1 << 16;
  // Line ends are looked for kScan bytes at a time; the block has that much room behind its
  // end, so the last look may read past the data (what it sees there is masked off).
  static constexpr std::size_t kScan = kReadablePast;
  FilePtr file_;
  std::unique_ptr<char[]> buf_;
  std::size_t cap_ = 0;
  std::size_t pos_ = 0, end_ = 0;
  std::size_t scan_ = 0;    // where the look at ends_ began
  std::uint64_t ends_ = 0;  // line ends from scan_ on, not yet given out
  bool crLf_ = false;       // the last line ended with CR LF
  LineWriter* out_ = nullptr;
  bool eof_ = false;
  bool atEnd_ = false;
  bool readFailed_ = false;
  bool refused_ = false;
};

// Text written in whole blocks through out.writeRaw, each line ended by CR LF as text mode ends
// it; the rewrites put a line together from pieces without building it first. flush() before
// out is closed; a lost write shows in out as it would for stream output.
class LineWriter {
 public:
  explicit LineWriter(TextOutput& out) : out_(out), buf_(new char[kBlock]) {}
  LineWriter(const LineWriter&) = delete;
  LineWriter& operator=(const LineWriter&) = delete;

  void put(std::string_view bytes) {
    if (held_.data() != nullptr) settle();
    if (bytes.size() <= kBlock - used_) {
      if (!bytes.empty()) std::memcpy(buf_.get() + used_, bytes.data(), bytes.size());
      used_ += bytes.size();
    } else {
      putLong(bytes);
    }
  }
  void endLine() { put(std::string_view("\r\n", 2)); }
  // Bytes of the block of a LineReader that this writer feeds (LineReader::asRead): lines that
  // follow each other there are copied in one piece, before the block moves.
  void putAsRead(std::string_view bytes) {
    if (held_.data() + held_.size() == bytes.data() && held_.data() != nullptr) {
      held_ = std::string_view(held_.data(), held_.size() + bytes.size());
      return;
    }
    if (held_.data() != nullptr) settle();
    held_ = bytes;
  }
  // Copies what putAsRead holds.
  void settle() {
    const std::string_view held = held_;
    held_ = std::string_view();
    put(held);
  }
  // False when anything written so far was lost.
  bool flush();

 private:
  void putLong(std::string_view bytes);

  static constexpr std::size_t kBlock = 1 << 16;
  TextOutput& out_;
  std::unique_ptr<char[]> buf_;
  std::size_t used_ = 0;
  std::string_view held_;
};

// Copies the lines of in to out, each followed by a line end (a last line without one gets
// one). With maxChars, copying stops before the first line longer than that, as a bounded
// getline fails on it. False when out lost a write; in's read errors show in failed().
bool copyLines(TextInput& in, std::ostream& out, std::size_t maxChars = 0);

// Appends the bytes of the file at path to out as they are. False on a read or write error; a
// missing file gives true and no bytes when missingOk.
bool copyBytes(const char* path, TextOutput& out, bool missingOk);

}  // namespace vesdoc::platform

#endif  // VESDOC_PLATFORM_TEXT_FILE_H_
