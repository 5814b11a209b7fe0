#include "report/word_processor.h"

#include <ctime>
#include <random>
#include <string>

#include "common/code_page.h"
#include "common/file_names.h"
#include "common/profile.h"
#include "platform/platform.h"
#include "platform/text_file.h"
#include "report/file_messages.h"
#include "report/installation.h"
#include "report/rtf_builder.h"
#include "report/texts.h"

namespace vesdoc::report {
namespace {

using platform::ConversationId;
using platform::kNoConversation;

constexpr char kM34[] = "m34";

// The root for documents and Docpush, read into the root buffer as LocateExe does.
std::string documentRoot() {
  common::copyCutBytes(rootBuffer(), kRootBufferSize,
                       common::profileRoot(common::kInstallRootKey, kRootBufferSize));
  return rootBuffer();
}

std::string reportRoot() {
  return common::profileRoot(common::kInstallRootKey, kReportRootBufferSize);
}

// A missing or blank file gives an empty word, which WordExec takes as no m34.
std::string firstWordOf(const char* path) {
  platform::TextInput in(path);
  std::string word;
  if (!(in >> word)) word.clear();
  return word;
}

std::string withName(const char* head, const std::string& path) {
  return std::string(head) + "\"" + path + "\"]";
}

void warn(const char* text) {
  platform::Current()->ShowMessageBox(text, text::kErrorTitle, platform::MessageKind::kWarning,
                                      platform::MessageOwner::kActiveWindow);
}

// The folder of the host program with its trailing separator; empty when the path has none.
std::string hostFolder() {
  std::string program = platform::Current()->HostProgramPath();
  std::size_t cut = program.find_last_of("\\/:");
  // "C:\Suite\host.exe" gives "C:\Suite\", so a file name can be appended directly.
  return cut == std::string::npos ? std::string() : program.substr(0, cut + 1);
}

void docpushOrWarn(int format, bool m34, const char* message) {
  platform::Platform* p = platform::Current();
  std::string program = hostFolder() + kDocpushProgram;
  if (!p->Exists(program.c_str(), platform::FileKind::kRegular)) return warn(message);
  std::string list = documentRoot() + common::kDocumentListTail;
  // A root with blanks would reach Docpush as several words: quoted, it stays one.
  if (list.find_first_of(" \t") != std::string::npos) list = "\"" + list + "\"";
  std::string commandLine =
      "\"" + program + "\" " + list + " " + std::to_string(handOffCode(format, m34));
  p->StartProgram(commandLine.c_str(), platform::kShowNormal);
}

// Connects; when nobody answers, runs "<service> <topic>" as the link component does and tries
// once more.
ConversationId openLink(platform::Platform* p) {
  ConversationId c = p->DdeOpenConversation(kWordService, kWordTopic);
  if (c != kNoConversation) return c;
  std::string commandLine = std::string(kWordService) + " " + kWordTopic;
  if (!p->StartProgram(commandLine.c_str(), platform::kShowMinNoActive)) return kNoConversation;
  return p->DdeOpenConversation(kWordService, kWordTopic);
}

std::string reportName(const char* dataFileName, std::minstd_rand& random) {
  std::string name = std::string(getfilename(dataFileName)) + common::kReportSuffix;
  if (!platform::Current()->Exists(name.c_str(), platform::FileKind::kRegular)) return name;
  std::uniform_int_distribution<int> number(0, kRandomReportNames - 1);
  return reportRoot() + common::kNumberedReportTail + std::to_string(number(random)) +
         common::kReportSuffix;
}

}  // namespace

// Format 3 gives 13, or 23 with m34.
int handOffCode(int format, bool m34) { return (m34 ? 20 : 10) + format; }

void WordExec(int format, const char* dataFileName) {
  platform::Platform* p = platform::Current();
  bool m34 = firstWordOf(common::kPrintListRead).find(kM34) != std::string::npos;
  std::minstd_rand random(static_cast<std::minstd_rand::result_type>(std::time(nullptr)));

  if (dottortf(format) == 1) return;
  if (!LocateExe()) return;

  if (p->ShellStart("Open", kWordProgram, nullptr, nullptr, platform::kShowNormal) <=
      platform::kShellStartFailedMax) {
    return docpushOrWarn(format, m34, text::kWordStartFailed);
  }
  p->Sleep(kWordStartPause);
  ConversationId c = openLink(p);
  if (c == kNoConversation) return docpushOrWarn(format, m34, text::kWordLinkFailed);

  platform::TextInput list(common::kDocumentList);
  std::string root = documentRoot();
  std::string line;
  while (std::getline(list, line)) {
    std::size_t separator = line.find('\\');
    std::string document = root + (separator == std::string::npos ? line : line.substr(separator));
    if (line == common::kFirstDocument) {
      if (!p->DdeExecute(c, withName("[FileOpen .Name = ", document).c_str())) {
        return warn(text::kWordMacroFailed);
      }
      p->DdeExecute(c, withName("[FileSaveAs .Name = ", reportName(dataFileName, random)).c_str());
      continue;
    }
    if (!p->DdeExecute(c, "[EndOfDocument]")) return warn(text::kWordMacroFailed);
    if (m34) {
      p->DdeExecute(c, "[DeleteBackWord]");
    } else if (format != kConciseFormat) {
      p->DdeExecute(c, "[InsertBreak .Type=0]");
    }
    p->DdeExecute(c, withName("[InsertFile .Name = ", document).c_str());
  }
  // The word processor holds part of the report: say so rather than let it pass for whole.
  if (list.failed()) return showCannotRead(common::kDocumentList);
  p->DdeExecute(c, "[StartOfDocument]");
  p->DdeExecute(c, "[ViewPage]");
}

}  // namespace vesdoc::report
