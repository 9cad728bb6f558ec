#pragma once
// One key-value pair of a keyed table. The key is fixed when the pair is made; the value changes
// only through SetData. Stored by the object serializer as {"TKey": key, "YKey": value}.
#include <optional>
#include <string>
#include <utility>

#include "data/IJsonSerializeable.h"
#include "data/StoredForm.h"

namespace game {

template <class T, class Y>
class ParametrGeneric : public IJsonSerializeable {
public:
    ParametrGeneric() = default;
    ParametrGeneric(T _tKey, Y _yKey) : TKey(std::move(_tKey)), YKey(std::move(_yKey)) {}

    void SetData(Y _yKey) { YKey = std::move(_yKey); }
    const T& GetKey() const { return TKey; }
    const Y& GetData() const { return YKey; }
    Y& GetData() { return YKey; }

    bool IsCheck(const T& _tKey) const { return TKey == _tKey; }
    // The value is compared only when the keys are equal.
    bool IsFullCheck(const T& _tKey, const Y& _yKey) const { return TKey == _tKey && YKey == _yKey; }

    // {"TKey": <key as JSON text>, "YKey": <value as JSON text>}: each member is a text value
    // holding the JSON of the stored form (an integer key 5 gives the text 5).
    engine::Json Deserialize() const override {
        engine::Json o = engine::Json::MakeObject();
        o.Set("TKey", engine::Json(StoredForm<T>::Write(TKey).Dump()));
        o.Set("YKey", engine::Json(StoredForm<Y>::Write(YKey).Dump()));
        return o;
    }
    // Parses the JSON texts of "TKey" and "YKey"; a missing or unreadable one leaves its part as it
    // was.
    void Serialize(const JsonNode& _js) override {
        ReadText(_js["TKey"], TKey);
        ReadText(_js["YKey"], YKey);
    }

    // The object serializer's form {"TKey": key, "YKey": value}.
    engine::Json ToStored() const {
        engine::Json o = engine::Json::MakeObject();
        o.Set("TKey", StoredForm<T>::Write(TKey));
        o.Set("YKey", StoredForm<Y>::Write(YKey));
        return o;
    }
    void FromStored(const JsonNode& js) {
        StoredForm<T>::Read(js["TKey"], TKey);
        StoredForm<Y>::Read(js["YKey"], YKey);
    }

private:
    template <class V>
    static void ReadText(const JsonNode& node, V& out) {
        if (node.IsNull()) return;
        auto parsed = engine::Json::Parse(node.Text());
        if (parsed) StoredForm<V>::Read(JsonNode(*parsed), out);
    }

    T TKey{};
    Y YKey{};
};

}  // namespace game
