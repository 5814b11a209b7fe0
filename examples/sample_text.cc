// Lays out the sample installation's texts that hold Chinese: the sources under sample_text/
// are UTF-8 with LF line ends, readable in the repository; the installation has them in the
// system code page (GBK). Report templates (.rtf) are raw bytes: a GBK character whose second
// byte is '\', '{' or '}' is written as \'xx\'yy escapes so that RTF readers keep it whole.
// Every other file is a text file and gets CR LF line ends, as the library writes them.
//
// Usage: sample_text SOURCE_DIR DEST_DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "suite/gbk.h"

namespace fs = std::filesystem;

namespace {

std::string rtfSafe(const std::string& bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c >= 0x81 && c <= 0xFE && i + 1 < bytes.size()) {
      const char trail = bytes[i + 1];
      if (trail == '\\' || trail == '{' || trail == '}') {
        char escapes[9];
        std::snprintf(escapes, sizeof escapes, "\\'%02x\\'%02x", c,
                      static_cast<unsigned char>(trail));
        out += escapes;
      } else {
        out += bytes.substr(i, 2);
      }
      ++i;
      continue;
    }
    out += bytes[i];
  }
  return out;
}

std::string crlf(const std::string& bytes) {
  std::string out;
  for (char c : bytes) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SOURCE_DIR DEST_DIR\n", argv[0]);
    return 2;
  }
  const fs::path source = argv[1];
  const fs::path dest = argv[2];
  try {
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string utf8((std::istreambuf_iterator<char>(in)), {});
      const std::string bytes = vesdoc::testing::gbk(utf8);
      const bool rtf = entry.path().extension() == ".rtf";
      const fs::path target = dest / fs::relative(entry.path(), source);
      fs::create_directories(target.parent_path());
      std::ofstream out(target, std::ios::binary | std::ios::trunc);
      out << (rtf ? rtfSafe(bytes) : crlf(bytes));
      if (!out) throw std::runtime_error("cannot write " + target.string());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sample_text: %s\n", e.what());
    return 1;
  }
  return 0;
}
