/*
 * Builds one season pass step by reading its JSON node field by field.
 */
#include "progression/SeasonStepUIData.h"

#include "data/ExtensionMethods.h"

namespace game {

using ExtensionMethods::GetJsonValue;

// Only the premium cell gets a doubled variant; the free cell is given an empty node in its place.
SeasonStepUIData::SeasonStepUIData(const JsonNode& js)
    : Index(GetJsonValue(js["index"], int32_t{-1})),
      point(GetJsonValue(js["point"], int32_t{0})),
      specialTitle(GetJsonValue(js["specialTitle"], "")),
      freePrize(SeasonPassPrizeType::Free, js["prize"]["Free"], JsonNode()),
      premiumPrize(SeasonPassPrizeType::Premium, js["prize"]["Premium"], js["x2prize"]) {}

}  // namespace game
