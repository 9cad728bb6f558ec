/*
 * Builds the wave objects of a match and links them in both directions. The table comes first,
 * then the director that reads it, then the labels, and last the links back from the match and the
 * opponent side. The match must already hold its _enemyAttackCtrl, because the pointer is copied
 * here.
 */
#include "battle/actors/WaveSetup.h"

#include "battle/GameCTRL.h"
#include "battle/OppCTRL.h"
#include "battle/WaveCTRL.h"
#include "battle/WaveDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/WorldText.h"

namespace game {

namespace {
// A label with its glow behind it, both hidden until a wave ends.
engine::WorldText* BossHealthLabel(engine::Scene& scene, const char* name, engine::Vector2 at,
                                   engine::GameObject*& effect) {
    engine::GameObject* o = scene.CreateObject(name);
    o->transform().SetPosition({at.x, at.y, 0});
    auto* label = o->AddComponent<engine::WorldText>();
    label->SetAlignment(engine::WorldText::Alignment::Center);
    label->SetRichText(true);
    // The glow is a child of the label, so it moves with it, and it goes back to the caller
    // through the reference parameter.
    effect = scene.CreateObject(std::string(name) + "Effect", &o->transform());
    effect->SetActive(false);
    return label;
}
}  // namespace

WaveSetup::Built WaveSetup::Build(engine::Scene& scene, GameCTRL& match, OppCTRL& opp, engine::Vector2 playerBoard,
                                  engine::Vector2 oppBoard) {
    Built out;
    out.table = scene.CreateObject("WaveDataCTRL")->AddComponent<WaveDataCTRL>();
    // The table is initialised only when its text has loaded.
    if (out.table->LoadShippedText()) out.table->init();

    // An existing director is reused and relinked, so no second one is made.
    out.waves = WaveCTRL::instance ? WaveCTRL::instance : scene.CreateObject("WaveCTRL")->AddComponent<WaveCTRL>();
    WaveCTRL& waves = *out.waves;
    waves.waveDataCTRL = out.table;
    waves._GameCTRL = &match;
    waves._OppCTRL = &opp;
    waves._enemyAttackCtrl = match._enemyAttackCtrl;

    engine::GameObject* effect = nullptr;
    const engine::Vector2 lift{0, kLabelLift};
    waves.txtIncHealth = BossHealthLabel(scene, "BossHealthPlayer", playerBoard + lift, effect);
    // Stored before the next call overwrites the shared local.
    waves.objEffect = effect;
    waves.txtIncOppHealth = BossHealthLabel(scene, "BossHealthOpp", oppBoard + lift, effect);
    waves.objEffectOpp = effect;

    match.waveCTRL = out.waves;
    opp.WaveCTRL = out.waves;
    return out;
}

}  // namespace game
