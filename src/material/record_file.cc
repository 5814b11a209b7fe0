/*
 * Reads fixed-size records from a table file; if the file could not be opened, each read simply
 * gives false.
 */
#include "material/record_file.h"

#include "platform/platform.h"

namespace vesdoc::material {

RecordFile::RecordFile(const std::string& path)
    : file_(platform::Current()->OpenFile(path.c_str(), "rb")) {}

RecordFile::~RecordFile() {
  if (file_ != nullptr) std::fclose(file_);
}

bool RecordFile::read(long index, std::size_t size, unsigned char* out) {
  if (file_ == nullptr || index < 0) return false;
  const long long offset = static_cast<long long>(index) * static_cast<long long>(size);
  // fseek takes a long, which may be 32 bits wide, so a larger offset is refused instead of being
  // cut by the cast.
  if (offset > 0x7FFFFFFFLL) return false;
  if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0) return false;
  return readNext(size, out);
}

bool RecordFile::readNext(std::size_t size, unsigned char* out) {
  if (file_ == nullptr) return false;
  return std::fread(out, 1, size, file_) == size;
}

}  // namespace vesdoc::material
