#pragma once
// One reward fly-in task: the kind of counter, the amount won, where the icons appear and the top
// bar's icon and counter they fly to.
#include <cstdint>
#include <optional>

#include "engine/Math.h"
#include "engine/Object.h"
#include "shop/TypeParticle.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
}
}  // namespace engine

namespace game {

class TopMenu;

class NodeInstantiateCollecting {
public:
    // Targets by kind from the top bar: Coin the coin icon and txtCoin, Gem GetPosGem and txtGem,
    // Cup GetPosCup and txtCup, Crystal posCrystal and TxtCrystal, Xp GetPosXp and txtXP. Without
    // a start point the icons appear at the fly-in layer's default start.
    NodeInstantiateCollecting(TypeParticle type, int32_t addCount, std::optional<engine::Vector3> startPos = std::nullopt);
    // The same with the counter given instead of the kind's own.
    NodeInstantiateCollecting(TypeParticle type, int32_t addCount, std::optional<engine::Vector3> startPos,
                              engine::Ref<engine::ui::Label> textTarget);

    TypeParticle Type;
    int32_t AddCount;
    std::optional<engine::Vector3> StartPos;
    engine::Ref<engine::GameObject> endPos;  // the icon the fly-in lands on
    engine::Ref<engine::ui::Label> TextTarget;
    engine::Ref<TopMenu> topMenu;

private:
    void SetTargets(bool withLabel);
};

}  // namespace game
