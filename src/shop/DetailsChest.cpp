/*
 * Shows a slot's chest and passes the player's choice on to ChestCTRL. init copies the chest into
 * the page, picks the action caption, previews the prizes of its kind, opens the page and then
 * refreshes the layout. ShowLines is static and works on the tiles it is given, so DetailPrize
 * shares it. The layout refresh is a coroutine spread over two frame ends, and layout_ holds its
 * handle so that a new refresh can replace a running one.
 */
#include "shop/DetailsChest.h"

#include "backend/profile.h"
#include "battle/GameCTRL.h"
#include "data/EnumText.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PictureLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "shell/Authorization.h"
#include "shell/Language.h"
#include "shop/ChestCTRL.h"
#include "shop/ItemCard.h"
#include "shop/ItemDetailChest.h"

namespace game {
namespace {

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label && label->text() != text) label->SetText(text);
}

void SetShown(engine::GameObject* object, bool show) {
    if (object && object->activeSelf() != show) object->SetActive(show);
}

template <class T>
void Enable(const engine::Ref<T>& part, bool on) {
    if (T* p = part.get()) p->setEnabled(on);
}

}  // namespace

// Steel and Wood return before any lookup, so entries for them in the text tables have no effect
// here.
std::string DetailsChest::ChestName(ChestType type) {
    if (type == ChestType::Steel) return kNameSteel;
    if (type == ChestType::Wood) return kNameWood;
    const std::string key = "NameChest" + EnumText::Name(type);
    const std::string text = Language::GetValue(key);
    // The chest names live in the shared interface table when the key table has none.
    return text != key ? text : engine::ui::Localization::GetString("UI", key);
}

std::string DetailsChest::OpenNowText(int32_t gems) {
    return "<size=75%>الان بازش کن\n<size=90%>" + std::to_string(gems) + " <sprite=2>";
}

void DetailsChest::init(const Chest& _chest) {
    SetText(txtName, ChestName(_chest.chestType()));
    SetText(txtLvl, "سطح " + std::to_string(_chest.Lvl()));
    SetShown(btnOpenNow.get(), GameCTRL::ins && GameCTRL::ins->isDebugMode());
    SetChest(_chest);
    if (animator) animator->setEnabled(true);

    ChestCTRL* service = ChestCTRL::ins;
    const profile* user = Authorization::Instance ? &Authorization::Instance->user : nullptr;
    // A nonzero end time gives the gem price at once. Otherwise the start caption appears if the
    // user may start a chest, and the gem price again if not or if no user is loaded. Without the
    // chest service the price shown is 1.
    if (chest.EndUnix() != 0) {
        SetText(txtOpenChest, OpenNowText(service ? service->CulculatPriceOpenWithGem(chest) : 1));
    } else if (user && user->IsCanChestStarted()) {
        SetText(txtOpenChest, kStart);
    } else {
        SetText(txtOpenChest, OpenNowText(service ? service->CulculatPriceOpenWithGem(chest) : 1));
    }

    SetPrize(service ? service->GetPrize(chest.chestType()) : std::vector<Prize>{});
    // The page has to be open before SizrFixed runs, because that returns without effect while the
    // object is inactive in the hierarchy.
    if (!IsOpen()) Init();
    SizrFixed();
}

// Takes a copy, so OpenChest and OpenNow later act on the chest as it was when bound.
void DetailsChest::SetChest(const Chest& _chest) {
    chest.Clone(_chest);
    SetPicture();
}

void DetailsChest::SetPicture() {
    const std::string address = ChestCTRL::ins ? ChestCTRL::ins->GetResorse(chest.chestType()) : std::string();
    engine::PictureLoader* loader = engine::PictureLoader::Current();
    if (address.empty() || address == picture_ || !loader || !myChest) return;
    // The address is stored before loading and compared again in the callback: if another chest
    // was bound meanwhile, the late sprite is discarded. It also makes the second call, from
    // SetPrize, end early when SetChest has already requested the same picture.
    picture_ = address;
    loader->LoadSprite(address, [self = engine::Ref<DetailsChest>(this), address](engine::SpritePtr sprite) {
        DetailsChest* page = self.get();
        if (page && page->picture_ == address && page->myChest) page->myChest->SetSprite(std::move(sprite));
    });
}

