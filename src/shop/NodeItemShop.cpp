/*
 * Fills one reward tile and handles its touch. Each Init writes the labels, picks the card or item
 * background and ends in EnableButton, which reads CanShowRarity, so that flag has to be set
 * earlier in the same call. Card tiles share the unit and rarity fields: SetRarity turns them into
 * the rarity picture, AnimUnit later swaps that picture for the unit's, and ClickShowDetail uses
 * them to choose a popup. Pictures can arrive after the call that asked for them, so the callbacks
 * look their targets up again before touching them.
 */
#include "shop/NodeItemShop.h"

#include "backend/profile.h"
#include "cards/DetailsCardCtrl.h"
#include "cards/ShowCardWithRarity.h"
#include "data/EnumText.h"
#include "data/UnitData.h"
#include "data/UnitDataCTRL.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PictureLoader.h"
#include "engine/SpriteLibrary.h"
#include "engine/TweenTransform.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/Authorization.h"
#include "shell/Language.h"
#include "shell/OrvexMultiLanguage.h"
#include "shell/UiCtrl.h"

namespace game {
namespace {

// Loads through the current PictureLoader when there is one and otherwise resolves the sprite at
// once from the SpriteLibrary; both ways end in the same setter. The setter keeps a Ref rather
// than a raw pointer and tests it on arrival, so an image that has gone by then is skipped.
void LoadPicture(const engine::Ref<engine::ui::Image>& image, const std::string& address) {
    if (!image) return;
    engine::Ref<engine::ui::Image> target = image;
    auto set = [target](engine::SpritePtr sprite) {
        if (engine::ui::Image* img = target.get()) img->SetSprite(std::move(sprite));
    };
    if (engine::PictureLoader* loader = engine::PictureLoader::Current()) {
        loader->LoadSprite(address, std::move(set));
        return;
    }
    set(engine::SpriteLibrary::Resolve(address));
}

// Falls back to the key itself while no language table is available, so the label shows the key
// instead of staying blank.
std::string Localised(const std::string& key) {
    if (OrvexMultiLanguage::INS && OrvexMultiLanguage::INS->LanguageCenter) return OrvexMultiLanguage::INS->LanguageCenter->GetKey(key);
    return key;
}

void Write(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.get()) l->SetText(text);
}

// The size tag is left open and so covers the digits but not the sign: 5 gives "×<size=150%>5".
std::string CardAmount(int32_t count) { return "×<size=150%>" + std::to_string(count); }

}  // namespace

void NodeItemShop::Init(PrizeType type, const std::string& name, int32_t count) {
    CanShowRarity = false;
    Write(txtName, Localised(name));
    if (type == PrizeType::coin) LoadPicture(Item, "ShopItem[1C]");
    else if (type == PrizeType::Crystal) LoadPicture(Item, "ShopItem[cristal 3]");
    else if (type == PrizeType::gem) LoadPicture(Item, "ShopItem[3G]");
    ShowCardBackground(false);
    Write(txtCount, std::to_string(count));
    EnableButton();
}

void NodeItemShop::Init(PrizeType, const std::string& name, int32_t count, UnitName _unit) {
    unit = _unit;
    // Clearing the rarity makes SetRarity look it up from the new unit; a value left by an earlier
    // Init would be kept, since the lookup runs only on None.
    rarity = Rarity::None;
    CanShowRarity = true;
    Write(txtValue, CardAmount(count));
    Write(txtName, Localised(name));
    ShowCardBackground(true);
    // Runs before AnimUnit so that the rarity picture is what the player sees until the flip swaps
    // it.
    SetRarity();
    AnimUnit();
    EnableButton();
}

void NodeItemShop::Init(PrizeType, const std::string& name, int32_t count, Rarity _rarity) {
    rarity = _rarity;
    CanShowRarity = true;
    Write(txtValue, CardAmount(count));
    Write(txtName, Localised(name));
    SetRarity();
    ShowCardBackground(true);
    EnableButton();
}

void NodeItemShop::SetCard(int32_t value) {
    Write(txtValue, std::to_string(value));
    SetRarity();
    if (unit != UnitName::None) AnimUnit();
}

void NodeItemShop::ClickShowDetail() {
    UiCtrl* hub = UiCtrl::ins;
    // The rarity is tested first, and SetRarity also fills it for unit tiles. A unit tile
    // therefore opens the rarity's card list once its rarity is known, and reaches the details
    // popup below only while the rarity is still None.
    if (rarity != Rarity::None) {
        if (hub && hub->ShowCardWithRarity) hub->ShowCardWithRarity->Init(rarity);
        return;
    }
    if (unit == UnitName::None) return;
    if (!hub || !hub->detailsCardCtrl) return engine::Log::Error("NodeItemShop: no card details popup in the scene");
    const profile* user = Authorization::Instance ? &Authorization::Instance->user : nullptr;
    // Without a signed-in profile the details are shown at level 1.
    hub->detailsCardCtrl->Init(UnitData(unit), true, user ? user->GetUnitLvlIncBace(unit) : 1, false);
}

// Stores the looked-up rarity in the field, so later calls and ClickShowDetail reuse it. A rarity
// outside the four cases leaves the current picture in place.
void NodeItemShop::SetRarity() {
    if (rarity == Rarity::None && unit != UnitName::None && UnitDataCTRL::ins) rarity = UnitDataCTRL::ins->GetRarity(unit);
    switch (rarity) {
        case Rarity::common: LoadPicture(Card, "Chest[Card_Common]"); break;
        case Rarity::rare: LoadPicture(Card, "Chest[Card_Rare]"); break;
        case Rarity::epic: LoadPicture(Card, "Chest[Card_Epic]"); break;
        case Rarity::Legendary: LoadPicture(Card, "Chest[Card_Legendary]"); break;
        default: break;
    }
}

void NodeItemShop::AnimUnit() {
    engine::ui::Image* card = Card.get();
    if (!card) return;
    engine::Transform& at = card->transform();
    // A replay can come in the middle of a flip: the running tween is stopped first, and the scale
    // goes back to 1 because a stopped tween may leave the card partly shrunk.
    engine::Tweens::Kill(engine::TweenTarget(at));
    at.SetLocalScale({1, 1, 1});
    engine::Ref<NodeItemShop> self(this);
    // The card shrinks to nothing, changes picture while invisible, then grows back. With a 0.5 s
    // delay and 0.75 s each way, the swap comes at about 1.25 s and the card is full size again at
    // about 2 s. The unit is read at the swap, not at the start.
    engine::DOScale(at, 0.0f, kFlipTime).SetDelay(kFlipDelay).SetEase(engine::Ease::InBack).OnComplete([self] {
        NodeItemShop* tile = self.get();
        engine::ui::Image* image = tile ? tile->Card.get() : nullptr;
        if (!image) return;
        LoadPicture(tile->Card, "UIUnit[" + EnumText::Name(tile->unit) + "]");
        engine::DOScale(image->transform(), 1.0f, kFlipTime).SetEase(engine::Ease::OutBack);
    });
}

void NodeItemShop::ShowCardBackground(bool card) {
    if (backgroundCard) backgroundCard->SetActive(card);
    if (backgroundItem) backgroundItem->SetActive(!card);
}

void NodeItemShop::EnableButton() {
    // The assigned button wins; without one, the button on the tile's own object is used.
    engine::ui::Button* b = button ? button.get() : gameObject()->GetComponent<engine::ui::Button>();
    if (b) b->SetInteractable(CanShowRarity);
}

}  // namespace game
