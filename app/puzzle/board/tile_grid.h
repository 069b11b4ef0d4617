#pragma once

#include <vector>

#include "app/prelude.h"

namespace app {

class Piece;

/// The board's cells by column and row, from the lower left. A cell whose tile has been destroyed is empty.
class TileGrid {
public:
    TileGrid() = default;
    TileGrid(int columns, int rows) : columns_(columns), rows_(rows), cells_(columns * rows) {}

    bool contains(int x, int y) const { return x >= 0 && x < columns_ && y >= 0 && y < rows_; }
    Ref<Piece>& operator()(int x, int y) { return cells_.at(x * rows_ + y); }
    const Ref<Piece>& operator()(int x, int y) const { return cells_.at(x * rows_ + y); }

    /// Column by column, each from the bottom.
    auto begin() const { return cells_.begin(); }
    auto end() const { return cells_.end(); }

private:
    int columns_ = 0;
    int rows_ = 0;
    std::vector<Ref<Piece>> cells_;
};

}  // namespace app
