#include "material/record_file.h"

#include "platform/platform.h"

namespace vesdoc::material {

RecordFile::RecordFile(const std::string& path)
    : file_(platform::Current()->OpenFile(path.c_str(), platform::OpenMode::kRead)) {}

RecordFile::~RecordFile() = default;

bool RecordFile::read(long index, std::size_t size, unsigned char* out) {
  if (file_ == nullptr || index < 0) return false;
  const long long offset = static_cast<long long>(index) * static_cast<long long>(size);
  if (offset > 0x7FFFFFFFLL) return false;
  if (!file_->Seek(static_cast<std::uint64_t>(offset))) return false;
  return readNext(size, out);
}

bool RecordFile::readNext(std::size_t size, unsigned char* out) {
  if (file_ == nullptr) return false;
  // A read may return less than asked before the end; only the end or an error stops it.
  std::size_t done = 0;
  while (done < size) {
    std::size_t got = 0;
    if (!file_->Read(out + done, size - done, &got) || got == 0) return false;
    done += got;
  }
  return true;
}

}  // namespace vesdoc::material
