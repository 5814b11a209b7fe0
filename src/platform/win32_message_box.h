// The context help id that the Win32 backend gives a message box: its kind, so that a program
// watching the box (the test suite's answerer) can tell a plain box from a notice, which look
// alike. Without a help button or callback the id has no effect for the user.
#ifndef VESDOC_PLATFORM_WIN32_MESSAGE_BOX_H_
#define VESDOC_PLATFORM_WIN32_MESSAGE_BOX_H_

#include "platform/platform.h"

namespace vesdoc::platform {

inline constexpr unsigned long kMessageBoxHelpIdBase = 0x56440000;  // "VD"

inline unsigned long messageBoxHelpId(MessageKind kind) {
  return kMessageBoxHelpIdBase + static_cast<unsigned long>(kind);
}

}  // namespace vesdoc::platform

#endif  // VESDOC_PLATFORM_WIN32_MESSAGE_BOX_H_
