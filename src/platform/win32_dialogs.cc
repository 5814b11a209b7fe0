#include "platform/win32_dialogs.h"

#include <windows.h>

namespace vesdoc::platform {
namespace {

// 宋体, the font of both dialogs.
constexpr char kFontFace[] = "\xCB\xCE\xCC\xE5";
// A negative height asks for character height without internal leading, in pixels: -12 is 9 points
// at 96 dpi.
constexpr int kFormFontHeight = -12;
constexpr int kControlFontHeight = -13;
constexpr int kComboListHeight = 200;  // the drop-down part of the list

struct Rect {
  int left, top, width, height;
};

// The report-format dialog, pixels at 96 dpi; its outer size, the rest in client coordinates.
constexpr int kSheetWidth = 333, kSheetHeight = 287;
constexpr Rect kSheetStyle = {42, 15, 193, 153};
constexpr Rect kSheetChoice[3] = {{63, 39, 145, 25}, {63, 79, 145, 25}, {63, 124, 145, 25}};
constexpr Rect kSheetCover = {64, 176, 177, 25};
constexpr Rect kSheetOk = {64, 216, 65, 25};
constexpr Rect kSheetQuit = {144, 216, 65, 25};

// The substitute dialog: its client size, then its controls.
constexpr int kSubClientWidth = 419, kSubClientHeight = 153;
constexpr Rect kSubLabel1 = {24, 32, 324, 12};
constexpr Rect kSubLabel2 = {104, 80, 96, 12};
constexpr Rect kSubList = {208, 76, 120, 20};
constexpr Rect kSubButton = {216, 116, 109, 29};

HFONT makeFont(int height) {
  return CreateFontA(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, kFontFace);
}

// WM_SETFONT does not hand the font over to the control, so it must outlive the dialog. Controls
// that are never looked up again pass -1 as id.
HWND addControl(HWND dialog, const char* cls, const char* text, DWORD style, const Rect& r, int id,
                HFONT font) {
  HWND h = CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.width,
                           r.height, dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleA(nullptr), nullptr);
  SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return h;
}

// The work area of the monitor nearest to window (the primary one for none).
RECT workArea(HWND window) {
  RECT area;
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof monitor;
  HMONITOR m = MonitorFromWindow(
      window, window != nullptr ? MONITOR_DEFAULTTONEAREST : MONITOR_DEFAULTTOPRIMARY);
  if (m != nullptr && GetMonitorInfoA(m, &monitor)) return monitor.rcWork;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

// Moves the window to the middle of over, size width x height. Over no window, or over one that
// is on no screen (a minimised window lies near -32000), it goes to the middle of the work area
// of that window's monitor.
void centre(HWND window, HWND over, int width, int height) {
  RECT area;
  if (over == nullptr || IsIconic(over) || !GetWindowRect(over, &area) ||
      MonitorFromRect(&area, MONITOR_DEFAULTTONULL) == nullptr) {
    area = workArea(over);
  }
  int x = area.left + ((area.right - area.left) - width) / 2;
  int y = area.top + ((area.bottom - area.top) - height) / 2;
  SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// A dialog template without controls: they are made in WM_INITDIALOG, in pixels.
struct EmptyTemplate {
  // The three zero words must follow the header directly: they mean no menu, the standard dialog
  // class and an empty title.
  DLGTEMPLATE header;
  WORD menu = 0, windowClass = 0, title = 0;
};

INT_PTR showDialog(DWORD style, DLGPROC proc, LPARAM param) {
  static_assert(sizeof(DLGTEMPLATE) % 2 == 0, "template words");
  alignas(4) EmptyTemplate t = {};
  t.header.style = style;
  // Blocks until EndDialog is called. The active window becomes the owner, and param arrives as
  // the lParam of WM_INITDIALOG.
  return DialogBoxIndirectParamA(GetModuleHandleA(nullptr), &t.header, GetActiveWindow(), proc,
                                 param);
}

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_NOIDLEMSG;

// Lives on the stack of runReportFormatDialogWin32, which is valid because the dialog is modal.
struct SheetSession {
  const ReportFormatTexts* texts;
  ReportFormatState shown;
  ReportFormatAnswer answer;
  bool ended = false;  // clicks that arrive after the end change nothing
  HFONT formFont = nullptr, controlFont = nullptr;
};

void readSheet(HWND dialog, SheetSession* s) {
  // checked counts from 1; 0 means that no choice is set.
  s->answer.state.checked = 0;
  for (int i = 0; i < 3; ++i) {
    if (IsDlgButtonChecked(dialog, kReportChoiceId[i]) == BST_CHECKED)
      s->answer.state.checked = i + 1;
  }
  s->answer.state.cover = IsDlgButtonChecked(dialog, kReportCoverId) == BST_CHECKED;
}

void endSheet(HWND dialog, SheetSession* s, DialogEnd end) {
  if (s->ended) return;
  s->ended = true;
  // The buttons are read for every kind of end, so a quit or close also returns what was on
  // screen.
  readSheet(dialog, s);
  s->answer.end = end;
  EndDialog(dialog, 1);
}

INT_PTR CALLBACK sheetProc(HWND dialog, UINT msg, WPARAM wp, LPARAM lp) {
  // Null until WM_INITDIALOG has stored the session, hence the null checks below.
  auto* s = reinterpret_cast<SheetSession*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (msg) {
    case WM_INITDIALOG: {
      s = reinterpret_cast<SheetSession*>(lp);
      SetWindowLongPtrA(dialog, DWLP_USER, lp);
      SetWindowTextA(dialog, "");
      s->formFont = makeFont(kFormFontHeight);
      s->controlFont = makeFont(kControlFontHeight);
      SendMessageA(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(s->formFont), FALSE);
      addControl(dialog, "BUTTON", s->texts->frame, BS_GROUPBOX, kSheetStyle, -1, s->formFont);
      for (int i = 0; i < 3; ++i) {
        // WS_GROUP on the first radio button starts the group and the one on the cover box ends
        // it; checking one choice clears only the others between them.
        DWORD style = BS_AUTORADIOBUTTON | WS_TABSTOP | (i == 0 ? WS_GROUP : 0);
        addControl(dialog, "BUTTON", s->texts->choices[i], style, kSheetChoice[i],
                   kReportChoiceId[i], s->controlFont);
      }
      addControl(dialog, "BUTTON", s->texts->cover, BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP,
                 kSheetCover, kReportCoverId, s->controlFont);
      addControl(dialog, "BUTTON", s->texts->ok, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, kSheetOk,
                 kReportOkId, s->controlFont);
      addControl(dialog, "BUTTON", s->texts->quit, BS_PUSHBUTTON | WS_TABSTOP, kSheetQuit,
                 kReportQuitId, s->controlFont);
      for (int i = 0; i < 3; ++i) {
        CheckDlgButton(dialog, kReportChoiceId[i],
                       s->shown.checked == i + 1 ? BST_CHECKED : BST_UNCHECKED);
      }
      CheckDlgButton(dialog, kReportCoverId, s->shown.cover ? BST_CHECKED : BST_UNCHECKED);
      // For a popup window GetParent returns the owner; without one, centre uses the work area.
      centre(dialog, GetParent(dialog), kSheetWidth, kSheetHeight);
      // A checked value outside 1..3 puts the focus on the first choice.
      SetFocus(GetDlgItem(dialog, s->shown.checked >= 1 && s->shown.checked <= 3
                                      ? kReportChoiceId[s->shown.checked - 1]
                                      : kReportChoiceId[0]));
      return FALSE;  // focus set here
    }
    case WM_COMMAND:
      if (s == nullptr || HIWORD(wp) != BN_CLICKED) return FALSE;
      // Enter and Esc (IDOK, IDCANCEL) do nothing: the dialog has no default or cancel button.
      if (LOWORD(wp) == kReportOkId) endSheet(dialog, s, DialogEnd::kOk);
      if (LOWORD(wp) == kReportQuitId) endSheet(dialog, s, DialogEnd::kQuit);
      return TRUE;
    case WM_CLOSE:
      if (s != nullptr) endSheet(dialog, s, DialogEnd::kClose);
      return TRUE;
  }
  return FALSE;
}

struct SubSession {
  const SubstituteDialogTexts* texts;
  const std::vector<std::string>* items;
  SubstituteDialogEvents* events;
  bool closed = false;
  HFONT font = nullptr;
};

// Gives the selected item, since a CBS_DROPDOWNLIST has no free text, or an empty string when
// nothing is selected. The buffer has one byte more for the terminator, cut off afterwards.
std::string listText(HWND dialog) {
  HWND list = GetDlgItem(dialog, kSubstituteListId);
  int n = GetWindowTextLengthA(list);
  if (n <= 0) return std::string();
  std::string text(static_cast<std::size_t>(n) + 1, '\0');
  n = GetWindowTextA(list, &text[0], n + 1);
  text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return text;
}

// The events object may refuse; then closed stays false and the dialog remains open for another
// try.
void tryClose(HWND dialog, SubSession* s) {
  if (s->events->CloseRequested(listText(dialog))) {
    s->closed = true;
    EndDialog(dialog, 1);
  }
}

INT_PTR CALLBACK substituteProc(HWND dialog, UINT msg, WPARAM wp, LPARAM lp) {
  auto* s = reinterpret_cast<SubSession*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (msg) {
    case WM_INITDIALOG: {
      s = reinterpret_cast<SubSession*>(lp);
      SetWindowLongPtrA(dialog, DWLP_USER, lp);
      SetWindowTextA(dialog, s->texts->caption);
      s->font = makeFont(kFormFontHeight);
      SendMessageA(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(s->font), FALSE);
      addControl(dialog, "STATIC", s->texts->explanation, SS_LEFT, kSubLabel1, -1, s->font);
      addControl(dialog, "STATIC", s->texts->prompt, SS_LEFT, kSubLabel2, -1, s->font);
      Rect listRect = kSubList;
      // A combo box's height includes its drop-down part, so 20 becomes 220.
      listRect.height += kComboListHeight;
      HWND list =
          addControl(dialog, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP,
                     listRect, kSubstituteListId, s->font);
      // Without CBS_SORT the items keep the caller's order. None is selected at first, so the text
      // is empty until the user picks one.
      for (const std::string& item : *s->items) {
        SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
      }
      addControl(dialog, "BUTTON", s->texts->button, BS_PUSHBUTTON | WS_TABSTOP, kSubButton,
                 kSubstituteButtonId, s->font);
      // The constants give the client area; caption and frame are added here, using the same style
      // as the dialog itself.
      RECT outer = {0, 0, kSubClientWidth, kSubClientHeight};
      AdjustWindowRectEx(&outer, kDialogStyle, FALSE, 0);
      centre(dialog, nullptr, outer.right - outer.left, outer.bottom - outer.top);
      SetFocus(list);
      return FALSE;
    }
    case WM_COMMAND:
      if (s == nullptr || s->closed) return FALSE;
      if (LOWORD(wp) == kSubstituteListId && HIWORD(wp) == CBN_SELCHANGE) {
        s->events->Picked(listText(dialog));
      } else if (LOWORD(wp) == kSubstituteButtonId && HIWORD(wp) == BN_CLICKED) {
        // Closing by the button takes two agreements: ButtonClicked must return true, and then
        // CloseRequested as well.
        if (s->events->ButtonClicked(listText(dialog))) tryClose(dialog, s);
      }
      return TRUE;
    case WM_CLOSE:
      if (s != nullptr && !s->closed) tryClose(dialog, s);
      // Reported as handled even after a refusal, so the default handling does not act on the
      // close.
      return TRUE;
  }
  return FALSE;
}

}  // namespace

ReportFormatAnswer runReportFormatDialogWin32(const ReportFormatTexts& texts,
                                              const ReportFormatState& shown) {
  SheetSession s;
  s.texts = &texts;
  s.shown = shown;
  // Preset so that if the dialog cannot be created, the caller gets its own state back with
  // kClose.
  s.answer.state = shown;
  s.answer.end = DialogEnd::kClose;
  showDialog(kDialogStyle, sheetProc, reinterpret_cast<LPARAM>(&s));
  // Deleted only now, when the controls that used the fonts are gone.
  if (s.formFont != nullptr) DeleteObject(s.formFont);
  if (s.controlFont != nullptr) DeleteObject(s.controlFont);
  return s.answer;
}

bool runSubstituteDialogWin32(const SubstituteDialogTexts& texts,
                              const std::vector<std::string>& items,
                              SubstituteDialogEvents& events) {
  SubSession s;
  s.texts = &texts;
  s.items = &items;
  s.events = &events;
  showDialog(kDialogStyle, substituteProc, reinterpret_cast<LPARAM>(&s));
  if (s.font != nullptr) DeleteObject(s.font);
  // True only when the events object accepted the close; a dialog that could not be created gives
  // false.
  return s.closed;
}

}  // namespace vesdoc::platform
