// Exports of the hosts' class m71: its member functions as cdecl entries taking the object
// first, as the hosts' compiler passes it (named for Windows in vesdoc.def).
#include "exports/guard.h"
#include "material/chart_choice.h"
#include "material/factors_ab.h"
#include "vesdoc/vesdoc.h"

using vesdoc::exports::guarded;

extern "C" {

// self, materialName and both captions must be non-null, and each caption needs kCaptionBytes
// bytes. Both are emptied first, then one is filled: captionSelect 3 writes captionA, 2 writes
// captionB.
VESDOC_API char* m71_mat(m71* self, char* materialName, char* reserved, short captionSelect,
                         short language, char* captionA, char* captionB) {
  // The fallback is the address of the static path buffer, so even after an exception the host
  // gets a non-null pointer, to whatever the buffer holds by then.
  return guarded(vesdoc::material::chartPathBuffer(), [&] {
    return vesdoc::material::mat(*self, materialName, reserved, captionSelect, language, captionA,
                                 captionB);
  });
}

VESDOC_API char* m71_matForColumn(m71* self, char* materialName, char* reserved,
                                  short captionSelect, short language, char* captionA,
                                  char* captionB) {
  // Shares its path buffer with m71_mat, so a call to either overwrites the path the other
  // returned. No creep cap applies here, so the object's thickness and noCreepCap are not read.
  return guarded(vesdoc::material::chartPathBuffer(), [&] {
    return vesdoc::material::matForColumn(*self, materialName, reserved, captionSelect, language,
                                          captionA, captionB);
  });
}

VESDOC_API int m71_valueab(m71* self, char* chartPath, float lengthRatio, float diameterRatio,
                           float* A, float temperature, float* B, short mode, short language,
                           float thickness, int propertyType) {
  // An escaping exception returns 1; A and B then keep whatever they held when it was thrown.
  return guarded(1, [&] {
    return static_cast<int>(vesdoc::material::valueab(*self, chartPath, lengthRatio, diameterRatio,
                                                      A, temperature, B, mode, language, thickness,
                                                      propertyType));
  });
}

}  // extern "C"
