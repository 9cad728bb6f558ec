#pragma once
// Lays out one side's board in the scene: the 15 cells named "1" to "15", five columns of three
// from the bottom left (n+1 above n, n+3 to its right), optionally with a tile under each cell.
#include "engine/Math.h"

namespace game {

class CellCTRL;

class BoardLayout {
public:
    // Creates the cells as children of the board's object around `centre` (the middle cell, 8),
    // `spacing` world units apart, and fills the board's cell list in number order.
    static void BuildCells(CellCTRL& board, engine::Vector3 centre, float spacing, bool withTiles);
    // Where cell `number` lies relative to the middle of the board.
    static engine::Vector3 Offset(int number, float spacing);
};

}  // namespace game
