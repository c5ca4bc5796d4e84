#pragma once

namespace sq {

// Hands the memory the program has freed back to the system. The C library keeps freed memory for
// the next allocation; after the start's heavy work (pictures read and scaled, the run-in) much of
// it is never asked for again. Does nothing where the C library has no way to do it.
void ReturnFreedMemory();

} // namespace sq
