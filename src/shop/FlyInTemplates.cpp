#include "shop/FlyInTemplates.h"

#include <memory>

#include "data/EnumText.h"
#include "engine/GameObject.h"
#include "engine/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shop/Collecting.h"
#include "shop/ObjectTakeParticle.h"

namespace game {
namespace {

using namespace engine;
using namespace engine::ui;

constexpr TypeParticle kKinds[] = {TypeParticle::Coin, TypeParticle::Gem, TypeParticle::Cup, TypeParticle::Crystal,
                                   TypeParticle::Xp};

// How a fly-in moves, in canvas units of the 1080 x 1920 reference screen.
struct CollectingLook {
    float scatterX = 160;
    float scatterY = 160;
    float duration = 1;
    float delayCollecting = 0.1f;
};

constexpr float kIconSize = 84;

void BuildIcon(GameObject& root, TypeParticle kind) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({kIconSize, kIconSize});
    Image* image = root.AddComponent<Image>();
    image->SetSprite(SpriteLibrary::Resolve("Menu/Currency[" + EnumText::Name(kind) + "]"));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
}

void BuildCollecting(GameObject& root) {
    const CollectingLook look;
    RectTransform::Of(&root)->Stretch();
    RectTransform* coins = RectTransform::Create(FlyInTemplates::kCoinParent, RectTransform::Of(&root));
    coins->Stretch();

    // One icon list for every fly-in of the template.
    static const std::shared_ptr<const ObjectTakeParticle> icons = [] {
        auto list = std::make_shared<ObjectTakeParticle>();
        for (TypeParticle kind : kKinds) list->objects.emplace_back(kind, FlyInTemplates::Icon(kind));
        return list;
    }();
    Collecting* fly = root.AddComponent<Collecting>();
    fly->objManager = icons;
    fly->coinParent = coins->gameObject();
    fly->minX = -look.scatterX;
    fly->maxX = look.scatterX;
    fly->minY = -look.scatterY;
    fly->maxY = look.scatterY;
    fly->duration = look.duration;
    fly->delayCollecting = look.delayCollecting;
}

}  // namespace

std::string FlyInTemplates::IconName(TypeParticle kind) { return "TakeParticle" + EnumText::Name(kind); }

Prefab FlyInTemplates::Icon(TypeParticle kind) {
    return Prefab(IconName(kind), [kind](GameObject& root) { BuildIcon(root, kind); });
}

Prefab FlyInTemplates::Collecting() { return Prefab(kCollecting, BuildCollecting); }

void FlyInTemplates::Register() {
    Prefab::Register(Collecting());
    for (TypeParticle kind : kKinds) Prefab::Register(Icon(kind));
}

}  // namespace game
