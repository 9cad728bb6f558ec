/*
 * Fills the popup for one chest, in two ways: from a prize row, whose data names the kind and
 * whose list comes from the chest table, or from a kind and a list handed in. Both paths bring the
 * popup to the front, set the labels, roll the list in preview mode through ChestCTRL and let
 * DetailsChest::ShowLines place the result, then show it. ChestType and prizeCollection must be
 * set before SetLabels and SetPrize, which read them. The picture arrives later through a
 * callback, with picture_ remembering the address last asked for.
 */
#include "shop/DetailPrize.h"

#include "data/DataController.h"
#include "data/EnumText.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PictureLoader.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "progression/ArenaData.h"
#include "progression/NodeArenaData.h"
#include "shell/Language.h"
#include "shell/UiCtrl.h"
#include "shop/ChestCTRL.h"
#include "shop/DetailsChest.h"
#include "shop/ItemDetailChest.h"
#include "shop/NodeChestData.h"

namespace game {
namespace {

// The text of a key: the key table's, else the shared interface table's.
std::string Text(const std::string& key) {
    // A result equal to the key counts as a miss, which sends the lookup on to the "UI" table.
    const std::string text = Language::GetValue(key);
    return text != key ? text : engine::ui::Localization::GetString("UI", key);
}

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label && label->text() != text) label->SetText(text);
}

}  // namespace

std::string DetailPrize::NameChest(game::ChestType type) { return Text("NameChest" + EnumText::Name(type)); }

// Without arena data the number falls back to 1.
std::string DetailPrize::ArenaText() {
    DataController* hub = DataController::instance;
    const ArenaData* road = hub && hub->ArenaData ? hub->ArenaData->Data.get() : nullptr;
    return Text("BaseArenaName") + " " + std::to_string(road ? road->GetIndexArena() : 1);
}

// Becoming the last sibling draws the popup over the other children of its parent.
void DetailPrize::Front(bool isPermium) {
    transform().SetAsLastSibling();
    lastIsPermium = isPermium;
    SetPermium(isPermium);
}

void DetailPrize::SetPermium(bool) {
    // One look for both: the marker stays hidden and the background keeps its border.
    if (Permium && Permium->activeSelf()) Permium->SetActive(false);
    if (onBack && onBackBorder && onBack->sprite() != onBackBorder) onBack->SetSprite(onBackBorder);
}

void DetailPrize::SetLabels() {
    SetText(Name, NameChest(ChestType));
    SetText(ArenaLvl, ArenaText());
    SetPicture();
}

void DetailPrize::SetPicture() {
    const std::string address = ChestCTRL::ins ? ChestCTRL::ins->GetResorse(ChestType) : std::string();
    engine::PictureLoader* loader = engine::PictureLoader::Current();
    if (address.empty() || address == picture_ || !loader || !myChest) return;
    // Recorded before the load starts, so a repeated call for the same address asks nothing twice,
    // and the callback can drop a sprite that arrives after the popup has moved on to another
    // chest.
    picture_ = address;
    loader->LoadSprite(address, [self = engine::Ref<DetailPrize>(this), address](engine::SpritePtr sprite) {
        DetailPrize* popup = self.get();
        if (popup && popup->picture_ == address && popup->myChest) popup->myChest->SetSprite(std::move(sprite));
    });
}

// The amount rows are hidden first because ShowLines takes a hidden row as a free one; rows left
// on from the last chest would count as occupied. When the roll fails, they stay hidden and the
// card tiles keep their state.
void DetailPrize::SetPrize() {
    for (const engine::Ref<ItemDetailChest>& detail : itemDetail)
        if (detail && detail->gameObject()->activeSelf()) detail->gameObject()->SetActive(false);
    std::optional<std::vector<Prize>> rolled = ChestCTRL::CalcPrize(prizeCollection, ChestType, true);
    SetPicture();
    if (!rolled) return engine::Log::Error("DetailPrize: the chest's prizes could not be rolled for the preview");
    DetailsChest::ShowLines(*rolled, itemCard, itemDetail, true);
}

void DetailPrize::Show(bool show) {
    if (gameObject()->activeSelf() != show) gameObject()->SetActive(show);
}

void DetailPrize::Init(bool isPermium, const Prize& _prize) {
    Front(isPermium);
    prize = _prize;
    // Data that names no chest kind gives None, and the labels and the preview then run with None.
    ChestType = EnumText::FindMember<game::ChestType>(prize.Data()).value_or(game::ChestType::None);
    DataController* hub = DataController::instance;
    prizeCollection = hub && hub->ChestData ? hub->ChestData->GetChestPrize(ChestType) : std::vector<Prize>{};
    SetLabels();
    SetPrize();
    Show(true);
    Show(false);
    Show(true);
}

void DetailPrize::Init(bool isPermium, game::ChestType type, std::vector<Prize> list) {
    Front(isPermium);
    prizeCollection = std::move(list);
    ChestType = type;
    SetLabels();
    SetPrize();
    Show(true);
    Relayout();
}

// The first forced update happens at once, the second at the end of the frame between a hide and a
// show. The posted lambda holds a Ref and checks it, since the popup may be gone by then.
void DetailPrize::Relayout() {
    if (UiCtrl::ins) UiCtrl::ins->ForceUpdateCanvas();
    engine::Scene* scene = gameObject()->scene();
    if (!scene) return;
    // Hiding the popup would stop a routine of its own, so the second pass runs at the end of
    // the frame instead.
    scene->PostEndOfFrame([self = engine::Ref<DetailPrize>(this)] {
        DetailPrize* popup = self.get();
        if (!popup) return;
        popup->Show(false);
        if (UiCtrl::ins) UiCtrl::ins->ForceUpdateCanvas();
        popup->Show(true);
    });
}

void DetailPrize::DeActive() { Show(false); }

}  // namespace game
