/*
 * Reads one reward step from JSON and tests a friend's progress against it. Case selects which
 * figure of the friend is compared, and Value is the threshold for the numeric cases.
 */
#include "social/AwardedProgres.h"

#include "data/ExtensionMethods.h"
#include "progression/PrizeLines.h"
#include "social/UserInvited.h"

namespace game {

AwardedProgres::AwardedProgres(const JsonNode& json)
    : Index(ExtensionMethods::GetJsonValue(json["index"], int32_t{10})),
      Case(ExtensionMethods::ToEnum(json["case"].Text(), game::Case::None)),
      Value(ExtensionMethods::GetJsonValue(json["value"], int32_t{0})),
      PrizeCollection(PrizeLines::Read(json["prizes"], "InvitedSystem step")) {}

bool AwardedProgres::IsEndProgress(const UserInvited& f) const {
    switch (Case) {
    case game::Case::None:
        return true;
    case game::Case::Arena:
        // Thresholds are inclusive, here and in the cases below: a Value of 5 is met at exactly 5.
        return f.Arena() >= Value;
    case game::Case::League:
        return f.League >= Value;
    case game::Case::Cup:
        return f.MaxCup >= Value;
    case game::Case::WinCount:
        return f.WinCount >= Value;
    // The two flag cases ignore Value.
    case game::Case::IsLogin:
        return f.IsLogin;
    case game::Case::IsEndTutorial:
        return f.IsEndTutorial;
    }
    return false;
}

}  // namespace game
