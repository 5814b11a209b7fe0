// Built apart from the rest of the core: once into vesdoc.dll, once with
// VESDOC_MESSAGE_KIND_HELP_IDS into the library that the test programs link.
#include "platform/win32_message_box.h"

namespace vesdoc::platform {

unsigned long messageBoxHelpId([[maybe_unused]] MessageKind kind) {
#ifdef VESDOC_MESSAGE_KIND_HELP_IDS
  return kMessageBoxHelpIdBase + static_cast<unsigned long>(kind);
#else
  return 0;
#endif
}

}  // namespace vesdoc::platform
