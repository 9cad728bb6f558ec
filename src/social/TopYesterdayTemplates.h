#pragma once
// The screens of the previous period's ranking, declared and registered by name: the page, its
// row, a row's gift icon, the claim window and the top player card. The hub builds the page and
// the window it holds from these declarations.
#include "engine/Prefab.h"

namespace game {

class TopYesterdayTemplates {
public:
    static constexpr const char* kPage = "TopYesterday";
    static constexpr const char* kRow = "NodeTopYesterday";
    static constexpr const char* kGift = "ShowDetailGift";
    static constexpr const char* kWindow = "GetPrizeDaily";
    static constexpr const char* kCard = "PlayerTopDaily";

    // "TopYesterday": a popup page with the title ("Sheet/Title"), the scrolled rows
    // ("Sheet/Scroll/Viewport/Content") and the close button ("Sheet/btnClose").
    // "NodeTopYesterday": a board row with its gift icons ("pivotGiftCollection").
    // "ShowDetailGift": a chest picture with its count ("txtCount"); a tap previews the chest.
    // "GetPrizeDaily": the title, the chest picture and the claim button ("Sheet/btnTake").
    // "PlayerTopDaily": three labels, gift, rank and name.
    // Registers every one of them (an earlier one of the same name is replaced).
    static void Register();
    static engine::Prefab NodeTopYesterday();
    static engine::Prefab ShowDetailGift();
};

}  // namespace game
