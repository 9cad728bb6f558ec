#pragma once
// Editing keys the window forwards to the focused input field.
namespace engine::ui {

enum class UiKey { Backspace, Delete, Enter, Escape, Left, Right, Home, End };

}  // namespace engine::ui
