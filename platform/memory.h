#pragma once

#include <cstdint>

namespace platform {

// Bytes the system can still give this process without swapping: what a reader checks
// before it builds something large from a file. Linux rarely refuses an allocation (it
// kills the process later instead), so the check has to come first.
std::int64_t availableMemory();

// Has the system supply every page of a large block of memory the process is about to fill,
// at once: far cheaper than a fault on each page as it is first written.
void supplyPages(void *data, std::int64_t size);

// Asks for the system's large pages inside a block about to be filled for the first time: a
// fault per 2 MiB instead of per 4 KiB. On a virtual machine, where each first touch of a page
// costs far more than copying it, a large read is several times faster.
void preferLargePages(void *data, std::int64_t size);

// Gives the system back the whole pages inside a block of this process's own memory whose
// bytes will not be read again (they read as zeros afterwards): a large buffer whose head
// has been consumed stops counting while its tail is still in use.
void releasePages(const void *data, std::int64_t size);

// While alive, availableMemory() answers this amount: for tests of documents too large
// to hold.
class AvailableMemoryScope
{
public:
    explicit AvailableMemoryScope(std::int64_t bytes);
    ~AvailableMemoryScope();
    AvailableMemoryScope(const AvailableMemoryScope &) = delete;
    AvailableMemoryScope &operator=(const AvailableMemoryScope &) = delete;

private:
    AvailableMemoryScope *m_previous;
    std::int64_t m_bytes;
    friend std::int64_t availableMemory();
};

} // namespace platform
