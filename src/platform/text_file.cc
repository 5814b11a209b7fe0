#include "platform/text_file.h"

#include <algorithm>
#include <cstring>
#include <ios>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/platform.h"

namespace vesdoc::platform {

FilePtr OpenBinary(const char* path, OpenMode mode) { return Current()->OpenFile(path, mode); }

void TextBuf::attach(FilePtr f) {
  close();
  file_ = std::move(f);
  writeFailed_ = false;
  readFailed_ = false;
  heldCr_ = false;
  setg(nullptr, nullptr, nullptr);
  setp(nullptr, nullptr);
}

bool TextBuf::close() {
  if (file_ == nullptr) return true;
  bool ok = flushOut() && !writeFailed_;
  if (!file_->Close()) ok = false;
  file_.reset();
  setg(nullptr, nullptr, nullptr);
  setp(nullptr, nullptr);
  return ok;
}

TextBuf::int_type TextBuf::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (file_ == nullptr || readFailed_) return traits_type::eof();
  if (in_ == nullptr) in_.reset(new char[kBufSize]);
  char* const in = in_.get();
  for (;;) {
    // A CR held back from the last block goes in front of this one.
    std::size_t have = 0;
    if (heldCr_) {
      in[0] = '\r';
      have = 1;
      heldCr_ = false;
    }
    std::size_t got = 0;
    // A read error must not look like the end of the file to a caller that checks, or it would
    // take a file cut short for the whole one.
    if (!file_->Read(in + have, kBufSize - have, &got)) {
      readFailed_ = true;
      return traits_type::eof();
    }
    std::size_t n = have + got;
    if (n == 0) return traits_type::eof();
    // A CR that ends the block may be the first half of a pair: hold it for the next read
    // (at the end of the file it comes back as a lone CR).
    if (got > 0 && in[n - 1] == '\r') {
      heldCr_ = true;
      --n;
    }
    char* dst = in;
    const char* end = in + n;
    for (const char* src = in; src < end; ++src) {
      if (*src == '\r' && src + 1 < end && src[1] == '\n') continue;
      *dst++ = *src;
    }
    if (dst > in) {
      setg(in, in, dst);
      return traits_type::to_int_type(*gptr());
    }
  }
}

std::streamsize TextBuf::xsgetn(char* s, std::streamsize n) {
  std::streamsize done = 0;
  while (done < n) {
    if (gptr() == egptr() && traits_type::eq_int_type(underflow(), traits_type::eof())) break;
    const std::streamsize chunk = std::min<std::streamsize>(n - done, egptr() - gptr());
    std::memcpy(s + done, gptr(), static_cast<std::size_t>(chunk));
    gbump(static_cast<int>(chunk));
    done += chunk;
  }
  return done;
}

bool TextBuf::flushOut() {
  if (file_ == nullptr) return false;
  const char* p = pbase();
  const char* end = pptr();
  if (out_ == nullptr) out_.reset(new char[kBufSize]);
  if (p == end) {
    setp(out_.get(), out_.get() + kBufSize);
    return !writeFailed_;
  }
  staged_.clear();
  while (p < end) {
    const char* nl = static_cast<const char*>(std::memchr(p, '\n', end - p));
    const char* stop = nl != nullptr ? nl : end;
    staged_.append(p, stop);
    if (nl == nullptr) break;
    staged_.append("\r\n", 2);
    p = nl + 1;
  }
  // After a lost write nothing more is written: the file must not look whole with a hole.
  if (!writeFailed_ && !file_->Write(staged_.data(), staged_.size())) writeFailed_ = true;
  setp(out_.get(), out_.get() + kBufSize);
  return !writeFailed_;
}

bool TextBuf::writeRaw(const char* p, std::size_t n) {
  if (!flushOut()) return false;
  if (n > 0 && !file_->Write(p, n)) writeFailed_ = true;
  return !writeFailed_;
}

TextBuf::int_type TextBuf::overflow(int_type c) {
  if (file_ == nullptr) return traits_type::eof();
  if (!flushOut()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int TextBuf::sync() {
  if (file_ == nullptr) return -1;
  return flushOut() ? 0 : -1;
}

TextInput::TextInput(const char* path) : std::istream(nullptr) {
  buf_.attach(Current()->OpenFile(path, OpenMode::kRead));
  rdbuf(&buf_);
  if (!buf_.is_open()) {
    setstate(std::ios::failbit);
    refused_ = path != nullptr && *path != '\0' && Current()->Exists(path, FileKind::kRegular);
  }
}

TextOutput::TextOutput(const char* path, bool append)
    : TextOutput(Current()->OpenFile(path, append ? OpenMode::kAppend : OpenMode::kWrite)) {}

TextOutput::TextOutput(FilePtr file) : std::ostream(nullptr) { open(std::move(file)); }

void TextOutput::open(FilePtr file) {
  buf_.attach(std::move(file));
  rdbuf(&buf_);
  clear(buf_.is_open() ? std::ios::goodbit : std::ios::badbit);
}

bool TextOutput::close() {
  bool ok = !bad() && buf_.is_open();
  if (!buf_.close()) ok = false;
  return ok;
}

bool TextOutput::writeRaw(const char* p, std::size_t n) {
  if (bad() || !buf_.writeRaw(p, n)) {
    setstate(std::ios::badbit);
    return false;
  }
  return true;
}

LineReader::LineReader(const char* path) {
  file_ = Current()->OpenFile(path, OpenMode::kRead);
  if (file_ == nullptr) {
    refused_ = path != nullptr && *path != '\0' && Current()->Exists(path, FileKind::kRegular);
  }
}

namespace {

// A bit for every '\n' among the 64 bytes at p, of which only the first n count.
inline std::uint64_t lineEnds(const char* p, std::size_t n) {
  std::uint64_t m = 0;
#ifdef __SSE2__
  const __m128i nl = _mm_set1_epi8('\n');
  for (int i = 0; i < 4; ++i) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
    m |= static_cast<std::uint64_t>(
             static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(a, nl))))
         << (16 * i);
  }
#else
  for (std::size_t i = 0; i < 64; ++i) m |= static_cast<std::uint64_t>(p[i] == '\n') << i;
#endif
  return n >= 64 ? m : m & ((std::uint64_t{1} << n) - 1);
}

}  // namespace

