/*
 * Runs each dialog by feeding action words to a session and returning what the session holds. A
 * non-empty setting is the sole source: it is played once, and the terminal is not asked even when
 * its words run out. Otherwise the state is printed to the terminal, a line is read and its words
 * are played, round after round, until the session ends or input stops. Captions and list items
 * are converted from GBK to UTF-8 for display.
 */
#include "platform/posix_dialogs.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/dialog_script.h"
#include "platform/posix_code_page.h"

namespace vesdoc::platform {
namespace {

constexpr char kReportFormatSetting[] = "VESDOC_REPORT_FORMAT";
constexpr char kSubstituteSetting[] = "VESDOC_SUBSTITUTE";
constexpr std::size_t kTerminalLineBytes = 1024;

// The setting's value; unset and empty are the same.
const char* actionsSetting(const char* name) {
  const char* v = std::getenv(name);
  return (v != nullptr && *v != '\0') ? v : nullptr;
}

bool terminalAttached() { return ::isatty(STDIN_FILENO) == 1; }

// Writes to stderr, which keeps the dialog text out of the host's standard output.
void say(const std::string& utf8Text) {
  std::fwrite(utf8Text.data(), 1, utf8Text.size(), stderr);
  std::fflush(stderr);
}

void ignoredAction(const char* source, const std::string& word) {
  say(std::string("[vesdoc] ") + source + ": action ignored: " + word + "\n");
}

// One line typed at the terminal, split into words; false at the end of input.
bool readTerminalWords(std::vector<std::string>* words) {
  say("> ");
  // fgets stores at most 1023 bytes here, so the rest of a longer line is read as the next line.
  char line[kTerminalLineBytes];
  if (std::fgets(line, sizeof line, stdin) == nullptr) return false;
  *words = splitActionWords(line);
  return true;
}

void showReportFormat(const ReportFormatTexts& texts, const ReportFormatState& state) {
  std::string out = gbkToUtf8(texts.frame) + "\n";
  for (int i = 0; i < 3; ++i) {
    out += "  choice" + std::to_string(i + 1) + (state.checked == i + 1 ? " (*) " : " ( ) ") +
           gbkToUtf8(texts.choices[i]) + "\n";
  }
  out += std::string("  cover   ") + (state.cover ? "[x] " : "[ ] ") + gbkToUtf8(texts.cover) +
         "\n  ok: " + gbkToUtf8(texts.ok) + "   quit: " + gbkToUtf8(texts.quit) + "   close\n";
  say(out);
}

// pick:NAME as the setting or the terminal gives it: the name in the system code page, or in
// UTF-8 as typed.
bool playSubstituteWord(SubstituteSession& session, const std::string& word) {
  // The bytes are tried as given first, and only a failed pick is converted to GBK and tried
  // again. A failed pick changes no text and raises no event, so the retry cannot act twice.
  if (session.play(word)) return true;
  if (word.compare(0, kPickPrefix.size(), kPickPrefix) != 0) return false;
  return session.play(std::string(kPickPrefix) + utf8ToGbk(word.substr(kPickPrefix.size())));
}

void showSubstitute(const SubstituteDialogTexts& texts, const std::vector<std::string>& items,
                    const std::string& text) {
  std::string out = "[" + gbkToUtf8(texts.caption) + "] " + gbkToUtf8(texts.explanation) + "\n" +
                    gbkToUtf8(texts.prompt) + " [" + gbkToUtf8(text) + "]\n";
  for (const std::string& item : items) out += "  pick:" + gbkToUtf8(item) + "\n";
  out += "  ok: " + gbkToUtf8(texts.button) + "   close\n";
  say(out);
}

}  // namespace

ReportFormatAnswer runReportFormatDialog(const ReportFormatTexts& texts,
                                         const ReportFormatState& shown) {
  ReportFormatSession session(shown);
  if (const char* script = actionsSetting(kReportFormatSetting)) {
    for (const std::string& word : splitActionWords(script)) {
      // Words after the end are dropped without a message: "ok cover" ends at ok and leaves the
      // cover box as it was.
      if (session.ended()) break;
      if (!session.play(word)) ignoredAction(kReportFormatSetting, word);
    }
    return session.answer();
  }
  if (!terminalAttached()) return session.answer();
  std::vector<std::string> words;
  while (!session.ended()) {
    showReportFormat(texts, session.answer().state);
    // At the end of input the answer keeps the choices made so far, with kClose as its end.
    if (!readTerminalWords(&words)) break;
    for (const std::string& word : words) {
      if (session.ended()) break;
      if (!session.play(word)) ignoredAction("terminal", word);
    }
  }
  return session.answer();
}

bool runSubstituteDialog(const SubstituteDialogTexts& texts, const std::vector<std::string>& items,
                         SubstituteDialogEvents& events) {
  SubstituteSession session(items, events);
  if (const char* script = actionsSetting(kSubstituteSetting)) {
    for (const std::string& word : splitActionWords(script)) {
      if (session.closed()) break;
      if (!playSubstituteWord(session, word)) ignoredAction(kSubstituteSetting, word);
    }
    // Still false after an ok if ButtonClicked or CloseRequested refused.
    return session.closed();
  }
  if (!terminalAttached()) return false;
  std::vector<std::string> words;
  while (!session.closed()) {
    // Printed anew each round, so the brackets show the latest pick and a refused close prompts
    // again.
    showSubstitute(texts, items, session.text());
    if (!readTerminalWords(&words)) break;
    for (const std::string& word : words) {
      if (session.closed()) break;
      if (!playSubstituteWord(session, word)) ignoredAction("terminal", word);
    }
  }
  return session.closed();
}

}  // namespace vesdoc::platform
