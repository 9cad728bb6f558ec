/*
 * Builds a stand-alone menu picture and starts one fly-in of coins, gems or experience over it.
 * Frame creates the player data and the top bar, links the bar's fields to its icons and labels,
 * and returns the fly-in layer on a canvas of its own. Start then hands that layer a single task,
 * so the three pages differ only in kind and amount. The fields must be linked before the top bar
 * is asked to show its values.
 */
#include "FlyInSamplePages.h"

#include <string>

#include "backend/RemoteConfig.h"
#include "backend/profile.h"
#include "battle/actors/AUDGanerate.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "engine/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "shell/Authorization.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "shop/CollectionController.h"
#include "shop/NodeInstantiateCollecting.h"
#include "shop/TypeParticle.h"

namespace game {

namespace {

using namespace engine;
using namespace engine::ui;

const Color kBackground(0.12f, 0.14f, 0.2f, 1);
const Color kBar(0.08f, 0.09f, 0.14f, 1);
const Color kPill(0.2f, 0.23f, 0.31f, 1);
const Color kCard(0.2f, 0.23f, 0.31f, 1);
const Color kXpBack(0.3f, 0.2f, 0.45f, 1);
const Color kXpFill(0.72f, 0.45f, 1, 1);
const Color kText(0.95f, 0.96f, 1, 1);
const Color kGold(1, 0.85f, 0.45f, 1);

constexpr int kFlyInLayer = 50;  // above the menu

// A rectangle anchored at a point of its parent.
RectTransform* Place(const std::string& name, RectTransform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform* r = RectTransform::Create(name, parent);
    // With both anchors on the same point, the size delta is the full size of the rectangle and
    // does not change with the parent.
    r->SetAnchors(anchor, anchor);
    r->SetAnchoredPosition(position);
    r->SetSizeDelta(size);
    return r;
}

Image* Icon(const std::string& name, RectTransform* parent, const char* kind, Vector2 position, float size) {
    RectTransform* r = Place(name, parent, {0, 0.5f}, position, {size, size});
    Image* image = r->gameObject()->AddComponent<Image>();
    // The kind completes the sprite address, so "Coin" gives "Menu/Currency[Coin]"; it must match
    // a sprite name in that sheet.
    image->SetSprite(SpriteLibrary::Resolve(std::string("Menu/Currency[") + kind + "]"));
    image->SetPreserveAspect(true);
    return image;
}

// A counter of the top bar: a pill with the icon on its left and the amount beside it.
Label* Counter(const std::string& name, RectTransform* bar, const char* kind, float x, Image** icon) {
    // The pill is 300 wide and the callers place the two counters at 560 and 880, which leaves a
    // gap of 20 between them. The icon is handed back through the last argument, which must not be
    // null.
    RectTransform* pill = Place(name, bar, {0, 0.5f}, {x, 0}, {300, 84});
    pill->gameObject()->AddComponent<Image>()->SetColor(kPill);
    *icon = Icon("img" + name, pill, kind, {30, 0}, 96);
    Label* label = UiFactory::CreateLabel("txt" + name, pill, "", 44, kText);
    RectTransform* lr = label->rectTransform();
    // The label stretches over the pill, less 90 on the left to clear the icon and 20 on the
    // right, so the amount is centred in the remaining 190.
    lr->SetAnchors({0, 0}, {1, 1});
    lr->SetOffsetMin({90, 0});
    lr->SetOffsetMax({-20, 0});
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetBold(true);
    return label;
}

// The menu frame (top bar with the experience badge, coins and gems; a few menu cards; the tab
// bar) with its top bar wired as the wallet, and the fly-in layer above it.
CollectionController* Frame(Scene& scene) {
    // The locale is chosen before any label is made.
    Localization::SelectLocale("fa");
    RemoteConfig* remote = scene.CreateObject("RemoteConfig")->AddComponent<RemoteConfig>();
    // The parse result is used unchecked, which holds only while this literal stays valid JSON.
    remote->SetConfig(*Json::Parse(R"({"UserLevelsXp": [20, 50, 100, 180, 300]})"));
    Authorization* auth = scene.CreateObject("Authorization")->AddComponent<Authorization>();
    auth->user.coin = 1250;
    auth->user.gem = 40;
    auth->user.xp = 60;
    auth->user.userLevel = 3;
    UiCtrl* ui = scene.CreateObject("UiCtrl")->AddComponent<UiCtrl>();
    scene.CreateObject("AUDGanerate")->AddComponent<AUDGanerate>();

    Canvas* canvas = UiFactory::CreateCanvas("MenuCanvas");
    RectTransform* root = canvas->rectTransform();
    UiFactory::CreatePanel("Background", root, kBackground);
    Image* barImage = UiFactory::CreatePanel("TopMenu", root, kBar);
    RectTransform* bar = barImage->rectTransform();
    // Anchored along the whole top edge, so a width delta of 0 means the full width of the canvas.
    // The pivot at the top makes the 170 of height extend downwards from that edge.
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({0, 170});
    bar->SetAnchoredPosition({0, 0});
    TopMenu* top = bar->gameObject()->AddComponent<TopMenu>();
    ui->topMenu = top;

    // Experience: the star badge with the level over a fill bar and its text.
    RectTransform* xpBack = Place("XpBar", bar, {0, 0.5f}, {210, 0}, {260, 44});
    xpBack->gameObject()->AddComponent<Image>()->SetColor(kXpBack);
    Image* fill = UiFactory::CreateImage("Fill", xpBack, nullptr, kXpFill);
    fill->rectTransform()->Stretch();
    // A filled image is drawn only up to its fill amount, so the bar can show progress without
    // being resized; it is stretched over the darker back, which shows through for the rest.
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    top->xpFillAmountBar = fill;
    Label* xpText = UiFactory::CreateLabel("txtXP", xpBack, "", 30, kText);
    xpText->rectTransform()->Stretch();
    xpText->SetAlignment(TextAnchor::MiddleCenter);
    top->txtXP = xpText;
    // The badge has to exist before the level label, which is created as its child and so stays
    // centred on it.
    top->imgXP = Icon("imgXP", bar, "Xp", {80, 0}, 130);
    Label* level = UiFactory::CreateLabel("txtLvl", top->imgXP->rectTransform(), "", 40, kText);
    level->rectTransform()->Stretch();
    level->SetAlignment(TextAnchor::MiddleCenter);
    level->SetBold(true);
    top->txtLvl = level;

    Image* coin = nullptr;
    Image* gem = nullptr;
    top->txtCoin = Counter("Coin", bar, "Coin", 560, &coin);
    top->txtGem = Counter("Gem", bar, "Gem", 880, &gem);
    top->imgCoin = coin;
    top->imgGem = gem;
    // From here on the values are shown. These calls come after the bar's images and labels are
    // linked, since they work on those fields.
    top->SetUserLvl(3);
    // The badge shows the level number alone.
    level->SetText("3");
    top->SetUserXP();
    top->fixedValueCoin();
    top->fixedValueGem();

    // The rest of the menu: chest slots and the tab bar.
    for (int i = 0; i < 4; ++i) {
        // Centres fall at x -405, -135, 135 and 405; at 230 wide, neighbouring slots are 40 apart.
        RectTransform* slot = Place("Chest" + std::to_string(i), root, {0.5f, 0}, {-405.0f + 270 * i, 420}, {230, 230});
        slot->gameObject()->AddComponent<Image>()->SetColor(kCard);
    }
    RectTransform* tabs = Place("DownBtns", root, {0.5f, 0}, {0, 110}, {1080, 220});
    tabs->gameObject()->AddComponent<Image>()->SetColor(kBar);
    Label* title = UiFactory::CreateLabel("Title", root, "جایزه", 72, kGold);
    // The title is Persian, so it has to be laid out from right to left.
    title->SetRightToLeftText(true);
    title->SetAlignment(TextAnchor::MiddleCenter);
    RectTransform* tr = title->rectTransform();
    tr->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    tr->SetSizeDelta({600, 120});
    tr->SetAnchoredPosition({0, 360});

    // A second canvas with a higher order keeps the flying icons in front of the whole menu,
    // whatever is added to the first one.
    Canvas* layerCanvas = UiFactory::CreateCanvas("CollectionController", kFlyInLayer);
    CollectionController* layer = layerCanvas->gameObject()->AddComponent<CollectionController>();
    // A small rectangle with no image, in the middle of the screen: it serves only as a position
    // for the layer.
    RectTransform* start = Place("DefultPositionStart", layerCanvas->rectTransform(), {0.5f, 0.5f}, {0, 0}, {10, 10});
    layer->DefultPositionStart = start->gameObject();
    ui->collectionController = layer;
    return layer;
}

// The task is added only after Frame has finished, so the layer already has its start position and
// the top bar its icons.
void Start(Scene& scene, TypeParticle kind, int32_t amount) { Frame(scene)->AddTask(NodeInstantiateCollecting(kind, amount)); }

}  // namespace

void FlyInSamplePages::BuildCoin(Scene& scene) { Start(scene, TypeParticle::Coin, 750); }
void FlyInSamplePages::BuildGem(Scene& scene) { Start(scene, TypeParticle::Gem, 25); }
void FlyInSamplePages::BuildXp(Scene& scene) { Start(scene, TypeParticle::Xp, 40); }

}  // namespace game
