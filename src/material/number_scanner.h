// Numbers read from a stream buffer as formatted extraction (operator>> in the classic locale)
// reads them, without the per-number cost of the stream machinery: the same characters are
// taken, the same values result and the same inputs fail. The scanner reads ahead in blocks, so
// the buffer is of no further use to anyone else.
#ifndef VESDOC_MATERIAL_NUMBER_SCANNER_H_
#define VESDOC_MATERIAL_NUMBER_SCANNER_H_

#include <streambuf>
#include <string>

namespace vesdoc::material {

class NumberScanner {
 public:
  explicit NumberScanner(std::streambuf* in) : in_(in) {}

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
  std::streambuf* in_;
  bool good_ = true;
  char block_[kBlock];
  const char* pos_ = block_;
  const char* end_ = block_;
  std::string token_;
};

}  // namespace vesdoc::material

#endif  // VESDOC_MATERIAL_NUMBER_SCANNER_H_
