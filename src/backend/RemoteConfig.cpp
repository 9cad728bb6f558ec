/*
 * Holds the downloaded configuration document and answers typed lookups in it. A key can be
 * overridden per running A/B test and per player segment by a member named with that prefix;
 * Resolve tries the tests, then the segments, then the plain key, and the scalar lookups convert
 * what it finds with the Read functions. List lookups go through ReadList instead, which joins the
 * segment and plain lists. SetConfig replaces the whole document, so lookups made before it and
 * after it may differ.
 */
#include "engine/Instance.h"
#include "engine/StringUtil.h"
#include "backend/RemoteConfig.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "backend/ABTestHndlr.h"
#include "backend/BaseTmpLocalConfig.h"
#include "backend/metaDataHndlr.h"
#include "engine/Log.h"

namespace game {
namespace {




// A number held by a value: a JSON number, or a text that reads as one; 0 otherwise.
double NumberOf(const engine::Json& node) {
    switch (node.type()) {
        case engine::Json::Type::Number:
            return node.AsDouble();
        case engine::Json::Type::Bool:
            return node.AsBool() ? 1.0 : 0.0;
        case engine::Json::Type::String: {
            std::string_view t = engine::TrimAscii(node.Text());
            // std::from_chars does not accept a leading plus sign, so "+5" would otherwise read as
            // 0.
            if (!t.empty() && t.front() == '+') t.remove_prefix(1);
            double v = 0;
            auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
            // The whole text must be a number: "12abc" gives 0, not 12, and so does a value
            // outside the range of a double.
            if (t.empty() || ec != std::errc() || p != t.data() + t.size()) return 0.0;
            return v;
        }
        default:
            return 0.0;
    }
}

// The match controller's debug switch gates the local overrides. There is no match controller in
// this build yet, so overrides never apply.
bool MatchDebugMode() { return false; }

}  // namespace

RemoteConfig* RemoteConfig::ins = nullptr;

void RemoteConfig::Awake() { engine::RegisterInstance(ins, this); }

void RemoteConfig::OnDestroy() {
    engine::ClearInstance(ins, this);
}

void RemoteConfig::SetConfig(engine::Json json) {
    Configs = remoteConfig{std::move(json)};
    if (!(MatchDebugMode() && IsLocalConfig)) return;
    for (const auto& local : baseTmpLocalConfigCollection)
        if (BaseTmpLocalConfig* o = local.get()) o->SetJsonData(Configs.AllConfigJson);
    // The overrides have changed the document, so its text form is written again to match.
    valueConfig = Configs.AllConfigJson.Dump();
}

// Numbers and texts differ here: the number 0 is false, but the text "0" is true, because any
// non-empty text other than "false" counts as true.
bool RemoteConfig::ReadBool(const engine::Json& node) {
    switch (node.type()) {
        case engine::Json::Type::Bool:
            return node.AsBool();
        case engine::Json::Type::Number:
            return node.AsDouble() != 0.0;
        case engine::Json::Type::String: {
            if (engine::EqualsIgnoreAsciiCase(engine::TrimAscii(node.Text()), "true")) return true;
            if (engine::EqualsIgnoreAsciiCase(engine::TrimAscii(node.Text()), "false")) return false;
            return !node.Text().empty();
        }
        default:
            return false;
    }
}

int32_t RemoteConfig::ReadInt(const engine::Json& node) {
    double v = std::trunc(NumberOf(node));
    if (std::isnan(v)) return 0;
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(v, lo, hi));
}

float RemoteConfig::ReadFloat(const engine::Json& node) { return static_cast<float>(NumberOf(node)); }

std::string RemoteConfig::ReadText(const engine::Json& node) {
    switch (node.type()) {
        case engine::Json::Type::String:
        case engine::Json::Type::Number:
            return node.Text();
        case engine::Json::Type::Bool:
            return node.AsBool() ? "true" : "false";
        case engine::Json::Type::Null:
            return "null";
        default:
            return "";
    }
}

// Lists the override names in the order of AllRunTest, which makes that order the priority: a test
// using the name "T1" and the key "Speed" give "T1_Speed". Empty when there is no test handler.
std::vector<std::string> RemoteConfig::ABTestKeys(std::string_view key) const {
    std::vector<std::string> out;
    if (!ABTestHndlr::ins) return out;
    for (const Test& test : ABTestHndlr::ins->AllRunTest) out.push_back(test.Get_Use_Name() + "_" + std::string(key));
    return out;
}

std::vector<std::string> RemoteConfig::SegmentKeys(std::string_view key) const {
    std::vector<std::string> out;
    if (!metaDataHndlr::ins) return out;
    for (const std::string& segment : metaDataHndlr::ins->Metadata.AllMySegment)
        out.push_back(segment + "_" + std::string(key));
    return out;
}

