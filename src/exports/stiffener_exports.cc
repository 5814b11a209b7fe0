// Exports of the stiffener section tables: members of the hosts' class stiff, taking the
// object first (the Windows names are given in vesdoc.def).
#include "exports/guard.h"
#include "material/stiffener_sections.h"
#include "vesdoc/vesdoc.h"

using vesdoc::exports::guardedVoid;

extern "C" {

VESDOC_API void stiff_stiff1(stiff* self, int sectionType, char* sectionName, float* column2,
                             float* column3, float* column4, float* column5, float* column6) {
  guardedVoid([&] {
    vesdoc::material::stiff1(self, sectionType, sectionName, column2, column3, column4, column5,
                             column6);
  });
}

VESDOC_API void stiff_stiff2(stiff* self, int /*reserved*/, char* sectionName, float* column2,
                             float* column3, float* column4, float* column5, float* column6,
                             float* column7) {
  guardedVoid([&] {
    vesdoc::material::stiff2(self, sectionName, column2, column3, column4, column5, column6,
                             column7);
  });
}

}  // extern "C"
