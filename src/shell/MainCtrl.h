#pragma once
// The main menu page (the home tab): the player's name, the deck preview, the trophy-road and
// season-pass previews, the league label, the quest button, the card-offer icons with the starter
// pack's discount, and the two battle entries. It also holds the chest slot widgets and tells
// where a chest's reward comes out.
#include <map>
#include <vector>

#include "ai/Difficulty.h"
#include "backend/Deck.h"
#include "data/UnitName.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Sprite.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Label;
}
}  // namespace engine

namespace game {

class ButtonQuest;
class Chest;
class IconOffer;
class MenuDeckCTRL;
class PlaneChest;
class PreviewSeasonPassController;
class RoadTrophyPreview;

class MainCtrl : public engine::Behaviour {
public:
    // Fills and opens the page (the hub's GoMain and LoadMain): time scale back to 1, the deck
    // preview, the trophy-road preview and the league label, the page shown, the season-pass
    // preview and the quest button, the name (or the name form while it is empty), the offers, and
    // once per scene the bot's difficulty schedule.
    void Init();
    // Rebuilds the card-offer icons (Legendary offers, then epic ones) and the starter discount
    // (the hub's ShowOffer).
    void RefreshOffer();
    // The battle button: the click sound, the design event "Match:Request:{play count}" (once per
    // A/B group as well), the event "Match" {"State": "Request", "Play_Count"}, then UiCtrl::GoGame.
    void BattelBtn();
    // The same without the click sound, then UiCtrl::GoGameTournament.
    void BattelBtnTournament(Difficulty difficulty, const std::vector<Deck>& decks);
    // The transform of the first chest slot marked as opening; null when none is (the origin of a
    // chest's coin and gem fly-ins).
    engine::Transform* GetPosChestIsOpen() const;
    // Marks the first chest slot that shows this chest as opening; nothing when none does.
    void SetOpenChest(const Chest& chest);
    // Binds the chest slots to the profile's chests by slot index (Init runs it too).
    void SetChests();
    // Hides the page.
    void InitClose();

    // "هنوز وارد لیگ نشدید" before the player enters a league, else "لیگ {league}".
    static constexpr const char* kNoLeague = "هنوز وارد لیگ نشدید";
    static constexpr const char* kLeaguePrefix = "لیگ ";

    // ---- Set in the scene ----
    engine::Ref<MenuDeckCTRL> menuDeckCTRL;
    engine::Ref<game::RoadTrophyPreview> roadTrophyPreview;
    engine::Ref<game::PreviewSeasonPassController> PreviewSeasonPassController;
    engine::Ref<ButtonQuest> buttonQuest;
    engine::Ref<engine::ui::Label> txtName, txtMedal, txtIndexLeague;
    // The starter pack's icon.
    engine::Ref<IconOffer> StarterOffer;
    // An offer icon, made under parentOfferButton as the offers need.
    engine::Prefab offerButton;
    engine::Ref<engine::GameObject> parentOfferButton;
    // The backgrounds of card offers by the offer's unit.
    std::map<UnitName, engine::SpritePtr> spriteOfferCollection;

    // The offer icons made so far (only ever added to).
    std::vector<engine::Ref<IconOffer>> itemLeftCollection;
    // The page's chest slots, in slot order.
    std::vector<engine::Ref<PlaneChest>> planeChests;

    // Analytics names.
    static constexpr const char* kEventMatch = "Match";
    static constexpr const char* kParamState = "State";
    static constexpr const char* kParamPlayCount = "Play_Count";
    static constexpr const char* kParamBotMode = "Bot_Mode";
    static constexpr const char* kParamWinState = "Win_State";

private:
    void SetLeague();
    void SetStarterDiscount();
    void SendMatchRequest();
};

}  // namespace game
