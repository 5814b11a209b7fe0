#include "report/cover_page.h"

#include <string>

#include "common/code_page.h"
#include "common/file_names.h"
#include "common/profile.h"
#include "platform/platform.h"
#include "platform/replacement.h"
#include "platform/text_file.h"
#include "report/sheet.h"

namespace vesdoc::report {
namespace {

char g_companyName[kCompanyBufferSize];
char g_companyNameE[kCompanyBufferSize];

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
  // At most kCompanyNameMax bytes, never half a double-byte character.
  common::copyCutCharacters(g_companyName, kCompanyNameMax + 1, chinese);
  common::copyCutCharacters(g_companyNameE, kCompanyNameMax + 1, english);
  return true;
}

}  // namespace

std::string companyFileName() {
  return common::profileRoot(common::kInstallRootKey, kCompanyBufferSize) +
         common::kCompanyFileTail;
}

char* GetCompanyName() {
  loadCompanyNames();
  return g_companyName;
}

char* GetCompanyNameE() {
  // The Chinese name doubles as the loaded mark: while its line is empty, each call reads the file
  // again.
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
  platform::Replacement out(common::kCoverData);
  if (!out.is_open()) return CoverResult::kNotWritten;
  out.out() << "0 "
            << (format == kFormatEnglish ? common::kCoverTemplateEnglish : common::kCoverTemplate)
            << '\n';
  out.out() << "3 " << name << '\n';
  return out.commit() ? CoverResult::kWritten : CoverResult::kNotWritten;
}

}  // namespace vesdoc::report
