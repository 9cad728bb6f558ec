#pragma once
// Puts the bot into a match scene, in one place: on the opponent side's object its controller
// (when the object has none), the fuzzy evaluator and the hard-mode strategy; the board classifier
// and the shortcut table of the rule codes (each made when the scene has none); the membership
// curves of both from the shipped asset. The bot's tuning is read afterwards, once the remote
// configuration is in (AICTRL::SetData).
namespace engine {
class Scene;
}

namespace game {

class AICTRL;
class AIStratejyAttack;
class FuzzyHandler;
class FuzzySystem;
class OppCTRL;
class ShortcutCTRL;

class BotSetup {
public:
    // The curves asset: {"FuzzyHandler": {class name: curve}, "FuzzySystem": {curve name: curve}}.
    static constexpr const char* kCurves = "data/BotCurves.json";

    struct Built {
        AICTRL* ai = nullptr;
        FuzzyHandler* fuzzy = nullptr;
        AIStratejyAttack* strategy = nullptr;
        FuzzySystem* classifier = nullptr;
        ShortcutCTRL* shortcuts = nullptr;
    };

    static Built Build(engine::Scene& scene, OppCTRL& opp);
};

}  // namespace game
