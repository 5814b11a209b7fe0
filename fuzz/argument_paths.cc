// Linked into every fuzz target. The targets make BIN of a scratch installation the current
// directory at their first input (and LocateExe changes it again), while libFuzzer opens the
// corpus folders, the artifacts and the other files it is given long after that: every path
// on the command line is made absolute from where the program started, before libFuzzer
// reads it. Without -artifact_prefix or -exact_artifact_path the artifacts go to that starting
// folder too, as libFuzzer's default intends, not into the scratch installation.
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Flags whose value names a file or folder (-artifact_prefix is a folder with the start of a
// file name, which absolute() keeps).
constexpr const char* kPathFlags[] = {
    "artifact_prefix", "exact_artifact_path", "dict",
    "stop_file",       "merge_control_file",  "mutation_graph_file",
    "data_flow_trace", "collect_data_flow",   "features_dir"};

std::string absolute(const std::string& path) {
  if (path.empty()) return path;
  std::error_code ec;
  const std::filesystem::path whole = std::filesystem::absolute(path, ec);
  return ec ? path : whole.string();
}

// -seed_inputs holds a comma-separated list of files, or "@" and a file holding that list.
std::string absoluteList(const std::string& value) {
  std::string list = value;
  if (!list.empty() && list[0] == '@') {
    std::ifstream in(list.substr(1), std::ios::binary);
    list.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    while (!list.empty() && (list.back() == '\n' || list.back() == '\r')) list.pop_back();
  }
  std::string out;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = list.find(',', start);
    out += absolute(list.substr(start, comma - start));
    if (comma == std::string::npos) return out;
    out += ',';
    start = comma + 1;
  }
}

// The argument with its path made absolute; other arguments as they are.
std::string withAbsolutePath(const std::string& arg) {
  if (arg.empty() || arg[0] != '-') return absolute(arg);  // a corpus folder or an input file
  const std::size_t equals = arg.find('=');
  if (equals == std::string::npos || arg.compare(0, 2, "--") == 0) return arg;
  const std::string name = arg.substr(1, equals - 1);
  const std::string value = arg.substr(equals + 1);
  if (name == "seed_inputs") return arg.substr(0, equals + 1) + absoluteList(value);
  for (const char* flag : kPathFlags) {
    if (name == flag) return arg.substr(0, equals + 1) + absolute(value);
  }
  return arg;
}

bool hasFlag(const std::vector<std::string>& args, const char* name) {
  const std::string prefix = std::string("-") + name + "=";
  for (const std::string& arg : args) {
    if (arg.compare(0, prefix.size(), prefix) == 0) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Kept for the whole run: libFuzzer reads the arguments from here.
  static std::vector<std::string> args;
  static std::vector<char*> pointers;
  bool ignoreRest = false;
  for (int i = 1; i < *argc; ++i) {
    const std::string arg = (*argv)[i];
    args.push_back(ignoreRest ? arg : withAbsolutePath(arg));
    // What follows belongs to the target, not to libFuzzer.
    if (arg == "-ignore_remaining_args=1") ignoreRest = true;
  }
  if (!hasFlag(args, "artifact_prefix") && !hasFlag(args, "exact_artifact_path")) {
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    if (!ec) args.insert(args.begin(), "-artifact_prefix=" + (here / "").string());
  }
  pointers.push_back((*argv)[0]);  // libFuzzer insists on the program's own argv[0]
  for (std::string& arg : args) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  *argc = static_cast<int>(pointers.size()) - 1;
  *argv = pointers.data();
  return 0;
}
