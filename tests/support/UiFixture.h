#pragma once
// The one UI fixture of the tests: a scene with a canvas named "Canvas" at the reference screen
// (its rectangle in `root`) and a UiTester that drives it as a player would. The screen and the
// input routing start from their defaults (the process reset restores them after every test).
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTester.h"

namespace test {

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = engine::ui::UiFactory::CreateCanvas("Canvas");
        root = canvas->rectTransform();
    }

    engine::Scene scene;
    engine::ui::UiTester ui{scene};
    engine::ui::Canvas* canvas = nullptr;
    engine::ui::RectTransform* root = nullptr;
};

}  // namespace test
