/*
 * Builds the season-pass record from profile JSON, answers claim queries from the two step lists
 * and copies one record into another. Both constructors allocate the lists, yet the query also
 * accepts a null one and reports nothing claimed.
 */
#include "progression/BattelePassUser.h"

#include <algorithm>

#include "backend/ProfileJson.h"
#include "progression/SeasonPassDataCTRL.h"

namespace game {
namespace {

std::shared_ptr<std::vector<int32_t>> ReadList(const JsonNode& array) {
    auto list = std::make_shared<std::vector<int32_t>>();
    for (size_t i = 0; i < ProfileJson::Count(array); ++i) list->push_back(ProfileJson::Int(array[i], 0));
    return list;
}

// Runs on each construction from JSON, since the fallback argument is evaluated even when
// "currentStep" is present.
int32_t DefaultStep() {
    const SeasonPassDataCTRL* pass = SeasonPassDataCTRL::Instance;
    return pass && pass->IsLoaded() && pass->IsStarted() ? 1 : 0;
}

}  // namespace

BattelePassUser::BattelePassUser()
    : userTakenFree(std::make_shared<std::vector<int32_t>>()),
      userTakenPremium(std::make_shared<std::vector<int32_t>>()) {}

BattelePassUser::BattelePassUser(const JsonNode& json)
    : isUserDoubeX2(ProfileJson::Bool(json["isUserDoubeX2"], false)),
      point(ProfileJson::Int(json["point"], 0)),
      currentStep(ProfileJson::Int(json["currentStep"], DefaultStep())),
      userTakenFree(ReadList(json["userTakenFree"])),
      userTakenPremium(ReadList(json["userTakenPremium"])) {}

bool BattelePassUser::CheckTakedPrize(int32_t _index, bool _isPermium) const {
    const auto& list = _isPermium ? userTakenPremium : userTakenFree;
    return list && std::find(list->begin(), list->end(), _index) != list->end();
}

// The list pointers are copied, not their contents, so a step later added through one record shows
// in both.
void BattelePassUser::Clone(const BattelePassUser& other) {
    isUserDoubeX2 = other.isUserDoubeX2;
    point = other.point;
    currentStep = other.currentStep;
    userTakenFree = other.userTakenFree;
    userTakenPremium = other.userTakenPremium;
}

}  // namespace game
