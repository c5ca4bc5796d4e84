#include "ui/common/FreedMemory.h"

#include <cstdlib> // names the C library, __GLIBC__ among others

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace sq {

void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace sq
