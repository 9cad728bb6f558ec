// The faction booster of the remote configuration ("FactionBooster"): any text either gives no
// booster with a reason, or a booster whose written form reads back as the same booster.
#include <optional>
#include <string>

#include "FuzzTarget.h"
#include "data/EnumText.h"
#include "data/JsonNode.h"
#include "engine/Json.h"
#include "progression/SaveLastFactionBooster.h"

using namespace game;

MD_FUZZ_TARGET(FactionBooster) {
    static const bool quiet = (fuzz::QuietLogs(), true);
    (void)quiet;
    const std::optional<engine::Json> doc =
        engine::Json::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    const JsonNode node = doc ? JsonNode(*doc) : JsonNode();
    std::string error;
    const std::optional<SaveLastFactionBooster> read = SaveLastFactionBooster::Read(node, &error);
    FUZZ_CHECK(read.has_value() == error.empty());
    if (!read) return 0;
    FUZZ_CHECK(EnumText::FindMember<Grouping>(EnumText::Name(read->Grouping)) == read->Grouping);
    FUZZ_CHECK(EnumText::FindMember<FactionBooster>(EnumText::Name(read->FactionBooster)) == read->FactionBooster);
    const engine::Json written = read->ToJson();
    FUZZ_CHECK(SaveLastFactionBooster::Read(JsonNode(written)) == read);
    return 0;
}
