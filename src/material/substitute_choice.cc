/*
 * Asks for a substitute material only when two look-ups fail to find the name, then copies the
 * choice out within the caller's room. The word list is searched first, and the user's chart table
 * is opened only if that fails.
 */
#include "material/substitute_choice.h"

#include <cstring>
#include <string>

#include "material/chart_table_entry.h"
#include "material/submaterial_Dialog.h"
#include "platform/platform.h"
#include "platform/profile.h"
#include "platform/text_file.h"

namespace vesdoc::material {
namespace {

bool inSubstituteList(const std::string& name) {
  platform::TextInput in(kSubstituteList);
  std::string word;
  while (in >> word) {
    if (word == name) return true;
  }
  return false;
}

bool inUserChartTable(const std::string& name) {
  char root[kServerPathBufferSize];
  readProfileKey(kDataRootKey, root, sizeof root);
  std::string path = std::string(root) + kUserChartTable;
  if (!platform::Current()->Exists(path.c_str(), platform::FileKind::kAny)) return false;
  platform::TextInput in(path.c_str());
  ChartEntry e;
  while (readUserEntry(in, e)) {
    // Entry AB matches the name AB#, not AB. An entry whose figure is xxx is passed over, and a
    // later one of the same name can still match.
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
  std::size_t n = std::strlen(dialog.chosenName);
  // The dialog holds up to 23 bytes, so a longer choice is cut to 19 here.
  if (n > kSubstituteBytes - 1) n = kSubstituteBytes - 1;
  std::memcpy(substitute, dialog.chosenName, n);
  substitute[n] = '\0';
}

}  // namespace vesdoc::material
