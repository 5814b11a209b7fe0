// Expected texts are written in UTF-8 in the tests and converted to the system code page here.
#ifndef VESDOC_TESTS_SUPPORT_GBK_H_
#define VESDOC_TESTS_SUPPORT_GBK_H_

#include <string>

namespace vesdoc::testing {

std::string gbk(const std::string& utf8);
std::string utf8(const std::string& gbkText);

}  // namespace vesdoc::testing

#endif  // VESDOC_TESTS_SUPPORT_GBK_H_
