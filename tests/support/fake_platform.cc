#include "support/fake_platform.h"

namespace vesdoc::testing {
namespace {

// A file of the backend whose operations the fake counts and may fail.
class FaultyFile final : public platform::File {
 public:
  FaultyFile(platform::FilePtr file, FakePlatform* fake) : file_(std::move(file)), fake_(fake) {}

  bool Read(void* buf, std::size_t n, std::size_t* got) override {
    *got = 0;
    return !fake_->faultHere(FileOp::kRead) && file_->Read(buf, n, got);
  }
  // A failed write may have put part of its bytes on the disk, as a full disk does.
  bool Write(const void* buf, std::size_t n) override {
    if (fake_->faultHere(FileOp::kWrite)) {
      file_->Write(buf, n / 2);
      return false;
    }
    return file_->Write(buf, n);
  }
  bool Seek(std::uint64_t offset) override { return file_->Seek(offset); }
  bool Size(std::uint64_t* size) override { return file_->Size(size); }
  // A close that fails still lets the file go, as the system's does.
  bool Close() override {
    const bool fail = fake_->faultHere(FileOp::kClose);
    return file_->Close() && !fail;
  }

 private:
  platform::FilePtr file_;
  FakePlatform* fake_;
};

}  // namespace

const char* fileOpName(FileOp op) {
  switch (op) {
    case FileOp::kOpen:
      return "open";
    case FileOp::kRead:
      return "read";
    case FileOp::kWrite:
      return "write";
    case FileOp::kClose:
      return "close";
    case FileOp::kRename:
      return "rename";
    case FileOp::kRemove:
      return "remove";
  }
  return "?";
}

platform::FilePtr FakePlatform::OpenFile(const char* path, platform::OpenMode mode) {
  if (faultHere(FileOp::kOpen)) return nullptr;
  if (refuseNewFiles && mode == platform::OpenMode::kCreateNew) return nullptr;
  platform::FilePtr file = Forwarding::OpenFile(path, mode);
  if (file == nullptr) return nullptr;
  return platform::FilePtr(new FaultyFile(std::move(file), this));
}

}  // namespace vesdoc::testing
