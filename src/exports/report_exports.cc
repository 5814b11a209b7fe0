// Exports of report production: thin, guarded, calling the core.
#include "exports/guard.h"
#include "report/installation.h"
#include "report/rtf_builder.h"
#include "vesdoc/vesdoc.h"

using vesdoc::exports::guarded;
using vesdoc::exports::guardedVoid;

extern "C" {

VESDOC_API void LocateExe(void) {
  guardedVoid([] { vesdoc::report::LocateExe(); });
}

// The result type is spelled out because nullptr alone would deduce std::nullptr_t; an exception
// gives null.
VESDOC_API char* getfilename(char* name) {
  return guarded<char*>(nullptr, [&] { return vesdoc::report::getfilename(name); });
}

// An exception gives 1, the same code as a reported error.
VESDOC_API int dottortf(int format) {
  return guarded(1, [&] { return vesdoc::report::dottortf(format); });
}

}  // extern "C"
