/*
 * Builds a hero description from JSON, parsing the name strictly but letting the text fall back to
 * empty.
 */
#include "data/DescriptionHeroData.h"

#include "data/EnumText.h"
#include "data/ExtensionMethods.h"

namespace game {

DescriptionHeroData::DescriptionHeroData(const JsonNode& js)
    : _hero(EnumText::Parse<HeroType>(js["HeroType"].Text())),
      _description(ExtensionMethods::GetJsonValue(js["description"], "")) {}

}  // namespace game
