// Conversion, companion swap and swap back over a fuzzed result data file and companion.
//
// First byte: bit 0 picks the conversion (clear English, set Chinese); the rest is the result
// data file up to the first NUL byte and the companion after it (no NUL: no companion). Checks:
// a call that does not succeed leaves both files byte for byte as they were, and a swap and its
// swap back that both succeed give every line of the result data file its own text back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "report/companion_swap.h"
#include "report/language_conversion.h"
#include "report/line_file.h"
#include "report/result_line.h"
#include "support/session.h"

namespace {

using namespace vesdoc;

constexpr char kResult[] = "C:\\SUITE\\tem\\f.m01";

// A line as the swap sees it: number field and text, without the blanks around them.
std::pair<std::string, std::string> slotAndText(std::string_view line) {
  const report::ResultLine split = report::splitAtFirstBlank(report::withoutLeadingBlanks(line));
  return {std::string(split.field), std::string(report::withoutLeadingBlanks(split.rest))};
}

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  testing::Session& s = testing::session();
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t nul = rest.find('\0');
  s.inst.write("tem/f.m01", rest.substr(0, nul));
  if (nul == std::string::npos) {
    s.inst.remove("tem/f.x01");
  } else {
    s.inst.write("tem/f.x01", rest.substr(nul + 1));
  }

  const std::string before = s.inst.read("tem/f.m01");
  const report::RewriteResult converted =
      (data[0] & 1) == 0 ? report::ToEnglishRtf(kResult) : report::ToChineseRtf(kResult);
  if (converted != report::RewriteResult::kRewritten) check(s.inst.read("tem/f.m01") == before);

  std::vector<std::string> original;
  check(report::readLines(kResult, original) == report::ReadStatus::kRead);
  const std::string result0 = s.inst.read("tem/f.m01");
  const std::string companion0 = s.inst.read("tem/f.x01");
  if (report::ModifyDataFile(kResult) != report::RewriteResult::kRewritten) {
    check(s.inst.read("tem/f.m01") == result0 && s.inst.read("tem/f.x01") == companion0);
    return 0;
  }
  const std::string result1 = s.inst.read("tem/f.m01");
  const std::string companion1 = s.inst.read("tem/f.x01");
  if (report::ModifyDataFile(kResult) != report::RewriteResult::kRewritten) {
    check(s.inst.read("tem/f.m01") == result1 && s.inst.read("tem/f.x01") == companion1);
    return 0;
  }
  std::vector<std::string> back;
  check(report::readLines(kResult, back) == report::ReadStatus::kRead);
  check(back.size() == original.size());
  for (std::size_t i = 0; i < back.size(); ++i) {
    check(back[i] == original[i] || slotAndText(back[i]) == slotAndText(original[i]));
  }
  return 0;
}
