#pragma once
// The player's season-pass record: the doubled-premium flag, points towards the next step, the
// highest step reached and the steps whose free and premium prizes are claimed. The one record
// is never replaced once it exists: a refresh copies into it (Clone).
#include <cstdint>
#include <memory>
#include <vector>

#include "data/JsonNode.h"

namespace game {

class BattelePassUser {
public:
    BattelePassUser();
    // Reads "isUserDoubeX2", "point", "currentStep", "userTakenFree", "userTakenPremium". Without
    // "currentStep" the step is 1 when the season-pass definition is loaded and its season has
    // started, else 0.
    explicit BattelePassUser(const JsonNode& json);

    // The step number is in the premium claimed list (`_isPermium`) or in the free one.
    bool CheckTakedPrize(int32_t _index, bool _isPermium) const;

    // Copies the flag, points and step and shares the other record's two claimed lists.
    void Clone(const BattelePassUser& other);

    bool isUserDoubeX2 = false;
    int32_t point = 0;
    int32_t currentStep = 0;
    std::shared_ptr<std::vector<int32_t>> userTakenFree;
    std::shared_ptr<std::vector<int32_t>> userTakenPremium;
};

}  // namespace game
