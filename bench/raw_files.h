// The raw file work of the baselines: the C library alone (fopen, fread, fwrite, fclose, remove,
// rename) on native paths, nothing of the library. Each returns false when a step failed. The
// streams are unbuffered: the data moves in whole blocks anyway, and a stream buffer would only
// split them (glibc writes a 64 KiB block through a fresh buffer as 4 KiB and 60 KiB).
#ifndef VESDOC_BENCH_RAW_FILES_H_
#define VESDOC_BENCH_RAW_FILES_H_

#include <algorithm>
#include <cstdio>
#include <string>

namespace vesdoc::bench {

// Block size of the raw reads and writes.
inline constexpr std::size_t kRawBlock = 1 << 16;

// fopen without a stream buffer; nullptr on failure.
inline std::FILE* rawOpen(const std::string& path, const char* mode) {
  std::FILE* f = std::fopen(path.c_str(), mode);
  if (f != nullptr) std::setvbuf(f, nullptr, _IONBF, 0);
  return f;
}

inline char* rawBlock() {
  static char block[kRawBlock];
  return block;
}

// Reads the whole file in blocks; *bytes (if given) gets its size.
inline bool rawRead(const std::string& path, std::size_t* bytes = nullptr) {
  std::FILE* f = rawOpen(path, "rb");
  if (f == nullptr) return false;
  std::size_t total = 0, n;
  while ((n = std::fread(rawBlock(), 1, kRawBlock, f)) > 0) total += n;
  const bool ok = std::ferror(f) == 0;
  std::fclose(f);
  if (bytes != nullptr) *bytes = total;
  return ok;
}

// Creates or empties the file and writes n bytes, block by block as a stream writes them.
inline bool rawWrite(const std::string& path, const char* data, std::size_t n) {
  std::FILE* f = rawOpen(path, "wb");
  if (f == nullptr) return false;
  bool written = true;
  for (std::size_t at = 0; at < n; at += kRawBlock) {
    const std::size_t part = n - at < kRawBlock ? n - at : kRawBlock;
    if (std::fwrite(data + at, 1, part, f) != part) written = false;
  }
  return std::fclose(f) == 0 && written;
}
inline bool rawWrite(const std::string& path, const std::string& bytes) {
  return rawWrite(path, bytes.data(), bytes.size());
}

// rawCopy's size for a copy of the whole file as it is.
inline constexpr std::size_t kWholeFile = static_cast<std::size_t>(-1);

// Copies from into to block by block; with a size, as many bytes as that: cut there, or the last
// block's bytes written again until the file has them (a rewrite whose output is longer than
// its input).
inline bool rawCopy(const std::string& from, const std::string& to, std::size_t size = kWholeFile) {
  std::FILE* in = rawOpen(from, "rb");
  if (in == nullptr) return false;
  std::FILE* out = rawOpen(to, "wb");
  if (out == nullptr) {
    std::fclose(in);
    return false;
  }
  bool ok = true;
  std::size_t n, written = 0, last = 0;
  while ((n = std::fread(rawBlock(), 1, kRawBlock, in)) > 0) {
    last = n;
    const std::size_t part = std::min(n, size - written);
    if (std::fwrite(rawBlock(), 1, part, out) != part) ok = false;
    written += part;
  }
  if (std::ferror(in) != 0) ok = false;
  while (ok && size != kWholeFile && last > 0 && written < size) {
    const std::size_t part = std::min(last, size - written);
    if (std::fwrite(rawBlock(), 1, part, out) != part) ok = false;
    written += part;
  }
  std::fclose(in);
  return std::fclose(out) == 0 && ok;
}

// Moves from over to (the runtime's rename does not replace a file on Windows).
inline bool rawReplace(const std::string& from, const std::string& to) {
#ifdef _WIN32
  std::remove(to.c_str());
#endif
  return std::rename(from.c_str(), to.c_str()) == 0;
}

// One raw rewrite: the file read whole and written to scratch (size bytes long, if given), which
// then replaces it.
inline bool rawRewrite(const std::string& path, const std::string& scratch,
                       std::size_t size = kWholeFile) {
  return rawCopy(path, scratch, size) && rawReplace(scratch, path);
}

}  // namespace vesdoc::bench

#endif  // VESDOC_BENCH_RAW_FILES_H_
