/*
 * Turns one track's step JSON into cell data, reading each prize separately so that a bad one
 * leaves the other intact.
 */
#include "progression/SeasonPrizeUIData.h"

#include "data/DataError.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "engine/Log.h"

namespace game {

using ExtensionMethods::GetJsonValue;
namespace {

Prize ReadPrize(const JsonNode& js, SeasonPassPrizeType track, const char* what) {
    if (!js.IsObject()) return Prize();
    try {
        return Prize(js);
    } catch (const DataError& e) {
        engine::Log::Error("battlePass: the " + EnumText::Name(track) + " " + what + " is left empty: " + e.what());
        return Prize();
    }
}

}  // namespace

// The special flag is read from the JSON itself, so it holds even when the prize beside it fails
// to parse; a non-object gives false.
SeasonPrizeUIData::SeasonPrizeUIData(SeasonPassPrizeType type, const JsonNode& prizeJs, const JsonNode& x2Js)
    : prizeType(type),
      prize(ReadPrize(prizeJs, type, "prize")),
      prizeX2(ReadPrize(x2Js, type, "doubled prize")),
      havePartical(prizeJs.IsObject() && GetJsonValue(prizeJs["special"], false)) {}

}  // namespace game
