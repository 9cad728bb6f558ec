/*
 * Reads JSON text into a tree of Json values, looks up and edits members, and writes the tree back
 * as text. Parse drives nlohmann's SAX reader, whose events TreeBuilder turns into nodes placed
 * directly in the final tree. Numbers are held as text, so a fraction is written back with the
 * digits it was read with. An object keeps keys_ and values_ as parallel vectors in insertion
 * order, and larger ones add index_, a hash table of positions. Code that changes keys_ must
 * change values_ in step and then update or rebuild index_.
 */
#include "engine/Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Gives the const lookups something to return by reference when nothing is found; being static, it
// outlives the call.
const Json& NullJson() {
    static const Json kNull;
    return kNull;
}

// Walks the JSON number grammar from left to right and accepts only when the walk ends at the last
// character. "-", "1." and "1e" fail for want of a digit.
bool LooksLikeJsonNumber(std::string_view t) {
    size_t i = 0, n = t.size();
    if (i < n && t[i] == '-') ++i;
    if (i >= n) return false;
    // A leading zero stands alone: for "01" the walk stops at index 1, and the final length test
    // refuses it.
    if (t[i] == '0') {
        ++i;
    } else if (t[i] >= '1' && t[i] <= '9') {
        while (i < n && t[i] >= '0' && t[i] <= '9') ++i;
    } else {
        return false;
    }
    if (i < n && t[i] == '.') {
        ++i;
        size_t s = i;
        while (i < n && t[i] >= '0' && t[i] <= '9') ++i;
        if (i == s) return false;
    }
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
        size_t s = i;
        while (i < n && t[i] >= '0' && t[i] <= '9') ++i;
        if (i == s) return false;
    }
    return i == n;
}

// Builds our tree from nlohmann's SAX events, keeping number texts.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    static constexpr size_t kMaxDepth = 512;
    Json root;
    std::string error;

    bool null() override { return Put(Json()); }
    bool boolean(bool v) override { return Put(Json(v)); }
    bool number_integer(number_integer_t v) override { return Put(Json(static_cast<long long>(v))); }
    bool number_unsigned(number_unsigned_t v) override {
        return Put(Json(static_cast<unsigned long long>(v)));
    }
    // Takes the source text instead of the parsed double, so "1.10" keeps its last zero. Integers
    // too large for 64 bits also arrive here and keep all their digits.
    bool number_float(number_float_t, const string_t& s) override { return Put(Json::FromNumberText(s)); }
    bool string(string_t& s) override { return Put(Json(std::move(s))); }
    bool binary(binary_t&) override { return Put(Json()); }
    bool start_object(std::size_t) override { return Open(Json::MakeObject()); }
    // Held until the value's own event. A nested object may overwrite it, because Open has already
    // placed that object under the outer key.
    bool key(string_t& k) override {
        pendingKey_ = std::move(k);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::MakeArray()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
        error = "JSON parse error at byte " + std::to_string(position) + ": " + ex.what();
        return false;
    }

private:
    // Moves v into the innermost open container, or into root when none is open, and returns its
    // address there. The addresses in stack_ stay valid because only the top container grows; its
    // parents' vectors do not move until it is closed.
    Json* Slot(Json v) {
        if (stack_.empty()) {
            root = std::move(v);
            return &root;
        }
        Json& top = *stack_.back();
        if (top.IsArray()) {
            top.push_back(std::move(v));
            return &top.values().back();
        }
        // One lookup: a new key is appended, a duplicate takes the last value in the first place,
        // as most readers do.
        Json& slot = top[pendingKey_];
        slot = std::move(v);
        return &slot;
    }
    bool Put(Json v) {
        Slot(std::move(v));
        return true;
    }
    bool Open(Json v) {
        // The tree is walked recursively (copy, compare, write, free): nesting this deep is refused
        // rather than risking the stack.
        if (stack_.size() >= kMaxDepth) {
            error = "JSON nested deeper than " + std::to_string(kMaxDepth) + " levels";
            return false;
        }
        // The empty container goes into the tree first and is filled in place, so Close has
        // nothing to copy.
        stack_.push_back(Slot(std::move(v)));
        return true;
    }
    bool Close() {
        stack_.pop_back();
        return true;
    }
    std::vector<Json*> stack_;
    std::string pendingKey_;
};

}  // namespace

