// The allocator behind wxStowletItem's operator new: fixed-size slots cut from large chunks,
// freed slots kept on a list for reuse. Chunks live as long as the process.
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

#include "wxstowlet/toolobject.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The memory checker must see every item's lifetime, so it gets the ordinary heap.
constexpr bool kUsePool = false;
#else
constexpr bool kUsePool = true;
#endif

class ItemPool
{
public:
    static constexpr size_t kSlot = (sizeof(wxStowletItem) + 15) / 16 * 16;
    static constexpr size_t kChunkSlots = 2048; // ~400 KB: mapped apart from the small-object heap

    void* Allocate()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_free) {
            void* slot = m_free;
            m_free = *static_cast<void**>(slot);
            return slot;
        }
        if (m_used == kChunkSlots) {
            m_chunk = static_cast<char*>(std::malloc(kSlot * kChunkSlots));
            if (!m_chunk)
                throw std::bad_alloc();
            m_chunks.push_back(m_chunk);
            m_used = 0;
        }
        return m_chunk + kSlot * m_used++;
    }

    void Free(void* slot)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        *static_cast<void**>(slot) = m_free;
        m_free = slot;
    }

private:
    std::mutex m_lock;
    void* m_free = nullptr;
    char* m_chunk = nullptr;
    size_t m_used = kChunkSlots;
    std::vector<char*> m_chunks; // kept reachable: the slots in them may outlive any owner
};

// Never destroyed: items in static storage may be deleted after other statics are gone.
ItemPool& Pool()
{
    static ItemPool* pool = new ItemPool;
    return *pool;
}

} // namespace

void* wxStowletItem::operator new(size_t size)
{
    if (!kUsePool || size != sizeof(wxStowletItem))
        return ::operator new(size);
    return Pool().Allocate();
}

void wxStowletItem::operator delete(void* pointer, size_t size)
{
    if (!pointer)
        return;
    if (!kUsePool || size != sizeof(wxStowletItem)) {
        ::operator delete(pointer);
        return;
    }
    Pool().Free(pointer);
}
