#pragma once
// The hero table asset: the records of every hero, filled from the hero table JSON when the
// scene starts, with the battle portraits and the menu icons of the heroes.
#include <cstddef>
#include <string>
#include <vector>

#include "battle/actors/HeroData.h"
#include "battle/actors/HeroType.h"
#include "data/JsonNode.h"
#include "engine/Sprite.h"

namespace game {

class NodeHeroData {
public:
    // Appends one record per element of the array, in order. A record without a valid "hero" or
    // "rarity" stops the load there: the records before it stay, the error is logged and false
    // returned. Anything but an array adds nothing and returns false.
    bool SetData(const JsonNode& js);
    // The first record of that kind, or null.
    const HeroData* GetData(HeroType hero) const;
    int GetCount() const { return static_cast<int>(data.size()); }
    // The battle portrait of the kind: "{kind}" lit, "disable{kind}" unlit; the one named after the
    // kind when that one is missing; else null.
    engine::SpritePtr GetGamePlayImage(HeroType hero, bool isActive) const;
    // The menu icon named after the kind, or null.
    engine::SpritePtr GetUiIconImage(HeroType hero) const;
    // The shipped pictures: a lit and an unlit portrait ("Hero/GamePlay[...]") and an icon
    // ("Hero/Icon[...]") for every hero kind.
    void SetShippedPictures();

    std::vector<HeroData> data;
    std::vector<engine::SpritePtr> allHeroGamePlay;
    std::vector<engine::SpritePtr> allHeroUiIcon;
};

}  // namespace game
