// dottortf against the raw file work of the same report, on three kinds of report:
// - a 5 MB template holding 10 000 slot markers, against a block copy of its bytes and against
//   all the raw file work of the call;
// - small reports (templates of 20 to 60 KB with 50 to 300 markers; 1, 5 and 30 documents and a
//   cover), against the opens, reads and writes that the report is bound to make, done raw:
//   the print list and the listed files read, the slot files and print0.ctr written, then for
//   each document the slot file, the profile and the template read and the built document
//   written (the bytes the library wrote), and print1.ctr written;
// - 20 000 documents into an empty tem, against 2 000: creating a file must not cost more as
//   the folder fills.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "harness.h"
#include "raw_files.h"
#include "support/session.h"
#include "vesdoc/vesdoc.h"
#include "work_session.h"

namespace {

using vesdoc::bench::Case;
using vesdoc::bench::rawRead;
using vesdoc::bench::rawWrite;
using vesdoc::testing::Session;

Session& sample() { return vesdoc::bench::workSession(); }

// RTF-like text of size bytes with markers slot markers spread evenly, cycling through slots.
std::string makeTemplate(std::size_t size, int markers, int slots) {
  const std::string line = "\\par\\pard\\qj\\f1\\fs21 {\\cf1 calculation text } ";
  const std::size_t stretch = size / (markers + 1) - 6;
  std::string filler;
  while (filler.size() < stretch) filler += line;
  filler.resize(stretch);
  std::string out = "{\\rtf1\\ansi\\ansicpg936 ";
  out.reserve(size);
  for (int m = 0; m < markers; ++m) {
    char marker[8];
    std::snprintf(marker, sizeof marker, "$$$%03d", m % slots + 1);
    out += filler;
    out += marker;
  }
  out += filler;
  out.resize(size - 1, ' ');
  return out + "}";
}

// A result data file of documents, each "0 template" and slot lines 1 to slots.
std::string resultData(int documents, int slots, const std::vector<std::string>& templates) {
  std::string text;
  for (int d = 0; d < documents; ++d) {
    text += "0 " + templates[d % templates.size()] + "\r\n";
    for (int k = 1; k <= slots; ++k) {
      text += std::to_string(k) + " " + std::to_string(k * 7 + d) + ".25 MPa, value\r\n";
    }
  }
  return text;
}

bool quiet(Session& s) {
  const bool none = s.fake.messages.empty();
  s.fake.messages.clear();
  return none;
}

// The file work of one call, as the library did it once: what it read, what it wrote.
struct ReportWork {
  std::string printList;
  std::vector<std::string> listed;     // native paths of the listed files
  std::vector<std::string> templates;  // native template path of each document
  std::string profile;
  std::vector<std::string> slotFiles;  // native paths, then their bytes
  std::vector<std::string> slotBytes;
  std::vector<std::string> documents;
  std::vector<std::string> documentBytes;
  std::string print0, print0Bytes, print1, print1Bytes;

