/*
 * Declares one popup for the fly-in and one icon row for each kind in kKinds, and hands them out
 * as prefabs by name. Both lookups go through Template, which gives the kit RegisterScreens along
 * with the name. When a fly-in is built, SetUp fills its Collecting component with the movement
 * values and an icon list made through Icon. IconName supplies the name for registering and for
 * looking up, so the two cannot drift apart.
 */
#include "shop/FlyInTemplates.h"

#include <memory>

#include "data/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/PageStack.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/WidgetDecl.h"
#include "shell/TemplateKit.h"
#include "shop/Collecting.h"
#include "shop/NodeInstantiateCollecting.h"
#include "shop/ObjectTakeParticle.h"

namespace game {
namespace {

using namespace engine;
using namespace engine::ui;
namespace w = engine::ui::widget;

// A kind left out here gets neither a registered icon nor an entry in the fly-in's icon list.
constexpr TypeParticle kKinds[] = {TypeParticle::Coin, TypeParticle::Gem, TypeParticle::Cup, TypeParticle::Crystal,
                                   TypeParticle::Xp};

// How a fly-in moves, in canvas units of the 1080 x 1920 reference screen.
struct CollectingLook {
    // Half-widths: SetUp turns 160 into the range -160 to 160 on the axis.
    float scatterX = 160;
    float scatterY = 160;
    float duration = 1;
    float delayCollecting = 0.1f;
};

constexpr float kIconSize = 84;

WidgetDecl IconTree(TypeParticle kind) {
    return w::Image(FlyInTemplates::IconName(kind)).Anchor({0.5f, 0.5f}).Size(kIconSize, kIconSize)
        .Sprite("Menu/Currency[" + EnumText::Name(kind) + "]").PreserveAspect().Raycast(false);
}

WidgetDecl CollectingTree() {
    return w::Rect(FlyInTemplates::kCollecting).Stretch().Children({w::Rect(FlyInTemplates::kCoinParent).Stretch()});
}

// The fly-in's movement and its icon list, one for every fly-in of the template.
void SetUp(GameObject& root) {
    // Made when the first fly-in is built and then shared, so later fly-ins do not look the icons
    // up again. The list is const because a change would show in every fly-in holding it.
    static const std::shared_ptr<const ObjectTakeParticle> icons = [] {
        auto list = std::make_shared<ObjectTakeParticle>();
        for (TypeParticle kind : kKinds) list->objects.emplace_back(kind, FlyInTemplates::Icon(kind));
        return list;
    }();
    Collecting* fly = root.GetComponent<Collecting>();
    if (!fly) return;
    const CollectingLook look;
    fly->objManager = icons;
    fly->minX = -look.scatterX;
    fly->maxX = look.scatterX;
    fly->minY = -look.scatterY;
    fly->maxY = look.scatterY;
    fly->duration = look.duration;
    fly->delayCollecting = look.delayCollecting;
}

// Alone, a fly-in of coins starts from the middle once the page is built.
void FlyAlone(Scene& scene) {
    scene.PostEndOfFrame([at = &scene] {
        GameObject* root = PageStack::Of(*at).Instance(FlyInTemplates::kCollecting);
        if (Collecting* fly = root ? root->GetComponent<Collecting>() : nullptr)
            fly->Init(NodeInstantiateCollecting(TypeParticle::Coin, 20, Collecting::PositionOf(root->transform())));
    });
}

void RegisterScreens() {
    ScreenRegistry::Register(ScreenTemplate(FlyInTemplates::kCollecting, ScreenTemplate::Kind::Popup, CollectingTree())
                                 .Add<Collecting>()
                                 .Bind(&Collecting::coinParent, FlyInTemplates::kCoinParent)
                                 .OnBuilt(&SetUp)
                                 .Stage(&FlyAlone));
    for (TypeParticle kind : kKinds)
        ScreenRegistry::Register(
            ScreenTemplate(FlyInTemplates::IconName(kind), ScreenTemplate::Kind::Row, IconTree(kind)));
}

Prefab Template(const std::string& name) { return kit::Registered(name, RegisterScreens); }

}  // namespace

std::string FlyInTemplates::IconName(TypeParticle kind) { return "TakeParticle" + EnumText::Name(kind); }

Prefab FlyInTemplates::Icon(TypeParticle kind) { return Template(IconName(kind)); }

Prefab FlyInTemplates::Collecting() { return Template(kCollecting); }

void FlyInTemplates::Register() {
    RegisterScreens();
    // Inside this class Collecting() is the static method that returns the prefab, not a new
    // component of the same name.
    Prefab::Register(Collecting());
    for (TypeParticle kind : kKinds) Prefab::Register(Icon(kind));
}

}  // namespace game
