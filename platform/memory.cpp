/*
 * Reports how much memory is available and advises the kernel about the pages of a block. The
 * amount comes from the innermost AvailableMemoryScope, else from /proc/meminfo, else from
 * sysconf. The page functions share one helper that narrows a block to its whole pages.
 */
#include "platform/memory.h"

#include <cstdio>
#include <cstdint>
#include <cstring>
#include <sys/mman.h>
#include <limits>
#include <unistd.h>

namespace platform {

namespace {

// Head of a chain linked through m_previous; scopes must end in the reverse order of their
// creation.
AvailableMemoryScope *activeScope = nullptr;

std::int64_t memAvailableFromProc()
{
    std::FILE *file = std::fopen("/proc/meminfo", "r");
    if (!file)
        return -1;
    char line[256];
    long long kib = -1;
    while (std::fgets(line, sizeof line, file)) {
        // The result is 1 only when the label matched and a number was read; other lines leave kib
        // at -1.
        if (std::sscanf(line, "MemAvailable: %lld kB", &kib) == 1)
            break;
    }
    std::fclose(file);
    return kib < 0 ? -1 : static_cast<std::int64_t>(kib) * 1024;
}

} // namespace

std::int64_t availableMemory()
{
    if (activeScope)
        return activeScope->m_bytes;
    std::int64_t bytes = memAvailableFromProc();
    if (bytes < 0) {
        const long pages = ::sysconf(_SC_AVPHYS_PAGES);
        const long pageSize = ::sysconf(_SC_PAGESIZE);
        // With no figure from either source the answer is the largest value, so a size check
        // against it passes.
        bytes = pages > 0 && pageSize > 0 ? std::int64_t(pages) * pageSize : std::numeric_limits<std::int64_t>::max();
    }
    return bytes;
}

namespace {

// Gives the advice for the whole blocks of `unit` bytes inside [data, data + size).
void adviseWithin(const void *data, std::int64_t size, std::uintptr_t unit, int advice)
{
    // Start rounds up and end rounds down, so bytes sharing a page with a neighbour are left
    // alone, which matters when pages are dropped. With 4096-byte pages, address 5000 and size
    // 10000 give 8192 to 12288, one page. The mask needs a power of two.
    const auto start = (reinterpret_cast<std::uintptr_t>(data) + unit - 1) & ~(unit - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + static_cast<std::uintptr_t>(size)) & ~(unit - 1);
    if (size > 0 && end > start)
        ::madvise(reinterpret_cast<void *>(start), end - start, advice);
}

std::uintptr_t pageSize() { return static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE)); }

} // namespace

void supplyPages(void *data, std::int64_t size)
{
#ifdef MADV_POPULATE_WRITE
    adviseWithin(data, size, pageSize(), MADV_POPULATE_WRITE);
#else
    (void)data;
    (void)size;
#endif
}

void keepSmallPages(void *data, std::int64_t size)
{
#ifdef MADV_NOHUGEPAGE
    adviseWithin(data, size, pageSize(), MADV_NOHUGEPAGE);
#else
    (void)data;
    (void)size;
#endif
}

void releasePages(const void *data, std::int64_t size) { adviseWithin(data, size, pageSize(), MADV_DONTNEED); }

AvailableMemoryScope::AvailableMemoryScope(std::int64_t bytes) : m_previous(activeScope), m_bytes(bytes)
{
    activeScope = this;
}

AvailableMemoryScope::~AvailableMemoryScope() { activeScope = m_previous; }

} // namespace platform
