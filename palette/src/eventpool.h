// Memory for queued notifications, apart from the general heap.
#ifndef WXSTOWLET_EVENTPOOL_H
#define WXSTOWLET_EVENTPOOL_H

#include <cstddef>

namespace wxStowletEventPool {

// Storage for one event object of the given size; throws std::bad_alloc when none is left.
void* Allocate(size_t size);
// Gives back what Allocate returned for the same size.
void Free(void* pointer, size_t size);

} // namespace wxStowletEventPool

#endif
