#pragma once

#include <QRandomGenerator>
#include <cstdint>

namespace platform {

// A generator of random whole numbers, securely seeded when made.
class RandomSource
{
public:
    RandomSource() : m_generator(QRandomGenerator::securelySeeded()) {}

    // A number from `lowest` to `highest`, both included.
    std::int32_t between(std::int32_t lowest, std::int32_t highest)
    {
        return m_generator.bounded(lowest, highest + 1);
    }

private:
    QRandomGenerator m_generator;
};

} // namespace platform
