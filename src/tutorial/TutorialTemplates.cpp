/*
 * Declares the overlay and the banner as widget trees and registers them as templates with their
 * script, the fields to fill and a preview. BindOverlay runs on a built overlay and connects its
 * buttons to the script, so it relies on the tree and the component being there. Parts are found
 * by name, so the names in the trees, the paths in Register and those in BindOverlay have to
 * change together.
 */
#include "tutorial/TutorialTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/PageStack.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/WidgetDecl.h"
#include "tutorial/StepCTRL.h"
#include "tutorial/TutorialCTRL.h"
#include "tutorial/TutorialDataCTRL.h"

namespace game {
namespace {

using namespace engine;
using namespace engine::ui;
namespace w = engine::ui::widget;

// The overlay's look, in canvas units of the 1080 x 1920 reference screen. The spots stand where
// the battle screen puts the parts the tutorial frames: the create-unit button above the deck
// bar, the player's board, the mana bar and the hearts.
struct OverlayLook {
    // An alpha of 0.65 lets about 35 percent of the battle's brightness through, so the board
    // stays visible behind the dialog.
    Color background{0, 0, 0, 0.65f};
    Color frame{1, 0.92f, 0.45f, 0.35f};
    Color dialog{0.12f, 0.15f, 0.24f, 0.96f};
    Color text{1, 1, 1, 1};
    Color secondary{0.8f, 0.85f, 0.95f, 1};
    Color createUnit{0.95f, 0.75f, 0.2f, 1};
    Color cover{0, 0, 0, 0.55f};
    Color marker{1, 0.92f, 0.45f, 0.9f};
    Color mark{0.3f, 0.9f, 0.45f, 0.9f};
    // Each position counts from the anchor its spot uses in OverlayTree, not from one common
    // corner. This one is 250 above the bottom edge, while boardAt counts from the centre: on the
    // 1920 high reference its y of -576 lies at 960 - 576 = 384 above the bottom.
    Vector2 createUnitAt{0, 250};
    Vector2 createUnitSize{260, 84};
    Vector2 boardAt{0, -576};
    Vector2 boardSize{1060, 640};
    Vector2 energyAt{40, 300};
    Vector2 energySize{220, 60};
    Vector2 heartsAt{-370, -880};
    Vector2 heartsSize{220, 70};
    Vector2 handSize{110, 110};
    Vector2 markSize{96, 96};
    float dialogFont = 44;
    float secondaryFont = 32;
};

struct BannerLook {
    Color band{0.1f, 0.12f, 0.2f, 0.92f};
    Color text{1, 0.85f, 0.35f, 1};
    float height = 260;
    float fontSize = 72;
};

// Sets no pivot, so a spot placed by its bottom edge or corner needs its own, as btnCreateUnit and
// energy have.
WidgetDecl Spot(const char* name, Vector2 anchor, Vector2 at, Vector2 size) {
    return w::Rect(name).Anchor(anchor).At(at.x, at.y).Size(size.x, size.y);
}

WidgetDecl OverlayTree() {
    const OverlayLook look;
    std::vector<WidgetDecl> marks;
    // The number ties three things together: the part name mrg1 to mrg7, the sprite Merge1 to
    // Merge7 and the path bound in Register. Another mark needs a binding and a field in the
    // script as well. The marks get no position here and start at the centre.
    for (int i = 1; i <= 7; ++i)
        marks.push_back(w::Image("mrg" + std::to_string(i)).Anchor({0.5f, 0.5f}).Size(look.markSize.x, look.markSize.y)
                            .Sprite("Battle/Tutorial[Merge" + std::to_string(i) + "]").Color(look.mark).Raycast(false)
                            .Hidden());
    // The visible parts start hidden, while the spots under Targets stay active because they only
    // mark places. The create-unit copy and its cover are 270 x 94 over a 260 x 84 spot; with the
    // shared bottom pivot they reach 5 units past it on each side and 10 at the top. The marker
    // starts at 250 + 84 + 16 = 350, which is 6 above the top of the copy at 344. Hands, marks and
    // dialog take no raycasts, so they do not catch the taps meant for the buttons.
    return w::Rect(TutorialTemplates::kOverlay).Stretch().Children({
        w::Rect("Targets").Stretch().Children({
            Spot("btnCreateUnit", {0.5f, 0}, look.createUnitAt, look.createUnitSize).Pivot({0.5f, 0}),
            Spot("selectMapPlayer", {0.5f, 0.5f}, look.boardAt, look.boardSize),
            Spot("energy", {0, 0}, look.energyAt, look.energySize).Pivot({0, 0}),
            Spot("heartPlayer", {0.5f, 0.5f}, look.heartsAt, look.heartsSize),
        }),
        // The tap that answers the dialog.
        w::Button("BGClick").Stretch().Color(look.background).Hidden(),
        // The tutorial's own create-unit button, laid over the battle's.
        w::Button("myUnitCreator").Text("+").FontSize(48).Bold().Color(look.createUnit).Anchor({0.5f, 0})
            .Pivot({0.5f, 0}).At(look.createUnitAt.x, look.createUnitAt.y)
            .Size(look.createUnitSize.x + 10, look.createUnitSize.y + 10).Hidden(),
        w::Image("deam_BtnCreate").Anchor({0.5f, 0}).Pivot({0.5f, 0}).At(look.createUnitAt.x, look.createUnitAt.y)
            .Size(look.createUnitSize.x + 10, look.createUnitSize.y + 10).Color(look.cover).Hidden(),
        w::Image("selectBtnCreatorPlayer").Anchor({0.5f, 0}).Pivot({0.5f, 0})
            .At(look.createUnitAt.x, look.createUnitAt.y + look.createUnitSize.y + 16).Size(60, 60)
            .Sprite("Battle/Tutorial[Marker]").Color(look.marker).Raycast(false).Hidden(),
        // The overlay tap: the frame and what it surrounds.
        w::Button("maskSelect").Anchor({0.5f, 0.5f}).Size(200, 200).Color(look.frame).Hidden(),
        w::Rect("Marks").Stretch().Children(std::move(marks)),
        w::Image("myHand").Anchor({0.5f, 0.5f}).Pivot({0.2f, 0.9f}).Size(look.handSize.x, look.handSize.y)
            .Sprite("Battle/Tutorial[Hand]").Raycast(false).Hidden(),
        w::Image("HandHelper").Anchor({0.5f, 0.5f}).Pivot({0.2f, 0.9f}).Size(look.handSize.x, look.handSize.y)
            .Sprite("Battle/Tutorial[Hand]").Raycast(false).Hidden(),
        w::Image("objDialog").Anchors({0.06f, 0.62f}, {0.94f, 0.8f}).Color(look.dialog).Raycast(false).Hidden().Children({
            w::Label("txtDialog").Anchors({0.05f, 0.35f}, {0.95f, 0.95f}).FontSize(look.dialogFont).Color(look.text)
                .Align(TextAnchor::MiddleCenter).RightToLeft(),
            w::Label("txtDescriptionDialog").Anchors({0.05f, 0.05f}, {0.95f, 0.35f}).FontSize(look.secondaryFont)
                .Color(look.secondary).Align(TextAnchor::MiddleCenter).RightToLeft().Hidden(),
        }),
    });
}

WidgetDecl BannerTree() {
    const BannerLook look;
    // The band's anchors already span the full width, so a width of 0 adds nothing to it; the
    // height stands alone because both anchors share y 0.5.
    return w::Rect(TutorialTemplates::kBanner).Stretch().Children({
        w::Image("Band").Anchors({0, 0.5f}, {1, 0.5f}).Size(0, look.height).Color(look.band).Raycast(false).Children({
            w::Label("txtDescription").Stretch().FontSize(look.fontSize).Bold().Color(look.text)
                .Align(TextAnchor::MiddleCenter).RightToLeft(),
        }),
    });
}

// Connects the button at a path below the root to a method of the script. A path that leads
// nowhere, or to a part without a Button, is passed over.
template <class Fn>
void Listen(GameObject& root, const std::string& path, Fn action) {
    Transform* part = root.transform().Find(path);
    Button* button = part ? part->gameObject()->GetComponent<Button>() : nullptr;
    if (!button) return;
    // The listener keeps a Ref and asks it at the time of the click, so a tap does nothing when
    // there is no script to call.
    button->onClick.AddListener([ref = Ref<TutorialCTRL>(root.GetComponent<TutorialCTRL>()), action] {
        if (TutorialCTRL* script = ref.get()) (script->*action)();
    });
}

// The scene's bindings of the taps; the battle parts the overlay frames start on its spots (the
// game scene puts the battle's own where it has them).
void BindOverlay(GameObject& root) {
    Listen(root, "BGClick", &TutorialCTRL::ClickOnDialog);
    Listen(root, "maskSelect", &TutorialCTRL::actiomClick);
    Listen(root, "myUnitCreator", &TutorialCTRL::ClickBtnCreateUnit);
    // Register binds no path to BtnCreateUnit, so it is set by hand. The overlay's own copy serves
    // until TutorialScene::Build puts the battle's button in its place.
    if (TutorialCTRL* script = root.GetComponent<TutorialCTRL>())
        if (Transform* copy = root.transform().Find("myUnitCreator")) script->BtnCreateUnit = copy->gameObject();
}

// Alone: the welcome dialog over the dark background, the frame on the create-unit spot.
void PreviewOverlay(Scene& scene) {
    // The screen is looked up only when the posted call runs; if it is not in the page stack then,
    // the preview does nothing. The call keeps a plain pointer to the scene, which has to live
    // until the end of the frame.
    scene.PostEndOfFrame([at = &scene] {
        GameObject* root = PageStack::Of(*at).Instance(TutorialTemplates::kOverlay);
        TutorialCTRL* script = root ? root->GetComponent<TutorialCTRL>() : nullptr;
        if (!script) return;
        auto* data = at->CreateObject("TutorialDataCTRL")->AddComponent<TutorialDataCTRL>();
        // Parsed by hand because the calls below use the stores at once and cannot wait for
        // TutorialDataCTRL::Start. When Start parses the same strings later, it only replaces the
        // result.
        if (data->LoadShippedAssets()) data->Parse();
        script->tutorialData = data->TutorialData;
        script->tutorialNameStep = data->TutorialNameStep;
        script->SetSizeUnitCrator();
        // Begin has to come before CurrentTutorial is asked, so that the dialog shown belongs to
        // the step begun here.
        script->Begin(0);
        // There is no battle in the preview, so btnCreateUnit is still the spot bound from
        // Targets.
        script->ShowPointScreen(script->btnCreateUnit.get(), true, true, true, 15, 15);
        script->SetTutorial(script->CurrentTutorial());
    });
}

// Alone: the banner of chapter 1.
void PreviewBanner(Scene& scene) {
    scene.PostEndOfFrame([at = &scene] {
        GameObject* root = PageStack::Of(*at).Instance(TutorialTemplates::kBanner);
        StepCTRL* banner = root ? root->GetComponent<StepCTRL>() : nullptr;
        if (!banner) return;
        auto* data = at->CreateObject("TutorialDataCTRL")->AddComponent<TutorialDataCTRL>();
        if (data->LoadShippedAssets()) data->Parse();
        // Used when the texts hold no record for chapter 1: the banner then gets number 1 with an
        // empty title, where a plain TutorialStep would carry -1.
        TutorialStep first;
        first.step = 1;
        banner->Init(data->TutorialData->GetTutorialStep(1).value_or(first));
    });
}

}  // namespace

void TutorialTemplates::Register() {
    // Paths start below the overlay's root, so a nested part carries its parent's name, as in
    // Marks/mrg1. The Targets bindings are starting values: TutorialScene::Build replaces
    // btnCreateUnit and energy where the battle has its own, and leaves selectMapPlayer and
    // heartPlayer on their spots.
    ScreenRegistry::Register(ScreenTemplate(kOverlay, ScreenTemplate::Kind::Screen, OverlayTree())
                                 .Add<TutorialCTRL>()
                                 .Covers(false)
                                 .Bind(&TutorialCTRL::BGClick, "BGClick")
                                 .Bind(&TutorialCTRL::maskSelect, "maskSelect")
                                 .Bind(&TutorialCTRL::myHand, "myHand")
                                 .Bind(&TutorialCTRL::HandHelper, "HandHelper")
                                 .Bind(&TutorialCTRL::mrg1, "Marks/mrg1")
                                 .Bind(&TutorialCTRL::mrg2, "Marks/mrg2")
                                 .Bind(&TutorialCTRL::mrg3, "Marks/mrg3")
                                 .Bind(&TutorialCTRL::mrg4, "Marks/mrg4")
                                 .Bind(&TutorialCTRL::mrg5, "Marks/mrg5")
                                 .Bind(&TutorialCTRL::mrg6, "Marks/mrg6")
                                 .Bind(&TutorialCTRL::mrg7, "Marks/mrg7")
                                 .Bind(&TutorialCTRL::objDialog, "objDialog")
                                 .Bind(&TutorialCTRL::txtDialog, "objDialog/txtDialog")
                                 .Bind(&TutorialCTRL::txtDescriptionDialog, "objDialog/txtDescriptionDialog")
                                 .Bind(&TutorialCTRL::myUnitCreator, "myUnitCreator")
                                 .Bind(&TutorialCTRL::deam_BtnCreate, "deam_BtnCreate")
                                 .Bind(&TutorialCTRL::selectBtnCreatorPlayer, "selectBtnCreatorPlayer")
                                 .Bind(&TutorialCTRL::btnCreateUnit, "Targets/btnCreateUnit")
                                 .Bind(&TutorialCTRL::selectMapPlayer, "Targets/selectMapPlayer")
                                 .Bind(&TutorialCTRL::energy, "Targets/energy")
                                 .Bind(&TutorialCTRL::heartPlayer, "Targets/heartPlayer")
                                 .OnBuilt(&BindOverlay)
                                 .Stage(&PreviewOverlay));
    // The banner has no buttons to connect, so it needs no OnBuilt step.
    ScreenRegistry::Register(ScreenTemplate(kBanner, ScreenTemplate::Kind::Screen, BannerTree())
                                 .Add<StepCTRL>()
                                 .Covers(false)
                                 .Bind(&StepCTRL::txtDescription, "Band/txtDescription")
                                 .Stage(&PreviewBanner));
}

}  // namespace game