Json::Json(long long v) : type_(Type::Number), text_(std::to_string(v)) {}
Json::Json(unsigned long long v) : type_(Type::Number), text_(std::to_string(v)) {}

// to_chars gives the shortest text that reads back as the same value. The float route matters:
// 0.1f becomes "0.1", while its value widened to double would give "0.10000000149011612".
Json::Json(double v, bool fromFloat) {
    if (!std::isfinite(v)) return;  // null, as JSON has no infinities
    type_ = Type::Number;
    char buf[64];
    auto res = fromFloat ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(v))
                         : std::to_chars(buf, buf + sizeof buf, v);
    text_.assign(buf, res.ptr);
    // Marks the number as not an integer for IsIntegerNumber: 3.0 is first written as "3", then
    // becomes "3.0".
    if (text_.find_first_of(".eE") == std::string::npos) text_ += ".0";
}

Json Json::MakeArray(std::initializer_list<Json> items) {
    Json j = MakeArray();
    for (const Json& i : items) j.values_.push_back(i);
    return j;
}

// Text that is not a JSON number, such as "+1" or "NaN", gives a null value, so Dump cannot write
// a malformed number from here.
Json Json::FromNumberText(std::string_view text) {
    Json j;
    if (!LooksLikeJsonNumber(text)) return j;
    j.type_ = Type::Number;
    j.text_ = std::string(text);
    return j;
}

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    // The underlying reader takes a NUL byte for the end of the input and would accept what comes
    // before it; a NUL is never part of a JSON text (inside a string it must be escaped).
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
        if (error) *error = "JSON parse error at byte " + std::to_string(nul + 1) + ": NUL byte in the text";
        return std::nullopt;
    }
    TreeBuilder builder;
    // The last argument is strict mode: anything but white space after the first value fails the
    // parse.
    bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder,
                                        nlohmann::json::input_format_t::json, true);
    if (!ok) {
        if (error) *error = builder.error.empty() ? "JSON parse error" : builder.error;
        return std::nullopt;
    }
    // The explicit move is needed because root is a member; without it the whole tree would be
    // copied.
    return std::move(builder.root);
}

// Judges the spelling, not the value: "100" is an integer, "100.0" and "1e2" are not.
bool Json::IsIntegerNumber() const {
    return type_ == Type::Number && text_.find_first_of(".eE") == std::string::npos;
}

double Json::AsDouble() const {
    if (type_ != Type::Number) return 0.0;
    double d = 0.0;
    std::from_chars(text_.data(), text_.data() + text_.size(), d);
    return d;
}

// Empty for non-numbers, for fractions or exponents, and for values that do not fit:
// "9223372036854775808" is one past the largest and gives nullopt, not a clamped value.
std::optional<long long> Json::AsInt64() const {
    if (!IsIntegerNumber()) return std::nullopt;
    long long v = 0;
    auto res = std::from_chars(text_.data(), text_.data() + text_.size(), v);
    if (res.ec != std::errc() || res.ptr != text_.data() + text_.size()) return std::nullopt;
    return v;
}

size_t Json::size() const {
    return (type_ == Type::Array || type_ == Type::Object) ? values_.size() : 0;
}

// A wrong type or index yields the shared null, so lookups can be chained without checking each
// step.
const Json& Json::operator[](size_t i) const {
    if (type_ != Type::Array || i >= values_.size()) return NullJson();
    return values_[i];
}

// A null value turns into an array on its first push; on any other non-array type the pushed value
// is dropped.
void Json::push_back(Json v) {
    if (type_ == Type::Null) type_ = Type::Array;
    if (type_ != Type::Array) return;
    values_.push_back(std::move(v));
}

namespace {

uint32_t KeyHash(std::string_view key) {
    const size_t h = std::hash<std::string_view>{}(key);
    return static_cast<uint32_t>(h ^ (static_cast<uint64_t>(h) >> 32));
}

// Packs the hash in the upper 32 bits and position + 1 in the lower, so 0 can mean an empty slot.
// Hash 5 at position 0 gives 0x0000000500000001.
constexpr uint64_t Slot(uint32_t hash, size_t position) {
    return (static_cast<uint64_t>(hash) << 32) | static_cast<uint32_t>(position + 1);
}

// Puts `entry` in the first free slot from its hash on.
void PlaceSlot(std::vector<uint64_t>& slots, uint64_t entry) {
    // The mask works because table sizes are powers of two: with 64 slots, hash 70 starts at slot
    // 6. The search ends because the table is kept at most half full.
    const size_t mask = slots.size() - 1;
    size_t at = static_cast<size_t>(entry >> 32) & mask;
    while (slots[at] != 0) at = (at + 1) & mask;
    slots[at] = entry;
}

}  // namespace

