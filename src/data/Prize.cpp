/*
 * Holds a reward line and resolves its amount for the player's current arena. Amounts live in an
 * immutable shared list: copies point to the same one, and a change builds a new list and swaps
 * the pointer. Count reads the arena road at call time, so its answer can change while the line
 * stays the same. JSON goes two ways: Read and ToJson use the request form, ToStored and
 * FromStored the preferences form, with different member names and contents.
 */
#include "data/Prize.h"

#include <algorithm>

#include "backend/profile.h"
#include "data/DataController.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "data/StoredForm.h"
#include "engine/Log.h"
#include "progression/ArenaData.h"
#include "progression/NodeArenaData.h"
#include "shell/Authorization.h"
#include "shop/ChestType.h"
#include "shop/NodeChestData.h"

namespace game {
namespace {

// One static list, so GetCountCollection can return a reference even for a line without amounts.
const Prize::CountList& EmptyList() {
    static const Prize::CountList empty;
    return empty;
}

// The arena road of the data hub, read each time: the hub replaces the road when the remote
// configuration arrives, so a kept pointer could outlive it.
const ArenaData* Road() {
    DataController* hub = DataController::instance;
    if (!hub || !hub->ArenaData) return nullptr;
    return hub->ArenaData->Data.get();
}

// A list's value at position i, a list too short holding its last value there (0 when empty).
int32_t ValueOrLast(const Prize::CountList& list, size_t i) {
    // With {10, 20}, position 1 gives 20 and position 4 gives 20 as well.
    if (list.empty()) return 0;
    return i < list.size() ? list[i] : list.back();
}

// Sum that saturates instead of overflowing (amounts come from the server).
int32_t AddAmount(int32_t a, int32_t b) {
    // The sum is formed in 64 bits before clamping: 2147483647 + 5 stays 2147483647.
    int64_t s = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(std::clamp<int64_t>(s, INT32_MIN, INT32_MAX));
}

}  // namespace

Prize::Prize() = default;

Prize::Prize(const JsonNode& js) {
    JsonNode type = js["type"];
    if (!type.IsNull()) prizeType = EnumText::Parse<PrizeType>(type.Text());
    Read(js);
}

Prize::Prize(PrizeType _prizeType, const JsonNode& js) : prizeType(_prizeType) { Read(js); }

Prize::Prize(int32_t _index, PrizeType _prizeType, CountList _count, std::string _data)
    : index(_index), prizeType(_prizeType), count(MakeList(std::move(_count))), data(std::move(_data)) {}

Prize::Prize(int32_t _index, PrizeType _prizeType, int32_t _count, std::string _data)
    : Prize(_index, _prizeType, CountList{_count}, std::move(_data)) {}

Prize::Prize(int32_t _index, PrizeType _prizeType, CountList _count)
    : index(_index), prizeType(_prizeType), count(MakeList(std::move(_count))) {}

Prize::Prize(int32_t _index, PrizeType _prizeType, int32_t _count) : Prize(_index, _prizeType, CountList{_count}) {}

// The amount pointer stays null here, which reads as an empty list and a Count of 0.
Prize::Prize(int32_t _index, PrizeType _prizeType, std::string _data)
    : index(_index), prizeType(_prizeType), data(std::move(_data)) {}

void Prize::Read(const JsonNode& js) {
    index = ExtensionMethods::GetJsonValue(js["index"], -1);
    JsonNode c = js["count"];
    if (!c.IsNull()) {
        CountList values;
        if (c.IsArray() && c.Count() > 0) {
            // An unreadable element becomes 0 instead of being dropped, so later amounts keep
            // their arena positions.
            for (size_t i = 0; i < c.Count(); ++i) values.push_back(ExtensionMethods::ParseInt(c[i].Text()).value_or(0));
        } else {
            // A plain value, and an array without elements, give one amount.
            values.push_back(ExtensionMethods::ParseInt(c.Text()).value_or(0));
        }
        count = MakeList(std::move(values));
    }
    // Data is set even when the member is absent, so HasData is true for a line read this way and
    // ToJson writes text, not null.
    data = std::string(js["data"].Text());
    Base = ExtensionMethods::GetJsonValue(js["Base"], std::string());
}

engine::Json Prize::ToStored() const {
    engine::Json o = engine::Json::MakeObject();
    o.Set("index", StoredForm<int32_t>::Write(index));
    o.Set("prizeType", StoredForm<PrizeType>::Write(prizeType));
    // The whole list is stored, not the resolved amount, so the line still follows the arena after
    // it is read back.
    o.Set("count", StoredForm<CountList>::Write(GetCountCollection()));
    o.Set("data", StoredForm<std::string>::Write(Data()));
    o.Set("Base", StoredForm<std::string>::Write(Base));
    return o;
}

void Prize::FromStored(const JsonNode& js) {
    StoredForm<int32_t>::Read(js["index"], index);
    StoredForm<PrizeType>::Read(js["prizeType"], prizeType);
    // Reads into a new list and swaps the pointer, leaving copies that share the old one
    // untouched.
    if (js["count"].IsArray()) {
        CountList values;
        StoredForm<CountList>::Read(js["count"], values);
        count = MakeList(std::move(values));
    }
    if (js["data"].IsValue()) {
        std::string text;
        StoredForm<std::string>::Read(js["data"], text);
        data = std::move(text);
    }
    StoredForm<std::string>::Read(js["Base"], Base);
}

std::shared_ptr<const Prize::CountList> Prize::MakeList(CountList values) {
    return std::make_shared<const CountList>(std::move(values));
}

const Prize::CountList& Prize::GetCountCollection() const { return count ? *count : EmptyList(); }

int32_t Prize::Count() const {
    const CountList& list = GetCountCollection();
    if (list.empty()) return 0;
    if (list.size() == 1) return list.front();
    const ArenaData* road = Road();
    // The end of the road is checked before the arena index and takes the last value whatever that
    // index is.
    if (road && road->IsEndArena()) return list.back();
    // Positions count from 1: {10, 20, 30} in arena 2 gives 20, and without a road the first value
    // is taken.
    return ExtensionMethods::PickIndex(list, road ? road->GetIndexArena() : 1);
}

void Prize::Calc() {
    if (!data || *data != "Chest") return;
    Authorization* auth = Authorization::Instance;
    if (!auth || auth->user.userLevel == 0) return;
    DataController* hub = DataController::instance;
    if (!hub || !hub->ChestData) {
        engine::Log::Error("Prize::Calc: no chest table");
        return;
    }
    for (const Prize& line : hub->ChestData->GetChestPrize(ChestType::Steel)) {
        if (line.Type() != prizeType) continue;
        Factor = Decimal(line.Count());
        // Clearing the data also makes a repeated Calc return at its first check, so Factor is not
        // computed twice.
        data = std::string();
        return;
    }
}

void Prize::Clone(const Prize& _prize) {
    index = _prize.index;
    prizeType = _prize.prizeType;
    count = _prize.count;
    data = _prize.data;
    Base = _prize.Base;
}

void Prize::Clone(int32_t _index, PrizeType _prizeType, CountList _count, std::string _data) {
    index = _index;
    prizeType = _prizeType;
    count = MakeList(std::move(_count));
    data = std::move(_data);
}

void Prize::AddToCount(const CountList& _count) {
    if (_count.empty()) return;
    // This refers into the current list, and the argument may be that same list, so the sum is
    // built separately and the pointer replaced last.
    const CountList& old = GetCountCollection();
    CountList sum;
    if (_count.size() < 2) {
        // A line without amounts counts as 0 in every arena.
        sum = old.empty() ? CountList{0} : old;
        // {10, 20} plus {5} gives {15, 25}.
        for (int32_t& v : sum) v = AddAmount(v, _count.front());
    } else {
        size_t n = std::max(old.size(), _count.size());
        sum.reserve(n);
        for (size_t i = 0; i < n; ++i) {
            int32_t v = ValueOrLast(old, i);
            // {10} plus {1, 2, 3} gives {11, 12, 13}. The extension works one way: positions past
            // the end of the added list keep their amount, so {1, 2, 3} plus {10, 20} gives {11,
            // 22, 3}.
            sum.push_back(i < _count.size() ? AddAmount(v, _count[i]) : v);
        }
    }
    count = MakeList(std::move(sum));
}

engine::Json Prize::ToJson() const {
    engine::Json o = engine::Json::MakeObject();
    o.Set("index", engine::Json(index));
    o.Set("type", engine::Json(EnumText::Name(prizeType)));
    // Writes the single amount for the current arena, so the list cannot be rebuilt from this
    // form.
    o.Set("count", engine::Json(Count()));
    o.Set("data", data ? engine::Json(*data) : engine::Json());
    if (!Base.empty()) o.Set("Base", engine::Json(Base));
    return o;
}

}  // namespace game
