#pragma once
// The number forms of the statistic rows shared by the card detail popup and the level-up screen:
// a statistic read from a level record and its text in one of the rows' forms.
#include <string>

#include "cards/CardNumberText.h"
#include "data/Decimal.h"

namespace game::stat_format {

enum class Fmt { Whole, Auto, AutoPct, Exact, ExactPct, R2, Morale };

struct Stat {
    Decimal value;
    bool integer;  // read from a whole-number field: printed as it is in the Whole form
};

inline std::string Format(Fmt fmt, const Decimal& v, bool integer) {
    using N = CardNumberText;
    static const Decimal kHundred(100);
    switch (fmt) {
        case Fmt::Whole: return integer ? v.ToString() : N::Whole(v);
        case Fmt::Auto: return N::GetDecimalDigit(v);
        case Fmt::AutoPct: return N::GetDecimalDigit(v * kHundred) + "%";
        case Fmt::Exact: return N::Exact(v);
        case Fmt::ExactPct: return N::Exact(v * kHundred) + "%";
        case Fmt::R2: return N::R2(v);
        case Fmt::Morale: return N::Morale(v);
    }
    return v.ToString();
}

}  // namespace game::stat_format
