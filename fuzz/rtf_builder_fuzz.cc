// dottortf over a fuzzed template or a fuzzed result data file.
//
// First byte, bit 0 clear: the rest is a template, placed after 65 520 to 65 551 filler bytes so
// that it straddles the end of the first copy block; the built document is checked against an
// in-memory expansion with known slot values. Bit 0 set: the rest is a result data file (its
// templates are whatever its 0-lines name, with every '.' made '_' so that no name leaves the
// installation: "t_rtf" and "st_rtf" exist); only the sanitizers judge.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "support/session.h"
#include "vesdoc/vesdoc.h"

namespace {

// Slot k holds "v<k>", except the GBK ones below, which test the escaping.
std::string slotValue(int k) {
  if (k == 7) return "\x82\x7D\xD6\xD0";
  if (k == 8) return "a\x81\x5C{\\b}";
  return "v" + std::to_string(k);
}
std::string insertedValue(int k) {
  if (k == 7) return "\\'82\\'7d\xD6\xD0";
  if (k == 8) return "a\\'81\\'5c{\\b}";
  return "v" + std::to_string(k);
}

// The marker rule over a whole template held in memory.
std::string expand(const std::string& t) {
  std::string out;
  std::size_t i = 0;
  while (i < t.size()) {
    if (t[i] != '$') {
      out += t[i++];
      continue;
    }
    const std::size_t left = t.size() - i;
    if (left >= 3 && t[i + 1] == '$' && t[i + 2] == '$') {
      if (left < 6) {
        out += t.substr(i);
        break;
      }
      const int k = (static_cast<signed char>(t[i + 3]) - '0') * 100 +
                    (static_cast<signed char>(t[i + 4]) - '0') * 10 +
                    (static_cast<signed char>(t[i + 5]) - '0');
      if (k >= 1000) {
        out += "!!!!!!";
      } else if (k >= 1) {
        out += insertedValue(k);
      } else {
        out += t.substr(i, 6);
      }
      i += 6;
    } else {
      out += t.substr(i, 3);
      i += 3;
    }
  }
  return out;
}

// The slot data of the template mode: every slot set, in the order of the file.
const std::string& slotData() {
  static const std::string data = [] {
    std::string d = "0 t.rtf\r\n";
    for (int k = 1; k < 1000; ++k) d += std::to_string(k) + " " + slotValue(k) + "\r\n";
    return d;
  }();
  return data;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  vesdoc::testing::Session& s = vesdoc::testing::session();
  s.fake.messages.clear();
  std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  if ((data[0] & 1) == 0) {
    const std::string tmpl = std::string(65520 + (data[0] >> 3), 'f') + rest;
    s.inst.write("tem/r.m01", slotData());
    s.inst.write("dot/print.ctr", "..\\tem\\r.m01");
    s.inst.write("dot/t.rtf", tmpl);
    if (dottortf(1) != 0 || s.inst.read("tem/doc1.rtf") != expand(tmpl)) std::abort();
  } else {
    for (char& c : rest) {
      if (c == '.') c = '_';
    }
    s.inst.write("tem/r.m01", rest);
    s.inst.write("dot/print.ctr", "..\\tem\\r.m01\r\n..\\tem\\r.m01");
    for (const char* name : {"dot/t_rtf", "dot/st_rtf"}) {
      s.inst.write(name, "{\\rtf1 $$$001 $$$002 $$$999 $$$0A0}");
    }
    const int result = dottortf(data[0] >> 1 & 3);
    if (result != 0 && result != 1) std::abort();
  }
  return 0;
}
