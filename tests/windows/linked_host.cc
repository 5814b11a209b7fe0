// A host built against vesdoc.h and the import library of the install folder: every function
// and variable of the header is imported by its C name, and each must reach into vesdoc.dll
// (Windows refuses to start a program with an import that the DLL lacks; Wine puts a stub in
// its place). It then calls a few. A new export of vesdoc.h gets a line in kImported.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "vesdoc/vesdoc.h"

int main() {
  // Read at run time from the import address table (a static initializer would take the
  // program's own thunks).
  const void* const kImported[] = {
      reinterpret_cast<const void*>(&LocateExe),
      reinterpret_cast<const void*>(&getfilename),
      reinterpret_cast<const void*>(&exchangefile),
      reinterpret_cast<const void*>(&dottortf),
      reinterpret_cast<const void*>(&FillCover),
      reinterpret_cast<const void*>(&GetCompanyName),
      reinterpret_cast<const void*>(&GetCompanyNameE),
      reinterpret_cast<const void*>(&GetEditionNo),
      reinterpret_cast<const void*>(&WordExec),
      reinterpret_cast<const void*>(&getdirectory),
      reinterpret_cast<const void*>(&mergefile),
      reinterpret_cast<const void*>(&cpf),
      reinterpret_cast<const void*>(&displayResult),
      reinterpret_cast<const void*>(&DelTempFile),
      reinterpret_cast<const void*>(&m61),
      reinterpret_cast<const void*>(&TestCheck),
      reinterpret_cast<const void*>(&GetSubMat),
      reinterpret_cast<const void*>(&stiff_stiff1),
      reinterpret_cast<const void*>(&stiff_stiff2),
      reinterpret_cast<const void*>(&ToEnglishRtf),
      reinterpret_cast<const void*>(&ToChineseRtf),
      reinterpret_cast<const void*>(&ChangeText),
      reinterpret_cast<const void*>(&checkChinese),
      reinterpret_cast<const void*>(&ModifyDataFile),
      reinterpret_cast<const void*>(&WriteResult),
      reinterpret_cast<const void*>(&WriteResultForEquipment),
      reinterpret_cast<const void*>(&WriteResultForComponent),
      reinterpret_cast<const void*>(&m71_mat),
      reinterpret_cast<const void*>(&m71_matForColumn),
      reinterpret_cast<const void*>(&m71_valueab),
      &SheetForm,
      &SubDialog,
  };
  const auto* base = reinterpret_cast<const unsigned char*>(GetModuleHandleA("vesdoc.dll"));
  if (base == nullptr) return 1;
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const unsigned char* end = base + nt->OptionalHeader.SizeOfImage;
  for (std::size_t i = 0; i < sizeof kImported / sizeof kImported[0]; ++i) {
    const auto* at = static_cast<const unsigned char*>(kImported[i]);
    if (at < base || at >= end) {
      std::printf("linked host: FAILED, import %zu is not in vesdoc.dll\n", i + 1);
      return 1;
    }
  }
  char name[] = "C:\\WORK\\V1.DAT";
  const char* stem = getfilename(name);
  m71 self = {};
  char chart[] = "none.txt";
  float a = 1e-3f, b = 0;
  // No chart file: the failure value.
  int r = m71_valueab(&self, chart, 0, 0, &a, 100, &b, 2, 1, 10, 1);
  if (GetEditionNo() != 2024 || std::strcmp(stem, "C:\\WORK\\V1") != 0 || r != 1 ||
      SheetForm != nullptr || SubDialog != nullptr) {
    std::printf("linked host: FAILED (edition %d, stem %s, valueab %d)\n", GetEditionNo(), stem, r);
    return 1;
  }
  std::printf("linked host: %zu imports of vesdoc.h resolved, calls passed\n",
              sizeof kImported / sizeof kImported[0]);
  return 0;
}
