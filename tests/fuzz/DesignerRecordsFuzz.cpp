// The designer data assets and text tables, each reader given the same document: interface data,
// core battle data, the unit table's designer fields and attack timings, the theme colours, the
// province and city table and the unit descriptions; then asked what the game asks of them.
#include <cmath>
#include <optional>
#include <string>

#include "FuzzEnums.h"
#include "FuzzTarget.h"
#include "backend/Achievement.h"
#include "battle/actors/HeroType.h"
#include "data/CityMainDB.h"
#include "data/DSOUi.h"
#include "data/JsonNode.h"
#include "data/NodeAnimAttackUnit.h"
#include "data/NodeBaseGamePlay.h"
#include "data/NodeDescriptionUnitData.h"
#include "data/NodeUnitData.h"
#include "data/TypeUnitGamePlay.h"
#include "data/UnitName.h"
#include "engine/Json.h"
#include "shell/Data_Color.h"

using namespace game;

MD_FUZZ_TARGET(DesignerRecords) {
    static const bool quiet = (fuzz::QuietLogs(), true);
    (void)quiet;
    const std::string text(fuzz::Text(data, size));
    const std::optional<engine::Json> parsed = engine::Json::Parse(text);
    const engine::Json doc = parsed.value_or(engine::Json());
    const JsonNode node(doc);

    DSOUi ui(node);
    for (int i : {-1, 0, 1, 2, 7, 1000}) {
        ui.GetBackground(i);
        ui.GetIconArena(i);
        ui.GetIconLeague(i);
        ui.GetLeagueData(i);
    }
    for (Achievement a : fuzz::KindsToTry<Achievement>()) ui.GetSpriteAchievement(a);

    NodeBaseGamePlay play(node);
    for (UnitName kind : fuzz::KindsToTry<UnitName>()) {
        play.GetTypeNumber(kind);
        play.GetTypeUniyGamePlay(kind);
    }
    for (TypeUnitGamePlay t : fuzz::KindsToTry<TypeUnitGamePlay>()) play.GetUniyGamePlayCollectionWithType(t);

    NodeUnitData units;
    units.SetDesignerData(node);
    for (UnitName kind : fuzz::KindsToTry<UnitName>()) {
        units.GetUnitTemplate(kind);
        units.GetImg(kind);
    }
    // A merge level past the arrays is the documented out_of_range; the levels within answer.
    for (int lvl = 0; lvl < static_cast<int>(units.backgroundSprite.size()); ++lvl) units.GetBGGamePlay(lvl);
    for (int lvl = 0; lvl < static_cast<int>(units.borderSprite.size()); ++lvl) units.GetBorderGamePlay(lvl);

    NodeAnimAttackUnit timings;
    timings.SetDesignerData(node);
    for (UnitName kind : fuzz::KindsToTry<UnitName>()) {
        timings.GetAnimController(kind);
        for (int lvl : {-1, 0, 1, 5, 1000}) {
            if (!timings.GetBaseAnim(kind, lvl)) continue;  // the speeds need an entry (documented)
            FUZZ_CHECK(std::isfinite(timings.GetDefultSpeed(kind, lvl)));
            timings.GetChangedSpeed(kind, lvl, 1.5f);
        }
    }

    Data_Color colours(node);
    for (const char* key : {"", "EffectLight_Tesla", "effectlight_tesla"}) colours.GetColor(key);
    for (const BaseColor& entry : colours.data) colours.GetColor(entry.key);

    CityMainDB cities;
    cities.Load(text);
    for (int x : {-1, 0, 1, 30, 1000}) {
        cities.GetOstan(x);
        for (int y : {-1, 0, 1, 1000}) cities.GetCity(x, y);
    }

    NodeDescriptionUnitData descriptions;
    descriptions.SetData(text);
    for (UnitName kind : fuzz::KindsToTry<UnitName>()) descriptions.GetData(kind);
    for (HeroType hero : fuzz::KindsToTry<HeroType>()) descriptions.GetData(hero);
    return 0;
}
