// Exports of the text-file utilities (exchangefile among them), the preview hand-off and the
// clean-up.
#include "exports/guard.h"
#include "report/text_utilities.h"
#include "vesdoc/vesdoc.h"

using vesdoc::exports::guarded;
using vesdoc::exports::guardedVoid;

extern "C" {

VESDOC_API int exchangefile(char* src, char* dst) {
  // An exception reports kNotMoved, so the host sees a value that the core's own header defines.
  return guarded(vesdoc::report::kNotMoved, [&] { return vesdoc::report::exchangefile(src, dst); });
}

VESDOC_API char* getdirectory(char* buf) {
  // Falls back to the caller's own buf, with whatever it holds at that moment, so the returned
  // pointer alone does not show a failure.
  return guarded<char*>(buf, [&] { return vesdoc::report::getdirectory(buf); });
}

VESDOC_API int mergefile(char* first, char* second, char* output) {
  return guarded(0, [&] { return vesdoc::report::mergefile(first, second, output); });
}

VESDOC_API void cpf(char* target, char* source) {
  // With no return value, an exception ends here and the host gets no sign of it.
  guardedVoid([&] { vesdoc::report::cpf(target, source); });
}

VESDOC_API void displayResult(char* title, char* fileName) {
  guardedVoid([&] { vesdoc::report::displayResult(title, fileName); });
}

VESDOC_API void DelTempFile(void) {
  guardedVoid([] { vesdoc::report::DelTempFile(); });
}

}  // extern "C"