void DetailsChest::SetPrize(std::vector<Prize> prizes) {
    prizeCollection = std::move(prizes);
    // Must come before ShowLines, which treats an inactive amount row as free.
    DisItem();
    std::optional<std::vector<Prize>> rolled = ChestCTRL::CalcPrize(prizeCollection, chest.chestType(), true);
    SetPicture();
    if (!rolled) return engine::Log::Error("DetailsChest: the chest's prizes could not be rolled for the preview");
    ShowLines(*rolled, itemCard, itemDetail, false);
}

void DetailsChest::ShowLines(const std::vector<Prize>& rolled, const std::vector<engine::Ref<ItemCard>>& cards,
                             const std::vector<engine::Ref<ItemDetailChest>>& details, bool heroesAsCards) {
    // A view without tiles (the claim window of the past ranking's gifts) shows no preview.
    if (cards.empty() && details.empty()) return;
    // k counts the card tiles filled so far, so after the loop it is also the index of the first
    // tile to hide. With 5 tiles and 3 card lines, tiles 0 to 2 are filled and 3 and 4 hidden;
    // with 2 tiles and 3 card lines, leftOut becomes 1.
    size_t k = 0;
    size_t leftOut = 0;
    for (const Prize& line : rolled) {
        const PrizeType type = line.Type();
        // With heroesAsCards false, a hero line matches neither branch and is skipped without
        // being counted in leftOut.
        if (type == PrizeType::card || (heroesAsCards && type == PrizeType::Hero)) {
            if (k < cards.size() && cards[k]) {
                cards[k]->init(line);
                ++k;
            } else {
                ++leftOut;
            }
        } else if (type == PrizeType::coin || type == PrizeType::gem || type == PrizeType::Crystal) {
            ItemDetailChest* free = nullptr;
            // Searched afresh for each line: the active flag alone marks a row as taken, so the
            // caller must hide the rows before calling.
            for (const engine::Ref<ItemDetailChest>& detail : details)
                if (detail && !detail->gameObject()->activeSelf()) {
                    free = detail.get();
                    break;
                }
            if (free)
                free->init(line);
            else
                ++leftOut;
        }
    }
    for (size_t i = k; i < cards.size(); ++i)
        if (cards[i]) SetShown(cards[i]->gameObject(), false);
    if (leftOut != 0)
        engine::Log::Warning("Chest preview: " + std::to_string(leftOut) + " line(s) have no tile and are left out");
}

void DetailsChest::DisItem() {
    for (const engine::Ref<ItemDetailChest>& detail : itemDetail)
        if (detail) SetShown(detail->gameObject(), false);
}

void DetailsChest::SizrFixed() {
    if (!gameObject()->activeInHierarchy()) return;
    // Stops a refresh still under way, whose remaining steps would switch components off in the
    // middle of the new one.
    if (layout_) StopCoroutine(layout_);
    layout_ = StartCoroutine(FixLayout());
}

// The size fitters go off one frame end before the layout groups, so the groups still arrange the
// children once the size is fixed. Clearing layout_ at the end keeps SizrFixed from stopping a
// routine that has finished.
engine::Routine DetailsChest::FixLayout() {
    Enable(CS_Back, true);
    Enable(CS_OnBack, true);
    Enable(Ver_Back, true);
    Enable(Var_OnBack, true);
    co_await engine::WaitForEndOfFrame();
    Enable(CS_Back, false);
    Enable(CS_OnBack, false);
    co_await engine::WaitForEndOfFrame();
    Enable(Ver_Back, false);
    Enable(Var_OnBack, false);
    layout_ = {};
}

// The page closes even when no chest is bound; kind None then ends the call before the service is
// asked.
void DetailsChest::OpenChest() {
    Close();
    if (chest.chestType() == ChestType::None) return;
    if (ChestCTRL::ins) ChestCTRL::ins->Open(chest);
}

void DetailsChest::OpenNow() {
    Close();
    if (chest.chestType() == ChestType::None) return;
    if (ChestCTRL::ins) ChestCTRL::ins->OpenNow(chest);
}

}  // namespace game
