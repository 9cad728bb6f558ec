#pragma once
// The developer screens declared as data: the debug menu (its button, the menu with its switches,
// the menu-side and battle-side panels and the on-screen log), the tester page with its unit row,
// and the bot's decision panel. The menu is part of the hub's frame; alone it previews open.
namespace engine {
class GameObject;
}
namespace engine::ui {
struct WidgetDecl;
class RectTransform;
}  // namespace engine::ui

namespace game {

class AICTRL;
class LogAI;

class DebugScreens {
public:
    static constexpr const char* kMenu = "DebugCTRL";
    static constexpr const char* kTestPage = "TestPage";
    static constexpr const char* kUnitRow = "UnitSelectTest";
    static constexpr const char* kLogAI = "LogAI";
    static constexpr int kLogLines = 8;
    static constexpr int kMenuOrder = 140;  // over the popups and messages, under the loading overlay

    static void Register();
    // The menu's tree, for the frame that carries it.
    static engine::ui::WidgetDecl Menu();
    // Adds the menu's components to the built tree (its root named kMenu) and wires its controls.
    static void Wire(engine::GameObject& menu);
    // Builds the bot's decision panel under `parent` (hidden until the bot shows it) and links it.
    static LogAI* AttachLogAI(AICTRL& bot, engine::ui::RectTransform* parent);
};

}  // namespace game
