/*
 * Builds a match without screens, steps it at a fixed rate until it ends or the step limit is
 * reached, and condenses the final state into a checksum. Play seeds the random source and resets
 * the clock, calls Build, runs the loop and tears the scene down. The sides and waves start in an
 * end-of-frame call, so the scene must be stepped once before the match state means anything.
 */
#include "battle/HeadlessMatch.h"

#include <cinttypes>
#include <cstdio>
#include <optional>

#include "ai/AICTRL.h"
#include "backend/RemoteConfig.h"
#include "battle/EnemyCollectionHandler.h"
#include "battle/EnergyCTRL.h"
#include "battle/GameCTRL.h"
#include "battle/MatchDriver.h"
#include "battle/MatchScene.h"
#include "battle/OppCTRL.h"
#include "battle/Unit.h"
#include "battle/UnitCreator.h"
#include "battle/WaveCTRL.h"
#include "battle/actors/Enemy.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace game {

namespace {

const std::vector<UnitName> kDeck = {UnitName::archer, UnitName::coldMage, UnitName::fireMage, UnitName::lightningMage,
                                     UnitName::poisoner};

// Takes each value as eight bytes, lowest first, by shifting, so the result does not depend on the
// machine's byte order. The order of Add calls matters: 1 then 2 hashes differently from 2 then 1.
struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void Add(int64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= static_cast<uint64_t>(v >> (8 * i)) & 0xff;
            h *= 1099511628211ull;
        }
    }
};

void AddSide(Fnv& f, UnitCreator* creator, const EnergyCTRL* mana, int32_t hearts, const EnemyCollectionHandler* enemies) {
    for (int cell = 1; cell <= 15; ++cell) {
        // Empty cells add -1 three times instead of being skipped, so the same unit in cell 3 or
        // cell 4 gives different checksums.
        const Unit* u = creator ? creator->GetUnit(cell) : nullptr;
        f.Add(u ? static_cast<int64_t>(u->UnitName()) : -1);
        f.Add(u ? u->lvlMerge : -1);
        f.Add(u ? u->lvlMana : -1);
    }
    f.Add(mana ? mana->GetEnergy() : -1);
    f.Add(hearts);
    if (!enemies) return;
    for (const Enemy* e : enemies->EnemyCollection()) {
        f.Add(static_cast<int64_t>(e->Type()));
        f.Add(e->GetHealth());
    }
}

}  // namespace

MatchObjects HeadlessMatch::Build(engine::Scene& scene, Difficulty difficulty) {
    RemoteConfig* config = scene.CreateObject("RemoteConfig")->AddComponent<RemoteConfig>();
    std::string error;
    if (std::optional<engine::Json> shipped = engine::Assets::LoadJson("config/RemoteConfig.json", &error)) {
        // The bot's emotes draw from the shared random source on their own clock; a headless run
        // leaves them out.
        shipped->Set("ActiveAISticker", engine::Json(false));
        config->SetConfig(std::move(*shipped));
    } else {
        engine::Log::Error("HeadlessMatch: " + error);
    }
    MatchSetup setup;
    setup.withWaves = true;
    setup.playerDeck = kDeck;
    setup.oppDeck = kDeck;
    MatchObjects m = MatchScene::Build(scene, setup);
    if (!m.ok) return m;
    if (AICTRL* bot = m.bot.get()) bot->SetData();
    MatchDriver* driver = scene.CreateObject("MatchDriver")->AddComponent<MatchDriver>();
    driver->match = m.match;
    // Captures the references by value, because the local m is gone when the frame ends.
    scene.PostEndOfFrame([m, difficulty] {
        // After the sides have started (MatchScene's own end-of-frame call, made first).
        if (OppCTRL* opp = m.opp.get()) {
            opp->difficulty = difficulty;
            opp->StartGamePlay();
        }
        if (GameCTRL* match = m.match.get()) match->StartWave();
    });
    return m;
}

HeadlessMatch::Result HeadlessMatch::Play(uint64_t seed, Difficulty difficulty) {
    Result r;
    // Seed and clock are set before the scene is built, since anything drawn or timed during the
    // build has to repeat as well.
    engine::Random::InitState(seed);
    engine::Time::Reset();
    {
        engine::Scene scene("Match");
        MatchObjects m = Build(scene, difficulty);
        r.ok = m.ok;
        if (m.ok) {
            // Lets the posted start call run before isGamePlay is first read. This step is not
            // counted in r.steps.
            scene.Step(kStep);
            GameCTRL* match = m.match.get();
            // The limit of 180000 steps of 0.02 s is 3600 s; a match stopped by it keeps
            // isGamePlay true and is reported with ended false.
            while (match && match->isGamePlay && r.steps < kStepLimit) {
                scene.Step(kStep);
                ++r.steps;
            }
            r.ended = match && !match->isGamePlay;
            r.playerWon = match && match->winPlayer;
            r.waves = m.waves ? m.waves->CurrentWave() : 0;
            // Must come before Clear, as it reads the live units, enemies and counters.
            r.checksum = Checksum(m);
        }
        scene.Clear();
    }
    engine::Prefab::ClearRegistry();
    return r;
}

uint64_t HeadlessMatch::Checksum(const MatchObjects& m) {
    Fnv f;
    const GameCTRL* match = m.match.get();
    const OppCTRL* opp = m.opp.get();
    AddSide(f, m.creator.get(), m.mana.get(), match ? match->heart : -1,
            match ? match->EnemyCollectionHandler.get() : nullptr);
    AddSide(f, opp ? opp->UnitCreator.get() : nullptr, m.oppMana.get(), opp ? opp->heart : -1,
            opp ? opp->EnemyCollectionHandler.get() : nullptr);
    const WaveCTRL* waves = m.waves.get();
    f.Add(waves ? waves->CurrentWave() : -1);
    f.Add(waves ? waves->GetCountKill(true) : -1);
    f.Add(waves ? waves->GetCountKill(false) : -1);
    return f.h;
}

// The winner reads "opponent" whenever playerWon is false, including a match that hit the limit or
// was not built, so check ok and ended first. The longest possible line is 93 characters, which
// fits the buffer.
std::string HeadlessMatch::Line(const Result& r) {
    char line[160];
    std::snprintf(line, sizeof line, "match: winner=%s waves=%d steps=%" PRId64 " checksum=%016" PRIx64,
                  r.playerWon ? "player" : "opponent", r.waves, r.steps, r.checksum);
    return line;
}

}  // namespace game