// Returns the member's position, or keys_.size() when absent. With an index, an empty slot proves
// absence, and `probe` then receives the hash and that slot for IndexAddedMember. The linear scan
// leaves `probe` untouched.
size_t Json::FindMember(std::string_view key, Probe* probe) const {
    if (index_.empty()) {
        for (size_t i = 0; i < keys_.size(); ++i)
            if (keys_[i] == key) return i;
        return keys_.size();
    }
    const uint32_t hash = KeyHash(key);
    const size_t mask = index_.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const uint64_t entry = index_[at];
        if (entry == 0) {
            if (probe) *probe = {hash, at};
            return keys_.size();
        }
        // The stored hash spares reading the keys of other members.
        const size_t position = static_cast<uint32_t>(entry) - 1;
        if (static_cast<uint32_t>(entry >> 32) == hash && keys_[position] == key) return position;
    }
}

// Call it right after the new key is appended, with the probe from the lookup that missed; any
// index change in between would make the slot stale.
void Json::IndexAddedMember(const Probe& probe) {
    const size_t count = keys_.size();
    if (count < kIndexFrom) return;
    if (index_.empty() || probe.slot == SIZE_MAX) {
        RebuildIndex();
        return;
    }
    // The new member is already counted: a table of 64 slots takes the 32nd member in place, and
    // the 33rd doubles it to 128.
    if (count * 2 <= index_.size()) {
        index_[probe.slot] = Slot(probe.hash, count - 1);
        return;
    }
    // Twice the size, placed by the stored hashes.
    std::vector<uint64_t> grown(index_.size() * 2, 0);
    for (uint64_t entry : index_)
        if (entry) PlaceSlot(grown, entry);
    PlaceSlot(grown, Slot(probe.hash, count - 1));
    index_ = std::move(grown);
}

// Below kIndexFrom the index is left empty, which sends FindMember back to the linear scan.
void Json::RebuildIndex() {
    index_.clear();
    if (keys_.size() < kIndexFrom) {
        index_.shrink_to_fit();
        return;
    }
    // Starts at most a quarter full, leaving room for additions before the table must grow: 40
    // keys need 160 slots, so the size becomes 256.
    size_t size = 64;
    while (size < keys_.size() * 4) size *= 2;
    index_.assign(size, 0);
    for (size_t i = 0; i < keys_.size(); ++i) PlaceSlot(index_, Slot(KeyHash(keys_[i]), i));
}

// The pointer holds only until a member is added or erased, since values_ may then move its
// elements.
const Json* Json::find(std::string_view key) const {
    if (type_ != Type::Object) return nullptr;
    const size_t i = FindMember(key);
    return i < keys_.size() ? &values_[i] : nullptr;
}

Json* Json::find(std::string_view key) {
    return const_cast<Json*>(static_cast<const Json*>(this)->find(key));
}

const Json& Json::operator[](std::string_view key) const {
    const Json* j = find(key);
    return j ? *j : NullJson();
}

// Adds a null member when the key is missing, and turns a null value into an object. On other
// types it returns a per-thread scratch value, cleared on each call, so writes to it never reach
// the tree.
Json& Json::operator[](std::string_view key) {
    if (type_ == Type::Null) type_ = Type::Object;
    if (type_ != Type::Object) {
        static thread_local Json scratch;
        scratch = Json();
        return scratch;
    }
    Probe probe;
    const size_t i = FindMember(key, &probe);
    if (i < keys_.size()) return values_[i];
    keys_.emplace_back(key);
    values_.emplace_back();
    // Must follow both appends, because the new member's position is taken from the size of keys_.
    IndexAddedMember(probe);
    return values_.back();
}

Json& Json::Set(std::string_view key, Json value) {
    (*this)[key] = std::move(value);
    return *this;
}

