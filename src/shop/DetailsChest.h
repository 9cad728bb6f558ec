#pragma once
// The chest detail popup of a slot: the chest's picture, name and level, a preview of what it
// holds (cards as card tiles, coins, gems and crystals as amount lines) and the slot's action
// button (start, or open now for gems); in a debug build also a button that opens it at once. The
// claim window of the past ranking's gifts uses it as its chest view.
#include <string>
#include <vector>

#include "backend/Chest.h"
#include "data/Prize.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "shell/Page.h"
#include "shop/ChestType.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Button;
class ContentSizeFitter;
class GridLayoutGroup;
class Image;
class Label;
class VerticalLayoutGroup;
}  // namespace engine::ui

namespace game {

class ItemCard;
class ItemDetailChest;

class DetailsChest : public Page {
public:
    // Fills the popup for the slot chest and shows it: name, level, the debug button in a debug
    // build only, the chest and its picture, the action caption ("شروع" while the chest may start,
    // else the open-now text with the gem price), the preview of its kind, the layout refresh.
    void init(const Chest& _chest);
    // Binds a chest and its picture without showing the popup.
    void SetChest(const Chest& _chest);
    // Keeps the list and previews it rolled in preview mode for the bound chest's kind.
    void SetPrize(std::vector<Prize> prizes);
    // Hides every amount line.
    void DisItem();
    // Starts the layout refresh: the four layout components on, the size fitters off after the
    // end of the frame, the layouts off after the end of the next one.
    void SizrFixed();
    // The action button and the debug button: the popup hidden, then the slot action or the
    // opening at once for the bound chest.
    void OpenChest();
    void OpenNow();

    // The name of a chest kind: Steel and Wood have their own names, the others the text of
    // "NameChest{kind}".
    static std::string ChestName(ChestType type);
    // The open-now caption with its gem price.
    static std::string OpenNowText(int32_t gems);
    static constexpr const char* kStart = "شروع";
    static constexpr const char* kNameSteel = "جعبه معمولی";
    static constexpr const char* kNameWood = "جعبه ساده";

    // Puts rolled lines on the tiles: card lines (and hero lines with heroesAsCards) on the card
    // tiles in order, coin, gem and crystal lines on the first hidden amount lines; other lines
    // are not shown and card tiles left over are hidden. Lines beyond the tiles are left out,
    // logged; a view with no tiles at all shows nothing and logs nothing.
    static void ShowLines(const std::vector<Prize>& rolled, const std::vector<engine::Ref<ItemCard>>& cards,
                          const std::vector<engine::Ref<ItemDetailChest>>& details, bool heroesAsCards);

    Chest chest;
    // The last prize list previewed (unrolled).
    std::vector<Prize> prizeCollection;

    // ---- Set in the scene ----
    engine::Ref<engine::ui::Image> myChest;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ui::Label> txtName, txtLvl, txtOpenChest;
    std::vector<engine::Ref<ItemCard>> itemCard;
    std::vector<engine::Ref<ItemDetailChest>> itemDetail;
    engine::Ref<engine::GameObject> btnOpenNow;
    engine::Ref<engine::ui::Button> btnOpenChest;
    engine::Ref<engine::ui::ContentSizeFitter> CS_Back, CS_OnBack;
    engine::Ref<engine::ui::VerticalLayoutGroup> Ver_Back;
    engine::Ref<engine::ui::GridLayoutGroup> Var_OnBack;
    float SizePlus = 310;

private:
    void SetPicture();
    engine::Routine FixLayout();
    engine::Coroutine layout_;
    std::string picture_;
};

}  // namespace game
