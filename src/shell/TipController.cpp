/*
 * Loads the tips once, shows a random one and lets a coroutine step through the rest. Init stops
 * an earlier cycle before it starts its own, so two cycles never advance the label together, and
 * disabling stops the current one. Show indexes TipData unchecked, so its callers must rule out an
 * empty list and keep indexShow in range.
 */
#include "shell/TipController.h"

#include <cstdint>

#include "backend/RemoteConfig.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Label.h"

namespace game {

namespace {
// Text without a comma gives one piece, even when it is empty; "a,,b" gives "a", "" and "b".
std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        out.push_back(text.substr(start, comma - start));
    out.push_back(text.substr(start));
    return out;
}
}  // namespace

void TipController::OnDisable() {
    StopCoroutine(cycle_);
    cycle_ = {};
}

void TipController::Init() {
    SetData();
    StopCoroutine(cycle_);
    cycle_ = {};
    if (TipData.empty()) {
        engine::Log::Warning("TipController on \"" + gameObject()->name() +
                             "\": no tips in \"TipData\" and no shipped tip text");
        return;
    }
    indexShow = engine::Random::Range(0, static_cast<int>(TipData.size()));
    Show();
    cycle_ = StartCoroutine(Cycle());
}

void TipController::SetData() {
    if (!TipData.empty()) return;
    if (RemoteConfig::ins) TipData = RemoteConfig::ins->FindConfig_StringList("TipData");
    if (TipData.empty() && _textAsset) TipData = SplitAtCommas(*_textAsset);
}

void TipController::GoNext() {
    if (TipData.empty()) return;
    ++indexShow;
    if (indexShow < 0 || indexShow >= static_cast<int>(TipData.size())) indexShow = 0;
    Show();
}

void TipController::Controll(int value) {
    if (TipData.empty()) return;
    // Adding in 64 bits keeps a large value from overflowing before the range check.
    const int64_t next = int64_t{indexShow} + value;
    indexShow = next < 0 || next >= static_cast<int64_t>(TipData.size()) ? 0 : static_cast<int>(next);
    Show();
}

void TipController::Show() {
    if (engine::ui::Label* label = lblDescription.get()) label->SetText(TipData[static_cast<size_t>(indexShow)]);
}

engine::Routine TipController::Cycle() {
    for (;;) {
        // The wait comes first because Init has already shown a tip.
        co_await engine::WaitForSeconds(duration);
        GoNext();
    }
}

}  // namespace game
