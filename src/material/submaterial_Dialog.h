// The substitute-material dialog: the user must pick a material with an external-pressure
// chart in place of a shell material that has none.
#ifndef VESDOC_MATERIAL_SUBMATERIAL_DIALOG_H_
#define VESDOC_MATERIAL_SUBMATERIAL_DIALOG_H_

#include <cstddef>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace vesdoc::material {

inline constexpr std::size_t kChosenNameSize = 24;

// Clears list, then adds the words of the text file at path in order, leaving out a word
// equal to the one just before it (before the first: "zxcv"). A missing file adds nothing.
void fillMaterialList(std::vector<std::string>* list, const char* path);
void fillSubstituteList(std::vector<std::string>* list, const char* path);

// The dialog refuses to close until a list entry is picked, with a notice each time. With an
// empty list nothing can be picked: then the button and the close box close it without a
// choice, so the user is never held in it.
class TSubDialog : public platform::SubstituteDialogEvents {
 public:
  TSubDialog(void* owner, char* materialName);

  // Shows the dialog modally; true when the user closed it (chosenName then holds the choice,
  // or is empty when the list was).
  bool ShowModal();

  char* callerName;
  char chosenName[kChosenNameSize] = {};  // at most 23 bytes of the list's text
  std::vector<std::string> ComboBox1;     // the list's entries

 private:
  void Picked(const std::string& text) override { ComboBox1Click(text); }
  bool ButtonClicked(const std::string& text) override { return Button1Click(text); }
  bool CloseRequested(const std::string& text) override { return Close1(text); }

  void ComboBox1Click(const std::string& text);
  bool Button1Click(const std::string& text);
  bool Close1(const std::string& text);
  void takeText(const std::string& text);
  bool acceptText(const std::string& text);
};

}  // namespace vesdoc::material

#endif  // VESDOC_MATERIAL_SUBMATERIAL_DIALOG_H_
