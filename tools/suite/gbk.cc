#include "suite/gbk.h"

#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace vesdoc::testing {
namespace {

#ifdef _WIN32
std::string convert(const std::string& in, UINT from, UINT to) {
  if (in.empty()) return in;
  int wn = MultiByteToWideChar(from, MB_ERR_INVALID_CHARS, in.data(), (int)in.size(), nullptr, 0);
  if (wn <= 0) throw std::runtime_error("text not convertible");
  std::wstring w(wn, L'\0');
  MultiByteToWideChar(from, 0, in.data(), (int)in.size(), &w[0], wn);
  int n = WideCharToMultiByte(to, 0, w.data(), wn, nullptr, 0, nullptr, nullptr);
  std::string out(n, '\0');
  WideCharToMultiByte(to, 0, w.data(), wn, &out[0], n, nullptr, nullptr);
  return out;
}
#else
std::string convert(const std::string& in, const char* from, const char* to) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open failed");
  std::string out(in.size() * 4 + 4, '\0');
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char* dst = &out[0];
  size_t dstLeft = out.size();
  size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
  iconv_close(cd);
  if (r == static_cast<size_t>(-1)) throw std::runtime_error("text not convertible");
  out.resize(out.size() - dstLeft);
  return out;
}
#endif

}  // namespace

#ifdef _WIN32
std::string gbk(const std::string& utf8Text) { return convert(utf8Text, CP_UTF8, 936); }
std::string utf8(const std::string& gbkText) { return convert(gbkText, 936, CP_UTF8); }
#else
std::string gbk(const std::string& utf8Text) { return convert(utf8Text, "UTF-8", "GBK"); }
std::string utf8(const std::string& gbkText) { return convert(gbkText, "GBK", "UTF-8"); }
#endif

}  // namespace vesdoc::testing
