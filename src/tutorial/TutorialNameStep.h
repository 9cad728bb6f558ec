#pragma once
// The analytics names of the tutorial's steps, by step number.
#include <cstdint>
#include <map>
#include <string>

#include "data/ICheck.h"
#include "data/JsonNode.h"

namespace game {

class TutorialNameStep : public ICheck<int32_t> {
public:
    TutorialNameStep() = default;
    // From a JSON array of {"index", "description"}: an element without "index" is skipped, a
    // repeated index keeps its first name, a missing description is the empty name.
    explicit TutorialNameStep(const JsonNode& list);

    // The table holds a name for that step.
    bool Check(int32_t index) const override;
    // The step's name, or "NoName".
    std::string GetName(int32_t index) const;

    std::map<int32_t, std::string> data;
};

}  // namespace game
