/*
 * Joins a prefix, the caller's file name and an ending into one error box; the public functions
 * differ only in the pair of texts they pass to the shared helper.
 */
#include "report/file_messages.h"

#include <string>

#include "platform/platform.h"
#include "report/texts.h"

namespace vesdoc::report {
namespace {

void showNamed(const char* prefix, std::string_view name, const char* ending) {
  std::string text = prefix;
  // Appended by its length, so name needs no terminating null.
  text += name;
  text += ending;
  // The local string text does not hide the namespace text here: lookup of a name before ::
  // ignores variables.
  platform::Current()->ShowMessageBox(text.c_str(), text::kErrorTitle,
                                      platform::MessageKind::kError,
                                      platform::MessageOwner::kActiveWindow);
}

}  // namespace

void showCannotWrite(std::string_view name) {
  showNamed(text::kCannotWritePrefix, name, text::kCannotWriteEnding);
}

void showCannotRead(std::string_view name) {
  showNamed(text::kCannotReadPrefix, name, text::kCannotReadEnding);
}

void showCannotConvert(std::string_view name) {
  showNamed(text::kCannotConvertPrefix, name, text::kCannotConvertEnding);
}

}  // namespace vesdoc::report
