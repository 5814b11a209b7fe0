// The two dialogs of the POSIX backend, without windows: the user's actions come from a
// setting (VESDOC_REPORT_FORMAT, VESDOC_SUBSTITUTE), else from the terminal when standard
// input is one; with neither, each dialog ends as a dialog that nobody answers.
#ifndef VESDOC_PLATFORM_POSIX_DIALOGS_H_
#define VESDOC_PLATFORM_POSIX_DIALOGS_H_

#include <string>
#include <vector>

#include "platform/platform.h"

namespace vesdoc::platform {

// Ends with kClose when the actions run out before an ok, quit or close.
ReportFormatAnswer runReportFormatDialog(const ReportFormatTexts& texts,
                                         const ReportFormatState& shown);

// False when the actions run out before the core let the dialog close.
bool runSubstituteDialog(const SubstituteDialogTexts& texts, const std::vector<std::string>& items,
                         SubstituteDialogEvents& events);

}  // namespace vesdoc::platform

#endif  // VESDOC_PLATFORM_POSIX_DIALOGS_H_
