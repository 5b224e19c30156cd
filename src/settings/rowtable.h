#pragma once

#include <cstddef>

// Whether a table has one row for each of the count ids of an enum, row i
// holding id i, so that an id finds its row by its number.
template <class Row, std::size_t N, class Id>
constexpr bool RowsInIdOrder(const Row (&rows)[N], Id Row::*id, Id count) {
    if (N != std::size_t(count))
        return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (rows[i].*id != Id(i))
            return false;
    }
    return true;
}
