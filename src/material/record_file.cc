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
  next_ = static_cast<std::uint64_t>(offset);
  return readNext(size, out);
}

bool RecordFile::fill(std::uint64_t offset, std::size_t size) {
  // Blocks start on block boundaries, so that records read near each other (a run walked up
  // and down) share one.
  const std::uint64_t start = offset - offset % kBlock;
  // A block that the end of the file cut short goes on where it ended (the file may hold no
  // more); any other is read afresh.
  if (start != blockStart_ || filePosition_ != blockStart_ + blockBytes_) {
    blockBytes_ = 0;
    if (start != filePosition_ && !file_->Seek(start)) {
      filePosition_ = kUnknownPosition;
      return false;
    }
    blockStart_ = start;
    filePosition_ = start;
  }
  const std::size_t wanted = static_cast<std::size_t>(offset - start) + size;
  // A read may return less than asked before the end; only the end or an error stops it.
  while (blockBytes_ < wanted && blockBytes_ < kBlock) {
    std::size_t got = 0;
    if (!file_->Read(block_ + blockBytes_, kBlock - blockBytes_, &got)) {
      // Where the file stands after a failed read is not known: seek before the next one.
      filePosition_ = kUnknownPosition;
      blockBytes_ = 0;
      return false;
    }
    if (got == 0) break;
    blockBytes_ += got;
    filePosition_ += got;
  }
  return true;
}

bool RecordFile::readNext(std::size_t size, unsigned char* out) {
  if (file_ == nullptr) return false;
  std::size_t done = 0;
  while (done < size) {
    const std::uint64_t at = next_ + done;
    if (at < blockStart_ || at >= blockStart_ + blockBytes_) {
      if (!fill(at, size - done) || at >= blockStart_ + blockBytes_) return false;
    }
    const std::size_t from = static_cast<std::size_t>(at - blockStart_);
    std::size_t n = blockBytes_ - from;
    if (n > size - done) n = size - done;
    std::memcpy(out + done, block_ + from, n);
    done += n;
  }
  next_ += size;
  return true;
}

}  // namespace vesdoc::material
