// The two dialogs of the library, answered by scripts/demo.sh through VESDOC_REPORT_FORMAT and
// VESDOC_SUBSTITUTE: the company names of the sample installation's cover page, and a shell
// material without an external-pressure chart for which the user picks a substitute.
#include <iconv.h>

#include <cstdio>
#include <string>

#include "vesdoc/vesdoc.h"

namespace {

// The library's texts are GBK; the terminal wants UTF-8.
std::string utf8(const char* gbk) {
  std::string in = gbk, out(in.size() * 3 + 1, '\0');
  iconv_t cd = iconv_open("UTF-8", "GBK");
  if (cd == reinterpret_cast<iconv_t>(-1)) return in;
  char* src = &in[0];
  char* dst = &out[0];
  std::size_t srcLeft = in.size(), dstLeft = out.size();
  iconv(cd, &src, &srcLeft, &dst, &dstLeft);
  iconv_close(cd);
  out.resize(out.size() - dstLeft);
  return out;
}

}  // namespace

void demoDialogs() {
  std::printf("company: %s / %s, edition %d\n", utf8(GetCompanyName()).c_str(), GetCompanyNameE(),
              GetEditionNo());

  char material[] = "Q390X";
  char substitute[24] = "";
  GetSubMat(nullptr, material, substitute);
  std::printf("substitute for %s (no chart): %s\n", material,
              substitute[0] != '\0' ? substitute : "(none chosen)");
}