bool Json::erase(std::string_view key) {
    if (type_ != Type::Object) return false;
    const size_t i = FindMember(key);
    if (i == keys_.size()) return false;
    keys_.erase(keys_.begin() + static_cast<long>(i));
    values_.erase(values_.begin() + static_cast<long>(i));
    // Later members moved down one place.
    if (!index_.empty()) RebuildIndex();
    return true;
}

namespace {
// Length of the well-formed UTF-8 sequence at s[i] (1 for ASCII), or 0 when the bytes there are not
// one (a stray continuation byte, a cut-off sequence, an overlong form, a surrogate).
size_t Utf8SequenceLength(std::string_view s, size_t i) {
    // Reads past the end give 0, which is no continuation byte, so a cut-off sequence fails
    // without a separate length check.
    auto at = [&](size_t k) -> unsigned { return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0u; };
    auto cont = [&](size_t k, unsigned lo = 0x80, unsigned hi = 0xBF) { return at(k) >= lo && at(k) <= hi; };
    const unsigned c = at(0);
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
    // The narrowed second-byte ranges do the strict work: E0 and F0 exclude overlong forms, ED
    // excludes surrogates, and F4 stops at U+10FFFF.
    if (c == 0xE0) return cont(1, 0xA0) && cont(2) ? 3 : 0;
    if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) return cont(1) && cont(2) ? 3 : 0;
    if (c == 0xED) return cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
    if (c == 0xF0) return cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3) return cont(1) && cont(2) && cont(3) ? 4 : 0;
    if (c == 0xF4) return cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
    return 0;
}
}  // namespace

std::string JsonQuote(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            // JSON text is UTF-8, and readers refuse a document with a broken sequence anywhere in
            // it: a broken byte is written as U+FFFD so the rest of the document stays readable.
            const size_t n = Utf8SequenceLength(s, i);
            if (n == 0) {
                out += "\ufffd";
            } else {
                out.append(s.substr(i, n));
                // The loop's own ++i steps over the last byte: a three-byte sequence at 4 moves i
                // to 6, then to 7. A broken byte advances by one only, so the byte after it is
                // examined afresh.
                i += n - 1;
            }
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
    return out;
}

void Json::DumpTo(std::string& out, int indent, int depth) const {
    // A negative indent writes everything on one line; 0 still breaks lines but adds no spaces.
    auto newline = [&](int d) {
        if (indent < 0) return;
        out += '\n';
        out.append(static_cast<size_t>(indent * d), ' ');
    };
    switch (type_) {
        case Type::Null: out += "null"; break;
        case Type::Bool: out += bool_ ? "true" : "false"; break;
        case Type::Number: out += text_; break;
        case Type::String: out += JsonQuote(text_); break;
        case Type::Array:
            out += '[';
            for (size_t i = 0; i < values_.size(); ++i) {
                if (i) out += ',';
                newline(depth + 1);
                values_[i].DumpTo(out, indent, depth + 1);
            }
            // Skipped for an empty array, which stays "[]".
            if (!values_.empty()) newline(depth);
            out += ']';
            break;
        case Type::Object:
            out += '{';
            for (size_t i = 0; i < values_.size(); ++i) {
                if (i) out += ',';
                newline(depth + 1);
                out += JsonQuote(keys_[i]);
                out += indent < 0 ? ":" : ": ";
                values_[i].DumpTo(out, indent, depth + 1);
            }
            if (!values_.empty()) newline(depth);
            out += '}';
            break;
    }
}

std::string Json::Dump(int indent) const {
    std::string out;
    DumpTo(out, indent, 0);
    return out;
}

bool Json::operator==(const Json& o) const {
    if (type_ != o.type_) return false;
    switch (type_) {
        case Type::Null: return true;
        case Type::Bool: return bool_ == o.bool_;
        // Different spellings can be equal: "1.0" and "1" differ as text but match as doubles.
        case Type::Number: return text_ == o.text_ || AsDouble() == o.AsDouble();
        case Type::String: return text_ == o.text_;
        case Type::Array: return values_ == o.values_;
        // Member order counts: the same members added in another order compare as different.
        case Type::Object: return keys_ == o.keys_ && values_ == o.values_;
    }
    return false;
}

}  // namespace engine
