/*
 * Reads the hero name table once at construction, then resolves each name through the shared
 * DesignerTable lookup.
 */
#include "data/CoreHero.h"

#include "data/DesignerTable.h"

namespace game {

CoreHero::CoreHero(const JsonNode& js)
    : nameHeroCollection(DesignerTable::Read<HeroType>(js["nameHeroCollection"], "nameHeroCollection")) {}

std::string CoreHero::GetNameHero(HeroType _heroType) const {
    return DesignerTable::Lookup(nameHeroCollection, _heroType, "nameHeroCollection");
}

}  // namespace game
