/*
 * Assembles the bot for a match and returns its parts. The shortcut table and the classifier are
 * scene-wide and reused when they exist, while the controller, evaluator and strategy sit on the
 * opponent's object. They are linked to each other before the curves are loaded.
 */
#include "battle/actors/BotSetup.h"

#include <string>

#include "ai/AICTRL.h"
#include "ai/AIStratejyAttack.h"
#include "ai/FuzzyHandler.h"
#include "ai/FuzzySystem.h"
#include "ai/ShortcutCTRL.h"
#include "battle/OppCTRL.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace game {

BotSetup::Built BotSetup::Build(engine::Scene& scene, OppCTRL& opp) {
    Built out;
    out.shortcuts = ShortcutCTRL::Ins ? ShortcutCTRL::Ins : scene.CreateObject("ShortcutCTRL")->AddComponent<ShortcutCTRL>();
    out.classifier = FuzzySystem::Instance ? FuzzySystem::Instance
                                           : scene.CreateObject("FuzzySystem")->AddComponent<FuzzySystem>();

    engine::GameObject& bot = *opp.gameObject();
    // Looked up before adding, so a second call doesn't put duplicate components on the object.
    out.ai = bot.GetComponent<AICTRL>();
    if (!out.ai) out.ai = bot.AddComponent<AICTRL>();
    out.fuzzy = bot.GetComponent<FuzzyHandler>();
    if (!out.fuzzy) out.fuzzy = bot.AddComponent<FuzzyHandler>();
    out.strategy = bot.GetComponent<AIStratejyAttack>();
    if (!out.strategy) out.strategy = bot.AddComponent<AIStratejyAttack>();
    out.ai->fuzzyHandler = out.fuzzy;
    out.ai->AIStratejyAttack = out.strategy;
    out.ai->oppCTRL = &opp;
    // The link runs both ways: the controller knows its side, and the side its controller.
    opp._AICTRL = out.ai;

    std::string error;
    if (std::optional<engine::Json> curves = engine::Assets::LoadJson(kCurves, &error)) {
        out.fuzzy->SetCurves((*curves)["FuzzyHandler"]);
        out.classifier->SetCurves((*curves)["FuzzySystem"]);
    } else {
        // A failed load is only logged; the components are still returned, but without curves from
        // the asset.
        engine::Log::Error("BotSetup: " + error);
    }
    return out;
}

}  // namespace game
