#pragma once
#include <string>
#include <vector>

namespace sq {

// The command line without the program's name, in UTF-8. Windows hands main() the arguments in
// its narrow code page, where a name like "Teich-ä.sav" loses its letters; there they are read
// from the wide command line instead.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

} // namespace sq
