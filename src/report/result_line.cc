#include "report/result_line.h"

#include <climits>

#include "platform/text_file.h"

namespace vesdoc::report {

ResultLine splitAtFirstBlank(std::string_view line) {
  const std::size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return {line, {}};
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
      if (value < (LONG_MIN + digit) / 10) return LONG_MIN;
      value = value * 10 - digit;
    } else {
      if (value > (LONG_MAX - digit) / 10) return LONG_MAX;
      value = value * 10 + digit;
    }
  }
  return value;
}

LineStatus readBoundedLine(std::istream& in, std::string& line, std::size_t limit) {
  line.clear();
  std::streambuf* buf = in.rdbuf();
  if (buf == nullptr || !in.good()) return LineStatus::kEnd;
  // The library's own files are scanned a block at a time.
  if (auto* text = dynamic_cast<platform::TextBuf*>(buf)) {
    switch (text->readLine(line, limit)) {
      case platform::LineRead::kLine:
        return LineStatus::kLine;
      case platform::LineRead::kLastLine:
        in.setstate(std::ios::eofbit);
        return LineStatus::kLine;
      case platform::LineRead::kEnd:
        in.setstate(std::ios::eofbit);
        return LineStatus::kEnd;
      case platform::LineRead::kTooLong:
        return LineStatus::kTooLong;
    }
  }
  using Traits = std::streambuf::traits_type;
  for (;;) {
    const Traits::int_type c = buf->sbumpc();
    if (Traits::eq_int_type(c, Traits::eof())) {
      in.setstate(std::ios::eofbit);
      return line.empty() ? LineStatus::kEnd : LineStatus::kLine;
    }
    if (c == '\n') return LineStatus::kLine;
    if (line.size() + 1 >= limit) return LineStatus::kTooLong;
    line.push_back(Traits::to_char_type(c));
  }
}

bool nextResultLine(std::istream& in, std::string& line) {
  if (readBoundedLine(in, line, kResultLineLimit) != LineStatus::kLine) return false;
  return !line.empty() && line[0] != ' ';
}

}  // namespace vesdoc::report
