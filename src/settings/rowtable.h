#pragma once

#include <cstddef>
#include <iterator>

// Whether a table (an array of rows) has one row for each of the count ids
// of an enum, row i holding id i, so that an id finds its row by its number.
template <class Rows, class Row, class Id>
constexpr bool RowsInIdOrder(const Rows& rows, Id Row::*id, Id count) {
    if (std::size(rows) != std::size_t(count))
        return false;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        if (rows[i].*id != Id(i))
            return false;
    }
    return true;
}
