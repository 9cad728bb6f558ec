// A scrolling list of 1,000 Persian rows (about 24 in view): the first layout, a frame after one
// row's label changes (the update plus the draw list), and a frame with nothing changed; with the
// draw commands and heap allocations of a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "BoardScene.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace engine;
using namespace engine::ui;

// Swaps each decimal digit for its Persian one, so 105 becomes "۱۰۵". n must not be negative: a
// minus sign would index before the start of the table.
std::string PersianNumber(int n) {
    static const char* kDigits[] = {"۰", "۱", "۲", "۳", "۴", "۵", "۶", "۷", "۸", "۹"};
    std::string digits = std::to_string(n), out;
    for (char c : digits) out += kDigits[c - '0'];
    return out;
}

// About 47 letters: a leaderboard line.
std::string RowText(int i, int score) {
    // The player number is scattered by i * 7 % 1000, so row 5 shows 35 and row 143 shows 1, and
    // neighbouring rows differ in their digits.
    return "ردیف " + PersianNumber(i) + ": بازیکن شماره " + PersianNumber(i * 7 % 1000) + " با " + PersianNumber(score) +
           " امتیاز در لیگ طلایی";
}

// Owns the scene and keeps plain pointers to its row labels. The scene is a member, so it exists
// before the constructor body creates the canvas, and the pointers in rows are of use only as long
// as the list lives.
struct PersianList {
    Scene scene;
    std::vector<Label*> rows;
    PersianList() {
        Canvas* canvas = UiFactory::CreateCanvas("ListCanvas");
        ScrollRect* list = UiFactory::CreateScrollView("Rows", canvas->rectTransform());
        list->gameObject()->GetComponent<RectTransform>()->SetSizeDelta({1000, 1800});
        RectTransform* content = list->content();
        auto* layout = content->gameObject()->AddComponent<VerticalLayoutGroup>();
        layout->SetSpacing(8);
        layout->SetPadding({16, 16, 8, 8});
        layout->SetChildForceExpandHeight(false);
        // The content takes the height its rows ask for. The 999 gaps of 8 alone make 7992, well
        // past the 1800 of the view, so most rows lie outside it.
        content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 1; i <= 1000; ++i) {
            Label* row = UiFactory::CreateLabel("Row" + std::to_string(i), content, RowText(i, 1000 + i), 36);
            row->SetRightToLeftText(true);
            row->SetAlignment(TextAnchor::MiddleRight);
            rows.push_back(row);
        }
    }
    const UiDrawList& Frame() {
        scene.Step(bench::kFrame);
        return UiSystem::Of(scene).BuildDrawList();
    }
};

// From the built tree to the first draw list.
void BM_PersianListFirstLayout(benchmark::State& state) {
    size_t commands = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Building the thousand rows stays out of the timing, and so does destroying them below;
        // only Frame is measured.
        auto list = std::make_unique<PersianList>();
        state.ResumeTiming();
        commands = list->Frame().commands.size();
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
    state.counters["draw_commands"] = static_cast<double>(commands);
}
// A fixed ten rounds bounds the run: the library would otherwise pick the count from the timed
// part, while each round also builds and destroys a whole list.
BENCHMARK(BM_PersianListFirstLayout)->Unit(benchmark::kMillisecond)->Iterations(10);

// A visible row's label changes every frame.
void BM_PersianListLabelChange(benchmark::State& state) {
    PersianList list;
    // The first layout and its allocations are spent in these frames, before the counting starts.
    for (int i = 0; i < 3; ++i) list.Frame();
    uint64_t allocations = 0;
    size_t commands = 0;
    int score = 0;
    for (auto _ : state) {
        std::string text = RowText(5, ++score);  // made outside the counted frame
        bench::AllocationScope count;
        // rows[4] is row 5, as the rows are numbered from 1. The score starts at 1 and rises each
        // time, so the label never receives the text it already shows.
        list.rows[4]->SetText(std::move(text));
        commands = list.Frame().commands.size();
        allocations += count.count();
    }
    state.counters["draw_commands"] = static_cast<double>(commands);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PersianListLabelChange)->Unit(benchmark::kMicrosecond);

// Nothing changes.
void BM_PersianListSteadyFrame(benchmark::State& state) {
    PersianList list;
    for (int i = 0; i < 3; ++i) list.Frame();
    uint64_t allocations = 0;
    size_t commands = 0;
    for (auto _ : state) {
        bench::AllocationScope count;
        commands = list.Frame().commands.size();
        allocations += count.count();
    }
    state.counters["draw_commands"] = static_cast<double>(commands);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PersianListSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
