#include "report/cover_page.h"

#include <cstring>
#include <string>

#include "platform/platform.h"
#include "platform/profile.h"
#include "platform/replacement.h"
#include "platform/text_file.h"
#include "report/sheet.h"

namespace vesdoc::report {
namespace {

char g_companyName[kCompanyBufferSize];
char g_companyNameE[kCompanyBufferSize];

// Copies at most kCompanyNameMax bytes of line into buf, never half a double-byte character.
void storeName(const std::string& line, char* buf) {
  const std::size_t n = platform::CutAtCharacter(line, kCompanyNameMax);
  std::memcpy(buf, line.data(), n);
  buf[n] = '\0';
}

// False, both names as they were, when the file gives a read error: a cut name is no name.
bool loadCompanyNames() {
  const std::string file = companyFileName();
  platform::TextInput in(file.c_str());
  std::string chinese, english;
  if (in.failed()) return false;  // there but not opened: no names either
  if (in.is_open()) {
    std::getline(in, chinese);
    std::getline(in, english);
    if (in.failed()) return false;
  }
  storeName(chinese, g_companyName);
  storeName(english, g_companyNameE);
  return true;
}

}  // namespace

std::string companyFileName() {
  char root[kCompanyBufferSize];
  readProfileKey(kInstallRootKey, root, sizeof root);
  return std::string(root) + kCompanyFile;
}

char* GetCompanyName() {
  loadCompanyNames();
  return g_companyName;
}

char* GetCompanyNameE() {
  if (g_companyName[0] == '\0') loadCompanyNames();
  return g_companyNameE;
}

int GetEditionNo() { return kEditionNo; }

CoverResult FillCover(const char*, int format) {
  const bool chinese = format == kFormatChineseFormal || format == kFormatChineseConcise;
  // The names load as GetCompanyName and GetCompanyNameE load them.
  if ((chinese || g_companyName[0] == '\0') && !loadCompanyNames()) {
    return CoverResult::kNameUnreadable;
  }
  const std::string name = chinese ? g_companyName : g_companyNameE;
  // Written beside the old cover data and put in its place whole, so a report never shows a
  // cover cut short.
  platform::Replacement out(kCoverData);
  if (!out.is_open()) return CoverResult::kNotWritten;
  out.out() << (format == kFormatEnglish ? "0 xcover.rtf" : "0 cover.rtf") << '\n';
  out.out() << "3 " << name << '\n';
  return out.commit() ? CoverResult::kWritten : CoverResult::kNotWritten;
}

}  // namespace vesdoc::report
