#pragma once
// A small keyed table: pairs in insertion order with linear lookup. A lookup of a key no pair has
// answers the first pair's value, so the first pair is also the table's fallback entry. Stored by
// the object serializer as {"parametrCollection": [{"TKey": key, "YKey": value}, ...]}.
#include <stdexcept>
#include <utility>
#include <vector>

#include "data/IJsonSerializeable.h"
#include "data/ParametrGeneric.h"
#include "data/StoredForm.h"
#include "engine/Log.h"

namespace game {

template <class T, class Y>
class CollectionParametrGeneric : public IJsonSerializeable {
public:
    using Pair = ParametrGeneric<T, Y>;

    CollectionParametrGeneric() = default;
    explicit CollectionParametrGeneric(std::vector<Pair> parametrCollection)
        : parametrCollection_(std::move(parametrCollection)) {}

    int GetCount() const { return static_cast<int>(parametrCollection_.size()); }
    // The key or value at a 0-based position; std::out_of_range outside 0 .. count-1.
    const T& GetKey(int _index) const { return At(_index).GetKey(); }
    const Y& GetDataWithIndex(int _index) const { return At(_index).GetData(); }

    bool IsCheck(const T& _key) const {
        for (const auto& p : parametrCollection_)
            if (p.IsCheck(_key)) return true;
        return false;
    }
    // True when one pair has both the key and, in that same pair, the value.
    bool IsCheckData(const T& _key, const Y& _value) const {
        for (const auto& p : parametrCollection_)
            if (p.IsFullCheck(_key, _value)) return true;
        return false;
    }
    // Appends a pair; pairs with the same key stay.
    void AddData(T _key, Y _value) { parametrCollection_.emplace_back(std::move(_key), std::move(_value)); }

    // The value of the first pair with the key, else the first pair's value; std::out_of_range
    // on an empty table.
    const Y& GetData(const T& _key) const {
        if (parametrCollection_.empty()) throw std::out_of_range("GetData on an empty table");
        for (const auto& p : parametrCollection_)
            if (p.IsCheck(_key)) return p.GetData();
        return parametrCollection_.front().GetData();
    }

    const std::vector<Pair>& Pairs() const { return parametrCollection_; }
    // Empties the table (owners that forget every claimed entry at once).
    void Clear() { parametrCollection_.clear(); }

    // {"parametrCollection": <the pair list as JSON text>}.
    engine::Json Deserialize() const override {
        engine::Json o = engine::Json::MakeObject();
        o.Set("parametrCollection", engine::Json(PairsJson().Dump()));
        return o;
    }
    // Nothing changes for an absent node or one without members; otherwise the table is replaced
    // by the pairs parsed from the text of "parametrCollection". Text that is not a JSON array
    // leaves the table as it was (logged), so nothing is lost to a bad entry.
    void Serialize(const JsonNode& _js) override {
        if (_js.IsNull() || _js.Count() == 0) return;
        auto parsed = engine::Json::Parse(_js["parametrCollection"].Text());
        if (!parsed || !parsed->IsArray()) {
            engine::Log::Error("CollectionParametrGeneric: unreadable parametrCollection");
            return;
        }
        ReadPairs(JsonNode(*parsed));
    }

    engine::Json ToStored() const {
        engine::Json o = engine::Json::MakeObject();
        o.Set("parametrCollection", PairsJson());
        return o;
    }
    void FromStored(const JsonNode& js) {
        JsonNode list = js["parametrCollection"];
        if (list.IsArray()) ReadPairs(list);
    }

private:
    const Pair& At(int i) const {
        if (i < 0 || static_cast<size_t>(i) >= parametrCollection_.size())
            throw std::out_of_range("table position out of range");
        return parametrCollection_[static_cast<size_t>(i)];
    }
    engine::Json PairsJson() const {
        engine::Json arr = engine::Json::MakeArray();
        for (const auto& p : parametrCollection_) arr.push_back(p.ToStored());
        return arr;
    }
    void ReadPairs(const JsonNode& list) {
        parametrCollection_.clear();
        for (size_t i = 0; i < list.Count(); ++i) {
            Pair p;
            p.FromStored(list[i]);
            parametrCollection_.push_back(std::move(p));
        }
    }

    std::vector<Pair> parametrCollection_;
};

}  // namespace game
