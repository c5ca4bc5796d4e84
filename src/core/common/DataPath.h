#pragma once
#include <string>

namespace sq {

// The data files are named with either separator and, in places, in another letter case than they
// have on disk. Each part is matched exactly first, then without regard to case. When nothing
// matches, the plain joined path comes back, so the caller's own error names the file.
std::string ResolveDataPath(const std::string& progPfad, const std::string& relative);

// The folder of the program file, ending in a separator.
std::string FolderOf(const std::string& programFile);

} // namespace sq
