#pragma once
// The values of a game enumeration a harness asks readers about: every member, plus numbers no
// member has (a stored or served number may be any integer).
#include <vector>

#include "data/EnumInfo.h"

namespace fuzz {

template <class E>
std::vector<E> KindsToTry() {
    std::vector<E> out;
    for (const game::EnumMember& m : game::EnumInfo<E>::members) out.push_back(static_cast<E>(m.value));
    out.push_back(static_cast<E>(-1));
    out.push_back(static_cast<E>(9999));
    return out;
}

}  // namespace fuzz
