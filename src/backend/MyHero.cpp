/*
 * Reads and writes one owned hero under the same three keys, the hero as its member name; Has is
 * asked first to tell an absent hero from an unknown one.
 */
#include "backend/MyHero.h"

#include "backend/ProfileJson.h"
#include "data/EnumText.h"

namespace game {

MyHero::MyHero(const JsonNode& json)
    : hero(ProfileJson::Has(json, "hero") ? ProfileJson::Member<HeroType>(json["hero"]).value_or(HeroType::None)
                                          : HeroType::Trainer),
      lvl(ProfileJson::Int(json["lvl"], 0)),
      card(ProfileJson::Int(json["card"], 0)) {}

engine::Json MyHero::ToJson() const {
    engine::Json j = engine::Json::MakeObject();
    j.Set("hero", EnumText::Name(hero));
    j.Set("lvl", lvl);
    j.Set("card", card);
    return j;
}

}  // namespace game
