// Export of the word-processor hand-off.
#include "exports/guard.h"
#include "report/word_processor.h"
#include "vesdoc/vesdoc.h"

extern "C" {

VESDOC_API void WordExec(int format, char* dataFileName) {
  vesdoc::exports::guardedVoid([&] { vesdoc::report::WordExec(format, dataFileName); });
}

}  // extern "C"
