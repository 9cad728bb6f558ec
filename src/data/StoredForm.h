#pragma once
// The object serializer's stored form of a value, as kept in preferences entries: an object is a
// JSON object with one member per stored field in declaration order; integers, floats and
// enumerations are numbers, booleans true or false, texts strings, lists arrays. Reading a form
// back leaves a field at its default when its member is missing or unreadable, and accepts
// numbers written with or without a fraction ("1" or "1.0") and enumeration member names.
//
// Supported: 32-bit integers, floats, booleans, std::string, enumerations, colours, std::vector
// and std::shared_ptr of those, and classes with `engine::Json ToStored() const` and `void FromStored(const JsonNode&)`.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "data/JsonNode.h"
#include "engine/Json.h"
#include "engine/Math.h"

namespace game {

template <class T>
struct StoredForm;

template <class T>
concept StoredRecord = requires(const T& c, T& m, const JsonNode& n) {
    { c.ToStored() } -> std::convertible_to<engine::Json>;
    m.FromStored(n);
};

namespace stored_detail {
// An integer from "5", "5.0" or "-2"; nullopt otherwise.
inline std::optional<int32_t> ReadInteger(std::string_view text) {
    if (auto v = ExtensionMethods::ParseInt(text)) return v;
    if (auto f = ExtensionMethods::ParseFloat(text)) {
        double d = *f;
        if (std::floor(d) == d && d >= -2147483648.0 && d <= 2147483647.0) return static_cast<int32_t>(d);
    }
    return std::nullopt;
}
}  // namespace stored_detail

template <>
struct StoredForm<int32_t> {
    static engine::Json Write(int32_t v) { return engine::Json(v); }
    static void Read(const JsonNode& n, int32_t& out) {
        if (!n.IsValue()) return;
        if (auto v = stored_detail::ReadInteger(n.Text())) out = *v;
    }
};

template <>
struct StoredForm<float> {
    static engine::Json Write(float v) { return engine::Json(v); }
    static void Read(const JsonNode& n, float& out) {
        if (!n.IsValue()) return;
        if (auto v = ExtensionMethods::ParseFloat(n.Text())) out = *v;
    }
};

template <>
struct StoredForm<bool> {
    static engine::Json Write(bool v) { return engine::Json(v); }
    static void Read(const JsonNode& n, bool& out) {
        if (!n.IsValue()) return;
        std::string_view t = n.Text();
        if (t == "true" || t == "1") out = true;
        else if (t == "false" || t == "0") out = false;
    }
};

template <>
struct StoredForm<std::string> {
    static engine::Json Write(const std::string& v) { return engine::Json(v); }
    static void Read(const JsonNode& n, std::string& out) {
        if (n.IsValue()) out = std::string(n.Text());
    }
};

template <class E>
    requires std::is_enum_v<E>
struct StoredForm<E> {
    static engine::Json Write(E v) { return engine::Json(static_cast<int32_t>(v)); }
    static void Read(const JsonNode& n, E& out) {
        if (!n.IsValue()) return;
        if (auto v = stored_detail::ReadInteger(n.Text())) out = static_cast<E>(*v);
        else if (auto m = EnumText::FindMember<E>(n.Text())) out = *m;
    }
};

template <class U>
struct StoredForm<std::vector<U>> {
    static engine::Json Write(const std::vector<U>& v) {
        engine::Json arr = engine::Json::MakeArray();
        for (const auto& e : v) arr.push_back(StoredForm<U>::Write(e));
        return arr;
    }
    static void Read(const JsonNode& n, std::vector<U>& out) {
        if (!n.IsArray()) return;
        out.clear();
        for (size_t i = 0; i < n.Count(); ++i) {
            U e{};
            StoredForm<U>::Read(n[i], e);
            out.push_back(std::move(e));
        }
    }
};

template <>
struct StoredForm<engine::Color> {
    static engine::Json Write(const engine::Color& c) {
        engine::Json o = engine::Json::MakeObject();
        o.Set("r", engine::Json(c.r));
        o.Set("g", engine::Json(c.g));
        o.Set("b", engine::Json(c.b));
        o.Set("a", engine::Json(c.a));
        return o;
    }
    static void Read(const JsonNode& n, engine::Color& out) {
        StoredForm<float>::Read(n["r"], out.r);
        StoredForm<float>::Read(n["g"], out.g);
        StoredForm<float>::Read(n["b"], out.b);
        StoredForm<float>::Read(n["a"], out.a);
    }
};

// A shared reference: the referenced record's form when it has one; references to designer
// objects (pictures, templates) are not stored and read back as they were.
template <class U>
struct StoredForm<std::shared_ptr<U>> {
    static engine::Json Write(const std::shared_ptr<U>& p) {
        if constexpr (StoredRecord<std::remove_const_t<U>>) {
            if (p) return p->ToStored();
        }
        return engine::Json();
    }
    static void Read(const JsonNode& n, std::shared_ptr<U>& out) {
        if constexpr (StoredRecord<std::remove_const_t<U>>) {
            if (n.IsNull()) return;
            auto fresh = std::make_shared<std::remove_const_t<U>>();
            fresh->FromStored(n);
            out = std::move(fresh);
        } else {
            (void)n;
            (void)out;
        }
    }
};

template <StoredRecord T>
struct StoredForm<T> {
    static engine::Json Write(const T& v) { return v.ToStored(); }
    static void Read(const JsonNode& n, T& out) { out.FromStored(n); }
};

// Text of the stored form, as kept in a preferences string entry.
template <class T>
std::string ToStoredText(const T& value) {
    return StoredForm<T>::Write(value).Dump();
}

// Reads a stored form from preferences text into `out`; false (and `out` unchanged) when the text
// is empty or not JSON.
template <class T>
bool FromStoredText(std::string_view text, T& out) {
    if (text.empty()) return false;
    auto json = engine::Json::Parse(text);
    if (!json) return false;
    StoredForm<T>::Read(JsonNode(*json), out);
    return true;
}

}  // namespace game
