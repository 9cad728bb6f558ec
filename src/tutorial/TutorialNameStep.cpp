/*
 * Turns the JSON list into a map once, at construction; the lookups then only search that map.
 */
#include "tutorial/TutorialNameStep.h"

#include "data/ExtensionMethods.h"

namespace game {

TutorialNameStep::TutorialNameStep(const JsonNode& list) {
    if (!list.IsArray()) return;
    for (size_t i = 0; i < list.Count(); ++i) {
        const JsonNode element = list[i];
        const JsonNode index = element["index"];
        if (index.IsNull()) continue;
        data.try_emplace(ExtensionMethods::GetJsonValue(index, int32_t{0}),
                         ExtensionMethods::GetJsonValue(element["description"], std::string()));
    }
}

bool TutorialNameStep::Check(int32_t index) const { return data.count(index) > 0; }

std::string TutorialNameStep::GetName(int32_t index) const {
    auto it = data.find(index);
    // A step listed without a description is found and gives an empty string; the fallback is for
    // numbers that are not in the map.
    return it == data.end() ? "NoName" : it->second;
}

}  // namespace game
