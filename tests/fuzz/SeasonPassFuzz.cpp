// The season-pass definition ("battlePass") and the pass record of a server answer: any text gives
// a definition whose steps are numbered 1..n over its days with every number found again, and a
// record whose claimed lists exist; neither reader throws.
#include <optional>
#include <string>

#include "FuzzTarget.h"
#include "data/JsonNode.h"
#include "engine/Json.h"
#include "progression/BattelePassUser.h"
#include "progression/SeasonPassData.h"

using namespace game;

MD_FUZZ_TARGET(SeasonPass) {
    static const bool quiet = (fuzz::QuietLogs(), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<engine::Json> doc = engine::Json::Parse(text);
    const JsonNode node = doc ? JsonNode(*doc) : JsonNode();

    const SeasonPassData season(node);
    int32_t expected = 0;
    for (size_t d = 0; d < season.days.size(); ++d) {
        FUZZ_CHECK(season.days[d].Index == static_cast<int32_t>(d) + 1);
        for (const SeasonStepUIData& step : season.days[d].steps) {
            FUZZ_CHECK(step.Index == ++expected);
            FUZZ_CHECK(season.GetDayOfStep(step.Index) == &season.days[d]);
            FUZZ_CHECK(season.GetStep(step.Index) == &step);
        }
    }
    FUZZ_CHECK(season.fullCountStep == expected);
    FUZZ_CHECK(season.GetStep(0) == nullptr && season.GetStep(expected + 1) == nullptr);

    BattelePassUser record(node);
    FUZZ_CHECK(record.userTakenFree && record.userTakenPremium);
    BattelePassUser held;
    held.Clone(record);
    FUZZ_CHECK(held.userTakenFree == record.userTakenFree && held.currentStep == record.currentStep);
    return 0;
}
