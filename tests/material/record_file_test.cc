#include "material/record_file.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "support/fixture.h"

namespace vesdoc::material {
namespace {

using testing::FileOp;

// A file whose reads give at most limit bytes each, as a pipe or a network share may.
class ShortFile final : public platform::File {
 public:
  ShortFile(platform::FilePtr file, std::size_t limit) : file_(std::move(file)), limit_(limit) {}
  bool Read(void* buf, std::size_t n, std::size_t* got) override {
    return file_->Read(buf, n < limit_ ? n : limit_, got);
  }
  bool Write(const void* buf, std::size_t n) override { return file_->Write(buf, n); }
  bool Seek(std::uint64_t offset) override { return file_->Seek(offset); }
  bool Size(std::uint64_t* size) override { return file_->Size(size); }
  bool Close() override { return file_->Close(); }

 private:
  platform::FilePtr file_;
  std::size_t limit_;
};

class ShortReads : public platform::Forwarding {
 public:
  ShortReads(platform::Platform* target, std::size_t limit) : Forwarding(target), limit_(limit) {}
  platform::FilePtr OpenFile(const char* path, platform::OpenMode mode) override {
    platform::FilePtr f = Forwarding::OpenFile(path, mode);
    if (f == nullptr || limit_ == 0) return f;
    return platform::FilePtr(new ShortFile(std::move(f), limit_));
  }

 private:
  std::size_t limit_;
};

class RecordFileTest : public testing::InstallationTest {
 protected:
  // 10 000 bytes, none equal to its neighbours' pattern: a record read from the wrong place
  // shows.
  RecordFileTest() {
    for (std::size_t i = 0; i < kFileBytes; ++i) {
      bytes_.push_back(static_cast<char>((i * 7 + i / 251) & 0xFF));
    }
    inst.write("data/t.db", bytes_);
  }
  std::string record(long index, std::size_t size) const {
    return bytes_.substr(static_cast<std::size_t>(index) * size, size);
  }
  static constexpr std::size_t kFileBytes = 10000;
  static constexpr const char* kPath = "..\\data\\t.db";
  std::string bytes_;
};

// Record by index in any order, across block boundaries, and in sequence; a record that the
// file holds only in part, or not at all, is not read.
TEST_F(RecordFileTest, RecordsWhereverTheyLie) {
  for (std::size_t limit : {std::size_t{0}, std::size_t{7}, std::size_t{4095}}) {
    ShortReads platform(&fake, limit);
    testing::ScopedPlatform scoped(&platform);
    for (std::size_t size : {std::size_t{24}, std::size_t{188}, std::size_t{580}}) {
      SCOPED_TRACE("limit " + std::to_string(limit) + ", size " + std::to_string(size));
      const long whole = static_cast<long>(kFileBytes / size);
      std::vector<long> order;
      for (long r = 0; r < whole; ++r) order.push_back(r);
      for (long r = whole - 1; r >= 0; --r) order.push_back(r);
      for (long r : {whole / 2, whole / 4, whole - 1, 1L, whole / 2 + 1, whole / 2 - 1}) {
        order.push_back(r);
      }
      RecordFile file(kPath);
      ASSERT_TRUE(file.isOpen());
      std::vector<unsigned char> out(size);
      for (long r : order) {
        ASSERT_TRUE(file.read(r, size, out.data())) << r;
        EXPECT_EQ(std::string(out.begin(), out.end()), record(r, size)) << r;
      }
      EXPECT_FALSE(file.read(whole, size, out.data()));  // cut by the end of the file
      EXPECT_FALSE(file.read(whole + 3, size, out.data()));
      EXPECT_FALSE(file.read(-1, size, out.data()));

      RecordFile sequence(kPath);
      long r = 0;
      while (sequence.readNext(size, out.data())) {
        EXPECT_EQ(std::string(out.begin(), out.end()), record(r, size)) << r;
        ++r;
      }
      EXPECT_EQ(r, whole);
      // After a jump the sequence goes on from the record read.
      ASSERT_TRUE(sequence.read(3, size, out.data()));
      ASSERT_TRUE(sequence.readNext(size, out.data()));
      EXPECT_EQ(std::string(out.begin(), out.end()), record(4, size));
    }
  }
}

// A read error fails the record it falls in; the file is read right again afterwards.
TEST_F(RecordFileTest, ReadErrorFailsOneRecord) {
  constexpr std::size_t kSize = 188;
  std::vector<unsigned char> out(kSize);
  for (int failing : {1, 2, 3}) {
    SCOPED_TRACE("read " + std::to_string(failing));
    RecordFile file(kPath);
    fake.fileOps = {};
    fake.faults = {FileOp::kRead, failing};
    // Records 0, 30 and 50 lie in the first, second and third block: one read each.
    const long records[] = {0, 30, 50};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(file.read(records[i], kSize, out.data()), failing != i + 1) << records[i];
    }
    for (long r : records) {
      ASSERT_TRUE(file.read(r, kSize, out.data())) << r;
      EXPECT_EQ(std::string(out.begin(), out.end()), record(r, kSize)) << r;
    }
    fake.faults = {};
  }
}

}  // namespace
}  // namespace vesdoc::material
