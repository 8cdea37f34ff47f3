#pragma once

#include <algorithm>
#include <vector>

// The middle reading of a bench's rounds; -1 when there were none.
inline double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
