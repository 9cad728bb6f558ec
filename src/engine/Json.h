#pragma once
// A JSON tree that keeps every number's source text, so that decimal readers see the digits as
// written ("0.1" stays 0.1, "2.5" is never taken for an integer), and keeps object members in
// insertion order, so that request bodies go out with their keys in the order they were added.
// Large objects keep a hash index beside their ordered members: reading, building and member
// lookup take time linear in the document.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Json {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool b) : type_(Type::Bool), bool_(b) {}
    Json(int v) : Json(static_cast<long long>(v)) {}
    Json(long v) : Json(static_cast<long long>(v)) {}
    Json(long long v);
    Json(unsigned v) : Json(static_cast<unsigned long long>(v)) {}
    Json(unsigned long v) : Json(static_cast<unsigned long long>(v)) {}
    Json(unsigned long long v);
    Json(float v) : Json(static_cast<double>(v), true) {}
    Json(double v) : Json(v, false) {}
    Json(const char* s) : type_(Type::String), text_(s ? s : "") {}
    Json(std::string s) : type_(Type::String), text_(std::move(s)) {}
    Json(std::string_view s) : type_(Type::String), text_(s) {}

    static Json MakeArray() { Json j; j.type_ = Type::Array; return j; }
    static Json MakeObject() { Json j; j.type_ = Type::Object; return j; }
    static Json MakeArray(std::initializer_list<Json> items);
    // A number written exactly as `text`; returns null when `text` is not a JSON number.
    static Json FromNumberText(std::string_view text);

    // Parses a whole document. On failure returns nullopt and, when given, fills `error`.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);

    Type type() const { return type_; }
    bool IsNull() const { return type_ == Type::Null; }
    bool IsBool() const { return type_ == Type::Bool; }
    bool IsNumber() const { return type_ == Type::Number; }
    bool IsString() const { return type_ == Type::String; }
    bool IsArray() const { return type_ == Type::Array; }
    bool IsObject() const { return type_ == Type::Object; }
    // True for a number written without fraction or exponent.
    bool IsIntegerNumber() const;

    bool AsBool() const { return type_ == Type::Bool && bool_; }
    // The string value, or the number's source text; empty for every other type.
    const std::string& Text() const { return text_; }
    double AsDouble() const;                       // 0 when not a number
    std::optional<long long> AsInt64() const;      // only for an integer number that fits

    // Arrays and objects.
    size_t size() const;
    bool empty() const { return size() == 0; }
    const Json& operator[](size_t i) const;        // null when out of range or not an array
    const Json& operator[](int i) const { return i < 0 ? (*this)[size()] : (*this)[static_cast<size_t>(i)]; }
    Json& At(size_t i) { return values_.at(i); }
    void push_back(Json v);                        // turns null into an array

    bool contains(std::string_view key) const { return find(key) != nullptr; }
    const Json* find(std::string_view key) const;
    Json* find(std::string_view key);
    const Json& operator[](std::string_view key) const;  // null when absent
    const Json& operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    Json& operator[](std::string_view key);        // inserts null when absent; turns null into an object
    Json& operator[](const char* key) { return (*this)[std::string_view(key)]; }
    // Sets a member, keeping its place when it exists, appending otherwise. Returns *this.
    Json& Set(std::string_view key, Json value);
    bool erase(std::string_view key);
    const std::vector<std::string>& keys() const { return keys_; }
    const std::vector<Json>& values() const { return values_; }
    std::vector<Json>& values() { return values_; }

    // Compact text when indent < 0, pretty-printed otherwise.
    std::string Dump(int indent = -1) const;

    bool operator==(const Json& o) const;

private:
    Json(double v, bool fromFloat);
    void DumpTo(std::string& out, int indent, int depth) const;
    // Member lookup and the index of large objects.
    static constexpr size_t kIndexFrom = 16;  // members from which an object keeps an index
    struct Probe {                            // where a missing key would go in the index
        uint32_t hash = 0;
        size_t slot = SIZE_MAX;
    };
    // Position of `key` in keys_, or keys_.size() when absent (then `probe`, when given, is filled).
    size_t FindMember(std::string_view key, Probe* probe = nullptr) const;
    void IndexAddedMember(const Probe& probe);  // after appending the key that `probe` missed
    void RebuildIndex();

    Type type_ = Type::Null;
    bool bool_ = false;
    std::string text_;                // string value or number source text
    std::vector<std::string> keys_;   // object member names, parallel to values_
    std::vector<Json> values_;        // array items or object member values
    // Open-addressed hash slots, each the key's 32-bit hash above the member's position + 1 (0: an
    // empty slot); a power of two in size and at most half full; empty while the object is small.
    std::vector<uint64_t> index_;
};

// Escapes a string as a JSON string literal with quotes.
std::string JsonQuote(std::string_view s);

}  // namespace engine
