/*
 * Turns the name lists of an arena's unlock node into enum lists that can be searched. Units and
 * heroes go through one shared reader that drops unknown names, while features are converted in
 * place and keep one entry per text.
 */
#include "progression/NodeArenaUnlock.h"

#include <algorithm>
#include <string>

#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "engine/Log.h"

namespace game {
namespace {

// The enum type E decides which names are accepted; `what` only words the log line. Results are
// appended, so out keeps what it already held.
template <class E>
void ReadMembers(const JsonNode& list, const char* what, std::vector<E>& out) {
    for (size_t i = 0; i < list.Count(); ++i) {
        std::string name = ExtensionMethods::GetJsonValue(list[i], "");
        if (auto member = EnumText::FindMember<E>(name))
            out.push_back(*member);
        else
            engine::Log::Error(std::string("arenaV3: the unlocked ") + what + " \"" + name +
                               "\" is no member; left out");
    }
}

}  // namespace

NodeArenaUnlock::NodeArenaUnlock(const JsonNode& js) {
    ReadMembers(js["units"], "unit", unitCollection);
    ReadMembers(js["heros"], "hero", heroCollection);
    JsonNode features = js["unlockFeature"];
    for (size_t i = 0; i < features.Count(); ++i) {
        // A text that names no feature (also a number of none) is not an error: it reads as the
        // feature numbered 0.
        const UnlockFeature feature = ExtensionMethods::ToEnum(ExtensionMethods::GetJsonValue(features[i], ""),
                                                               UnlockFeature::FactionBooster, false);
        // The converted value is looked up among the declared members, so a number outside them is
        // never stored.
        const auto& members = EnumInfo<UnlockFeature>::members;
        const bool member = std::any_of(members.begin(), members.end(), [feature](const EnumMember& m) {
            return m.value == static_cast<int32_t>(feature);
        });
        UnlockFeatureCollection.push_back(member ? feature : UnlockFeature::FactionBooster);
    }
}

// Also true for FactionBooster when an unknown text was stored as it.
bool NodeArenaUnlock::HasFeature(UnlockFeature feature) const {
    return std::find(UnlockFeatureCollection.begin(), UnlockFeatureCollection.end(), feature) !=
           UnlockFeatureCollection.end();
}

}  // namespace game
