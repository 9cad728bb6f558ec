/*
 * Loads hero records from JSON and finds records and pictures by hero kind. Pictures are matched
 * by sprite name, so the names in both lists must follow the kind's name. SetData adds to what is
 * there, while SetShippedPictures starts its lists afresh.
 */
#include "battle/actors/NodeHeroData.h"

#include "data/DataError.h"
#include "data/EnumText.h"
#include "engine/Log.h"
#include "engine/SpriteLibrary.h"

namespace game {

bool NodeHeroData::SetData(const JsonNode& js) {
    if (!js.IsArray()) {
        engine::Log::Error("hero table: not an array");
        return false;
    }
    for (size_t i = 0; i < js.Count(); ++i) {
        try {
            // Growing the vector can move its storage, so pointers from GetData must not be kept
            // across a load. A second load lands behind the first, and GetData still answers with
            // the earlier records.
            data.emplace_back(js[i]);
        } catch (const DataError& e) {
            // With a bad record at index 2, records 0 and 1 stay and nothing from 3 on is read.
            engine::Log::Error("hero table: load stopped at record " + std::to_string(i) + ": " + e.what());
            return false;
        }
    }
    return true;
}

const HeroData* NodeHeroData::GetData(HeroType hero) const {
    for (const auto& record : data)
        if (record._hero == hero) return &record;
    return nullptr;
}

namespace {
engine::SpritePtr Named(const std::vector<engine::SpritePtr>& sprites, const std::string& name) {
    // Null entries are passed over, so a list with gaps can still be searched.
    for (const auto& s : sprites)
        if (s && s->name == name) return s;
    return nullptr;
}
}  // namespace

engine::SpritePtr NodeHeroData::GetGamePlayImage(HeroType hero, bool isActive) const {
    const std::string kind = EnumText::Name(hero);
    if (engine::SpritePtr s = Named(allHeroGamePlay, isActive ? kind : "disable" + kind)) return s;
    return Named(allHeroGamePlay, kind);
}

engine::SpritePtr NodeHeroData::GetUiIconImage(HeroType hero) const { return Named(allHeroUiIcon, EnumText::Name(hero)); }

void NodeHeroData::SetShippedPictures() {
    allHeroGamePlay.clear();
    allHeroUiIcon.clear();
    for (HeroType hero : {HeroType::Trainer, HeroType::Hadi, HeroType::Arash}) {
        const std::string kind = EnumText::Name(hero);
        allHeroGamePlay.push_back(engine::SpriteLibrary::Resolve("Hero/GamePlay[" + kind + "]"));
        allHeroGamePlay.push_back(engine::SpriteLibrary::Resolve("Hero/GamePlay[disable" + kind + "]"));
        allHeroUiIcon.push_back(engine::SpriteLibrary::Resolve("Hero/Icon[" + kind + "]"));
    }
}

}  // namespace game
