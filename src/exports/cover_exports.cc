// Exports of the cover page and the company names: thin, guarded, calling the core.
#include "exports/guard.h"
#include "report/cover_page.h"
#include "vesdoc/vesdoc.h"

using vesdoc::exports::guarded;
using vesdoc::exports::guardedVoid;

namespace {
char g_noName[1] = "";
}  // namespace

extern "C" {

VESDOC_API void FillCover(char* data, int format) {
  guardedVoid([&] { vesdoc::report::FillCover(data, format); });
}

VESDOC_API char* GetCompanyName(void) {
  return guarded<char*>(g_noName, [] { return vesdoc::report::GetCompanyName(); });
}

VESDOC_API char* GetCompanyNameE(void) {
  return guarded<char*>(g_noName, [] { return vesdoc::report::GetCompanyNameE(); });
}

VESDOC_API int GetEditionNo(void) {
  return guarded(vesdoc::report::kEditionNo, [] { return vesdoc::report::GetEditionNo(); });
}

}  // extern "C"
