#include "shop/ShopTemplates.h"

#include "cards/UnitCard.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "shell/ClockController.h"
#include "shop/ItemPrizeV2.h"
#include "shop/OfferDailyContent.h"
#include "shop/OfferDailyContentController.h"

namespace game {
namespace {

using namespace engine;
using namespace engine::ui;

// The look of the daily offer row and its tiles.
struct DailyLook {
    Color row{0.13f, 0.16f, 0.25f, 1};
    Color tile{0.22f, 0.26f, 0.38f, 1};
    Color card{0.35f, 0.4f, 0.55f, 1};
    Color text{1, 1, 1, 1};
    Color price{1, 0.85f, 0.3f, 1};
    Color tick{0.3f, 0.8f, 0.35f, 1};
    Vector2 rowSize{1000, 420};
    Vector2 tileSize{150, 280};
    float spacing = 12;
    const char* title = "پیشنهاد روزانه";
    int countOffer = 6;
};

Label* Text(const char* name, RectTransform* parent, const char* text, float size, Color color) {
    Label* label = UiFactory::CreateLabel(name, parent, text, size, color);
    label->SetAlignment(TextAnchor::MiddleCenter);
    return label;
}

void BuildTile(GameObject& root) {
    const DailyLook look;
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta(look.tileSize);
    root.AddComponent<Image>()->SetColor(look.tile);
    root.AddComponent<Button>();
    auto* size = root.AddComponent<LayoutElement>();
    size->SetPreferredWidth(look.tileSize.x);
    size->SetPreferredHeight(look.tileSize.y);

    RectTransform* item = RectTransform::Create("ItemPrize", rect);
    item->SetAnchors({0, 1}, {1, 1});
    item->SetPivot({0.5f, 1});
    item->SetSizeDelta({-16, 190});
    item->SetAnchoredPosition({0, -8});
    Image* back = UiFactory::CreateImage("imgBack", item, nullptr, look.card);
    back->rectTransform()->Stretch();
    Image* picture = UiFactory::CreateImage("imgUnit", item);
    picture->rectTransform()->Stretch();
    picture->rectTransform()->SetOffsetMin({10, 40});
    picture->rectTransform()->SetOffsetMax({-10, -10});
    auto* card = item->gameObject()->AddComponent<UnitCard>();
    card->imgBack = back;
    card->imgUnit = picture;
    Label* count = Text("txtCount", item, "", 34, look.text);
    count->rectTransform()->SetAnchors({0, 0}, {1, 0});
    count->rectTransform()->SetPivot({0.5f, 0});
    count->rectTransform()->SetSizeDelta({0, 40});
    auto* prize = item->gameObject()->AddComponent<ItemPrizeV2>();
    prize->unitCard = card;
    prize->txtCount = count;

    Label* price = Text("txtPrice", rect, "", 32, look.price);
    price->rectTransform()->SetAnchors({0, 0}, {1, 0});
    price->rectTransform()->SetPivot({0.5f, 0});
    price->rectTransform()->SetSizeDelta({0, 70});
    price->rectTransform()->SetAnchoredPosition({0, 6});

    Image* tick = UiFactory::CreateImage("Tick", rect, nullptr, look.tick);
    tick->rectTransform()->SetAnchors({1, 1}, {1, 1});
    tick->rectTransform()->SetSizeDelta({48, 48});
    tick->rectTransform()->SetAnchoredPosition({-28, -28});
    Text("Mark", tick->rectTransform(), "✓", 36, look.text)->rectTransform()->Stretch();
    tick->gameObject()->SetActive(false);

    auto* tile = root.AddComponent<game::OfferDailyContent>();
    tile->itemPrize = prize;
    tile->txtPrice = price;
    tile->Tick = tick->gameObject();
}

void BuildRow(GameObject& root) {
    const DailyLook look;
    RectTransform* rect = RectTransform::Of(&root);
    rect->SetSizeDelta(look.rowSize);
    root.AddComponent<Image>()->SetColor(look.row);

    Label* title = Text("txtTitle", rect, look.title, 44, look.text);
    title->rectTransform()->SetAnchors({0.5f, 1}, {1, 1});
    title->rectTransform()->SetPivot({1, 1});
    title->rectTransform()->SetSizeDelta({0, 80});
    title->rectTransform()->SetAnchoredPosition({-30, -10});

    RectTransform* clockRect = RectTransform::Create("Clock", rect);
    clockRect->SetAnchors({0, 1}, {0.5f, 1});
    clockRect->SetPivot({0, 1});
    clockRect->SetSizeDelta({0, 80});
    clockRect->SetAnchoredPosition({30, -10});
    auto* clock = clockRect->gameObject()->AddComponent<game::ClockController>();
    clock->AutoStart = false;
    clock->IsRunClock = false;
    Label* time = Text("txtTime", clockRect, "", 36, look.price);
    time->rectTransform()->Stretch();
    clock->txtTime = time;

    RectTransform* strip = RectTransform::Create("pivotOffer", rect);
    strip->Stretch();
    strip->SetOffsetMin({20, 20});
    strip->SetOffsetMax({-20, -100});
    auto* layout = strip->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(look.spacing);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    // The first offer on the right, as a Persian reader expects it first.
    layout->SetReverseArrangement(true);

    auto* row = root.AddComponent<game::OfferDailyContentController>();
    row->CountOffer = look.countOffer;
    row->prf_OfferDailyContent = ShopTemplates::OfferDailyContent();
    row->pivotOffer = strip;
    row->ClockController = clock;
}

}  // namespace

Prefab ShopTemplates::OfferDailyContent() { return Prefab("OfferDailyContent", BuildTile); }

Prefab ShopTemplates::OfferDailyRow() { return Prefab("OfferDailyRow", BuildRow); }

void ShopTemplates::Register() {
    Prefab::Register(OfferDailyContent());
    Prefab::Register(OfferDailyRow());
}

}  // namespace game
