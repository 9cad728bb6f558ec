/*
 * Builds a whole match into a scene in dependency order and hands back references to what it made.
 * Shared tables, templates and pools come first, then the player's side, then the opponent's, and
 * last the optional groups, which link to both sides. With waves on, the enemies' pools are filled
 * during the build, so their cost falls in loading and not in a wave. Unit records are read only
 * when the scene starts, so decks named in the set-up wait for the end of the frame before
 * StartPlayer and StartOpp use them.
 */
#include "battle/MatchScene.h"

#include <memory>
#include <string>

#include "ai/AICTRL.h"
#include "battle/actors/BotSetup.h"
#include "battle/BoardLayout.h"
#include "battle/CellCTRL.h"
#include "battle/EnergyCTRL.h"
#include "battle/GameCTRL.h"
#include "battle/MatchScreens.h"
#include "battle/EndGamePlay.h"
#include "battle/GamePlay.h"
#include "engine/ui/Button.h"
#include "battle/ObjectPooler.h"
#include "battle/OppCTRL.h"
#include "battle/UnitCreator.h"
#include "battle/WaveCTRL.h"
#include "battle/WaveDataCTRL.h"
#include "battle/WoodDownController.h"
#include "battle/actors/AUDGanerate.h"
#include "battle/actors/Boss.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/BoardTemplates.h"
#include "battle/actors/EffectTemplates.h"
#include "battle/actors/EndPoint.h"
#include "battle/actors/EnemyAttackCtrl.h"
#include "battle/actors/EnemyDataCTRL.h"
#include "battle/actors/NodeEnemyData.h"
#include "data/EnumText.h"
#include "battle/actors/EnemyTemplates.h"
#include "battle/actors/HeroSetup.h"
#include "battle/actors/ObjectGamePlayController.h"
#include "battle/actors/ParticleController.h"
#include "battle/actors/ShootAudioSystem.h"
#include "battle/actors/StickerSetup.h"
#include "data/NodeBaseGamePlay.h"
#include "data/UnitDataCTRL.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/WorldText.h"
#include "shell/ColorCtrl.h"

