#pragma once

#include <QtGlobal>
#include <array>
#include <cstdint>

// A fixed array of the document model: slots 0 to Last, created once and never resized.
// An index outside the range is a programming error and stops the program at once, rather
// than writing into memory that belongs to something else; numbers read from files are
// bounded by their readers before they are used as indices.
template <class T, std::int32_t Last>
class BoundedArray
{
public:
    static constexpr std::int32_t last = Last;

    T &operator[](std::int32_t i)
    {
        check(i);
        return m_items[static_cast<std::size_t>(i)];
    }
    const T &operator[](std::int32_t i) const
    {
        check(i);
        return m_items[static_cast<std::size_t>(i)];
    }
    static constexpr bool inRange(std::int32_t i) { return i >= 0 && i <= Last; }

    void fill(const T &value) { m_items.fill(value); }
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    static void check(std::int32_t i)
    {
        if (!inRange(i)) [[unlikely]]
            qFatal("model index %d outside 0..%d", int(i), int(Last));
    }
    std::array<T, static_cast<std::size_t>(Last) + 1> m_items{};
};