  bool operator()() const {
    if (!rawRead(printList)) return false;
    for (const std::string& f : listed) {
      if (!rawRead(f)) return false;
    }
    for (std::size_t i = 0; i < slotFiles.size(); ++i) {
      if (!rawWrite(slotFiles[i], slotBytes[i])) return false;
    }
    if (!rawWrite(print0, print0Bytes) || !rawRead(print0)) return false;
    for (std::size_t i = 0; i < documents.size(); ++i) {
      if (!rawRead(slotFiles[i]) || !rawRead(profile) || !rawRead(templates[i]) ||
          !rawWrite(documents[i], documentBytes[i])) {
        return false;
      }
    }
    return rawWrite(print1, print1Bytes);
  }
};

// Runs dottortf once on the listed files and records its file work for the baseline.
ReportWork recordWork(Session& s, const std::vector<std::string>& listed,
                      const std::vector<std::string>& templates) {
  ReportWork w;
  w.printList = s.inst.path("dot/print.ctr");
  for (const std::string& f : listed) w.listed.push_back(s.inst.path(f));
  for (const std::string& t : templates) w.templates.push_back(s.inst.path("dot/" + t));
  w.profile = s.inst.profilePath();
  if (dottortf(1) != 0 || !quiet(s)) std::fprintf(stderr, "dottortf failed\n");
  for (std::size_t n = 1; n <= templates.size(); ++n) {
    w.slotFiles.push_back(s.inst.path("tem/tem" + std::to_string(n)));
    w.slotBytes.push_back(s.inst.read("tem/tem" + std::to_string(n)));
    w.documents.push_back(s.inst.path("tem/doc" + std::to_string(n) + ".rtf"));
    w.documentBytes.push_back(s.inst.read("tem/doc" + std::to_string(n) + ".rtf"));
  }
  w.print0 = s.inst.path("dot/print0.ctr");
  w.print0Bytes = s.inst.read("dot/print0.ctr");
  w.print1 = s.inst.path("dot/print1.ctr");
  w.print1Bytes = s.inst.read("dot/print1.ctr");
  return w;
}

std::string printList(const std::vector<std::string>& listed) {
  std::string text;
  for (const std::string& f : listed) text += "..\\" + f + "\r\n";
  for (char& c : text) c = c == '/' ? '\\' : c;
  return text;
}

vesdoc::bench::Side dottortfWith(const std::string& list,
                                 const std::function<void()>& before = {}) {
  return {[] { return dottortf(1) == 0 && quiet(sample()); },
          [list, before] {
            if (before) before();
            sample().inst.write("dot/print.ctr", list);
          }};
}

// The big template against a block copy of its bytes, and against all the file work of the
// call (the print list, the slot file and the control files too: opens cost more under Wine).
std::vector<Case> largeTemplate() {
  Session& s = sample();
  constexpr int kSlots = 999;
  std::string data = "0 big.rtf\r\n";
  for (int k = 1; k <= kSlots; ++k) data += std::to_string(k) + " 1234.56 MPa\r\n";
  s.inst.write("work/big.m01", data);
  s.inst.write("dot/big.rtf", makeTemplate(5 << 20, 10000, kSlots));
  const std::string from = s.inst.path("dot/big.rtf");
  const std::string to = s.inst.path("tem/copy.rtf");
  const std::string list = printList({"work/big.m01"});
  s.inst.write("dot/print.ctr", list);
  ReportWork work = recordWork(s, {"work/big.m01"}, {"big.rtf"});
  return {{"dottortf",
           "5 MB template, 10 000 markers",
           dottortfWith(list),
           {[from, to] { return vesdoc::bench::rawCopy(from, to); }, {}},
           "block copy",
           1.3},
          {"dottortf",
           "5 MB template, 10 000 markers, every file",
           dottortfWith(list),
           {std::move(work), {}},
           "raw file work",
           1.3}};
}

Case smallReport(int documents) {
  Session& s = sample();
  // Three templates of 20, 40 and 60 KB with 50, 150 and 300 markers, in turn; the cover's.
  static const bool written = [&s] {
    s.inst.write("dot/t20.rtf", makeTemplate(20 << 10, 50, 200));
    s.inst.write("dot/t40.rtf", makeTemplate(40 << 10, 150, 200));
    s.inst.write("dot/t60.rtf", makeTemplate(60 << 10, 300, 200));
    s.inst.write("dot/cover.rtf", makeTemplate(20 << 10, 50, 30));
    s.inst.write("work/cover.dat", resultData(1, 30, {"cover.rtf"}));
    return true;
  }();
  (void)written;
  const std::vector<std::string> names = {"t20.rtf", "t40.rtf", "t60.rtf"};
  const std::string file = "work/r" + std::to_string(documents) + ".m01";
  s.inst.write(file, resultData(documents, 200, names));
  const std::vector<std::string> listed = {"work/cover.dat", file};
  std::vector<std::string> templates = {"cover.rtf"};
  for (int d = 0; d < documents; ++d) templates.push_back(names[d % names.size()]);
  const std::string list = printList(listed);
  s.inst.write("dot/print.ctr", list);
  const ReportWork work = recordWork(s, listed, templates);
  return {"dottortf",
          std::to_string(documents) + (documents == 1 ? " document" : " documents") +
              " and a cover, 20-60 KB templates",
          dottortfWith(list),
          {work, {}}};
}

void emptyTem() {
  namespace fs = std::filesystem;
  const fs::path tem = sample().inst.path("tem");
  for (const fs::directory_entry& e : fs::directory_iterator(tem)) fs::remove_all(e.path());
}

Case manyDocuments() {
  Session& s = sample();
  s.inst.write("dot/tiny.rtf", makeTemplate(2 << 10, 5, 5));
  s.inst.write("work/r20000.m01", resultData(20000, 5, {"tiny.rtf"}));
  s.inst.write("work/r2000.m01", resultData(2000, 5, {"tiny.rtf"}));
  Case c{"dottortf",
         "20 000 documents into an empty tem",
         dottortfWith(printList({"work/r20000.m01"}), emptyTem),
         dottortfWith(printList({"work/r2000.m01"}), emptyTem),
         "2 000 documents",
         12};
  c.reps = 3;
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<Case> cases = largeTemplate();
  for (int documents : {1, 5, 30}) cases.push_back(smallReport(documents));
  cases.push_back(manyDocuments());
  return vesdoc::bench::run(argc, argv, cases);
}
