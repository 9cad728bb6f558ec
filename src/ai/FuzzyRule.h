#pragma once
// One fuzzy rule of the bot: one input class per input, in input order, the outcome when they hold
// and how their degrees combine. Read from the remote configuration as
// {"i": [{"i": code}, ...], "res": code}, where a code is a member name or an abbreviation of the
// shortcut table.
#include <optional>
#include <string>
#include <vector>

#include "ai/Disirebility.h"
#include "ai/Membership.h"
#include "ai/Operator.h"
#include "data/ICheck.h"
#include "data/JsonNode.h"

namespace game {

class ShortcutCTRL;

class FuzzyRule : public ICheck<const std::vector<Membership>&> {
public:
    FuzzyRule() = default;
    // Result Good, operator And.
    explicit FuzzyRule(std::vector<Membership> ifs) : ifs(std::move(ifs)) {}
    FuzzyRule(std::vector<Membership> ifs, Disirebility res, game::Operator op)
        : ifs(std::move(ifs)), res(res), op(op) {}

    // A rule from the configuration, its codes expanded through the scene's shortcut table; nothing
    // (with `error`) when a code names no class or outcome, or when the rule has more than
    // `maxInputs` codes. A missing or empty outcome reads as Good; the operator is And.
    static std::optional<FuzzyRule> Read(const JsonNode& js, size_t maxInputs, std::string* error);

    // True when each of the rule's classes equals the class at the same position of `value` (so a
    // rule with fewer classes covers every combination that begins with them).
    bool Check(const std::vector<Membership>& value) const override;

    std::vector<Membership> ifs;
    Disirebility res = Disirebility::Good;
    game::Operator op = game::Operator::And;
    const ShortcutCTRL* shortcut = nullptr;  // the table the rule was read with
};

}  // namespace game
