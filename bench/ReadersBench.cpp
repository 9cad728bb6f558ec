// Time of the readers that every server answer, remote value and text pattern goes through, on
// inputs from 10 KB to 10 MB: the JSON tree, a prize bundle whose base names itself, and text
// formatting. The "s_per_MB" counter stays flat when the work grows linearly with the input.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "backend/RemoteConfig.h"
#include "data/JsonNode.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Localization.h"
#include "shop/Exterdata.h"

namespace {

void PerMegabyte(benchmark::State& state, size_t bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["s_per_MB"] = benchmark::Counter(static_cast<double>(bytes) / 1e6,
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

// One flat object: "k0": 0, "k1": 1, ... up to about `bytes`.
std::string FlatObject(size_t bytes) {
    std::string text = "{";
    for (size_t i = 0; text.size() < bytes; ++i) {
        if (i) text += ',';
        text += "\"k" + std::to_string(i) + "\":" + std::to_string(i);
    }
    return text + "}";
}

// A profile-like answer: an object of records keyed by id, each with numbers, decimals, a text,
// a short array and a nested object.
std::string Records(size_t bytes) {
    std::string text = R"({"status":"ok","units":{)";
    for (size_t i = 0; text.size() < bytes; ++i) {
        if (i) text += ',';
        const std::string n = std::to_string(i);
        text += "\"u" + n + R"(":{"lvl":)" + std::to_string(i % 13) + R"(,"count":)" + n +
                R"(,"speed":1.)" + std::to_string(i % 97) + R"(,"name":"unit )" + n +
                R"(","cards":[1,2,3],"stats":{"dmg":12.5,"range":2}})";
    }
    return text + "}}";
}

void BM_JsonParseFlatObject(benchmark::State& state) {
    const std::string text = FlatObject(static_cast<size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(engine::Json::Parse(text));
    PerMegabyte(state, text.size());
}
BENCHMARK(BM_JsonParseFlatObject)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

void BM_JsonParseRecords(benchmark::State& state) {
    const std::string text = Records(static_cast<size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(engine::Json::Parse(text));
    PerMegabyte(state, text.size());
}
BENCHMARK(BM_JsonParseRecords)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

// Member lookup of every key of a large object, after parsing.
void BM_JsonFindEveryMember(benchmark::State& state) {
    const auto members = static_cast<size_t>(state.range(0));
    std::string text = "{";
    std::vector<std::string> keys;
    for (size_t i = 0; i < members; ++i) {
        keys.push_back("k" + std::to_string(i));
        text += (i ? ",\"" : "\"") + keys.back() + "\":" + std::to_string(i);
    }
    const engine::Json doc = *engine::Json::Parse(text + "}");
    for (auto _ : state)
        for (const std::string& key : keys) benchmark::DoNotOptimize(doc.find(key));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * members));
}
BENCHMARK(BM_JsonFindEveryMember)->Arg(1'000)->Arg(100'000);

// GetPrize of a bundle whose four card entries have no amounts and whose base is itself (93 bytes
// of remote configuration).
void BM_ExterdataSelfNamingBase(benchmark::State& state) {
    engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    const std::string text =
        R"({"RemoteOfferV2":[0,0,0,{"Extradata":{"Card":{"common":[],"rare":[],"epic":[],"Legendary":[]}}}]})";
    engine::Scene scene;
    auto* config = scene.CreateObject("RemoteConfig")->AddComponent<game::RemoteConfig>();
    config->SetConfig(*engine::Json::Parse(text));
    const engine::Json offer = (*engine::Json::Parse(text))["RemoteOfferV2"][3]["Extradata"];
    for (auto _ : state) {
        game::Exterdata bundle{game::JsonNode(offer)};
        benchmark::DoNotOptimize(bundle.GetPrize());
    }
    engine::Log::SetSink({});
}
BENCHMARK(BM_ExterdataSelfNamingBase)->Unit(benchmark::kMicrosecond);

// A pattern of many "{" with no "}".
void BM_LocalizationFormatOpenBraces(benchmark::State& state) {
    std::string pattern;
    while (pattern.size() < static_cast<size_t>(state.range(0))) pattern += "{a";
    const std::vector<std::string> args{"x"};
    for (auto _ : state) benchmark::DoNotOptimize(engine::ui::Localization::Format(pattern, args));
    PerMegabyte(state, pattern.size());
}
BENCHMARK(BM_LocalizationFormatOpenBraces)->Arg(10'000)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
