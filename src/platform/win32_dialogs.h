// The two dialogs of the Win32 backend: modal dialogs of plain windows, the controls laid out
// in pixels as the suite's dialogs have always been, owned by the active window.
#ifndef VESDOC_PLATFORM_WIN32_DIALOGS_H_
#define VESDOC_PLATFORM_WIN32_DIALOGS_H_

#include <string>
#include <vector>

#include "platform/platform.h"

namespace vesdoc::platform {

ReportFormatAnswer runReportFormatDialogWin32(const ReportFormatTexts& texts,
                                              const ReportFormatState& shown);

// False when the dialog could not be shown.
bool runSubstituteDialogWin32(const SubstituteDialogTexts& texts,
                              const std::vector<std::string>& items,
                              SubstituteDialogEvents& events);

// Control ids, for the test programs that drive the dialogs (BM_CLICK, CB_SETCURSEL).
inline constexpr int kReportChoiceId[3] = {1001, 1002, 1003};
inline constexpr int kReportCoverId = 1004;
inline constexpr int kReportOkId = 1005;
inline constexpr int kReportQuitId = 1006;
inline constexpr int kSubstituteListId = 1101;
inline constexpr int kSubstituteButtonId = 1102;

}  // namespace vesdoc::platform

#endif  // VESDOC_PLATFORM_WIN32_DIALOGS_H_
