#include "material/number_scanner.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace vesdoc::material {
namespace {

constexpr int kEof = std::char_traits<char>::eof();

bool isSpace(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(int c) { return static_cast<unsigned>(c - '0') < 10u; }

// Powers of ten that a float holds exactly.
constexpr float kExactPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                  1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
constexpr int kMaxExactPower = 10;
constexpr int kMaxFastDigits = 7;  // below 2^24: the digits are exact in a float

// One pass over the characters of a float as extraction takes them, from p on; *end is a NUL
// that no number holds, so only a stop there needs telling apart from the number's end. Returns
// where they stop, or end when they may go on past it. When the text is a short decimal
// ("0.00125", "1.5e-5": at most seven digits, a power of ten up to 10^10 either way), *fast
// is its value: digits and power are exact floats, so one IEEE multiplication or division
// rounds it correctly, as the general conversion does; otherwise *fastOk is false.
const char* scanFloat(const char* p, const char* end, float* fast, bool* fastOk) {
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  std::int32_t digits = 0;
  int count = 0;  // digits taken after the leading zeros
  int scale = 0;
  const char* start = p;
  while (*p == '0') ++p;
  for (; isDigit(*p); ++p) {
    if (++count <= kMaxFastDigits) digits = digits * 10 + (*p - '0');
  }
  bool mantissa = p > start;
  if (*p == '.') {
    ++p;
    const char* fraction = p;
    if (count == 0) {
      while (*p == '0') ++p;
      scale -= static_cast<int>(p - fraction);
    }
    for (; isDigit(*p); ++p) {
      if (++count <= kMaxFastDigits) {
        digits = digits * 10 + (*p - '0');
        --scale;
      }
    }
    mantissa = mantissa || p > fraction;
  }
  bool ok = count <= kMaxFastDigits;
  if ((*p == 'e' || *p == 'E') && mantissa) {
    ++p;
    bool negativeExponent = false;
    if (*p == '+' || *p == '-') negativeExponent = *p++ == '-';
    int exponent = 0;
    bool exponentDigits = false;
    for (; isDigit(*p); ++p) {
      exponentDigits = true;
      if (exponent <= 100) exponent = exponent * 10 + (*p - '0');
    }
    if (!exponentDigits) ok = false;  // "1e", "1e+": the general conversion refuses them
    scale += negativeExponent ? -exponent : exponent;
  }
  if (p == end) return end;
  if (!mantissa || scale > kMaxExactPower || scale < -kMaxExactPower) ok = false;
  *fastOk = ok;
  if (ok) {
    float value = static_cast<float>(digits);
    if (digits != 0) {
      value = scale >= 0 ? value * kExactPowers[scale] : value / kExactPowers[-scale];
    }
    *fast = negative ? -value : value;
  }
  return p;
}

}  // namespace

bool NumberScanner::refill() {
  const std::size_t n = atEnd_ ? 0 : source_(block_, kBlock);
  atEnd_ = n == 0;
  pos_ = block_;
  end_ = block_ + n;
  block_[n] = '\0';
  return n > 0;
}

void NumberScanner::skipSpace() {
  for (;;) {
    // The NUL after the block's bytes stops the scan at its end.
    while (isSpace(static_cast<unsigned char>(*pos_))) ++pos_;
    if (pos_ != end_ || !refill()) return;
  }
}

bool NumberScanner::readShort(short& v) {
  if (!good_) return false;
  skipSpace();
  bool negative = false;
  int c = peek();
  if (c == '+' || c == '-') {
    negative = c == '-';
    next();
  }
  long value = 0;
  bool digits = false;
  bool overflow = false;
  for (c = peek(); isDigit(c); c = peek()) {
    digits = true;
    if (!overflow) {
      value = value * 10 + (c - '0');
      if (value > 32768) overflow = true;
    }
    next();
  }
  if (!digits || overflow) return fail();
  if (negative) value = -value;
  if (value > 32767) return fail();
  v = static_cast<short>(value);
  return true;
}

bool NumberScanner::convert(const char* first, const char* last, float& v) {
  if (first < last && *first == '+') ++first;  // the conversion takes no '+'
  float value = 0.0f;
  const std::from_chars_result r = std::from_chars(first, last, value);
  if (r.ec == std::errc::result_out_of_range && r.ptr == last) {
    // Beyond the float range on either side: an overflow fails, an underflow gives the nearest
    // small value, as strtof reports them.
    token_.assign(first, last);
    value = std::strtof(token_.c_str(), nullptr);
    if (std::isinf(value)) return fail();
  } else if (r.ec != std::errc() || r.ptr != last) {
    return fail();
  }
  v = value;
  return true;
}

bool NumberScanner::readFloat(float& v) {
  if (!good_) return false;
  skipSpace();
  if (peek() == kEof) return fail();
  // Mostly the number lies whole in the block: convert it there.
  float fast = 0.0f;
  bool fastOk = false;
  const char* stop = scanFloat(pos_, end_, &fast, &fastOk);
  if (stop < end_) {
    const char* first = pos_;
    pos_ = stop;
    if (fastOk) {
      v = fast;
      return true;
    }
    return convert(first, stop, v);
  }
  // It reaches the end of the block: gather it character by character.
  token_.clear();
  int c = peek();
  if (c == '+' || c == '-') {
    token_ += static_cast<char>(c);
    next();
  }
  bool mantissa = false;
  bool point = false;
  bool exponent = false;
  for (c = peek(); c != kEof; c = peek()) {
    if (c == '.' && !point && !exponent) {
      point = true;
    } else if (isDigit(c)) {
      mantissa = true;
    } else if ((c == 'e' || c == 'E') && !exponent && mantissa) {
      exponent = true;
      token_ += 'e';
      next();
      c = peek();
      if (c == '+' || c == '-') {
        token_ += static_cast<char>(c);
        next();
      }
      continue;
    } else {
      break;
    }
    token_ += static_cast<char>(c);
    next();
  }
  const std::string gathered = token_;
  return convert(gathered.data(), gathered.data() + gathered.size(), v);
}

}  // namespace vesdoc::material
