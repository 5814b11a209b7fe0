// The context help id that the Win32 backend gives a message box. The shipped DLL gives none:
// F1 in a box sends WM_HELP with the id to the host's window, which must not see ids of ours.
// The test build (VESDOC_MESSAGE_KIND_HELP_IDS, set for the statically linked test programs
// only) gives the box's kind, so that the suite's answerer can tell a plain box from a notice,
// which look alike.
#ifndef VESDOC_PLATFORM_WIN32_MESSAGE_BOX_H_
#define VESDOC_PLATFORM_WIN32_MESSAGE_BOX_H_

#include "platform/platform.h"

namespace vesdoc::platform {

inline constexpr unsigned long kMessageBoxHelpIdBase = 0x56440000;  // "VD"

// 0 in the shipped DLL; kMessageBoxHelpIdBase + kind in the test build.
unsigned long messageBoxHelpId(MessageKind kind);

}  // namespace vesdoc::platform

#endif  // VESDOC_PLATFORM_WIN32_MESSAGE_BOX_H_
