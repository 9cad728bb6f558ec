#pragma once
// The game's clips by role (a designer asset): one clip per event, music layer and shot sound.
// The shipped one takes each clip by its field's name from the sound library (a WAV file or a
// generated tone of that name).
#include <memory>
#include <utility>

#include "engine/AudioClip.h"

namespace game {

class NodeAUDGamePlay {
public:
    using Field = engine::AudioClipPtr NodeAUDGamePlay::*;

    // Every clip of the shipped sounds (never null: a missing sound is a placeholder beep).
    static std::shared_ptr<NodeAUDGamePlay> LoadShipped();
    // The fields with their names, in declaration order.
    static const std::pair<const char*, Field> kFields[35];

    engine::AudioClipPtr MergeUnit, FailEndEnemy, Dark, EndMatchLightning, EndMatchPortal, Win, Lose, Fire1,
        FireArrowArash, backGroundMusic, Splash, Loading, Search, BattleBgMusic, BattleBossMusic, IntroBoss, BossSpin,
        openChess, ChestOpen, ChestNextCard, ChestFinishOpened, UpgradeUnitStart, UpgradeUnitMidPartical,
        UpgradeUnitFinish, AlchemistBulletDrop, TrapperBulletDrop, NinjaBullet, buttonClick, trumpetWar, CollectCoin,
        DragUnit, UpgradeUnit, UpgradeMana, KillEnemy, Dumbbell;
};

}  // namespace game