void LineReader::scanFrom(std::size_t at) {
  scan_ = at;
  ends_ = at < end_ ? lineEnds(buf_.get() + at, end_ - at) : 0;
}

bool LineReader::fill() {
  if (eof_ || readFailed_ || file_ == nullptr) return false;
  const std::size_t held = end_ - pos_;
  std::size_t cap = 0;
  if (buf_ == nullptr) {
    // A small file gets a block of its size and one byte more, to meet its end in one read.
    cap = 2 * kBlock;
    std::uint64_t size = 0;
    if (file_->Size(&size) && size < cap) cap = std::max<std::size_t>(size + 1, kScan);
  } else if (cap_ - held < kBlock && cap_ - held < cap_ / 2) {
    // Grows only for a line longer than half the block; the usual partial line is tiny.
    cap = std::max(2 * kBlock, 2 * (held + kBlock));
  }
  if (cap != 0) {
    std::unique_ptr<char[]> grown(new char[cap + kScan]);
    if (held > 0) std::memcpy(grown.get(), buf_.get() + pos_, held);
    buf_ = std::move(grown);
    cap_ = cap;
  } else if (pos_ > 0 && held > 0) {
    std::memmove(buf_.get(), buf_.get() + pos_, held);
  }
  pos_ = 0;
  end_ = held;
  std::size_t got = 0;
  // A read error must not look like the end of the file to a caller that checks.
  if (!file_->Read(buf_.get() + end_, std::min(cap_ - end_, kBlock), &got)) {
    readFailed_ = true;
    return false;
  }
  if (got == 0) {
    eof_ = true;
    return false;
  }
  end_ += got;
  // What is looked at past the data is set, never left from before or unset.
  std::memset(buf_.get() + end_, 0, kScan);
  // The held bytes hold no line end: the look goes on behind them.
  scanFrom(held);
  return true;
}

bool LineReader::nextInNewChunk(std::string_view& line) {
  for (;;) {
    if (scan_ + kScan < end_) {
      scan_ += kScan;
      ends_ = lineEnds(buf_.get() + scan_, end_ - scan_);
    } else {
      // The block is about to move: what a writer holds of it is copied first.
      if (out_ != nullptr) out_->settle();
      if (!fill()) break;
    }
    if (ends_ != 0) return next(line);
  }
  // The end (or a read error): what is left is the last line, a CR at its end kept.
  atEnd_ = eof_;
  crLf_ = false;
  if (pos_ < end_) {
    line = std::string_view(buf_.get() + pos_, end_ - pos_);
    pos_ = end_;
    return true;
  }
  return false;
}

bool LineWriter::flush() {
  if (held_.data() != nullptr) settle();
  if (used_ > 0) {
    out_.writeRaw(buf_.get(), used_);
    used_ = 0;
  }
  return !out_.bad();
}

void LineWriter::putLong(std::string_view bytes) {
  // Whole blocks only, so that every write but the last fills whole pages of the file.
  while (!bytes.empty()) {
    const std::size_t part = std::min(bytes.size(), kBlock - used_);
    std::memcpy(buf_.get() + used_, bytes.data(), part);
    used_ += part;
    bytes.remove_prefix(part);
    if (used_ == kBlock) flush();
  }
}

bool copyLines(TextInput& in, std::ostream& out, std::size_t maxChars) {
  std::string line;
  while (std::getline(in, line)) {
    if (maxChars > 0 && line.size() > maxChars) break;
    out.write(line.data(), static_cast<std::streamsize>(line.size())) << '\n';
    if (!out) return false;
  }
  return static_cast<bool>(out);
}

bool copyBytes(const char* path, TextOutput& out, bool missingOk) {
  FilePtr in = Current()->OpenFile(path, OpenMode::kRead);
  if (in == nullptr) return missingOk && !Current()->Exists(path, FileKind::kAny);
  std::unique_ptr<char[]> block(new char[1 << 16]);
  for (;;) {
    std::size_t got = 0;
    if (!in->Read(block.get(), 1 << 16, &got)) return false;
    if (got == 0) return true;
    if (!out.writeRaw(block.get(), got)) return false;
  }
}

}  // namespace vesdoc::platform
