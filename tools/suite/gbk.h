// Texts written in UTF-8 (the tests' expected texts, the sample's sources) in the system code
// page, and back.
#ifndef VESDOC_TOOLS_SUITE_GBK_H_
#define VESDOC_TOOLS_SUITE_GBK_H_

#include <string>

namespace vesdoc::testing {

std::string gbk(const std::string& utf8);
std::string utf8(const std::string& gbkText);

}  // namespace vesdoc::testing

#endif  // VESDOC_TOOLS_SUITE_GBK_H_
