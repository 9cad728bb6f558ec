#pragma once
// Which parts of a button's look a look switcher (ChangeStateButtons) changes; any combination.
namespace game {

enum class TypeChangeButton : int { None = 0, Sprite = 1, Color = 2, Size = 4 };

constexpr TypeChangeButton operator|(TypeChangeButton a, TypeChangeButton b) {
    return static_cast<TypeChangeButton>(static_cast<int>(a) | static_cast<int>(b));
}
// True when every flag of `flag` is set in `flags`.
constexpr bool HasFlag(TypeChangeButton flags, TypeChangeButton flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) == static_cast<int>(flag);
}

}  // namespace game
