// The two form pointers that old hosts import as data. The library shows its dialogs on its
// own, so they stay null.
#include "vesdoc/vesdoc.h"

extern "C" {

VESDOC_API void* SheetForm = nullptr;
VESDOC_API void* SubDialog = nullptr;

}  // extern "C"
