#pragma once
// The tutorial on a match built by MatchScene, stepped on a manual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/ABTestHndlr.h"
#include "backend/initFlurry.h"
#include "battle/BoardFixture.h"
#include "battle/DragController.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/platform/DesktopEventLog.h"
#include "engine/platform/DesktopGameAnalytics.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "tutorial/StepCTRL.h"
#include "tutorial/TutorialCTRL.h"
#include "tutorial/TutorialScene.h"

namespace test {

inline constexpr float kTick = 1.0f / 64;  // exact in binary, so waits end on a known tick

// A match with enemies built by MatchScene, its overlay and data holder (TutorialScene) on a canvas
// of its own, the player started with the default deck, and the analytics services recorded.
class TutorialFixture : public test::BoardFixture {
protected:
    void SetUp() override {
        setup.withEnemies = true;
        BoardFixture::SetUp();
        if (HasFatalFailure()) return;
        events = std::make_shared<engine::DesktopEventLog>();
        engine::Platform::SetEventLog(events);
        analytics = std::make_shared<engine::DesktopGameAnalytics>();
        engine::Platform::SetGameAnalytics(analytics);
        scene.CreateObject("ABTestHndlr")->AddComponent<game::ABTestHndlr>();
        scene.CreateObject("initFlurry")->AddComponent<game::initFlurry>();
        canvas = engine::ui::UiFactory::CreateCanvas("TutorialLayer");
        built = game::TutorialScene::Build(scene, canvas->rectTransform(), objects);
        ASSERT_TRUE(built.ok) << log.Text();
        script = built.script;
        StartPlayer(kDeck);
        scene.Step(0.02f);  // the data holder reads its texts
        match->isTutorial = true;
    }

    // Steps the clock by `seconds` in small ticks.
    void Run(float seconds) { Ticks(static_cast<int>(std::lround(seconds / kTick))); }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) scene.Step(kTick);
    }
    // Steps until `done` holds, at most `maxSeconds` of game time (real time while paused); false
    // when it still does not.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds / kTick); ++i) {
            if (done()) return true;
            scene.Step(kTick);
        }
        return done();
    }
    // The player's unit on the cell dragged onto the player's unit on another cell.
    void DragOnto(int from, int onto) {
        game::Unit* unit = creator->GetUnit(from);
        game::Unit* target = creator->GetUnit(onto);
        ASSERT_TRUE(unit && target) << "no unit on " << (unit ? onto : from);
        unit->DragController->Press();
        unit->DragController->DragTo(target->transform().position());
        unit->DragController->Release();
    }
    bool Shown(engine::GameObject* o) const { return o && o->activeInHierarchy(); }
    template <class C>
    bool Shown(const engine::Ref<C>& c) const {
        if constexpr (std::is_same_v<C, engine::GameObject>) return Shown(c.get());
        else return c && Shown(c->gameObject());
    }
    // The event log's entries from `from` on, each as "kind name {parameters}".
    std::vector<std::string> Logged(size_t from = 0) const {
        std::vector<std::string> out;
        const std::vector<engine::Json>& all = events->events();
        for (size_t i = from; i < all.size(); ++i) {
            const engine::Json& e = all[i];
            const std::string& type = e["type"].Text();
            out.push_back(type + " " + (type == "predefined" ? e["kind"].Text() : e["name"].Text()) + " " +
                          e["parameters"].Dump());
        }
        return out;
    }
    // A handler that counts its runs and, when asked, installs `next` while it runs.
    std::function<void(bool)> Counting(int& runs, std::function<void(bool)> next = nullptr) {
        return [this, &runs, next](bool) {
            ++runs;
            if (next) script->SetClick(next);
        };
    }

    std::shared_ptr<engine::DesktopEventLog> events;
    std::shared_ptr<engine::DesktopGameAnalytics> analytics;
    engine::ui::Canvas* canvas = nullptr;
    game::TutorialScene::Built built;
    game::TutorialCTRL* script = nullptr;
};

}  // namespace test
