/*
 * Fills a set of audio clip fields by name. A static table pairs each field's name with a pointer
 * to that member, and LoadShipped walks the table and stores the clip the library returns for each
 * name.
 */
#include "battle/actors/NodeAUDGamePlay.h"

#include "engine/AudioClipLibrary.h"

namespace game {

// The field's own identifier becomes the lookup key, so renaming a member also changes which clip
// is requested.
#define AUD_FIELD(name) std::pair<const char*, NodeAUDGamePlay::Field>{#name, &NodeAUDGamePlay::name}
// The size must match the list: a missing entry would leave a null name and a null member pointer
// for LoadShipped to use, while an extra one does not compile.
const std::pair<const char*, NodeAUDGamePlay::Field> NodeAUDGamePlay::kFields[35] = {
    AUD_FIELD(MergeUnit),          AUD_FIELD(FailEndEnemy),           AUD_FIELD(Dark),
    AUD_FIELD(EndMatchLightning),  AUD_FIELD(EndMatchPortal),         AUD_FIELD(Win),
    AUD_FIELD(Lose),               AUD_FIELD(Fire1),                  AUD_FIELD(FireArrowArash),
    AUD_FIELD(backGroundMusic),    AUD_FIELD(Splash),                 AUD_FIELD(Loading),
    AUD_FIELD(Search),             AUD_FIELD(BattleBgMusic),          AUD_FIELD(BattleBossMusic),
    AUD_FIELD(IntroBoss),          AUD_FIELD(BossSpin),               AUD_FIELD(openChess),
    AUD_FIELD(ChestOpen),          AUD_FIELD(ChestNextCard),          AUD_FIELD(ChestFinishOpened),
    AUD_FIELD(UpgradeUnitStart),   AUD_FIELD(UpgradeUnitMidPartical), AUD_FIELD(UpgradeUnitFinish),
    AUD_FIELD(AlchemistBulletDrop), AUD_FIELD(TrapperBulletDrop),     AUD_FIELD(NinjaBullet),
    AUD_FIELD(buttonClick),        AUD_FIELD(trumpetWar),             AUD_FIELD(CollectCoin),
    AUD_FIELD(DragUnit),           AUD_FIELD(UpgradeUnit),            AUD_FIELD(UpgradeMana),
    AUD_FIELD(KillEnemy),          AUD_FIELD(Dumbbell),
};
#undef AUD_FIELD

std::shared_ptr<NodeAUDGamePlay> NodeAUDGamePlay::LoadShipped() {
    auto node = std::make_shared<NodeAUDGamePlay>();
    for (const auto& [name, field] : kFields) (*node).*field = engine::AudioClipLibrary::Get(name);
    return node;
}

}  // namespace game
