// Exports of the report entry points: thin, guarded, calling the core.
#include "exports/guard.h"
#include "report/report_entry.h"
#include "vesdoc/vesdoc.h"

using vesdoc::exports::guardedVoid;

extern "C" {

VESDOC_API void WriteResult(int index, char* data) {
  guardedVoid([&] { vesdoc::report::WriteResult(index, data); });
}

VESDOC_API void WriteResultForEquipment(int index, char* data) {
  guardedVoid([&] { vesdoc::report::WriteResultForEquipment(index, data); });
}

VESDOC_API void WriteResultForComponent(char* data) {
  guardedVoid([&] { vesdoc::report::WriteResultForComponent(data); });
}

}  // extern "C"
