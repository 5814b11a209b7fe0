// The messages of a report for a file it cannot write or read whole, the same from the builder
// and from the entry points: error icon, title "错误信息", owner the active window.
#ifndef VESDOC_REPORT_FILE_MESSAGES_H_
#define VESDOC_REPORT_FILE_MESSAGES_H_

#include <string_view>

namespace vesdoc::report {

// "无法写入文件: <name>,\n请检查该文件所在的目录是否存在。"
void showCannotWrite(std::string_view name);
// "无法读取文件: <name>,\n请检查该文件是否完好，或是否被其他程序占用。"
void showCannotRead(std::string_view name);
// "无法转换计算结果数据文件: <name>,\n请检查该文件及其对照文件是否完好。"
void showCannotConvert(std::string_view name);

}  // namespace vesdoc::report

#endif  // VESDOC_REPORT_FILE_MESSAGES_H_
