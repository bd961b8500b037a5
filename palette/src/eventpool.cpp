// Every queued notification is a heap clone that lives from the operation that raised it until
// the event loop delivers it. From the general heap, these clones (and they outnumber the items
// two to one) would lie between the items' caption buffers, and once delivered they would leave
// holes in pages that the live strings keep resident. So they come from blocks of their own:
// objects are cut one after another from the current block, each block counts its live objects,
// and a block whose count drops to zero goes back to the system (or, if it is the current block,
// starts again from its beginning). Events are delivered in the order they were queued, so blocks
// empty out as the queue drains; an event a host keeps for long keeps only its own block.
#include "eventpool.h"

#include <cstdint>
#include <mutex>
#include <new>

#include "platform/platform.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The memory checker must see every event's lifetime, so it gets the ordinary heap.
constexpr bool kUsePool = false;
#else
constexpr bool kUsePool = true;
#endif

constexpr size_t kBlockSize = 64 * 1024; // a power of two: a block is found by masking
constexpr size_t kAlign = 16;
constexpr size_t kLargest = 1024; // larger (derived) events go to the ordinary heap

struct Block
{
    size_t live; // objects allocated from the block and not yet freed
    size_t used; // bytes from the block's start, header included
};

constexpr size_t kHeader = (sizeof(Block) + kAlign - 1) / kAlign * kAlign;

size_t Rounded(size_t size) { return (size + kAlign - 1) / kAlign * kAlign; }

bool FromPool(size_t size) { return kUsePool && size > 0 && size <= kLargest; }

// A fresh block aligned to its own size.
Block* MapBlock()
{
    void* memory = wxStowletPlatform::AllocateAlignedBlock(kBlockSize);
    if (!memory)
        throw std::bad_alloc();
    Block* block = static_cast<Block*>(memory);
    block->live = 0;
    block->used = kHeader;
    return block;
}

class EventArena
{
public:
    void* Allocate(size_t size)
    {
        size = Rounded(size);
        std::lock_guard<std::mutex> guard(m_lock);
        // A current block with no live object has already started again from its beginning,
        // so a full one still holds events: leave it to be unmapped by its last Free.
        if (!m_current || m_current->used + size > kBlockSize)
            m_current = MapBlock();
        void* object = reinterpret_cast<char*>(m_current) + m_current->used;
        m_current->used += size;
        ++m_current->live;
        return object;
    }

    void Free(void* object)
    {
        Block* block = reinterpret_cast<Block*>(
            reinterpret_cast<uintptr_t>(object) & ~uintptr_t(kBlockSize - 1));
        std::lock_guard<std::mutex> guard(m_lock);
        if (--block->live > 0)
            return;
        if (block == m_current)
            block->used = kHeader;
        else
            wxStowletPlatform::FreeAlignedBlock(block, kBlockSize);
    }

private:
    std::mutex m_lock;
    Block* m_current = nullptr;
};

// Never destroyed: events in static storage or queued at exit may be freed after other statics
// are gone.
EventArena& Arena()
{
    static EventArena* arena = new EventArena;
    return *arena;
}

} // namespace

void* wxStowletEventPool::Allocate(size_t size)
{
    if (!FromPool(size))
        return ::operator new(size);
    return Arena().Allocate(size);
}

void wxStowletEventPool::Free(void* pointer, size_t size)
{
    if (!pointer)
        return;
    if (!FromPool(size)) {
        ::operator delete(pointer);
        return;
    }
    Arena().Free(pointer);
}
