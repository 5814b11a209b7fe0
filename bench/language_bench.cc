// ToEnglishRtf and ModifyDataFile on result data files of 290 documents (the format's most
// template lines), and over sizes from 1 KB to 50 MB, against one raw rewrite of the same files:
// read whole, written to a scratch file that then replaces it (for ModifyDataFile the companion
// file read and rewritten the same way too). The peak memory column shows whether memory grows
// with the file: the sizes run in ascending order and the files are written in blocks.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "harness.h"
#include "raw_files.h"
#include "suite/gbk.h"
#include "support/session.h"
#include "vesdoc/vesdoc.h"
#include "work_session.h"

namespace {

using vesdoc::bench::Case;
using vesdoc::testing::gbk;
using vesdoc::testing::Session;

constexpr long kMostDocuments = 290;
constexpr long kBytesPerDocument = 4 << 10;  // below 290 documents, for the smaller files

Session& sample() { return vesdoc::bench::workSession(); }

// A result data file of about bytes bytes in documents documents, as hosts write them: a
// template line, then slot lines cycling through slots 1 to 999, some holding a word of the
// conversion tables; slot 5 of every document, which the companion file swaps, comes first.
// Written in blocks, so that making it costs no memory. Returns its size.
std::size_t writeResultData(const std::string& native, long documents, std::size_t bytes) {
  static const std::string words[] = {gbk("Q345R(热轧)"), gbk("扁钢 100x10"),
                                      gbk("不锈钢反置等边角钢"), "1.6 MPa",
                                      "shell of the vessel, inner diameter 1200 mm"};
  std::FILE* f = std::fopen(native.c_str(), "wb");
  if (f == nullptr) return 0;
  const std::size_t perDocument = std::max<std::size_t>(bytes / documents, 40);
  std::size_t total = 0;
  std::string text;
  for (long d = 0; d < documents; ++d) {
    text = "0 part" + std::to_string(d) + ".rtf\r\n5 design pressure " + std::to_string(d) + "\r\n";
    for (int k = 1; text.size() < perDocument; k = k % 999 + 1) {
      if (k == 5) continue;
      text += std::to_string(k) + " " + words[k % 5] + "\r\n";
    }
    std::fwrite(text.data(), 1, text.size(), f);
    total += text.size();
  }
  std::fclose(f);
  return total;
}

// The companion file: Chinese texts for slot 5 of every document.
void writeCompanion(const std::string& native, long documents) {
  std::string text = "1\r\n";
  for (long d = 0; d < documents; ++d) {
    text += "5  " + gbk("设计压力 ") + std::to_string(d) + "\r\n";
  }
  vesdoc::bench::rawWrite(native, text);
}

std::string sizeText(std::size_t bytes) {
  if (bytes >= (1u << 20)) return std::to_string(bytes >> 20) + " MB";
  return std::to_string(std::max<std::size_t>(bytes >> 10, 1)) + " KB";
}

struct Files {
  std::string windows;  // the result data file as the host names it
  std::string native, companion, scratch;
  long documents;
  std::string label;
};

Files makeFiles(const std::string& stem, std::size_t bytes, long documents) {
  Session& s = sample();
  Files f;
  f.windows = "C:\\Suite\\work\\" + stem + ".m01";
  f.native = s.inst.path("work/" + stem + ".m01");
  f.companion = s.inst.path("work/" + stem + ".x01");
  f.scratch = s.inst.path("tem/raw_scratch");
  f.documents = documents;
  const std::size_t written = writeResultData(f.native, documents, bytes);
  writeCompanion(f.companion, documents);
  f.label = sizeText(written) + ", " + std::to_string(documents) +
            (documents == 1 ? " document" : " documents");
  return f;
}

// One call of an export that takes the file's name, as a host passes it.
vesdoc::bench::Side hostCall(void (*entry)(char*), const Files& f,
                             std::function<void()> reset = {}) {
  return {[entry, f] {
            std::string path = f.windows;
            entry(path.data());
            return true;
          },
          std::move(reset)};
}

// A converted file holds no word left to convert, so both sides start from the file as the host
// wrote it, put back before every call; the baseline writes as many bytes as the conversion does.
Case toEnglish(const Files& f) {
  const std::string hostWritten = f.native + ".host";
  vesdoc::bench::rawCopy(f.native, hostWritten);
  auto putBack = [f, hostWritten] { vesdoc::bench::rawCopy(hostWritten, f.native); };
  std::string path = f.windows;
  ToEnglishRtf(path.data());
  std::size_t converted = 0;
  vesdoc::bench::rawRead(f.native, &converted);
  putBack();
  return {"ToEnglishRtf",
          f.label,
          hostCall(ToEnglishRtf, f, putBack),
          {[f, converted] { return vesdoc::bench::rawRewrite(f.native, f.scratch, converted); },
           putBack}};
}

Case swapCompanion(const Files& f) {
  return {"ModifyDataFile",
          f.label,
          hostCall(ModifyDataFile, f),
          {[f] {
             return vesdoc::bench::rawRead(f.companion) &&
                    vesdoc::bench::rawRewrite(f.native, f.scratch) &&
                    vesdoc::bench::rawRewrite(f.companion, f.scratch);
           },
           {}}};
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<Case> cases;
  const Files typical = makeFiles("typical", kMostDocuments * 30 * 32, kMostDocuments);
  cases.push_back(toEnglish(typical));
  cases.push_back(swapCompanion(typical));
  for (std::size_t bytes : {std::size_t{1} << 10, std::size_t{64} << 10, std::size_t{1} << 20,
                            std::size_t{8} << 20, std::size_t{50} << 20}) {
    const long documents =
        std::clamp(static_cast<long>(bytes / kBytesPerDocument), 1L, kMostDocuments);
    const Files f = makeFiles("s" + std::to_string(bytes), bytes, documents);
    cases.push_back(toEnglish(f));
    cases.push_back(swapCompanion(f));
  }
  return vesdoc::bench::run(argc, argv, cases);
}
