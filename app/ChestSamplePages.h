#pragma once
// Pages of the widget sample for the chest slots and the chest popups, over the shipped
// configuration: "chest-slots" (the main menu with an empty, a waiting, an unlocking and a ready
// slot), "chest-details-start" (the slot popup of a chest that may start), "chest-details-gems"
// (the popup of an unlocking chest with its gem price and, as in a debug build, the open-now
// button) and "chest-prize-row" (the prize-row popup of a Gold chest).
namespace engine {
class Scene;
}

namespace game {

class ChestSamplePages {
public:
    static void BuildSlots(engine::Scene& scene);
    static void BuildDetailsStart(engine::Scene& scene);
    static void BuildDetailsGems(engine::Scene& scene);
    static void BuildPrizeRow(engine::Scene& scene);
};

}  // namespace game
