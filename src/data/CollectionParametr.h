#pragma once
// A list of records that read themselves from JSON, stored by the object serializer as
// {"valueCollection": [element, ...]}.
#include <type_traits>
#include <utility>
#include <vector>

#include "data/IJsonSerializeable.h"
#include "data/StoredForm.h"

namespace game {

template <class T>
class CollectionParametr {
    static_assert(std::is_base_of_v<IJsonSerializeable, T> && std::is_default_constructible_v<T>,
                  "elements are made empty and read by their own Serialize");

public:
    CollectionParametr() = default;
    // One element per entry of _js["valueCollection"], in order, each made empty and read by its
    // Serialize; an absent or empty "valueCollection" gives an empty list.
    explicit CollectionParametr(const JsonNode& _js) { ReadElements(_js, [](T& e, const JsonNode& n) { e.Serialize(n); }); }

    void Add(T _value) { valueCollection.push_back(std::move(_value)); }

    engine::Json ToStored() const {
        engine::Json arr = engine::Json::MakeArray();
        for (const auto& e : valueCollection) {
            // An element with its own stored form writes that; otherwise its JSON interface.
            if constexpr (StoredRecord<T>)
                arr.push_back(e.ToStored());
            else
                arr.push_back(e.Deserialize());
        }
        engine::Json o = engine::Json::MakeObject();
        o.Set("valueCollection", std::move(arr));
        return o;
    }
    // Reads what ToStored wrote: an element with its own stored form reads that, any other its JSON
    // interface.
    void FromStored(const JsonNode& _js) {
        ReadElements(_js, [](T& e, const JsonNode& n) {
            if constexpr (StoredRecord<T>)
                e.FromStored(n);
            else
                e.Serialize(n);
        });
    }

    std::vector<T> valueCollection;

private:
    template <class Reader>
    void ReadElements(const JsonNode& _js, Reader read) {
        valueCollection.clear();
        JsonNode list = _js["valueCollection"];
        // Only an array holds elements: an object's members are not a list of records.
        if (!list.IsArray()) return;
        for (size_t i = 0; i < list.Count(); ++i) {
            T e{};
            read(e, list[i]);
            valueCollection.push_back(std::move(e));
        }
    }
};

}  // namespace game
