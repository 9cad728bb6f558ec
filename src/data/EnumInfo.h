#pragma once
// The member table of an enumeration: each member's stored number and its name as it travels in
// JSON, preferences and server payloads. Each enumeration header specialises EnumInfo<E> with
//     static constexpr auto members = EnumInfoSequential<N>({"first", "second", ...});
// (numbers 0, 1, 2 ... in order) or with an explicit std::array of EnumMember.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace game {

struct EnumMember {
    int32_t value;
    std::string_view name;
};

template <class E>
struct EnumInfo;  // specialised next to each enumeration

template <size_t N>
constexpr std::array<EnumMember, N> EnumInfoSequential(const std::string_view (&names)[N]) {
    std::array<EnumMember, N> out{};
    for (size_t i = 0; i < N; ++i) out[i] = EnumMember{static_cast<int32_t>(i), names[i]};
    return out;
}

}  // namespace game
