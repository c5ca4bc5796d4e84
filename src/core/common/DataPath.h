#pragma once
#include <string>

namespace sq {

// The data files are named with either separator and, in places, in another letter case than they
// have on disk. Each part is matched exactly first, then without regard to case. When nothing
// matches, the plain joined path comes back, so the caller's own error names the file.
std::string ResolveDataPath(const std::string& progPfad, const std::string& relative);

// The folder of the program file, ending in a separator.
std::string FolderOf(const std::string& programFile);

// The folder that holds pic/ and wav/, ending in a separator. A game run from its build folder
// has them beside itself; an installed one finds them at installedData, a path relative to the
// program's folder (or absolute). When neither holds pictures the program's folder comes back, so
// every load names the file it missed there.
std::string FindDataFolder(const std::string& progPfad, const std::string& installedData);

// Whether the data sits beside the program, so that the game counts as run from where it was built.
bool DataBesideProgram(const std::string& progPfad, const std::string& dataFolder);

} // namespace sq
