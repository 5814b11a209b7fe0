// The report-format dialog: the user picks the report format and whether the report gets a
// cover page.
#ifndef VESDOC_REPORT_SHEET_H_
#define VESDOC_REPORT_SHEET_H_

#include "platform/platform.h"

namespace vesdoc::report {

// Report formats.
inline constexpr int kFormatCancelled = 0;
inline constexpr int kFormatChineseFormal = 1;
inline constexpr int kFormatEnglish = 2;
inline constexpr int kFormatChineseConcise = 3;

// The dialog object: FormatChoice holds the format that its buttons set (0 until then, so a
// dialog closed by its close box gives a cancelled report).
class TSheetForm {
 public:
  TSheetForm() = default;
  virtual ~TSheetForm() = default;

  // Shows the dialog modally; returns when it has closed.
  void ShowModal();
  // The check box's state as the dialog left it.
  bool Withcover() const { return controls_.cover; }

  int FormatChoice = kFormatCancelled;

 private:
  void SheetShow();
  void OkClick();
  void QuitClick();

  platform::ReportFormatState controls_;
};

// Shows the dialog and returns the chosen format (0 when cancelled or closed) with the cover
// flag in *cover; then makes BIN current through LocateExe, whatever the user chose.
int chooseReportFormat(bool* cover);

}  // namespace vesdoc::report

#endif  // VESDOC_REPORT_SHEET_H_
