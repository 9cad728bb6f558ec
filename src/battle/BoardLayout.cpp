/*
 * Turns a centre and a spacing into a grid of numbered cell objects. BuildCells places each one
 * with Offset and records it in the board's list.
 */
#include "battle/BoardLayout.h"

#include <memory>
#include <string>

#include "battle/Cell.h"
#include "battle/CellCTRL.h"
#include "engine/GameObject.h"
#include "engine/SpriteLibrary.h"
#include "engine/SpriteRenderer.h"

namespace game {

// Cell 1 is column 0, row 0, giving (-2, -1) times the spacing; cell 8 gives (0, 0) and cell 15
// gives (2, 1).
engine::Vector3 BoardLayout::Offset(int number, float spacing) {
    int column = (number - 1) / 3;  // 0..4, left to right
    int row = (number - 1) % 3;     // 0..2, bottom to top
    return {(static_cast<float>(column) - 2) * spacing, (static_cast<float>(row) - 1) * spacing, 0};
}

void BoardLayout::BuildCells(CellCTRL& board, engine::Vector3 centre, float spacing, bool withTiles) {
    board.allCell.clear();
    board.transform().SetPosition(centre);
    engine::SpritePtr tile;
    if (withTiles) {
        // Works on a copy, so the library's shared sprite keeps its own scale. A 100-pixel tile
        // then spans exactly one spacing: at 1.25 the scale is 80 pixels per unit.
        auto s = std::make_shared<engine::Sprite>(*engine::SpriteLibrary::Resolve("Battle/Board[Cell]"));
        s->pixelsPerUnit = 100 / spacing;
        tile = s;
    }
    for (int n = 1; n <= 15; ++n) {
        engine::GameObject* o = engine::GameObject::Create(std::to_string(n), &board.transform());
        o->transform().SetLocalPosition(Offset(n, spacing));
        Cell* cell = o->AddComponent<Cell>();
        if (tile) {
            auto* r = o->AddComponent<engine::SpriteRenderer>();
            r->SetSprite(tile);
            r->SetSortingOrder(-10);
        }
        board.allCell.push_back(cell);
    }
}

}  // namespace game
