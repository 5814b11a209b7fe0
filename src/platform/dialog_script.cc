/*
 * Turns action words into changes of a dialog's state. The caller splits its text first, then
 * passes the words to play one by one until the session has ended. The report-format session
 * collects its own answer, while the substitute session keeps just the picked text and asks the
 * events object whether it may close.
 */
#include "platform/dialog_script.h"

#include <algorithm>

namespace vesdoc::platform {

std::vector<std::string> splitActionWords(std::string_view text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() &&
           (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) {
      ++i;
    }
    // With only blanks left, start reaches the end of the text, so "ok " gives one word and no
    // empty one.
    std::size_t start = i;
    while (i < text.size() &&
           !(text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) {
      ++i;
    }
    if (i > start) words.emplace_back(text.substr(start, i - start));
  }
  return words;
}

bool ReportFormatSession::play(std::string_view word) {
  if (ended_) return false;
  static constexpr std::string_view kChoices[] = {"choice1", "choice2", "choice3"};
  for (int i = 0; i < 3; ++i) {
    if (word == kChoices[i]) {
      answer_.state.checked = i + 1;
      return true;
    }
  }
  if (word == "cover") {
    answer_.state.cover = !answer_.state.cover;
    return true;
  }
  DialogEnd end;
  if (word == "ok") {
    end = DialogEnd::kOk;
  } else if (word == "quit") {
    end = DialogEnd::kQuit;
  } else if (word == "close") {
    end = DialogEnd::kClose;
  } else {
    return false;
  }
  answer_.end = end;
  ended_ = true;
  return true;
}

bool SubstituteSession::play(std::string_view word) {
  if (closed_) return false;
  if (word.substr(0, kPickPrefix.size()) == kPickPrefix) {
    std::string_view name = word.substr(kPickPrefix.size());
    // Names match byte for byte, so the caller must pass the encoding of the items.
    if (std::find(items_.begin(), items_.end(), name) == items_.end()) return false;
    text_ = std::string(name);
    events_.Picked(text_);
    return true;
  }
  if (word == "ok") {
    // A false from ButtonClicked leaves the dialog open without asking CloseRequested, yet the
    // word counts as played.
    if (events_.ButtonClicked(text_)) tryClose();
    return true;
  }
  if (word == "close") {
    tryClose();
    return true;
  }
  return false;
}

void SubstituteSession::tryClose() { closed_ = events_.CloseRequested(text_); }

}  // namespace vesdoc::platform
