/*
 * Parses two JSON texts into record lists and answers lookups by step number. Both lists share the
 * same loader and the same search, so they treat bad input and duplicates alike.
 */
#include "tutorial/NodeTutorial.h"

#include "engine/Json.h"
#include "engine/Log.h"

namespace game {

namespace {

template <class Record>
void Fill(std::vector<Record>& out, std::string_view text, const char* what) {
    // Cleared before parsing, so a bad text leaves no old records behind.
    out.clear();
    std::string error;
    std::optional<engine::Json> doc = engine::Json::Parse(text, &error);
    if (!doc || !doc->IsArray()) {
        engine::Log::Warning(std::string("NodeTutorial: the ") + what + " are not a JSON array" +
                             (error.empty() ? "" : ": " + error));
        return;
    }
    const JsonNode list(*doc);
    out.reserve(list.Count());
    for (size_t i = 0; i < list.Count(); ++i) out.emplace_back(list[i]);
}

// Scans from the front, so the earlier of two equal steps wins. The result is a copy and stays
// valid after a refill.
template <class Record>
std::optional<Record> First(const std::vector<Record>& list, int32_t step) {
    for (const Record& r : list)
        if (r.step == step) return r;
    return std::nullopt;
}

}  // namespace

void NodeTutorial::SetData(std::string_view txtData) { Fill(data, txtData, "tutorial dialogs"); }

void NodeTutorial::SetDataStep(std::string_view txtData) { Fill(tutorialStep, txtData, "tutorial banners"); }

std::optional<Tutorial> NodeTutorial::GetTutorial(int32_t step) const { return First(data, step); }

std::optional<TutorialStep> NodeTutorial::GetTutorialStep(int32_t step) const { return First(tutorialStep, step); }

}  // namespace game
