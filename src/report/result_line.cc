#include "report/result_line.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

#include "platform/find_byte.h"
#include "platform/text_file.h"

namespace vesdoc::report {

ResultLine splitAtFirstBlank(std::string_view line) {
  const std::size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return {line, {}};
  // The blank stays with the rest: "12 abc" gives "12" and " abc".
  return {line.substr(0, blank), line.substr(blank)};
}

long numberFieldValue(std::string_view field) {
  std::size_t i = 0;
  auto space = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
  };
  while (i < field.size() && space(field[i])) ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
  long value = 0;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
    const int digit = field[i] - '0';
    if (negative) {
      // Negative values are built downwards, so LONG_MIN itself can be reached. With a 32-bit
      // long, -214748364 still takes an 8, but a 9 saturates.
      if (value < (LONG_MIN + digit) / 10) return LONG_MIN;
      value = value * 10 - digit;
    } else {
      if (value > (LONG_MAX - digit) / 10) return LONG_MAX;
      value = value * 10 + digit;
    }
  }
  return value;
}

namespace {

constexpr std::size_t kBlock = 1 << 16;
// Room for the start of a line carried over from the last block: more than the format's limit.
constexpr std::size_t kCarry = 512;

}  // namespace

BoundedLineReader::BoundedLineReader(const char* path)
    : file_(platform::OpenBinary(path, platform::OpenMode::kRead)) {}

LineStatus BoundedLineReader::next(std::string_view& line, std::size_t limit) {
  if (file_ == nullptr || done_) return LineStatus::kEnd;
  for (;;) {
    const char* start = block_.get() + pos_;
    const char* nl = platform::findByte(start, block_.get() + end_, '\n');
    if (nl != nullptr) {
      std::size_t n = static_cast<std::size_t>(nl - start);
      pos_ += n + 1;
      if (n > 0 && start[n - 1] == '\r') --n;
      if (n + 1 > limit) return LineStatus::kTooLong;
      line = std::string_view(start, n);
      return LineStatus::kLine;
    }
    // No line end left: what is there starts the line. A CR at the very end may be the first
    // half of a pair and is not counted yet.
    const std::size_t tail = end_ - pos_;
    const bool heldCr = tail > 0 && block_[end_ - 1] == '\r';
    if (tail - (heldCr ? 1 : 0) + 1 > limit) return LineStatus::kTooLong;
    if (!refill()) {
      done_ = true;
      // At the end of the file a held CR is data; after a read error it is lost.
      const std::size_t n = readFailed_ && heldCr ? tail - 1 : tail;
      if (n == 0) return LineStatus::kEnd;
      if (!readFailed_ && n + 1 > limit) return LineStatus::kTooLong;
      line = std::string_view(block_.get() + pos_, n);
      pos_ = end_;
      return LineStatus::kLine;
    }
  }
}

bool BoundedLineReader::refill() {
  const std::size_t tail = end_ - pos_;
  if (tail + kBlock > capacity_) {
    // Only a limit beyond the carry's room makes the block grow.
    const std::size_t capacity = std::max(kCarry, tail) + kBlock;
    std::unique_ptr<char[]> grown(new char[capacity]);
    if (tail > 0) std::memcpy(grown.get(), block_.get() + pos_, tail);
    block_ = std::move(grown);
    capacity_ = capacity;
  } else {
    std::memmove(block_.get(), block_.get() + pos_, tail);
  }
  pos_ = 0;
  end_ = tail;
  std::size_t got = 0;
  if (!file_->Read(block_.get() + end_, kBlock, &got)) {
    readFailed_ = true;
    return false;
  }
  end_ += got;
  return got > 0;
}

bool nextResultLine(BoundedLineReader& in, std::string_view& line) {
  if (in.next(line, kResultLineLimit) != LineStatus::kLine) return false;
  return !line.empty() && line[0] != ' ';
}

}  // namespace vesdoc::report