const engine::Json* RemoteConfig::Member(const std::string& key) const {
    if (!Configs.AllConfigJson.IsObject()) return nullptr;
    return Configs.AllConfigJson.find(key);
}

// The first name present wins, even when its value is a JSON null, so callers then convert that
// null instead of using their default. The pointer refers into Configs and must not be kept across
// SetConfig.
const engine::Json* RemoteConfig::Resolve(std::string_view key) const {
    for (const std::string& k : ABTestKeys(key))
        if (const engine::Json* node = Member(k)) return node;
    for (const std::string& k : SegmentKeys(key))
        if (const engine::Json* node = Member(k)) return node;
    return Member(std::string(key));
}

JsonNode RemoteConfig::FindConfigJson(std::string_view key) const { return JsonNode(Resolve(key)); }

// An absent key gives the text "null", the same as a JSON null, so callers cannot tell the two
// apart.
std::string RemoteConfig::FindConfigString(std::string_view key) const {
    const engine::Json* node = Resolve(key);
    return node ? ReadText(*node) : "null";
}

bool RemoteConfig::FindConfigBool(std::string_view key, bool _default) const {
    const engine::Json* node = Resolve(key);
    return node ? ReadBool(*node) : _default;
}

int32_t RemoteConfig::FindConfigInt(std::string_view key, int32_t _default) const {
    const engine::Json* node = Resolve(key);
    return node ? ReadInt(*node) : _default;
}

float RemoteConfig::FindConfigFloat(std::string_view key, float _default) const {
    const engine::Json* node = Resolve(key);
    if (node) return ReadFloat(*node);
    engine::Log::Debug("Not Found " + std::string(key));
    return _default;
}

// Unlike Resolve, this does not stop at the first segment. The first A/B test member found
// replaces the whole list, but without one the lists of all matching segments and the plain key
// are joined in that order, duplicates kept. For example, a segment list [1, 2] and a plain list
// [2, 3] give 1, 2, 2, 3.
template <class T, class Read>
std::vector<T> RemoteConfig::ReadList(std::string_view key, Read read, bool logTries) const {
    std::vector<T> out;
    auto append = [&](const engine::Json& node) {
        if (!node.IsArray()) return;  // a value of another shape has no elements
        for (const engine::Json& element : node.values()) out.push_back(read(element));
    };
    for (const std::string& k : ABTestKeys(key)) {
        if (logTries) engine::Log::Debug(k);
        if (const engine::Json* node = Member(k)) {
            append(*node);
            // Returns even when the test's value is not an array; the list is then empty and the
            // segment and plain lists are not consulted.
            return out;
        }
    }
    for (const std::string& k : SegmentKeys(key))
        if (const engine::Json* node = Member(k)) append(*node);
    if (const engine::Json* node = Member(std::string(key))) append(*node);
    return out;
}

std::vector<int32_t> RemoteConfig::FindConfig_intList(std::string_view key) const {
    return ReadList<int32_t>(key, &RemoteConfig::ReadInt, false);
}

std::vector<std::string> RemoteConfig::FindConfig_StringList(std::string_view key) const {
    return ReadList<std::string>(key, &RemoteConfig::ReadText, true);
}

std::vector<float> RemoteConfig::FindConfig_floatList(std::string_view key) const {
    return ReadList<float>(key, &RemoteConfig::ReadFloat, false);
}

// Interpolates from the larger of two configured values down to the smaller as the level rises.
// The values are stored in hundredths and their order does not matter. For [200, 800], hi is 8 and
// lo is 2, so level 6 gives 8 - 6 * 6 / 12 = 5.
float RemoteConfig::GetRSVDealy(bool isSrv, int level) const {
    const engine::Json* delay = Resolve("RSVDelayV1");
    if (!delay) return 0.0f;
    const engine::Json& pair = (*delay)[isSrv ? "SRV" : "SPK"];
    int32_t a = ReadInt(pair[size_t{0}]);
    int32_t b = ReadInt(pair[size_t{1}]);
    float hi = static_cast<float>(std::max(a, b)) / 100.0f;
    float lo = static_cast<float>(std::min(a, b)) / 100.0f;
    // Levels outside 1 to 12 use the nearest end. With the same pair, level 1 gives 7.5 and level
    // 12 gives exactly lo, 2; hi itself is not reached unless both values are equal.
    int L = std::clamp(level, 1, 12);
    return std::fabs(hi - (hi - lo) * static_cast<float>(L) / 12.0f);
}

}  // namespace game
