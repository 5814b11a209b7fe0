// The stiffener section tables of the sample installation. Its optype1.dat numbers the section
// types 1 flat steel, 2 T section, 3 and 4 reversed and plain varied side angles, 5 and 6
// reversed and plain equal side angles, 7 channel, 8 I-steel, 9 and 10 stainless plain and
// reversed equal side angles; each line holds area, moment of inertia, centroid distance,
// leg height, thickness and mass per metre.
#include <cstdio>

#include "vesdoc/vesdoc.h"

void demoStiffener() {
  stiff ring{};
  float inertia = 0, centroid = 0, height = 0, thickness = 0, mass = 0;
  char angle[] = "L50x5";
  stiff_stiff1(&ring, 6, angle, &inertia, &centroid, &height, &thickness, &mass);
  std::printf("section %s: area %g cm2, I %g cm4, e %g cm, %g x %g mm, %g kg/m\n", angle,
              ring.sectionValue1, inertia, centroid, height, thickness, mass);

  float h = 0, b = 0, d = 0, t = 0, ix = 0, wx = 0;
  char channel[] = "[10";
  stiff_stiff2(&ring, 0, channel, &h, &b, &d, &t, &ix, &wx);
  std::printf(
      "section %s: area %g cm2, h %g b %g d %g t %g mm, Ix %g cm4, Wx %g cm3, "
      "ix %g cm, Iy %g cm4, Wy %g cm3, %g kg/m\n",
      channel, ring.sectionValue1, h, b, d, t, ix, wx, ring.sectionValue8, ring.sectionValue9,
      ring.sectionValue10, ring.sectionValue11);
}
