#pragma once
// The card-style prize tile of the chest, offer and quest details: one picture and the amount in a
// short form (thousands as "K"), optionally with an upper bound. Touching it lists the cards of
// its rarity, or the heroes.
#include <cstdint>
#include <string>

#include "data/Prize.h"
#include "data/Rarity.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class ItemCard : public engine::Behaviour {
public:
    // Draws the line: a rarity's card picture when the data names a rarity; otherwise the picture
    // of its kind (a unit's own picture with CanShowUnit, which leaves amount and visibility as
    // they were), then the amount (times Factor when it is set) and the tile shown. A card line
    // naming no unit draws no picture (logged).
    void init(const Prize& prize);
    // Appends the upper bound: "-{0}", or " - {0}<size=60%>K" in thousands from 1000 up.
    void AddMaxCoun(int32_t value);
    // The button: the heroes once a hero line was shown, else the cards of myRarity.
    void ClickShowDetail();

    // "{0}" below 1000, else "{0}<size=60%>K" with the thousands, truncated.
    static std::string ShortAmount(int64_t amount);
    // The amount the tile writes: Count, times Factor and truncated when Factor is not 0.
    static int64_t Amount(const Prize& prize);

    engine::Ref<engine::ui::Image> imgIcon;
    engine::Ref<engine::ui::Label> txtValue;
    bool CanShowUnit = false;
    bool InitHeroes = false;
    bool InitWithData = false;
    Rarity myRarity = Rarity::common;
    Prize prize;

private:
    void SetText();
    uint64_t request_ = 0;
};

}  // namespace game
