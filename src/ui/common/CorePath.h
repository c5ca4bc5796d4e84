#pragma once
#include <QString>

#include <string>

namespace sq {

// A file name as the core takes it: the file system's own bytes on Linux (so a name that is not
// UTF-8 still opens), UTF-8 on Windows, where the core opens every path as UTF-16.
std::string CorePath(const QString& fileName);

} // namespace sq
