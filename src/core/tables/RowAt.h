#pragma once

#include <vector>

namespace snackvolt {

/// The row at a position of a table, or null: a damaged table ends early, and a save may name any row.
template <class Row>
const Row* RowAt(const std::vector<Row>& table, int position) {
    return position >= 0 && position < std::ssize(table) ? &table[position] : nullptr;
}

}  // namespace snackvolt
