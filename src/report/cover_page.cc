#include "report/cover_page.h"

#include <string>

#include "common/code_page.h"
#include "common/file_names.h"
#include "common/profile.h"
#include "platform/text_file.h"
#include "report/sheet.h"

namespace vesdoc::report {
namespace {

char g_companyName[kCompanyBufferSize];
char g_companyNameE[kCompanyBufferSize];

void loadCompanyNames() {
  const std::string path = common::profileRoot(common::kInstallRootKey, kCompanyBufferSize) +
                           common::kCompanyFileTail;
  platform::TextInput in(path.c_str());
  std::string chinese, english;
  if (in.is_open()) {
    std::getline(in, chinese);
    std::getline(in, english);
  }
  // At most kCompanyNameMax bytes, never half a double-byte character.
  common::copyCutCharacters(g_companyName, kCompanyNameMax + 1, chinese);
  common::copyCutCharacters(g_companyNameE, kCompanyNameMax + 1, english);
}

}  // namespace

char* GetCompanyName() {
  loadCompanyNames();
  return g_companyName;
}

char* GetCompanyNameE() {
  if (g_companyName[0] == '\0') loadCompanyNames();
  return g_companyNameE;
}

int GetEditionNo() { return kEditionNo; }

void FillCover(const char*, int format) {
  bool chinese = format == kFormatChineseFormal || format == kFormatChineseConcise;
  std::string name = chinese ? GetCompanyName() : GetCompanyNameE();
  platform::TextOutput out(common::kCoverData);
  out << "0 " << (format == kFormatEnglish ? common::kCoverTemplateEnglish : common::kCoverTemplate)
      << '\n';

  out << "3 " << name << '\n';
  out.close();
}

}  // namespace vesdoc::report
