#pragma once
// Wraps a list so that it can be kept as one JSON object in preferences:
// {"dataCollection": [element, ...]}, each element in its stored form.
#include <utility>
#include <vector>

#include "data/StoredForm.h"

namespace game {

template <class T>
class AddaptorForJson {
public:
    void AddToData(T _item) { dataCollection.push_back(std::move(_item)); }
    void Reset() { dataCollection.clear(); }
    std::vector<T>& GetCollection() { return dataCollection; }
    const std::vector<T>& GetCollection() const { return dataCollection; }
    int Count() const { return static_cast<int>(dataCollection.size()); }

    engine::Json ToStored() const {
        engine::Json o = engine::Json::MakeObject();
        o.Set("dataCollection", StoredForm<std::vector<T>>::Write(dataCollection));
        return o;
    }
    void FromStored(const JsonNode& js) {
        dataCollection.clear();
        StoredForm<std::vector<T>>::Read(js["dataCollection"], dataCollection);
    }

    std::vector<T> dataCollection;
};

}  // namespace game
