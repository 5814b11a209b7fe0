// Export of the substitute-material choice: thin, guarded, calling the core.
#include "exports/guard.h"
#include "material/substitute_choice.h"
#include "vesdoc/vesdoc.h"

extern "C" {

VESDOC_API void GetSubMat(void* owner, char* materialName, char* substitute) {
  vesdoc::exports::guardedVoid(
      [&] { vesdoc::material::GetSubMat(owner, materialName, substitute); });
}

}  // extern "C"
