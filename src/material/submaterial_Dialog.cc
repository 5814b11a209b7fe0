#include "material/submaterial_Dialog.h"

#include "common/code_page.h"
#include "common/file_names.h"
#include "material/texts.h"
#include "platform/text_file.h"

namespace vesdoc::material {

void fillMaterialList(std::vector<std::string>* list, const char* path) {
  list->clear();
  platform::TextInput in(path);
  std::string before = "zxcv", word;
  while (in >> word) {
    if (word != before) list->push_back(word);
    // Only neighbours are compared, so the words A A B A give A B A.
    before = word;
  }
}

void fillSubstituteList(std::vector<std::string>* list, const char* path) {
  fillMaterialList(list, path);
}

TSubDialog::TSubDialog(void*, char* materialName) : callerName(materialName) {
  fillSubstituteList(&ComboBox1, common::kSubstituteList);
}

bool TSubDialog::ShowModal() {
  static const platform::SubstituteDialogTexts kTexts = {
      text::kSubDialogCaption, text::kSubDialogLabel1, text::kSubDialogLabel2,
      text::kSubDialogButton1};
  return platform::Current()->RunSubstituteDialog(kTexts, ComboBox1, *this);
}

void TSubDialog::takeText(const std::string& text) {
  common::copyCutBytes(chosenName, kChosenNameSize, text);
}

void TSubDialog::ComboBox1Click(const std::string& text) { takeText(text); }

// The button and every close take the list's text; without one (while the list has entries to
// pick) they give the notice and refuse.
bool TSubDialog::acceptText(const std::string& text) {
  // Taken before the test, so an empty text here also wipes out an earlier pick.
  takeText(text);
  if (chosenName[0] != '\0' || ComboBox1.empty()) return true;
  platform::Current()->ShowMessageBox(text::kSubstituteRequired, text::kNoticeTitle,
                                      platform::MessageKind::kNotice,
                                      platform::MessageOwner::kNone);
  return false;
}

bool TSubDialog::Button1Click(const std::string& text) { return acceptText(text); }

bool TSubDialog::Close1(const std::string& text) { return acceptText(text); }

}  // namespace vesdoc::material
