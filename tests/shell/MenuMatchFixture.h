#pragma once
// A whole match from the menu against the bot and a scripted server: the menu scene with the shipped
// configuration (the bot playing without stickers) and the full profile fixture, and the match
// scene beside it sharing the menu's unit table, as the battle button finds them.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "battle/MatchScene.h"
#include "engine/Scene.h"
#include "shell/MenuScene.h"
#include "support/FakeHttp.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace game {
class GameCTRL;
}

namespace menu_match_test {

class MenuMatchFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;

    // The menu over the scripted server, with the random source seeded with `seed`.
    void BuildMenu(uint64_t seed);
    // The match with its waves and screens (and its presentation when `withPresentation`), the
    // search shortened to 1.5 s and both data-hub stages run; a search answers `opponent` and a
    // report is accepted.
    void BuildMatch(const char* opponent, bool withPresentation = false);

    void Run(float seconds) { scene.Run(seconds, kFrame); }

    test::TempDir dir;  // the preferences of this test
    test::LogCapture log;
    std::shared_ptr<test::FakeHttp> http;
    engine::Scene scene{"Beta Game"};
    game::MenuObjects menu;
    game::MatchObjects m;
    game::GameCTRL* match = nullptr;
};

}  // namespace menu_match_test
