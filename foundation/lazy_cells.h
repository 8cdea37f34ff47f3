#pragma once

#include <QtGlobal>
#include <array>
#include <cstdint>
#include <memory>

// A row of model cells, slots 0 to Last, most of which stay empty: a topic has a few
// keywords and links out of fifty. Cells are held in small blocks made when a cell of the
// block is first written, so an empty row costs a few pointers. A cell keeps its address for
// the row's life (blocks never move), as it would in a plain array; reading a cell of a block
// never made gives an empty value and makes nothing.
template <class T, std::int32_t Last>
class LazyCells
{
public:
    static constexpr std::int32_t last = Last;

    LazyCells() = default;
    LazyCells(const LazyCells &other) { *this = other; }
    LazyCells &operator=(const LazyCells &other)
    {
        if (this == &other)
            return *this;
        for (std::size_t b = 0; b < Blocks; ++b) {
            if (other.m_blocks[b])
                m_blocks[b] = std::make_unique<Block>(*other.m_blocks[b]);
            else
                m_blocks[b].reset();
        }
        return *this;
    }
    LazyCells(LazyCells &&) noexcept = default;
    LazyCells &operator=(LazyCells &&) noexcept = default;

    T &operator[](std::int32_t i)
    {
        check(i);
        std::unique_ptr<Block> &block = m_blocks[static_cast<std::size_t>(i) / BlockSize];
        if (!block)
            block = std::make_unique<Block>();
        return (*block)[static_cast<std::size_t>(i) % BlockSize];
    }
    const T &operator[](std::int32_t i) const
    {
        check(i);
        const std::unique_ptr<Block> &block = m_blocks[static_cast<std::size_t>(i) / BlockSize];
        if (!block)
            return empty();
        return (*block)[static_cast<std::size_t>(i) % BlockSize];
    }
    static constexpr bool inRange(std::int32_t i) { return i >= 0 && i <= Last; }

private:
    static constexpr std::size_t BlockSize = 8;
    static constexpr std::size_t Blocks = (static_cast<std::size_t>(Last) + BlockSize) / BlockSize;
    using Block = std::array<T, BlockSize>;

    static void check(std::int32_t i)
    {
        if (!inRange(i)) [[unlikely]]
            qFatal("model index %d outside 0..%d", int(i), int(Last));
    }
    static const T &empty()
    {
        static const T value{};
        return value;
    }

    std::array<std::unique_ptr<Block>, Blocks> m_blocks;
};
