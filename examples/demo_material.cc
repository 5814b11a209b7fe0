// Material look-ups on the sample tables: plates around a range bound, a two-row material, tubes
// named with their standards, a yield strength below 20 degrees, a user material and two
// failures with their reason texts; then a test-pressure check that fails.
#include <cstdio>
#include <cstring>
#include <string>

#include "suite/gbk.h"
#include "vesdoc/vesdoc.h"

namespace {

// The reason text, each of its lines indented under the look-up.
void printReason(const std::string& reason) {
  std::size_t start = 0;
  while (start < reason.size()) {
    std::size_t end = reason.find('\n', start);
    if (end == std::string::npos) end = reason.size();
    std::printf("  %s\n", reason.substr(start, end - start).c_str());
    start = end + 1;
  }
}

// failure: what a look-up that fails on purpose shows.
void lookUp(short type, short row, const std::string& name, float t, float thickness,
            const char* failure = nullptr) {
  if (failure != nullptr) std::printf("on purpose, a failing look-up: %s\n", failure);
  MaterialProps p;
  std::memset(&p, 0, sizeof p);
  std::string buffer = name;
  const int code = m61(type, row, buffer.data(), t, thickness, &p);
  std::printf("m61 type %d row %d %s at %g C, %g mm: code %d", type, row,
              vesdoc::testing::utf8(name).c_str(), t, thickness, code);
  if (code == 0) {
    std::printf(", value %.1f MPa, range %g-%g mm, E %g MPa, alpha %.3g /C, kind %d, %g kg/m3%s\n",
                p.value, p.thickMin, p.thickMax, p.modulus, p.expansion, p.kind, p.density,
                p.source == 2 ? ", user library" : "");
  } else {
    std::printf(", reason text:\n");
    printReason(vesdoc::testing::utf8(p.reason));
  }
}

}  // namespace

void demoMaterial() {
  using vesdoc::testing::gbk;
  lookUp(1, 0, "Q345R", 150, 20);
  lookUp(1, 0, "Q245R", 300, 16);
  lookUp(1, 0, "Q245R", 300, 16.5f);
  lookUp(1, 0, "S30408", 300, 10);
  lookUp(1, 1, "S30408", 300, 10);
  lookUp(2, 0, "S30408(GB12771)", 300, 10);
  lookUp(2, 0, "S30408(GB14976)", 300, 35, "a tube thicker than its rows");
  lookUp(11, 0, gbk("q345r(正火)"), 0, 10);
  lookUp(1, 0, "ABC#", 200, 10);
  lookUp(1, 0, "Q245R", 300, 120, "a plate thicker than its rows");

  // The test-pressure check of a plate shell: 2 MPa, 1000 mm, 6 mm nominal, 1 mm corrosion.
  std::printf("on purpose, a failing check: a shell too thin for its test pressure\n");
  float stress = 0, required = 0;
  char plate[] = "Q345R";
  const int tooHigh = TestCheck(2, 1000, 1, plate, 6, 1, 1, 200, &stress, &required);
  std::printf("TestCheck Q345R 6 mm: test stress %.2f MPa of 200 allowed: %d", stress, tooHigh);
  if (tooHigh == 1) std::printf(", %g mm needed", required);
  std::printf("\n");
}
