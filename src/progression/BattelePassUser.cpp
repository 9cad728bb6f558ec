#include "progression/BattelePassUser.h"

#include "backend/ProfileJson.h"

namespace game {
namespace {

std::shared_ptr<std::vector<int32_t>> ReadList(const JsonNode& array) {
    auto list = std::make_shared<std::vector<int32_t>>();
    for (size_t i = 0; i < ProfileJson::Count(array); ++i) list->push_back(ProfileJson::Int(array[i], 0));
    return list;
}

}  // namespace

BattelePassUser::BattelePassUser()
    : userTakenFree(std::make_shared<std::vector<int32_t>>()),
      userTakenPremium(std::make_shared<std::vector<int32_t>>()) {}

BattelePassUser::BattelePassUser(const JsonNode& json)
    : isUserDoubeX2(ProfileJson::Bool(json["isUserDoubeX2"], false)),
      point(ProfileJson::Int(json["point"], 0)),
      // Step 1 once a started season's pass data is loaded; that data is not in the scene yet.
      currentStep(ProfileJson::Int(json["currentStep"], 0)),
      userTakenFree(ReadList(json["userTakenFree"])),
      userTakenPremium(ReadList(json["userTakenPremium"])) {}

void BattelePassUser::Clone(const BattelePassUser& other) {
    isUserDoubeX2 = other.isUserDoubeX2;
    point = other.point;
    currentStep = other.currentStep;
    userTakenFree = other.userTakenFree;
    userTakenPremium = other.userTakenPremium;
}

}  // namespace game
