// Material look-ups on the sample tables: plates around a range bound, a two-row material, tubes
// named with their standards, a yield strength below 20 degrees, a user material and one
// failure with its reason text; then a test-pressure check.
#include <cstdio>
#include <cstring>
#include <string>

#include "support/gbk.h"
#include "vesdoc/vesdoc.h"

namespace {

void lookUp(short type, short row, const std::string& name, float t, float thickness) {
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
    std::printf("\n  %s", vesdoc::testing::utf8(p.reason).c_str());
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
  lookUp(2, 0, "S30408(GB14976)", 300, 35);
  lookUp(11, 0, gbk("q345r(正火)"), 0, 10);
  lookUp(1, 0, "ABC#", 200, 10);
  lookUp(1, 0, "Q245R", 300, 120);

  // The test-pressure check of a plate shell: 2 MPa, 1000 mm, 6 mm nominal, 1 mm corrosion.
  float stress = 0, required = 0;
  char plate[] = "Q345R";
  const int tooHigh = TestCheck(2, 1000, 1, plate, 6, 1, 1, 200, &stress, &required);
  std::printf("TestCheck Q345R 6 mm: test stress %.2f MPa of 200 allowed: %d", stress, tooHigh);
  if (tooHigh == 1) std::printf(", %g mm needed", required);
  std::printf("\n");
}
