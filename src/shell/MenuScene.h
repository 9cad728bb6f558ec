#pragma once
// Assembles the menu in a scene from a set-up: the backend client, the unit table, the remote
// configuration, the data hub, the server clock, the start-up component with the profile, the new
// card marks, and the screen hub's frame from its registered screens (menu root and safe area,
// popup layers, top and tab bars, menu pages and popups, battle layers, victory panel, loading
// cover, message box, toast, splash), with the fly-in layer, upgrade page, level-up notice,
// end-of-season popup, trophy road, card details and quest page.
// The HTTP client and the unit table are injection points. The window, the tests and the
// benchmarks build their menus here; later shell parts add their screens to MenuObjects.
#include <memory>
#include <optional>
#include <string>

#include "engine/Json.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class IHttpClient;
class Scene;
}  // namespace engine

namespace game {

class Authorization;
class CollectionController;
class DataController;
class DetailsCardCtrl;
class EndLeague;
class GaveNewCardUntilFirstClick;
class MsgCTRL;
class OrvexBackEnd;
class QuestController;
class RegisterCTRL;
class RemoteConfig;
class RoadTrophy;
class Splash;
class TopMenu;
class UiCtrl;
class UnitDataCTRL;
class UnixTimeCtrl;
class UpgradeController;
class WindowLevelUP;

// What a menu is built from.
struct MenuSetup {
    // The client the game's requests go through; the current one when null.
    std::shared_ptr<engine::IHttpClient> http;
    // The unit table's JSON text; the shipped table (and its designer data) when empty.
    std::string unitTable;
    // A remote configuration and arena data known up front (offline runs, tests); otherwise they
    // come from the backend.
    std::optional<engine::Json> remoteConfig;
    std::optional<engine::Json> arenaData;
    // The splash runs the start-up chain by itself and covers the menu from touches while it shows
    // (the game scene); off, the caller drives the chain (or loads a profile) by hand.
    bool runStartUp = false;
};

// The managers of a built menu.
struct MenuObjects {
    bool ok = false;  // false when the shipped unit table could not be loaded (logged)
    engine::Ref<OrvexBackEnd> backend;
    engine::Ref<UnitDataCTRL> units;
    engine::Ref<RemoteConfig> remote;
    engine::Ref<DataController> hub;
    engine::Ref<UnixTimeCtrl> clock;
    engine::Ref<Authorization> auth;
    engine::Ref<GaveNewCardUntilFirstClick> newCards;
    engine::Ref<UiCtrl> ui;
    engine::Ref<TopMenu> top;
    engine::Ref<MsgCTRL> msg;
    engine::Ref<engine::GameObject> msgPanel;
    engine::Ref<engine::GameObject> loading;
    engine::Ref<CollectionController> flyIn;
    engine::Ref<UpgradeController> upgrade;
    engine::Ref<WindowLevelUP> levelUp;
    engine::Ref<EndLeague> endLeague;
    engine::Ref<RoadTrophy> road;
    engine::Ref<DetailsCardCtrl> details;
    engine::Ref<QuestController> quests;
    engine::Ref<Splash> splash;
    engine::Ref<RegisterCTRL> account;  // the account form
};

class MenuScene {
public:
    // Builds the menu's objects in the scene (use from the scene's builder, so a reload builds it
    // again); installs the set-up's HTTP client as the game's client.
    static MenuObjects Build(engine::Scene& scene, const MenuSetup& setup);
};

}  // namespace game
