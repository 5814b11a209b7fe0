// The chart choice over fuzzed chart tables.
//
// Input: four parts separated by NUL bytes: the material name (first line) and design
// temperature (second line), the chart table Mat_B_1.txt, the user chart table and the
// creep-temperature table; a missing part is a missing file. Checks: the chart path fits its
// buffer and is empty or under one of the two roots, both captions fit the host's 20 bytes and
// one of them is empty, the chart message file holds at most one line, the caller's name comes
// back unchanged and the kept name is the whole name or, for a longer one, a beginning that
// fits its buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "material/chart_choice.h"
#include "support/session.h"
#include "vesdoc/vesdoc.h"

namespace {

using namespace vesdoc;

void check(bool ok) {
  if (!ok) std::abort();
}

std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == '\0') {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

void putOrRemove(testing::Installation& inst, const std::vector<std::string>& parts, std::size_t i,
                 const char* file) {
  if (i < parts.size()) {
    inst.write(file, parts[i]);
  } else {
    inst.remove(file);
  }
}

bool startsWith(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  testing::Session& s = testing::session();
  const std::vector<std::string> parts =
      split(std::string(reinterpret_cast<const char*>(data), size));
  const std::size_t nl = parts[0].find('\n');
  const std::string name = parts[0].substr(0, nl);
  const float temperature =
      nl == std::string::npos ? 0.0f : std::strtof(parts[0].c_str() + nl + 1, nullptr);
  putOrRemove(s.inst, parts, 1, "data/Mat_B_1.txt");
  putOrRemove(s.inst, parts, 2, "data/User/UserMat_B.txt");
  putOrRemove(s.inst, parts, 3, "data/CreepTemperature.txt");

  m71 host{0.0f, 0, temperature, name.size() % 2 == 0 ? 1 : 2, 10.0f, 0};
  std::vector<char> buf(name.begin(), name.end());
  buf.push_back('\0');
  char captionA[20];
  char captionB[20];
  char reserved[] = "";
  const char* path = name.size() % 3 == 0
                         ? m71_matForColumn(&host, buf.data(), reserved, 3, 1, captionA, captionB)
                         : m71_mat(&host, buf.data(), reserved, 0, 1, captionA, captionB);
  const std::string chart = path;
  check(chart.size() < material::kChartPathBytes);
  check(chart.empty() || startsWith(chart, testing::Installation::kRoot) ||
        startsWith(chart, ".."));
  check(std::memchr(captionA, '\0', sizeof captionA) != nullptr);
  check(std::memchr(captionB, '\0', sizeof captionB) != nullptr);
  check(captionA[0] == '\0' || captionB[0] == '\0');
  const std::string messages = s.inst.read("tem/m71");
  const std::size_t end = messages.find('\n');
  check(end == std::string::npos || end + 1 == messages.size());
  check(std::string(buf.data()) == std::string(name.c_str()));
  const std::string passed = name.c_str();
  const std::string saved = material::savedMaterialName();
  check(saved.size() < material::kSavedNameBytes && startsWith(passed, saved));
  check(passed.size() >= material::kSavedNameBytes || saved == passed);
  return 0;
}
