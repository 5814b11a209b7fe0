#include "platform/text_file.h"

#include <cstring>
#include <ios>

#include "platform/platform.h"

namespace vesdoc::platform {

FilePtr OpenBinary(const char* path, const char* mode) {
  return FilePtr(Current()->OpenFile(path, mode));
}

void TextBuf::attach(std::FILE* f) {
  close();
  file_ = f;
  writeFailed_ = false;
  setg(in_, in_, in_);
  setp(out_, out_ + kBufSize);
}

bool TextBuf::close() {
  if (file_ == nullptr) return true;
  bool ok = flushOut() && !writeFailed_;
  if (std::fclose(file_) != 0) ok = false;
  file_ = nullptr;
  setg(nullptr, nullptr, nullptr);
  setp(nullptr, nullptr);
  return ok;
}

TextBuf::int_type TextBuf::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (file_ == nullptr) return traits_type::eof();
  // Read raw bytes and fold each CR LF into LF. A CR at the end of the block needs one byte of
  // look-ahead, taken with getc/ungetc.
  std::size_t n = std::fread(in_, 1, kBufSize - 1, file_);
  // A read error must not look like the end of the file, or a caller would take a file cut
  // short for the whole one: the stream turns the exception into badbit.
  if (n == 0 && std::ferror(file_)) throw std::ios_base::failure("read error");
  if (n == 0) return traits_type::eof();
  // The pair split by the block end is folded after the rest, so that a lone CR just before it
  // is not taken for the first half of a pair.
  bool splitPair = false;
  if (in_[n - 1] == '\r') {
    int next = std::getc(file_);
    if (next == '\n') {
      splitPair = true;
    } else if (next != EOF) {
      std::ungetc(next, file_);
    }
  }
  char* dst = in_;
  const char* end = in_ + n - (splitPair ? 1 : 0);
  for (const char* src = in_; src < end; ++src) {
    if (*src == '\r' && src + 1 < end && src[1] == '\n') continue;
    *dst++ = *src;
  }
  if (splitPair) *dst++ = '\n';
  setg(in_, in_, dst);
  return traits_type::to_int_type(*gptr());
}

bool TextBuf::flushOut() {
  if (file_ == nullptr) return false;
  const char* p = pbase();
  const char* end = pptr();
  while (p < end) {
    const char* nl = static_cast<const char*>(std::memchr(p, '\n', end - p));
    const char* stop = nl != nullptr ? nl : end;
    if (stop > p && std::fwrite(p, 1, stop - p, file_) != static_cast<std::size_t>(stop - p)) {
      writeFailed_ = true;
    }
    if (nl == nullptr) break;
    if (std::fwrite("\r\n", 1, 2, file_) != 2) writeFailed_ = true;
    p = nl + 1;
  }
  setp(out_, out_ + kBufSize);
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
  if (pptr() != pbase() && !flushOut()) return -1;
  return std::fflush(file_) == 0 ? 0 : -1;
}

TextInput::TextInput(const char* path) : std::istream(nullptr) {
  buf_.attach(Current()->OpenFile(path, "rb"));
  rdbuf(&buf_);
  if (!buf_.is_open()) setstate(std::ios::failbit);
}

TextOutput::TextOutput(const char* path, bool append) : std::ostream(nullptr) {
  buf_.attach(Current()->OpenFile(path, append ? "ab" : "wb"));
  rdbuf(&buf_);
  if (!buf_.is_open()) setstate(std::ios::badbit);
}

bool TextOutput::close() {
  bool ok = !bad() && buf_.is_open();
  if (!buf_.close()) ok = false;
  return ok;
}

}  // namespace vesdoc::platform
