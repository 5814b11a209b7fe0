// Chart files of any content fed to factor B from A and factor A from B, and their numbers
// read alike by the chart reader's scanner and by stream extraction. The first byte picks the
// chart family by the chart's name (the seeds use the digits 0 to 7); the rest is the chart file.
// No result may be infinite or NaN, and nothing may be read or written outside the chart arrays.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>

#include "material/factor_a.h"
#include "material/factor_b.h"
#include "material/number_scanner.h"
#include "support/installation.h"

namespace {

using namespace vesdoc::material;

constexpr const char* kNames[] = {"std.txt",   "copper.txt",       "Q370R-3.txt", "16mnr.txt",
                                  "ns334.txt", "copper-ns112.txt", "T2_B.txt",    "4tiao.txt"};
constexpr std::size_t kNameCount = sizeof kNames / sizeof kNames[0];

// One installation for the whole run, BIN current; removed at exit.
struct Setup {
  Setup() { inst.enterBin(); }
  vesdoc::testing::Installation inst;
};

vesdoc::testing::Installation& installation() {
  static Setup setup;
  return setup.inst;
}

void check(float v) {
  if (!std::isfinite(v)) std::abort();
}

// The chart's numbers read as a stream's extraction reads them: the scanner and a string stream
// must take the same numbers and fail at the same place.
void compareWithStream(const std::string& text) {
  std::stringbuf buf(text);
  NumberScanner scanner(&buf);
  std::istringstream stream(text);
  for (int i = 0; i < 2; ++i) {
    short a = 0, b = 0;
    const bool ok = scanner.readShort(a);
    if (ok != static_cast<bool>(stream >> b) || (ok && a != b)) std::abort();
    if (!ok) return;
  }
  while (true) {
    float a = 0, b = 0;
    const bool ok = scanner.readFloat(a);
    if (ok != static_cast<bool>(stream >> b)) std::abort();
    if (!ok) return;
    if (std::memcmp(&a, &b, sizeof a) != 0) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  vesdoc::testing::Installation& inst = installation();
  const char* name = kNames[data[0] % kNameCount];
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  compareWithStream(text);
  inst.write(std::string("data/") + name, text);
  const std::string path = std::string("../data/") + name;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float curveValues[] = {-50.0f, 20.0f, 150.0f, 299.0f, 480.0f, 1e6f, nan};
  const float as[] = {0.0f, 1e-5f, 3e-4f, 0.5f, nan};
  const float bs[] = {0.0f, 15.0f, 80.0f, 1e4f, nan};
  for (float c : curveValues) {
    for (float a : as) {
      check(chartB(path.c_str(), a, c, 0));
      check(chartBNickel(path.c_str(), a, c, 1));
    }
    for (float b : bs) {
      check(chartA(path.c_str(), c, b, 1));
      check(chartANickel(path.c_str(), c, b, 0));
    }
  }
  inst.remove("tem/m71");  // the exceed lines would pile up
  return 0;
}
