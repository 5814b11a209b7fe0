#include "report/installation.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "common/code_page.h"
#include "common/file_names.h"
#include "common/profile.h"
#include "platform/platform.h"
#include "platform/text_file.h"
#include "report/texts.h"

namespace vesdoc::report {
namespace {

char g_rootBuffer[kRootBufferSize];

char* initFileNameBuffer() { return new char[kStemBufferSize](); }

// Allocated when the library is loaded, kept for its lifetime.
char* const g_stemBuffer = initFileNameBuffer();

bool notInstalled() {
  platform::Platform* p = platform::Current();
  p->ShowMessageBox(text::kNotInstalled, text::kErrorTitle, platform::MessageKind::kWarning,
                    platform::MessageOwner::kActiveWindow);
  p->ExitProcess(0);
  return false;
}

}  // namespace

char* rootBuffer() { return g_rootBuffer; }

bool LocateExe() {
  platform::Platform* p = platform::Current();
  common::copyCutBytes(g_rootBuffer, kRootBufferSize,
                       common::profileRoot(common::kInstallRootKey, kRootBufferSize));
  if (std::strcmp(g_rootBuffer, common::kProfileDefault) == 0) return notInstalled();
  std::size_t len = std::strlen(g_rootBuffer);
  p->UpperCase(g_rootBuffer, len);
  char drive = g_rootBuffer[0];
  if (drive < 'A' || drive > 'Z') return notInstalled();
  p->SetCurrentDrive(drive - 'A');
  // A root of more than 195 characters would not leave room for "\BIN" in the buffer: the
  // directory is still entered, the buffer keeps what fits.
  std::string bin = std::string(g_rootBuffer) + common::kBinTail;

  std::snprintf(g_rootBuffer, kRootBufferSize, "%s", bin.c_str());
  p->ChangeDirectory(bin.c_str());
  return true;
}

char* getfilename(const char* name) {
  std::size_t len = std::strlen(name);
  std::size_t i = 0;
  // The stem never takes any of the last four characters.
  while (i < kStemBufferSize - 1 && i + 4 < len && name[i] != '.') {
    g_stemBuffer[i] = name[i];
    ++i;
  }
  g_stemBuffer[i] = '\0';
  return g_stemBuffer;
}

}  // namespace vesdoc::report
