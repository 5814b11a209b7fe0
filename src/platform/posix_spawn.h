// Starting programs on POSIX as Windows starts them: a command line in Windows form, the program
// detached from the caller, which never waits for it.
#ifndef VESDOC_PLATFORM_POSIX_SPAWN_H_
#define VESDOC_PLATFORM_POSIX_SPAWN_H_

#include <string>
#include <vector>

namespace vesdoc::platform {

// The words of a Windows command line: blanks and tabs separate, double quotes group, and a
// backslash is an ordinary character unless a run of them ends in a quote.
std::vector<std::string> splitCommandLine(const char* commandLine);

// name with ".exe" taken off when it ends so (in any case), else with ".exe" added.
std::string otherExeName(const std::string& name);

// The executable file of a native path, trying it as given and then with ".exe" added or taken
// off, so a stand-in for a Windows program may be named either way. Empty when none is there.
std::string executableAt(const std::string& nativePath);

// A bare program name looked up in the folders of PATH, with and without ".exe".
std::string findOnPath(const std::string& name);

// Runs program (native path) with arguments args (args[0] included) in its own session and
// returns at once; no child is left for the caller to reap. True when the program was started.
bool spawnDetached(const std::string& program, const std::vector<std::string>& args);

}  // namespace vesdoc::platform

#endif  // VESDOC_PLATFORM_POSIX_SPAWN_H_
