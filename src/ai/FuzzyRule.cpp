/*
 * Builds rules from configuration nodes by expanding each code and looking the result up as an
 * enum member, and compares a finished rule with a list of classes. Reading is all or nothing: the
 * first bad code ends it without a rule.
 */
#include "ai/FuzzyRule.h"

#include "ai/ShortcutCTRL.h"
#include "data/EnumText.h"

namespace game {

namespace {
// The code expanded by the table (used unchanged without one); nothing when it expands to nothing.
std::optional<std::string> Expand(const ShortcutCTRL* table, std::string_view code) {
    if (table) return table->GetValue(code);
    if (code.empty()) return std::nullopt;
    return std::string(code);
}
}  // namespace

// The error text is written only on failure and only when the caller passes a place for it.
std::optional<FuzzyRule> FuzzyRule::Read(const JsonNode& js, size_t maxInputs, std::string* error) {
    FuzzyRule rule;
    rule.shortcut = ShortcutCTRL::Ins;
    const JsonNode inputs = js["i"];
    for (size_t k = 0; k < inputs.Count(); ++k) {
        // The code as written is kept for the message, so an error shows what the configuration
        // holds and not its expansion.
        const std::string_view code = inputs[k]["i"].Text();
        const std::optional<std::string> name = Expand(rule.shortcut, code);
        const std::optional<Membership> m = name ? EnumText::FindMember<Membership>(*name) : std::nullopt;
        if (!m) {
            if (error) *error = "input " + std::to_string(k) + " \"" + std::string(code) + "\" names no input class";
            return std::nullopt;
        }
        rule.ifs.push_back(*m);
    }
    if (rule.ifs.size() > maxInputs) {
        if (error) *error = std::to_string(rule.ifs.size()) + " codes for " + std::to_string(maxInputs) + " inputs";
        return std::nullopt;
    }
    const std::string_view resCode = js["res"].Text();
    // An outcome code that expands to nothing becomes Good; one that expands to an unknown name is
    // an error.
    const std::string resName = Expand(rule.shortcut, resCode).value_or("Good");
    const std::optional<Disirebility> res = EnumText::FindMember<Disirebility>(resName);
    if (!res) {
        if (error) *error = "outcome \"" + std::string(resCode) + "\" names no outcome";
        return std::nullopt;
    }
    rule.res = *res;
    rule.op = game::Operator::And;
    return rule;
}

// A rule longer than the value cannot match, and a rule without classes matches any value.
bool FuzzyRule::Check(const std::vector<Membership>& value) const {
    if (ifs.size() > value.size()) return false;
    for (size_t i = 0; i < ifs.size(); ++i)
        if (ifs[i] != value[i]) return false;
    return true;
}

}  // namespace game
