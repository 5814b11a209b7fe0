// Exports of the language conversion and the companion text swap.
#include "common/material_names.h"
#include "exports/guard.h"
#include "report/companion_swap.h"
#include "report/language_conversion.h"
#include "vesdoc/vesdoc.h"

using vesdoc::exports::guarded;
using vesdoc::exports::guardedVoid;

extern "C" {

VESDOC_API void ToEnglishRtf(char* file) {
  // A null file ends the call before the guard is built, so the FPU state is not touched and the
  // core is not entered.
  if (file == nullptr) return;
  guardedVoid([&] { vesdoc::report::ToEnglishRtf(file); });
}

VESDOC_API void ToChineseRtf(char* file) {
  if (file == nullptr) return;
  guardedVoid([&] { vesdoc::report::ToChineseRtf(file); });
}

VESDOC_API void ChangeText(char* file, int slot, char* text, int occurrence) {
  if (file == nullptr) return;
  guardedVoid([&] { vesdoc::report::ChangeText(file, slot, text, occurrence); });
}

VESDOC_API char* checkChinese(char* name) {
  // The pointer leads to a static buffer that the next call overwrites, so a host must copy the
  // text and not free it. An escaping exception gives null. The cast only fits the char* of the C
  // signature.
  return guarded<char*>(nullptr,
                        [&] { return const_cast<char*>(vesdoc::common::checkChinese(name)); });
}

VESDOC_API void ModifyDataFile(char* file) {
  if (file == nullptr) return;
  guardedVoid([&] { vesdoc::report::ModifyDataFile(file); });
}

}  // extern "C"
