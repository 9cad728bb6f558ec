/*
 * Sets up the card level-up pages in a scene, each over a sample account. Build puts the data and
 * account objects into the scene and returns a canvas root; Screen then builds a registered screen
 * under that root and leaves it inactive. The upgrade and description pages hand their last step
 * to a RunOnStart object added after those services, so their Init runs in the scene's start
 * phase, while the notice page calls Init during the build. The upgrade callback reaches the
 * account made by Build through Authorization::Instance.
 */
#include "UpgradeSamplePages.h"

#include "ShippedSampleData.h"

#include <functional>
#include <string>
#include <utility>

#include "backend/RemoteConfig.h"
#include "backend/profile.h"
#include "battle/actors/AUDGanerate.h"
#include "battle/actors/HeroDataCTRL.h"
#include "cards/DescriptionCTRL.h"
#include "cards/DetailSwordPopup.h"
#include "cards/UpgradeController.h"
#include "cards/UpgradeScreens.h"
#include "cards/WindowLevelUP.h"
#include "data/DataController.h"
#include "data/UnitDataCTRL.h"
#include "engine/Assets.h"
#include "engine/Behaviour.h"
#include "engine/FileIO.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/UiFactory.h"
#include "shell/Authorization.h"

namespace game {

namespace {

using namespace engine;

// The services the screens read and a player owning archer with cards for two level-ups.
ui::RectTransform* Build(Scene& scene) {
    ShippedSampleData::LoadCardTables(scene, "upgrade");
    auto make = [&scene](const char* name) { return scene.CreateObject(name); };
    auto* hub = make("DataController")->AddComponent<DataController>();
    std::string error;
    // Without the text the descriptions stay unset and the page is still built.
    if (auto text = Assets::LoadText("text/dataDescriptionUnitData.json", &error)) {
        hub->dataDescriptionUnitData = *text;
        hub->SetDescriptionData();
    }
    make("AUDGanerate")->AddComponent<AUDGanerate>();
    auto* auth = make("Authorization")->AddComponent<Authorization>();
    auth->user.coin = 500;
    auth->user.CritDmg = 42;
    ui::Canvas* canvas = ui::UiFactory::CreateCanvas("CanvasUpgrade");
    ui::RectTransform* root = canvas->rectTransform();
    root->gameObject()->AddComponent<ui::Image>()->SetColor({0.1f, 0.12f, 0.18f, 1});
    return root;
}

// Runs once the unit table has parsed its asset (its Start runs first).
class RunOnStart : public Behaviour {
public:
    // `run` is assigned after AddComponent returns, so this relies on the scene calling Start
    // later; with no callback set it does nothing.
    void Start() override {
        if (run) run();
    }
    std::function<void()> run;
};

// Returns an empty Ref, after logging, when the screen or its T component is missing, so callers
// test get() before use. The built object is switched off in either case.
template <class T>
Ref<T> Screen(const char* name, ui::RectTransform* root) {
    GameObject* built = ui::ScreenRegistry::Build(name, root).root.get();
    T* screen = built ? built->GetComponent<T>() : nullptr;
    if (!screen) Log::Error(std::string("upgrade sample: ") + name + " could not be built");
    if (built) built->SetActive(false);
    return Ref<T>(screen);
}

// The level-up screen on archer, then `then` on it.
void Upgrade(Scene& scene, std::function<void(UpgradeController&)> then) {
    Ref<UpgradeController> screen = Screen<UpgradeController>(UpgradeScreens::kUpgrade, Build(scene));
    // Holds the Ref, not a raw pointer, because the callback outlives this function and the screen
    // may be gone by the time it runs.
    scene.CreateObject("UpgradeSample")->AddComponent<RunOnStart>()->run = [screen, then = std::move(then)] {
        // The nine cards go in before Init, so the screen opens on an account that already holds
        // them.
        Authorization::Instance->user.AddCardToUnit(UnitName::archer, 9);
        if (UpgradeController* s = screen.get()) {
            s->Init(UnitName::archer);
            if (then) then(*s);
        }
    };
}

// `open` is called without a test, so it must not be empty, unlike the `then` of Upgrade.
void Description(Scene& scene, std::function<void(DescriptionCTRL&)> open) {
    Ref<DescriptionCTRL> popup = Screen<DescriptionCTRL>(UpgradeScreens::kDescription, Build(scene));
    scene.CreateObject("DescriptionSample")->AddComponent<RunOnStart>()->run = [popup, open = std::move(open)] {
        if (DescriptionCTRL* p = popup.get()) open(*p);
    };
}

}  // namespace

void UpgradeSamplePages::BuildCounter(Scene& scene) { Upgrade(scene, {}); }

void UpgradeSamplePages::BuildRows(Scene& scene) {
    Upgrade(scene, [](UpgradeController& s) {
        s.tweenText.Complete();  // the new level at once
        s.InitParameter();       // and the rows popping in
    });
}

void UpgradeSamplePages::BuildEnded(Scene& scene) {
    Upgrade(scene, [](UpgradeController& s) { s.CheckToDeActive(); });
}

void UpgradeSamplePages::BuildCriticalPanel(Scene& scene) {
    Upgrade(scene, [](UpgradeController& s) {
        s.CheckToDeActive();
        // If the panel or its component is not found, the page stays as BuildEnded leaves it.
        if (Transform* panel = s.transform().Find(UpgradeScreens::kSwordPanelPath))
            if (auto* sword = panel->gameObject()->GetComponent<DetailSwordPopup>()) sword->Init();
    });
}

void UpgradeSamplePages::BuildNotice(Scene& scene) {
    Ref<WindowLevelUP> notice = Screen<WindowLevelUP>(UpgradeScreens::kLevelUp, Build(scene));
    // Both values are given here, so this call does not wait for Start.
    if (WindowLevelUP* n = notice.get()) n->Init(7, 1500);
}

void UpgradeSamplePages::BuildDescriptionUnit(Scene& scene) {
    Description(scene, [](DescriptionCTRL& p) { p.Init(UnitName::archer); });
}

void UpgradeSamplePages::BuildDescriptionHero(Scene& scene) {
    Description(scene, [](DescriptionCTRL& p) { p.Init(HeroType::Arash); });
}

}  // namespace game
