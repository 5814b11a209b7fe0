/*
 * Passes the words to the POSIX backend through an environment variable that lasts as long as the
 * DialogUser, so two of one kind at once would share it.
 */
#include "support/dialog_user.h"

#ifndef _WIN32
#include <stdlib.h>
#include <unistd.h>

namespace vesdoc::testing {
namespace {

const char* settingOf(DialogKind kind) {
  return kind == DialogKind::kReportFormat ? "VESDOC_REPORT_FORMAT" : "VESDOC_SUBSTITUTE";
}

}  // namespace

DialogUser::DialogUser(DialogKind kind, const std::string& words) : kind_(kind) {
  ::setenv(settingOf(kind), words.c_str(), 1);
}

DialogUser::~DialogUser() { ::unsetenv(settingOf(kind_)); }

bool DialogUser::terminalAttached() { return ::isatty(STDIN_FILENO) == 1; }

}  // namespace vesdoc::testing
#endif  // !_WIN32
