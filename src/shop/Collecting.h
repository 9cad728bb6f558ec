#pragma once
// One running reward fly-in: a burst of icons springs up around the start, then flies one by one
// into the top bar's icon while the counter beside it counts up to its new value. The amount was
// credited before the fly-in started; the icons only picture it.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"
#include "shop/NodeInstantiateCollecting.h"
#include "shop/ObjectTakeParticle.h"
#include "shop/TypeParticle.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class AUDGanerate;
class CollectionController;
class TopMenu;

class Collecting : public engine::Behaviour {
public:
    // Icons shown for an amount: the amount itself up to 10, then 12 up to 5000, 15 up to
    // 100000 and 20 above; none for 0 or less.
    static int32_t GetCountIcon(int32_t amount);
    // A transform's world position, brought up to date with its rectangle's anchors first.
    static engine::Vector3 PositionOf(const engine::Transform& t);

    void Awake() override;

    // Starts the fly-in of the task. The icons appear at the task's start (0, 0, 0 when none) with
    // a punch each, 0.01 s apart; after delayCollecting they fly, from the last one back, 0.1 s
    // apart, into the task's end in `duration` s. The first landing starts the counter; each
    // landing plays the collect sound; the last one ends the fly-in. A kind without an icon
    // template logs an error and ends the fly-in, as does an amount that shows no icon; an icon
    // that cannot fly (no end) is dropped.
    void Init(const game::NodeInstantiateCollecting& task);

    // The designer's icon templates by kind, shared by the fly-ins of one template.
    std::shared_ptr<const ObjectTakeParticle> objManager;
    engine::Ref<engine::GameObject> coinParent;  // parent of the icons; the fly-in itself when unset
    engine::Vector3 spawnLocation;
    engine::Ref<engine::GameObject> endPosition;
    float duration = 1;          // flight time, seconds
    float delayCollecting = 0.1f;  // pause before the flights, and seconds of count-up per icon
    float minX = -100, maxX = 100, minY = -100, maxY = 100;  // scatter around the start
    std::vector<engine::Ref<engine::GameObject>> coins;      // the icons alive
    std::optional<game::NodeInstantiateCollecting> NodeInstantiateCollecting;
    int32_t AddCount = 0;
    TypeParticle typeParticle = TypeParticle::Coin;
    bool IsAnimText = false;  // the counter has been started
    static constexpr const char* kNumberPattern = "###,###,###";

    engine::Ref<CollectionController> collectionController;
    engine::Ref<TopMenu> topMenu;
    engine::Ref<game::AUDGanerate> AUDGanerate;

private:
    engine::Routine Collect(engine::Prefab icon);
    // Starts one icon's flight; false when it cannot fly.
    bool Fly(const engine::Ref<engine::GameObject>& coin);
    void Landed(const engine::Ref<engine::GameObject>& coin);
    void Drop(const engine::Ref<engine::GameObject>& coin);
    void StartCounter();
    // Removes the fly-in from the layer, once.
    void Finish();

    bool finished = false;
};

}  // namespace game
