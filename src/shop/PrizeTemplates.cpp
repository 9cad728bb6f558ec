#include "shop/PrizeTemplates.h"

#include <memory>
#include <string>

#include "battle/actors/HeroType.h"
#include "cards/HeroUnitCard.h"
#include "cards/ShowCardWithRarity.h"
#include "cards/StickerCardController.h"
#include "cards/UnitCard.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteLibrary.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "shell/UiCtrl.h"
#include "shell/UiScaleStartByIndex.h"
#include "shop/AnimOpenChestController.h"
#include "shop/ChestType.h"
#include "shop/ItemCard.h"
#include "shop/ItemPrizeController.h"
#include "shop/OpenChest.h"
#include "shop/SetOpeningChast.h"

namespace game {
namespace {

using namespace engine;
using namespace engine::ui;

// The look of the reward screens (canvas units of the 1080 x 1920 reference screen).
struct Look {
    static constexpr Color screen{0.06f, 0.07f, 0.12f, 0.94f};
    static constexpr Color tile{0.2f, 0.24f, 0.34f, 1};
    static constexpr Color cardBack{0.29f, 0.34f, 0.46f, 1};
    static constexpr Color text{0.95f, 0.96f, 1, 1};
    static constexpr Color dim{0.7f, 0.75f, 0.86f, 1};
    static constexpr Color gold{1, 0.83f, 0.4f, 1};
    static constexpr Color newCard{0.9f, 0.3f, 0.32f, 1};
    static constexpr Color close{0.25f, 0.66f, 0.39f, 1};
    static constexpr Color popup{0.14f, 0.16f, 0.24f, 1};
};

RectTransform* Box(const std::string& name, RectTransform* parent, Vector2 min, Vector2 max) {
    RectTransform* r = RectTransform::Create(name, parent);
    r->SetAnchors(min, max);
    r->SetOffsetMin({0, 0});
    r->SetOffsetMax({0, 0});
    return r;
}

RectTransform* Place(const std::string& name, RectTransform* parent, Vector2 position, Vector2 size) {
    RectTransform* r = RectTransform::Create(name, parent);
    r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    r->SetAnchoredPosition(position);
    r->SetSizeDelta(size);
    return r;
}

Image* Picture(const std::string& name, RectTransform* r) {
    (void)name;
    Image* image = r->gameObject()->AddComponent<Image>();
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

Label* Text(const std::string& name, RectTransform* parent, Vector2 min, Vector2 max, const std::string& text, float size,
            Color color) {
    Label* label = Box(name, parent, min, max)->gameObject()->AddComponent<Label>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetRightToLeftText(true);
    label->SetRichText(true);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

template <class T>
void OnClick(Button* button, T* target, void (T::*action)()) {
    button->onClick.AddListener([ref = Ref<T>(target), action] {
        if (T* t = ref.get()) (t->*action)();
    });
}

std::shared_ptr<const AnimatorController> Clip(const char* member) {
    std::string error;
    std::optional<Json> json = Assets::LoadJson(PrizeTemplates::kChestData, &error);
    const Json* node = json ? json->find(member) : nullptr;
    auto controller = node ? AnimatorController::FromJson(*node, &error) : nullptr;
    if (!controller) Log::Error(std::string("PrizeTemplates: no clip ") + member + " in " + PrizeTemplates::kChestData + ": " + error);
    return controller;
}

// A unit card view on `rect`: the card picture on its coloured back and the new-card label.
UnitCard* BuildUnitCard(RectTransform* rect) {
    Image* back = rect->gameObject()->AddComponent<Image>();
    back->SetColor(Look::cardBack);
    back->SetRaycastTarget(false);
    auto* card = rect->gameObject()->AddComponent<UnitCard>();
    card->imgBack = back;
    card->imgUnit = Picture("imgUnit", Box("imgUnit", rect, {0.06f, 0.06f}, {0.94f, 0.94f}));
    RectTransform* label = Box("LabelNewCard", rect, {0.05f, 0.78f}, {0.95f, 0.98f});
    label->gameObject()->AddComponent<Image>()->SetColor(Look::newCard);
    Text("txtNew", label, {0, 0}, {1, 1}, "جدید", 28, Look::text);
    label->gameObject()->SetActive(false);
    card->labelNewCard = label->gameObject();
    return card;
}

struct TileShape {
    Vector2 size;
    bool background;
    bool name;
    float countSize;
};

void BuildTile(GameObject& root, TileShape shape) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta(shape.size);
    if (shape.background) root.AddComponent<Image>()->SetColor(Look::tile);
    auto* tile = root.AddComponent<ItemPrizeController>();
    const float top = shape.name ? 0.8f : 0.96f;

    RectTransform* holder = Box("backIcon", rect, {0.1f, 0.22f}, {0.9f, top});
    tile->backIcon = holder->gameObject();
    tile->imgIcon = Picture("imgIcon", Box("imgIcon", holder, {0, 0}, {1, 1}));
    tile->imgHeroIcon = Picture("imgHeroIcon", Box("imgHeroIcon", rect, {0.1f, 0.22f}, {0.9f, top}));
    tile->imgChest = Picture("imgChest", Box("imgChest", rect, {0.1f, 0.22f}, {0.9f, top}));
    tile->unitCard = BuildUnitCard(Box("UnitCard", rect, {0.14f, 0.22f}, {0.86f, top}));
    RectTransform* sticker = Box("StickerCard", rect, {0.1f, 0.22f}, {0.9f, top});
    tile->StickerCardController = sticker->gameObject()->AddComponent<StickerCardController>();
    tile->txtCount = Text("txtCount", rect, {0, 0.02f}, {1, 0.22f}, "", shape.countSize, Look::gold);
    if (shape.name) {
        Label* name = Text("txtName", rect, {0, 0.8f}, {1, 0.98f}, "", 30, Look::text);
        tile->txtName = name;
        tile->lse_Name = name->gameObject()->AddComponent<LocalizeStringEvent>();
    }
    Label* description = Text("txtDescription", rect, {0, -0.2f}, {1, 0}, "", 26, Look::dim);
    description->gameObject()->SetActive(false);
    tile->txtDescription = description;
    RectTransform* tick = Place("tikeIsTaked", rect, {shape.size.x * 0.35f, shape.size.y * 0.38f}, {56, 56});
    tick->gameObject()->AddComponent<Image>()->SetColor(Look::close);
    tick->gameObject()->SetActive(false);
    tile->tikeIsTaked = tick->gameObject();
    for (GameObject* part : {holder->gameObject(), tile->imgHeroIcon->gameObject(), tile->imgChest->gameObject(),
                             tile->unitCard->gameObject(), sticker->gameObject()})
        part->SetActive(false);
}

void BuildItemCard(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({200, 260});
    root.AddComponent<Image>()->SetColor(Look::tile);
    Button* button = root.AddComponent<Button>();
    auto* card = root.AddComponent<ItemCard>();
    card->imgIcon = Picture("imgIcon", Box("imgIcon", rect, {0.1f, 0.26f}, {0.9f, 0.95f}));
    card->txtValue = Text("txtValue", rect, {0, 0.02f}, {1, 0.26f}, "", 40, Look::gold);
    OnClick(button, card, &ItemCard::ClickShowDetail);
}

// ---- The chest opening screen -------------------------------------------------------------------

void BuildOpeningScreen(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->Stretch();
    root.AddComponent<Image>()->SetColor(Look::screen);
    Button* tap = root.AddComponent<Button>();  // a tap anywhere on the screen
    auto* screen = root.AddComponent<AnimOpenChestController>();
    OnClick(tap, screen, &AnimOpenChestController::ClickToNext);

    // The chest with its two pictures and its clips.
    RectTransform* chestRect = Place("Chest", rect, {0, -300}, {460, 460});
    auto* chest = chestRect->gameObject()->AddComponent<SetOpeningChast>();
    chest->open = Picture("open", Box("open", chestRect, {0, 0.35f}, {1, 1}));
    chest->close = Picture("close", Box("close", chestRect, {0, 0}, {1, 0.65f}));
    chest->animator = chestRect->gameObject()->AddComponent<Animator>(Clip("chestAnimator"));
    chest->controller = screen;
    std::string error;
    if (std::optional<Json> data = Assets::LoadJson(PrizeTemplates::kChestData, &error)) {
        if (const Json* pictures = data->find("chestSpriteCollection"); pictures && pictures->IsObject()) {
            for (const std::string& kind : pictures->keys()) {
                const Json& pair = (*pictures)[kind];
                std::vector<std::string> both;
                if (pair.IsArray())
                    for (size_t i = 0; i < pair.size(); ++i)
                        both.push_back(pair[i].IsString() ? pair[i].Text() : std::string());
                chest->chestSpriteCollection.emplace_back(ExtensionMethods::ToEnum(kind, ChestType::None, true), both);
            }
        }
    } else {
        Log::Error(std::string("PrizeTemplates: ") + PrizeTemplates::kChestData + ": " + error);
    }
    screen->chest = chest;

    // Where the light starts and ends and where the revealed tile rests.
    screen->startPos = Place("startPos", rect, {0, -300}, {10, 10})->gameObject();
    screen->endPos = Place("endPos", rect, {0, 120}, {10, 10})->gameObject();
    screen->endPointCard = Place("endPointCard", rect, {0, 420}, {10, 10})->gameObject();

    RectTransform* light = Place("HaloOfLight", rect, {0, -300}, {520, 520});
    RectTransform* lightImage = Box("imgHaloOfLight", light, {0, 0}, {1, 1});
    Image* halo = lightImage->gameObject()->AddComponent<Image>();
    halo->SetSprite(SpriteLibrary::Resolve("ChestOpening[Light]"));
    halo->SetColor(Look::gold);
    halo->SetRaycastTarget(false);
    screen->HaloOfLight = light->gameObject();
    screen->imgHaloOfLight = halo;
    auto* lightAnimator = light->gameObject()->AddComponent<Animator>(Clip("lightAnimator"));
    lightAnimator->setEnabled(false);
    screen->animHaloOfLight = lightAnimator;
    light->gameObject()->SetActive(false);

    const Prefab* tilePrefab = Prefab::Find(PrizeTemplates::kItemPrize);
    GameObject* tileObject = tilePrefab ? tilePrefab->Instantiate(&root.transform()) : nullptr;
    if (tileObject) {
        RectTransform* tileRect = RectTransform::Of(tileObject);
        tileRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        tileRect->SetAnchoredPosition({0, 420});
        tileRect->SetSizeDelta({300, 380});
        tileObject->SetActive(false);
        screen->itemPrize = tileObject->GetComponent<ItemPrizeController>();
    }

    // The caption rests at (-100, 300) of its holder, which centres it under the tile.
    RectTransform* captionHolder = Place("CaptionHolder", rect, {100, -60}, {10, 10});
    RectTransform* caption = Place("TextItemPrize", captionHolder, {-100, 300}, {520, 80});
    caption->gameObject()->AddComponent<Image>()->SetColor(Look::tile);
    Text("txtCaption", caption, {0, 0}, {1, 1}, "جایزه جدید", 40, Look::gold);
    screen->TextItemPrize = caption->gameObject();

    RectTransform* count = Place("CountPrize", rect, {0, -620}, {200, 90});
    count->gameObject()->AddComponent<Image>()->SetColor(Look::tile);
    screen->txtCountPrize = Text("txtCountPrize", count, {0, 0}, {1, 1}, "0", 52, Look::text);
    RectTransform* hintEnd = Place("btnEnd", rect, {0, -800}, {900, 90});
    Text("txtTapToOpen", hintEnd, {0, 0}, {1, 1}, "برای باز کردن صندوق ضربه بزنید", 44, Look::text);
    screen->btnEnd = hintEnd->gameObject();
    screen->txtPreesForContinue = Text("txtPreesForContinue", rect, {0.05f, 0.04f}, {0.95f, 0.1f},
                                       "برای ادامه ضربه بزنید", 44, Look::dim);
    screen->txtPreesForContinue->gameObject()->SetActive(false);
}

// ---- The prize summary -----------------------------------------------------------------------------

void BuildSummary(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->Stretch();
    root.AddComponent<Image>()->SetColor(Look::screen);
    auto* summary = root.AddComponent<OpenChest>();
    Text("txtTitle", rect, {0.05f, 0.86f}, {0.95f, 0.94f}, "جوایز شما", 64, Look::gold);
    RectTransform* grid = Box("Prizes", rect, {0.05f, 0.22f}, {0.95f, 0.84f});
    auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
    layout->SetCellSize({280, 360});
    layout->SetSpacing({24, 24});
    layout->SetChildAlignment(TextAnchor::UpperCenter);
    summary->parent = grid->gameObject();
    if (const Prefab* tile = Prefab::Find(PrizeTemplates::kItemPrize)) summary->itemPrize = *tile;
    Button* close = UiFactory::CreateButton("btnClose", rect, "دریافت");
    RectTransform* closeRect = close->rectTransform();
    closeRect->SetAnchors({0.5f, 0.08f}, {0.5f, 0.08f});
    closeRect->SetSizeDelta({480, 130});
    if (Image* look = close->gameObject()->GetComponent<Image>()) look->SetColor(Look::close);
    OnClick(close, summary, &OpenChest::Click);
}

// ---- The card showcase -----------------------------------------------------------------------------

void BuildShowcaseUnit(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({200, 260});
    root.AddComponent<UiScaleStartByIndex>();
    BuildUnitCard(rect);
}

void BuildShowcaseHero(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta({260, 320});
    root.AddComponent<Image>()->SetColor(Look::cardBack);
    auto* card = root.AddComponent<HeroUnitCard>();
    card->imgHero = Picture("imgHero", Box("imgHero", rect, {0.08f, 0.2f}, {0.92f, 0.96f}));
    card->txtName = Text("txtName", rect, {0, 0.02f}, {1, 0.2f}, "", 32, Look::text);
}

void BuildShowcase(GameObject& root) {
    RectTransform* rect = RectTransform::Of(&root);
    rect->Stretch();
    root.AddComponent<Image>()->SetColor({0, 0, 0, 0.6f});
    RectTransform* panel = Box("Panel", rect, {0.05f, 0.15f}, {0.95f, 0.85f});
    panel->gameObject()->AddComponent<Image>()->SetColor(Look::popup);
    auto* showcase = root.AddComponent<ShowCardWithRarity>();
    showcase->txtTitle = Text("txtTitle", panel, {0.05f, 0.88f}, {0.95f, 0.98f}, "", 52, Look::gold);
    RectTransform* grid = Box("Cards", panel, {0.04f, 0.14f}, {0.96f, 0.86f});
    auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
    layout->SetCellSize({200, 260});
    layout->SetSpacing({20, 20});
    layout->SetChildAlignment(TextAnchor::UpperCenter);
    showcase->parent = grid->gameObject();
    showcase->itemCardUnit = Prefab("ShowcaseUnitCard", BuildShowcaseUnit);
    showcase->itemCardHero = Prefab("ShowcaseHeroCard", BuildShowcaseHero);
    Button* close = UiFactory::CreateButton("btnClose", panel, "بستن");
    RectTransform* closeRect = close->rectTransform();
    closeRect->SetAnchors({0.5f, 0.06f}, {0.5f, 0.06f});
    closeRect->SetSizeDelta({360, 110});
    close->onClick.AddListener([ref = Ref<GameObject>(&root)] {
        if (GameObject* page = ref.get(); page && page->activeSelf()) page->SetActive(false);
    });
}

}  // namespace

Prefab PrizeTemplates::ItemPrize() {
    return Prefab(kItemPrize, [](GameObject& root) { BuildTile(root, {{240, 300}, true, true, 40}); });
}
Prefab PrizeTemplates::ItemPrize2() {
    return Prefab(kItemPrize2, [](GameObject& root) { BuildTile(root, {{220, 240}, false, false, 40}); });
}
Prefab PrizeTemplates::SmallItemPrize() {
    return Prefab(kSmallItemPrize, [](GameObject& root) { BuildTile(root, {{140, 170}, true, false, 30}); });
}
Prefab PrizeTemplates::ItemCard() { return Prefab(kItemCard, BuildItemCard); }
Prefab PrizeTemplates::OpeningScreen() { return Prefab(kOpeningScreen, BuildOpeningScreen); }
Prefab PrizeTemplates::Summary() { return Prefab(kSummary, BuildSummary); }
Prefab PrizeTemplates::Showcase() { return Prefab(kShowcase, BuildShowcase); }

void PrizeTemplates::Register() {
    for (Prefab prefab : {ItemPrize(), ItemPrize2(), SmallItemPrize(), ItemCard(), OpeningScreen(), Summary(), Showcase()})
        Prefab::Register(std::move(prefab));
}

void PrizeTemplates::Install(UiCtrl& hub, Transform* parent) {
    Register();
    auto make = [parent](const char* name) {
        GameObject* o = Prefab::Find(name)->Instantiate(parent);
        o->SetActive(false);
        return o;
    };
    hub.AnimOpenChestController = make(kOpeningScreen)->GetComponent<AnimOpenChestController>();
    hub.OpeningChest = make(kSummary)->GetComponent<OpenChest>();
    hub.ShowCardWithRarity = make(kShowcase)->GetComponent<game::ShowCardWithRarity>();
}

}  // namespace game
