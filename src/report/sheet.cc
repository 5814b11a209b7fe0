/*
 * Runs the modal report-format dialog through the platform layer and turns the way it ended into a
 * format number, with one button handler at most writing FormatChoice.
 */
#include "report/sheet.h"

#include "report/installation.h"
#include "report/texts.h"

namespace vesdoc::report {

void TSheetForm::ShowModal() {
  static const platform::ReportFormatTexts kTexts = {
      text::kSheetStyle,     {text::kSheetChoice1, text::kSheetChoice2, text::kSheetChoice3},
      text::kSheetWithcover, text::kSheetOk,
      text::kSheetQuit,
  };
  SheetShow();
  platform::ReportFormatAnswer answer =
      platform::Current()->RunReportFormatDialog(kTexts, controls_);
  // Stored before a handler runs, because OkClick takes the selection from controls_; Withcover
  // reads it too, even after a cancel.
  controls_ = answer.state;
  switch (answer.end) {
    case platform::DialogEnd::kOk:
      OkClick();
      break;
    case platform::DialogEnd::kQuit:
      QuitClick();
      break;
    case platform::DialogEnd::kClose:
      break;  // no handler runs: FormatChoice stays as it was
  }
}

void TSheetForm::SheetShow() { controls_.checked = kFormatChineseFormal; }

void TSheetForm::OkClick() {
  // A selection outside 1 to 3 leaves FormatChoice at 0, so OK then counts as cancelled.
  if (controls_.checked >= kFormatChineseFormal && controls_.checked <= kFormatChineseConcise) {
    FormatChoice = controls_.checked;
  }
}

void TSheetForm::QuitClick() { FormatChoice = kFormatCancelled; }

int chooseReportFormat(bool* cover) {
  int format;
  {
    TSheetForm form;
    form.ShowModal();
    format = form.FormatChoice;
    *cover = form.Withcover();
  }
  LocateExe();
  return format;
}

}  // namespace vesdoc::report
