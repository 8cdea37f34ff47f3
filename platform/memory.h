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

// Keeps the system's large pages out of a block whose pages may be given back a few at a
// time (releasePages): a large page partly given back stays whole in memory, and where the
// system makes large pages of its own accord it gathers the pages around each gap into one
// again, filling the gap, so the process grows back to the whole block while it sits idle.
void keepSmallPages(void *data, std::int64_t size);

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
