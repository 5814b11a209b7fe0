// Numbers read from a source of bytes as formatted extraction (operator>> in the classic locale)
// reads them, without the per-number cost of the stream machinery: the same characters are
// taken, the same values result and the same inputs fail. The scanner reads ahead in blocks, so
// the source is of no further use to anyone else. A CR is white space, so a text file needs no
// CR LF translation for it.
#ifndef VESDOC_MATERIAL_NUMBER_SCANNER_H_
#define VESDOC_MATERIAL_NUMBER_SCANNER_H_

#include <cstddef>
#include <functional>
#include <streambuf>
#include <string>
#include <utility>

namespace vesdoc::material {

class NumberScanner {
 public:
  // Fills out with up to n bytes and returns how many; 0 at the end (or on an error, which so
  // ends the numbers too). Not called again once it has given 0.
  using Source = std::function<std::size_t(char* out, std::size_t n)>;
  explicit NumberScanner(Source source) : source_(std::move(source)) { block_[0] = '\0'; }
  explicit NumberScanner(std::streambuf* in)
      : NumberScanner([in](char* out, std::size_t n) {
          const std::streamsize got = in->sgetn(out, static_cast<std::streamsize>(n));
          return got > 0 ? static_cast<std::size_t>(got) : std::size_t{0};
        }) {}

  // Skips white space, then reads a decimal integer ([+-]digits) that fits 16 bits.
  bool readShort(short& v);
  // Skips white space, then reads [+-]digits[.digits][(e|E)[+-]digits] (either digit run may be
  // empty, not both) as the nearest float; a value beyond the float range fails.
  bool readFloat(float& v);

  // False once a read has failed: later reads fail too, as on a stream in the fail state.
  bool good() const { return good_; }

 private:
  int peek() {
    if (pos_ == end_ && !refill()) return std::char_traits<char>::eof();
    return static_cast<unsigned char>(*pos_);
  }
  void next() { ++pos_; }
  bool refill();
  bool convert(const char* first, const char* last, float& v);
  void skipSpace();
  bool fail() {
    good_ = false;
    return false;
  }

  static constexpr int kBlock = 4096;
  Source source_;
  bool atEnd_ = false;
  bool good_ = true;
  char block_[kBlock + 1];  // the bytes read, then a NUL
  const char* pos_ = block_;
  const char* end_ = block_;
  std::string token_;
};

}  // namespace vesdoc::material

#endif  // VESDOC_MATERIAL_NUMBER_SCANNER_H_
