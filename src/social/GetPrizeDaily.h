#pragma once
// The claim window of the previous period's gifts: shows the player's next unclaimed gift chest
// with its contents and the title of the player's place, claims it with "takeTopPastLeaderboard"
// and opens it, then moves on to the next one until every chest of the gift is claimed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/Prize.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "shop/ChestType.h"
#include "shop/ShopData.h"
#include "shop/ShopSKU.h"
#include "social/LeaderBord.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class DetailsChest;

class GetPrizeDaily : public engine::Behaviour {
public:
    // The claimed indexes of a gift; the row that opened the window and the window share it.
    using Taken = std::shared_ptr<std::vector<int32_t>>;

    // Opens the window on the first chest whose index the taken list does not hold (the list is
    // walked once in its order, expected ascending); stays closed when every chest is claimed.
    void Init(std::vector<ChestType> chests, Taken taken, int32_t rank, LeaderBord leaderBord);
    // The claim button: rolls the chest, sends the claim, and on success hides the window, marks
    // the index taken and opens the chest; a failed claim shows the network message and keeps
    // the chest on offer.
    void TakedChest();
    // After a chest's prize summary closes: the next unclaimed chest, or the end of the claim.
    void CheckEnd();

    // The prize list of a gift chest: the chest table's list, or for the offer chests 7..12 the
    // contents of their shop entry. `sku` receives the entry's SKU (None for other chests).
    static std::vector<Prize> GetPrize(ChestType chestType, ShopSKU* sku = nullptr);
    // The shop entry an offer chest is priced as; None for any other chest.
    static ShopSKU SkuOf(ChestType chestType);
    // "Congratulations, you took place N" by the shown rank (1-based).
    static std::string Title(int32_t rank);
    // True while a claim runs (a chest is on offer or being opened).
    bool IsClaiming() const { return !chestTypeCollection.empty(); }

    engine::Ref<engine::ui::Label> txtTitle;
    engine::Ref<engine::ui::Image> imgChest;
    engine::Ref<DetailsChest> detailsChest;
    ChestType type = ChestType::None;
    game::LeaderBord LeaderBord = game::LeaderBord::KZD_AmatureDay;
    std::vector<ChestType> chestTypeCollection;
    Taken takedPrizeCollection = std::make_shared<std::vector<int32_t>>();
    int32_t index = 0;
    ShopSKU sku = ShopSKU::None;
    ShopData myData;

private:
    // Moves index past the taken entries; true while a chest is left.
    bool SkipTaken();
    // The chest at index: its picture, the detail view's chest and preview.
    void ShowChest();
    void Show(bool show);
    bool sending_ = false;
    std::string picture_;
};

}  // namespace game
