/*
 * Converts a faction booster between its JSON form and the typed object. Read checks the members
 * one after the other and stops at the first bad one, so error names a single problem and stays
 * untouched on success; ToJson writes the same three keys.
 */
#include "progression/SaveLastFactionBooster.h"

#include <limits>

#include "data/EnumText.h"

namespace game {

namespace {

// The exact member name of E held by `node`.
template <class E>
std::optional<E> Member(const JsonNode& node) {
    // The node type is checked first, so a number or a missing member gives nothing instead of
    // being looked up as text.
    const engine::Json* raw = node.Raw();
    if (!raw || !raw->IsString()) return std::nullopt;
    return EnumText::FindMember<E>(node.Text());
}

std::optional<SaveLastFactionBooster> Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}

}  // namespace

std::optional<SaveLastFactionBooster> SaveLastFactionBooster::Read(const JsonNode& js, std::string* error) {
    if (!js.IsObject()) return Fail(error, "not an object");
    const engine::Json* end = js["endUnix"].Raw();
    const std::optional<long long> endUnix = end && end->IsIntegerNumber() ? end->AsInt64() : std::nullopt;
    // The value is read in 64 bits and has to fit the 32-bit field: 2147483647 passes, 2147483648
    // is refused, so the cast below cannot change it.
    if (!endUnix || *endUnix < std::numeric_limits<int32_t>::min() || *endUnix > std::numeric_limits<int32_t>::max())
        return Fail(error, "\"endUnix\" is not a whole number of seconds");
    const std::optional<game::Grouping> grouping = Member<game::Grouping>(js["grouping"]);
    if (!grouping) return Fail(error, "\"grouping\" is not a faction name");
    const std::optional<game::FactionBooster> kind = Member<game::FactionBooster>(js["factionBooster"]);
    if (!kind) return Fail(error, "\"factionBooster\" is not a booster name");
    return SaveLastFactionBooster(static_cast<int32_t>(*endUnix), *grouping, *kind);
}

engine::Json SaveLastFactionBooster::ToJson() const {
    engine::Json js = engine::Json::MakeObject();
    // Enums are written by member name, the form Read looks up, and not by number.
    js.Set("endUnix", EndUnix);
    js.Set("grouping", EnumText::Name(Grouping));
    js.Set("factionBooster", EnumText::Name(FactionBooster));
    return js;
}

}  // namespace game
