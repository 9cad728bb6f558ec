#pragma once
// The prize-row popup: the chest behind a season-pass prize row or a leaderboard gift, with its
// picture, name and the player's arena, and a preview of what it holds (cards and heroes as card
// tiles, coins, gems and crystals as amount lines).
#include <string>
#include <vector>

#include "data/Prize.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "shop/ChestType.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class ItemCard;
class ItemDetailChest;

class DetailPrize : public engine::Behaviour {
public:
    // The chest named by the row's data (None when it names no kind) with the chest table's list
    // for it: in front, the premium look, name, arena and picture, the preview, then shown, hidden
    // and shown again so the layout recomputes.
    void Init(bool isPermium, const Prize& prize);
    // A chest kind with a given list: the same, then, as a routine, the canvases forced, the end
    // of the frame awaited, and the popup hidden, forced and shown again.
    void Init(bool isPermium, game::ChestType type, std::vector<Prize> list);
    void DeActive();

    // The name label's text: the text of "NameChest{kind}".
    static std::string NameChest(game::ChestType type);
    // The arena label's text: the text of "BaseArenaName", a space and the player's arena number.
    static std::string ArenaText();

    Prize prize;
    game::ChestType ChestType = game::ChestType::None;
    std::vector<Prize> prizeCollection;
    bool lastIsPermium = false;

    // ---- Set in the scene ----
    engine::Ref<engine::ui::Image> myChest;
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<ItemDetailChest>> itemDetail;
    std::vector<engine::Ref<ItemCard>> itemCard;
    engine::Ref<engine::GameObject> Permium;
    engine::Ref<engine::ui::Label> Name, ArenaLvl;
    engine::Ref<engine::ui::Image> onBack;
    engine::SpritePtr onBackBorder;
    engine::SpritePtr onBackNoBorderBottom;

private:
    void Front(bool isPermium);
    void SetPermium(bool isPermium);
    void SetLabels();
    void SetPicture();
    void SetPrize();
    void Show(bool show);
    void Relayout();
    std::string picture_;
};

}  // namespace game