namespace game {

namespace {

// The point is placed with SetPosition at z 0, under a parent that only groups the points; callers
// pass scene coordinates already offset from a board's centre.
engine::GameObject* Point(engine::Scene& scene, engine::GameObject& parent, const char* name, engine::Vector2 at) {
    engine::GameObject* o = scene.CreateObject(name, &parent.transform());
    o->transform().SetPosition({at.x, at.y, 0});
    return o;
}

// The collider is a trigger, so it reports enemies that reach the point without pushing them. It
// is added before EndPoint, so the area already exists when that component arrives.
EndPoint* AddEnd(engine::GameObject& point) {
    auto* area = point.AddComponent<engine::CircleCollider2D>(MatchScene::kRouteEndRadius);
    area->SetIsTrigger(true);
    return point.AddComponent<EndPoint>();
}

// A template of the pool front's for the kind, unless the front already has one.
void AddDecoration(ObjectGamePlayController& front, TypeObject kind, engine::Prefab prefab) {
    // The first pair of a kind wins: if one is found, the new prefab is dropped and the front
    // keeps what it had, so a kind is not entered twice through here.
    for (const ObjectGamePlayController::Pair& p : front.parametrCollection)
        if (p.IsCheck(kind)) return;
    front.parametrCollection.emplace_back(kind, std::make_shared<const engine::Prefab>(std::move(prefab)));
}

// ---- The enemies' side --------------------------------------------------------------------------
// Each route rounds its board: the player's climbs the left side of its board, crosses above it and
// comes down on the right; the opponent's is its mirror image top to bottom.
void BuildEnemies(engine::Scene& scene, const MatchSetup& setup, MatchObjects& m) {
    // Needs m.match, m.opp, m.front and m.waves filled by Build. It must also run before
    // BuildWaves, which reads the m.spawner set here.
    GameCTRL& match = *m.match;
    OppCTRL& opp = *m.opp;
    EnemyDataCTRL* table = scene.CreateObject("EnemyDataCTRL")->AddComponent<EnemyDataCTRL>();
    table->_enemyData->templateEnemy = EnemyTemplates::EnemyKinds();
    // init() runs only on text that loaded. A failure here does not touch m.ok, which speaks for
    // the unit table alone, and the build carries on.
    if (table->LoadShippedText()) table->init();
    m.enemyTable = table;

    AddDecoration(*m.front, TypeObject::IncMana, EnemyTemplates::ManaText());
    AddDecoration(*m.front, TypeObject::EffectEnemyGhost, EnemyTemplates::Ghost());

    engine::GameObject* routes = scene.CreateObject("EnemyRoutes");
    const float w = MatchScene::kRouteHalfWidth, h = MatchScene::kRouteHalfHeight;
    const engine::Vector2 p{setup.playerBoard.x, setup.playerBoard.y};
    const engine::Vector2 o{setup.oppBoard.x, setup.oppBoard.y};
    // With the default player board at (0, -3), half width 3.4 and half height 2, the corners are
    // startP (-3.4, -5), p1 (-3.4, -1), p2 (3.4, -1) and endP (3.4, -5).
    match.startP = Point(scene, *routes, "startP", {p.x - w, p.y - h});
    match.p1 = Point(scene, *routes, "p1", {p.x - w, p.y + h});
    match.p2 = Point(scene, *routes, "p2", {p.x + w, p.y + h});
    engine::GameObject* endP = Point(scene, *routes, "endP", {p.x + w, p.y - h});
    match.endP = endP;
    // The signs of h are swapped against the player's route and those of w are kept. For the
    // default board at (0, 3) the route runs (-3.4, 5), (-3.4, 1), (3.4, 1), (3.4, 5), so both
    // routes start on the left.
    match.startPOpp = Point(scene, *routes, "startPOpp", {o.x - w, o.y + h});
    match.p1Opp = Point(scene, *routes, "p1Opp", {o.x - w, o.y - h});
    match.p2Opp = Point(scene, *routes, "p2Opp", {o.x + w, o.y - h});
    engine::GameObject* endPOpp = Point(scene, *routes, "endPOpp", {o.x + w, o.y + h});
    match.endPOpp = endPOpp;
    m.endPlayer = AddEnd(*endP);
    m.endOpp = AddEnd(*endPOpp);

    auto* spawner = scene.CreateObject("EnemyAttackCtrl")->AddComponent<EnemyAttackCtrl>();
    spawner->pointSpown = match.startP;
    // The ghost targets lie one unit beyond each route's outer edge, in the middle: y is -3 - 2 -
    // 1 = -6 for the default player board and 3 + 2 + 1 = 6 for the opponent's.
    spawner->targetPlayer = Point(scene, *routes, "GhostTargetPlayer", {p.x, p.y - h - 1});
    spawner->targetOpp = Point(scene, *routes, "GhostTargetOpp", {o.x, o.y + h + 1});
    spawner->_GameCTRL = &match;
    spawner->_OppCTRL = &opp;
    // Both sides are given the same enemy data object, here and on the opponent below, so a kind
    // has the same record on either board.
    spawner->_enemyData = table->_enemyData;
    m.spawner = spawner;

    match._enemyAttackCtrl = spawner;
    match.waveCTRL = m.waves;
    opp._enemyAttackCtrl = spawner;
    opp._enemyData = table->_enemyData;
    opp.startPoint = match.startPOpp;
}

// The kinds the waves place besides the common one, which InitEnemy pools.
constexpr EnemyType kWaveKinds[] = {EnemyType::faster, EnemyType::miniBoss, EnemyType::BossDiv,
                                    EnemyType::BossTribunal};

constexpr const char* kGhostPool = "EffectEnemyGhost";
// One pool name serves both sides, so these spares are shared between the two boards and not set
// aside per side.
constexpr int32_t kGhostSpares = 60;
constexpr int32_t kHitTextSpares = 40;

// Decides two things: whether a pool is made under ObjectPooler::Ahead, and which size the
// opponent's pool gets. A new boss kind has to be added here as well as to kWaveKinds.
bool IsBossKind(EnemyType kind) { return kind == EnemyType::BossDiv || kind == EnemyType::BossTribunal; }

// A wave kind's pool; a boss's is made ahead of its wave (the others have always been made here).
template <class Make>
void EnsureWavePool(ObjectPooler& pooler, EnemyType kind, Make make) {
    if (!IsBossKind(kind)) {
        make();
        return;
    }
    // Must be a named local: it then lives until make() has returned, while an unnamed temporary
    // would be destroyed before the call.
    ObjectPooler::Ahead ahead(pooler);
    make();
}

// The pools the enemies' lives take from (hit texts, bursts, the bosses' stones and clocks), made
// from one copy of each side's enemy pools, before the first hit rather than at it.
void PrepareEnemyPools(const MatchObjects& m) {
    ObjectPooler* pooler = m.pooler.get();
    EnemyDataCTRL* table = m.enemyTable.get();
    // Without the pooler, the table or its data nothing is prepared here, and the build goes on.
    if (!pooler || !table || !table->_enemyData) return;
    ObjectPooler::Ahead ahead(*pooler);
    for (const char* side : {EnemyAttackCtrl::prefixNameEnemy, OppCTRL::prefixNameEnemy})
        for (EnemyType kind : {EnemyType::common, EnemyType::faster, EnemyType::miniBoss, EnemyType::BossDiv,
                               EnemyType::BossTribunal}) {
            // The ring's key is the side's prefix followed by the kind's name, so two prefixes and
            // five kinds give ten keys. These have to be the names the two sides pool their
            // enemies under.
            for (engine::GameObject* copy : pooler->Ring(std::string(side) + EnumText::Name(kind))) {
                Enemy* enemy = copy ? copy->GetComponent<Enemy>() : nullptr;
                if (!enemy) continue;
                // PreparePools is a member call, so it needs a live copy of the enemy; one taken
                // from the ring does, and nothing is spawned for it.
                enemy->PreparePools();
                const EnemyDate* record = table->_enemyData->GetData(kind);
                // Only bosses have skill pools, and which ones depends on the skill in the kind's
                // record, so a boss without a record gets just the common pools.
                if (Boss* boss = dynamic_cast<Boss*>(enemy); boss && record) boss->PrepareSkillPools(record->Skill());
                // One prepared enemy per ring is enough; copies without an Enemy component are
                // skipped by the continue above and do not end the search.
                break;
            }
        }
}

// ---- The wave side ------------------------------------------------------------------------------

// A label with its glow behind it, both hidden until a wave ends.
engine::WorldText* BossHealthLabel(engine::Scene& scene, const char* name, engine::Vector3 board,
                                   engine::GameObject*& effect) {
    // The label stands kBossLabelLift above the board's centre: -3 + 0.6 = -2.4 for the default
    // player board. The glow is its child and so moves with it, and it is handed back through
    // `effect`.
    engine::GameObject* o = scene.CreateObject(name);
    o->transform().SetPosition({board.x, board.y + MatchScene::kBossLabelLift, 0});
    auto* label = o->AddComponent<engine::WorldText>();
    label->SetAlignment(engine::WorldText::Alignment::Center);
    label->SetRichText(true);
    effect = scene.CreateObject(std::string(name) + "Effect", &o->transform());
    effect->SetActive(false);
    return label;
}

void BuildWaves(engine::Scene& scene, const MatchSetup& setup, MatchObjects& m) {
    WaveDataCTRL* table = scene.CreateObject("WaveDataCTRL")->AddComponent<WaveDataCTRL>();
    // As with the enemy table, init() is skipped when the text did not load, and the table is
    // linked to the director either way.
    if (table->LoadShippedText()) table->init();
    m.waveTable = table;

    WaveCTRL& waves = *m.waves;
    waves.waveDataCTRL = table;
    waves._GameCTRL = m.match;
    waves._OppCTRL = m.opp;
    // Set by BuildEnemies, which is why Build runs that first whenever waves are asked for.
    waves._enemyAttackCtrl = m.spawner;

    engine::GameObject* effect = nullptr;
    waves.txtIncHealth = BossHealthLabel(scene, "BossHealthPlayer", setup.playerBoard, effect);
    // Stored before the next call, which overwrites `effect` with the opponent's glow.
    waves.objEffect = effect;
    waves.txtIncOppHealth = BossHealthLabel(scene, "BossHealthOpp", setup.oppBoard, effect);
    waves.objEffectOpp = effect;

    m.match->waveCTRL = m.waves;
    m.opp->WaveCTRL = m.waves;
}

}  // namespace

// ---- Assembly -----------------------------------------------------------------------------------

MatchObjects MatchScene::Build(engine::Scene& scene, const MatchSetup& setup) {
    MatchObjects m;

    // The unit table: its designer data names the unit templates; its records are read when the
    // scene starts.
    UnitDataCTRL* units = setup.shareUnitTable ? UnitDataCTRL::ins : nullptr;
    // A shared table was loaded by whoever built it, so it is taken as loaded. If sharing was
    // asked for but no table exists, the pointer is null and a new one is made below.
    if (units) {
        m.ok = true;
    } else {
        units = scene.CreateObject("UnitDataCTRL")->AddComponent<UnitDataCTRL>();
        m.ok = units->LoadShippedAssets();
        if (!m.ok) engine::Log::Error("MatchScene: the unit table could not be loaded");
    }
    m.units = units;
    // The unit templates are made from the table's designer data, so this has to follow the load
    // above.
    BoardTemplates::RegisterUnitTemplates(*units->NodeUnitData);
    auto* effects = scene.CreateObject("ParticleController")->AddComponent<ParticleController>();
    effects->particle = BoardTemplates::EffectTable();
    m.effects = effects;
    m.pooler = scene.CreateObject("ObjectPooler")->AddComponent<ObjectPooler>();
    EffectTemplates::Register();
    auto* front = scene.CreateObject("ObjectGamePlayController")->AddComponent<ObjectGamePlayController>();
    front->UnitManaLevel = BoardTemplates::ManaLevelButton();
    front->UnitManaPower = BoardTemplates::ManaPowerButton();
    // This replaces the whole collection, so the enemies' decorations can be added only
    // afterwards, as BuildEnemies does; added earlier they would be lost.
    front->parametrCollection = EffectTemplates::DecorationPairs();
    m.front = front;
    auto* colours = scene.CreateObject("ColorCtrl")->AddComponent<ColorCtrl>();
    colours->data = Data_Color::LoadShipped();
    m.colours = colours;
    if (setup.withAudio) {
        auto* audio = scene.CreateObject("AUDGanerate")->AddComponent<AUDGanerate>();
        m.audio = audio;
        // The shot pool shares the generator's object, so the two live and die together. Without
        // audio both references stay null, and the end-of-frame step below checks for that.
        m.shots = audio->gameObject()->AddComponent<ShootAudioSystem>();
    }
    // Made in every match, with or without waves, because BuildEnemies hands it to the player's
    // side and BuildWaves dereferences it.
    m.waves = scene.CreateObject("WaveCTRL")->AddComponent<WaveCTRL>();

    // The player's side.
    engine::GameObject* matchObject = scene.CreateObject("GameCTRL");
    auto* match = matchObject->AddComponent<GameCTRL>();
    match->CoreGamePlayData = NodeBaseGamePlay::LoadShipped();
    auto* board = scene.CreateObject("PlayerBoard")->AddComponent<CellCTRL>();
    BoardLayout::BuildCells(*board, setup.playerBoard, setup.cellSpacing, setup.cellTiles);
    auto* mana = matchObject->AddComponent<EnergyCTRL>();
    // A host given in the set-up already carries the spawn button, so the component is added to
    // it; creating a separate object would leave that button without a spawner.
    engine::GameObject* spawner = setup.spawnerHost ? setup.spawnerHost : scene.CreateObject("UnitCreator");
    auto* creator = spawner->AddComponent<UnitCreator>();
    auto* deckBar = scene.CreateObject("WoodDownController")->AddComponent<WoodDownController>();
    if (setup.playerDeckRoot) deckBar->rootCardMana = setup.playerDeckRoot;
    match->_CellCTRL = board;
    match->_EnergyCTRL = mana;
    match->UnitCreator = creator;
    match->WoodDownController = deckBar;
    m.match = match;
    m.board = board;
    m.mana = mana;
    m.creator = creator;
    m.deckBar = deckBar;

    // The opponent's side, built the same way; its spawner is its own.
    engine::GameObject* oppObject = scene.CreateObject("OppCTRL");
    auto* opp = oppObject->AddComponent<OppCTRL>();
    auto* oppBoard = scene.CreateObject("OppBoard")->AddComponent<CellCTRL>();
    BoardLayout::BuildCells(*oppBoard, setup.oppBoard, setup.cellSpacing, setup.cellTiles);
    auto* oppMana = oppObject->AddComponent<EnergyCTRL>();
    auto* oppBar = scene.CreateObject("OppWoodDownController")->AddComponent<WoodDownController>();
    if (setup.oppDeckRoot) oppBar->rootCardMana = setup.oppDeckRoot;
    opp->_CellCTRL = oppBoard;
    opp->_EnergyCTRL = oppMana;
    opp->WoodDownController = oppBar;
    opp->_GameCTRL = match;
    // The two sides refer to each other, so this half of the link has to wait until the opponent
    // exists. The bot is built after it, when the opponent's board, mana and deck bar are in
    // place.
    match->_OppCTRL = opp;
    m.opp = opp;
    m.oppBoard = oppBoard;
    m.oppMana = oppMana;
    m.oppDeckBar = oppBar;
    m.bot = BotSetup::Build(scene, *opp).ai;

    // The enemies', the wave, the hero and the sticker side, once both sides exist.
    if (setup.withEnemies || setup.withWaves) BuildEnemies(scene, setup, m);
    if (setup.withWaves) {
        BuildWaves(scene, setup, m);
        // The waves' enemies' pools fill while the match loads, so the frame of a kind's first
        // wave builds none of them; each wave draws its boss kind, so both bosses' pools are made.
        if (EnemyAttackCtrl* spawner = m.spawner.get()) {
            spawner->InitEnemy();
            // The lambda captures by reference, which holds because EnsureWavePool calls it before
            // returning and does not keep it.
            for (EnemyType kind : kWaveKinds) EnsureWavePool(*m.pooler, kind, [&] { spawner->EnsurePool(kind); });
        }
        if (OppCTRL* opp = m.opp.get()) {
            opp->InitEnemy();
            for (EnemyType kind : kWaveKinds)
                EnsureWavePool(*m.pooler, kind, [&] {
                    // The opponent's pool size is chosen here per kind, with bosses getting their
                    // own; the player's spawner is given only the kind.
                    opp->EnsurePool(kind, IsBossKind(kind) ? OppCTRL::kBossPoolSize : OppCTRL::kEnemyPoolSize);
                });
        }
        // Comes after both sides' pools are made, because it looks for an enemy copy inside them
        // and would find none earlier.
        PrepareEnemyPools(m);
        // The pools that grow in a match (a wave's end ghosts every enemy left, a busy frame shows
        // many hit texts) grow by copies made now.
        if (ObjectPooler* pooler = m.pooler.get()) {
            pooler->MakeSpares(kGhostPool, kGhostSpares);
            pooler->MakeSpares(Enemy::KEYHITTEXT, kHitTextSpares);
        }
    }
    // The heroes take both controllers, so they come after the two sides are linked; only x and y
    // of the board centres are passed on.
    if (setup.withHeroes) {
        const engine::Vector2 p{setup.playerBoard.x, setup.playerBoard.y}, o{setup.oppBoard.x, setup.oppBoard.y};
        HeroSetup::Built heroes = HeroSetup::Build(scene, *m.match, *m.opp, p, o);
        m.heroTable = heroes.table;
        m.playerHero = heroes.player;
        m.oppHero = heroes.opp;
    }
    if (setup.withScreens) {
        MatchScreens::Built screens = MatchScreens::Build(scene, *m.match);
        m.screens = screens.screens;
        m.result = screens.result;
        m.leaveButton = screens.leave;
        m.quitButton = screens.quit;
    }
    if (setup.withPresentation)
        m.presentation = PresentationSetup::Build(scene, *m.match, *m.opp, setup.playerBoard, setup.oppBoard);
    if (setup.withStickers) {
        StickerSetup::Built stickers = StickerSetup::Build(scene);
        m.playerStickers = stickers.player;
        m.oppStickers = stickers.opp;
        m.stickerPanel = stickers.panel;
        m.stickerButton = stickers.button;
    }

    // The callback owns copies of the references, decks and level, because the local `m` is gone
    // by the end of the frame and `setup` may be. Each reference is checked again when it runs.
    // With no audio and two empty decks nothing is posted, and the caller starts the sides.
    if (m.audio || !setup.playerDeck.empty() || !setup.oppDeck.empty())
        scene.PostEndOfFrame([m, player = setup.playerDeck, rival = setup.oppDeck, level = setup.cardLevel] {
            if (AUDGanerate* audio = m.audio.get()) audio->PlayGamePlay();
            if (!player.empty()) StartPlayer(m, player, level);
            if (!rival.empty()) StartOpp(m, rival, level);
        });
    return m;
}

void MatchScene::StartPlayer(const MatchObjects& m, const std::vector<UnitName>& kinds, int32_t level) {
    // The same kinds are passed twice in different forms: as cards, which carry the level, and as
    // a deck, which carries the slot order. If the match is gone the call does nothing.
    if (GameCTRL* match = m.match.get()) match->InitPlayerSide(Cards(kinds, level), MakeDeck(kinds));
}

void MatchScene::StartOpp(const MatchObjects& m, const std::vector<UnitName>& kinds, int32_t level) {
    OppCTRL* opp = m.opp.get();
    if (!opp) return;
    // Cards and deck are both set before Init, which starts the side and takes neither of them as
    // an argument.
    opp->myUnits = Cards(kinds, level);
    opp->SetDeck(MakeDeck(kinds));
    opp->Init(false);
}

Deck MatchScene::MakeDeck(const std::vector<UnitName>& kinds) {
    std::vector<DeckNode> slots;
    // Slots count from 1 while the vector counts from 0, so three kinds land in slots 1, 2 and 3.
    // An empty list gives a deck without slots.
    for (size_t i = 0; i < kinds.size(); ++i) slots.emplace_back(static_cast<int32_t>(i + 1), kinds[i]);
    return Deck(0, slots);
}

std::vector<myUnit> MatchScene::Cards(const std::vector<UnitName>& kinds, int32_t level) {
    std::vector<myUnit> out;
    // Order and duplicates are kept: a kind listed twice yields two cards, both at the same level.
    for (UnitName k : kinds) out.emplace_back(k, level);
    return out;
}

}  // namespace game
