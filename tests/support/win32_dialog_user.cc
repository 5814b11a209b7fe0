// The Windows side of DialogUser: a thread waits for the dialog of the thread that made the
// user, then clicks its controls word by word, as a person would.
#ifdef _WIN32
#include <windows.h>

#include <string>
#include <vector>

#include "platform/dialog_script.h"
#include "platform/win32_dialogs.h"
#include "support/dialog_user.h"

namespace vesdoc::testing {
namespace {

// Bounds two waits: the search for the dialog, which at one look per kPollMs makes 10000 / 10 =
// 1000 looks, and the destructor's wait for the thread to end.
constexpr DWORD kDialogWaitMs = 10000;
constexpr DWORD kPollMs = 10;

// Made by the DialogUser constructor, read by play() on the new thread and deleted by the
// destructor. The thread handle is filled in after the thread has started, so play() does not use
// it.
struct Player {
  DWORD dialogThread;
  DialogKind kind;
  std::vector<std::string> words;
  HANDLE thread = nullptr;
};

// Windows gives dialogs the class name "#32770". The first visible one is stored through found,
// and FALSE then ends the enumeration.
BOOL CALLBACK findDialog(HWND window, LPARAM found) {
  char cls[16];
  if (GetClassNameA(window, cls, sizeof cls) > 0 && std::string(cls) == "#32770" &&
      IsWindowVisible(window)) {
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
  }
  return TRUE;
}

// SendMessageA returns only after the dialog's thread has handled the click, so the next word
// meets its effect.
void click(HWND dialog, int id) { SendMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }

void pick(HWND dialog, const std::string& name) {
  HWND list = GetDlgItem(dialog, platform::kSubstituteListId);
  LRESULT index = SendMessageA(list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                               reinterpret_cast<LPARAM>(name.c_str()));
  // A name that is not in the list leaves the selection as it was.
  if (index == CB_ERR) return;
  SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  // CB_SETCURSEL sends the dialog no CBN_SELCHANGE, so the notification is sent by hand.
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(platform::kSubstituteListId, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list));
}

void playWord(HWND dialog, DialogKind kind, const std::string& word) {
  if (word == "close") {
    SendMessageA(dialog, WM_CLOSE, 0, 0);
  } else if (kind == DialogKind::kSubstitute) {
    if (word == "ok") click(dialog, platform::kSubstituteButtonId);
    if (word.compare(0, platform::kPickPrefix.size(), platform::kPickPrefix) == 0) {
      pick(dialog, word.substr(platform::kPickPrefix.size()));
    }
  } else {
    for (int i = 0; i < 3; ++i) {
      // The words count from 1 and the ids from 0: "choice1" clicks kReportChoiceId[0].
      if (word == "choice" + std::to_string(i + 1)) click(dialog, platform::kReportChoiceId[i]);
    }
    if (word == "cover") click(dialog, platform::kReportCoverId);
    if (word == "ok") click(dialog, platform::kReportOkId);
    if (word == "quit") click(dialog, platform::kReportQuitId);
  }
}

DWORD WINAPI play(LPVOID p) {
  auto* player = static_cast<Player*>(p);
  HWND dialog = static_cast<HWND>(waitForDialogOf(player->dialogThread));
  for (const std::string& word : player->words) {
    // The wait may have run out, or an earlier word may have closed the dialog; the remaining
    // words are then dropped.
    if (dialog == nullptr || !IsWindow(dialog)) break;
    playWord(dialog, player->kind, word);
  }
  return 0;
}

}  // namespace

void* waitForDialogOf(unsigned long thread) {
  for (DWORD waited = 0; waited < kDialogWaitMs; waited += kPollMs) {
    HWND dialog = nullptr;
    EnumThreadWindows(thread, findDialog, reinterpret_cast<LPARAM>(&dialog));
    if (dialog != nullptr) return dialog;
    Sleep(kPollMs);
  }
  return nullptr;
}

DialogUser::DialogUser(DialogKind kind, const std::string& words) : kind_(kind) {
  // The thread id is taken here, on the constructing thread, so that same thread must show the
  // dialog.
  auto* player = new Player{GetCurrentThreadId(), kind, platform::splitActionWords(words)};
  player->thread = CreateThread(nullptr, 0, play, player, 0, nullptr);
  player_ = player;
}

DialogUser::~DialogUser() {
  auto* player = static_cast<Player*>(player_);
  if (player->thread != nullptr) {
    WaitForSingleObject(player->thread, kDialogWaitMs);
    CloseHandle(player->thread);
  }
  delete player;
}

bool DialogUser::terminalAttached() { return false; }

}  // namespace vesdoc::testing
#endif  // _WIN32
