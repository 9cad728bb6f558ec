#pragma once
// The reading rules of the player profile's JSON and of its records. A key counts as present when
// the object holds it (a JSON null included); an absent key gives the field's default. Present
// values are read from their text: integers as plain decimal 32-bit numbers (anything else, a JSON
// null or an object included, reads as 0), booleans as true/false in any letter case (any other
// non-empty text is true, the empty text false), floats with a point (0 when not a number).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "data/JsonNode.h"

namespace game {

class ProfileJson {
public:
    static bool Has(const JsonNode& object, std::string_view key) { return object[key].Exists(); }
    // The number of elements of a list: an array's length, 0 for anything else.
    static size_t Count(const JsonNode& list) { return list.IsArray() ? list.Count() : 0; }

    static int32_t Int(const JsonNode& node, int32_t def);
    static bool Bool(const JsonNode& node, bool def);
    static float Float(const JsonNode& node, float def);
    // The default when the key is absent or its text is "" or "{}".
    static std::string Text(const JsonNode& node, const std::string& def);
    // The text; "" when absent.
    static std::string Text(const JsonNode& node);

    // The member of that name; an empty text gives the default silently, any other text that names
    // no member gives the default and the error log "Enum Parse: " with the text. A number is taken
    // only when it is the value of a member: the profile never holds a value outside its enumeration.
    template <class E>
    static E Enum(const JsonNode& node, E def) {
        if (!node.Exists()) return def;
        E value = ExtensionMethods::ToEnum<E>(node.Text(), def);
        if (IsMember(value)) return value;
        LogEnumParse(node.Text());
        return def;
    }
    template <class E>
    static bool IsMember(E value) {
        for (const auto& m : EnumInfo<E>::members)
            if (m.value == static_cast<int32_t>(value)) return true;
        return false;
    }
    static void LogEnumParse(std::string_view text);

    // The member named exactly by the text; none for any other text (callers decide what to do).
    template <class E>
    static std::optional<E> Member(const JsonNode& node) {
        if (!node.IsValue()) return std::nullopt;
        return EnumText::FindMember<E>(node.Text());
    }
};

}  // namespace game
