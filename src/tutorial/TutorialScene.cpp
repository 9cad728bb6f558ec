/*
 * Assembles the tutorial in a scene. The texts are loaded first, then both screens are built under
 * the given layer, and last the overlay's script receives the data stores, the banner and the
 * match objects. Failures are gathered in Built::ok, and only a missing script or banner component
 * ends the build before the linking.
 */
#include "tutorial/TutorialScene.h"

#include "battle/EnergyCTRL.h"
#include "battle/MatchScene.h"
#include "battle/UnitCreator.h"
#include "battle/actors/EndPoint.h"
#include "battle/actors/EnemyAttackCtrl.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "shell/MenuScene.h"
#include "shell/UiCtrl.h"
#include "tutorial/StepCTRL.h"
#include "tutorial/TutorialCTRL.h"
#include "tutorial/TutorialDataCTRL.h"
#include "tutorial/TutorialTemplates.h"

namespace game {

TutorialScene::Built TutorialScene::Build(engine::Scene& scene, const MenuObjects& menu, const MatchObjects& match) {
    UiCtrl* hub = menu.ui.get();
    engine::ui::RectTransform* layer = hub ? engine::ui::RectTransform::Of(hub->tutorial.get()) : nullptr;
    // The null layer is still passed on, so the caller gets a Built with ok false.
    if (!layer) engine::Log::Error("TutorialScene: the hub has no tutorial layer");
    return Build(scene, layer, match);
}

TutorialScene::Built TutorialScene::Build(engine::Scene& scene, engine::ui::RectTransform* layer,
                                          const MatchObjects& match) {
    Built b;
    b.data = scene.CreateObject("TutorialDataCTRL")->AddComponent<TutorialDataCTRL>();
    b.ok = b.data->LoadShippedAssets();

    if (!engine::ui::ScreenRegistry::Find(TutorialTemplates::kOverlay) ||
        !engine::ui::ScreenRegistry::Find(TutorialTemplates::kBanner))
        TutorialTemplates::Register();
    engine::ui::ScreenInstance overlay = engine::ui::ScreenRegistry::Build(TutorialTemplates::kOverlay, layer);
    engine::ui::ScreenInstance banner = engine::ui::ScreenRegistry::Build(TutorialTemplates::kBanner, layer);
    b.script = overlay.Get<TutorialCTRL>();
    b.banner = banner.Get<StepCTRL>();
    b.ok = b.ok && layer && overlay.ok() && banner.ok() && b.script && b.banner;
    if (!b.script || !b.banner) return b;
    // The banner's tree declares nothing hidden, so the whole object is switched off here.
    b.banner->gameObject()->SetActive(false);

    TutorialCTRL& script = *b.script;
    // Both stores are shared with the data holder, and Parse changes them in place, so the script
    // sees the parsed texts whether Parse runs before or after this link.
    script.tutorialData = b.data->TutorialData;
    script.tutorialNameStep = b.data->TutorialNameStep;
    script.stepCTRL = b.banner;
    script.gameCTRL = match.match;
    script.unitCreator = match.creator;
    script.waveCTRL = match.waves;
    script.oppCTRL = match.opp;
    script.enemyAttackCtrl = match.spawner;
    if (EndPoint* end = match.endPlayer.get()) script.end = end->gameObject();
    // The battle's own create-unit button and mana bar, where its screen has them.
    if (UnitCreator* creator = match.creator.get())
        if (auto* button = creator->gameObject()->GetComponent<engine::ui::RectTransform>()) {
            // Until here both fields point at parts of the overlay itself. They are replaced
            // together so that the framed rectangle and the object belong to the same button.
            script.btnCreateUnit = button;
            script.BtnCreateUnit = creator->gameObject();
        }
    if (EnergyCTRL* mana = match.mana.get())
        if (engine::ui::Label* bar = mana->txtEnergy.get()) script.energy = bar->rectTransform();
    return b;
}

}  // namespace game
