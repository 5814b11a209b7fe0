#include "material/substitute_choice.h"

#include <string>

#include "common/code_page.h"
#include "common/file_names.h"
#include "common/profile.h"
#include "material/chart_table_entry.h"
#include "material/submaterial_Dialog.h"
#include "platform/platform.h"
#include "platform/text_file.h"

namespace vesdoc::material {
namespace {

bool inSubstituteList(const std::string& name) {
  platform::TextInput in(common::kSubstituteList);
  std::string word;
  while (in >> word) {
    if (word == name) return true;
  }
  return false;
}

bool inUserChartTable(const std::string& name) {
  const std::string path = common::profileRoot(common::kDataRootKey, kServerPathBufferSize) +
                           common::kUserChartTableSubstituteTail;
  if (!platform::Current()->Exists(path.c_str(), platform::FileKind::kAny)) return false;
  platform::TextInput in(path.c_str());
  ChartEntry e;
  while (readUserEntry(in, e)) {
    if (e.name + "#" == name && e.figureText != kNoFigure) return true;
  }
  return false;
}

}  // namespace

void GetSubMat(void* owner, const char* materialName, char* substitute) {
  std::string name = materialName != nullptr ? materialName : "";
  if (inSubstituteList(name) || inUserChartTable(name)) return;
  TSubDialog dialog(owner, const_cast<char*>(materialName));
  if (!dialog.ShowModal() || dialog.chosenName[0] == '\0' || substitute == nullptr) return;
  common::copyCutBytes(substitute, kSubstituteBytes, dialog.chosenName);
}

}  // namespace vesdoc::material
