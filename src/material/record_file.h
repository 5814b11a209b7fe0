// Fixed-size records of the material tables, read as raw bytes and decoded field by field
// (little-endian), each read bounded by the record size and the end of the file.
#ifndef VESDOC_MATERIAL_RECORD_FILE_H_
#define VESDOC_MATERIAL_RECORD_FILE_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/file.h"

namespace vesdoc::material {

// A table file opened "rb" through the platform, closed when the object goes. Reads go through
// a block of its own, as a C stream's would: a scan of small records costs one read per block,
// not one per record.
class RecordFile {
 public:
  explicit RecordFile(const std::string& path);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  bool isOpen() const { return file_ != nullptr; }
  // Reads record number index (size bytes at index x size) into out. False, out untouched in
  // meaning, when the file does not hold the whole record.
  bool read(long index, std::size_t size, unsigned char* out);
  // Reads the next size bytes; false at the end of the file or on a short read.
  bool readNext(std::size_t size, unsigned char* out);

 private:
  static constexpr std::size_t kBlock = 4096;
  static constexpr std::uint64_t kUnknownPosition = ~std::uint64_t{0};
  // Makes the block hold the bytes from offset on (as many as the file gives, up to size at
  // least where it holds them); false on a seek or read error.
  bool fill(std::uint64_t offset, std::size_t size);

  platform::FilePtr file_;
  unsigned char block_[kBlock];
  std::uint64_t blockStart_ = 0;    // file offset of block_[0]
  std::size_t blockBytes_ = 0;      // valid bytes in block_
  std::uint64_t next_ = 0;          // offset of the next sequential read
  std::uint64_t filePosition_ = 0;  // where the platform file stands
};

// Little-endian fields of a record; the caller keeps offset + width within the record.
inline std::int16_t le16(const unsigned char* p) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}
inline std::int32_t le32(const unsigned char* p) {
  const std::uint32_t u =
      static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
      (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
  std::int32_t v;
  std::memcpy(&v, &u, sizeof v);
  return v;
}
inline float leFloat(const unsigned char* p) {
  const std::int32_t bits = le32(p);
  float v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}
// A text field of width bytes: up to its first NUL, or the whole field without one.
inline std::string textField(const unsigned char* p, std::size_t width) {
  std::size_t n = 0;
  while (n < width && p[n] != 0) ++n;
  return std::string(reinterpret_cast<const char*>(p), n);
}

}  // namespace vesdoc::material

#endif  // VESDOC_MATERIAL_RECORD_FILE_H_
