#pragma once
// Readers of the shapes the designer data assets use: keyed tables written as JSON objects from key
// text to value text ({"Wood": "Chest[Wood]"}), lists of names and lists of records.
#include <string>
#include <string_view>
#include <vector>

#include "data/CollectionParametrGeneric.h"
#include "data/DataError.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "data/JsonNode.h"
#include "engine/Log.h"

namespace game {

class DesignerTable {
public:
    // Keys and member names are parsed strictly (a member name or a decimal number); one that
    // parses to nothing is left out with an error line naming the table, so a bad entry never
    // stops the rest from loading.
    template <class K>
    static CollectionParametrGeneric<K, std::string> Read(const JsonNode& obj, std::string_view what) {
        CollectionParametrGeneric<K, std::string> table;
        const engine::Json* raw = obj.Raw();
        if (!raw || !raw->IsObject()) return table;
        for (size_t i = 0; i < raw->keys().size(); ++i) {
            const std::string& keyText = raw->keys()[i];
            std::optional<K> key = ParseKey<K>(keyText);
            if (!key) {
                engine::Log::Error(std::string(what) + ": not a key: \"" + keyText + "\"");
                continue;
            }
            table.AddData(*key, std::string(JsonNode(raw->values()[i]).Text()));
        }
        return table;
    }

    // One record per element of an array, each built from its node; anything but an array gives
    // an empty list. A record whose reader raises DataError (a name it cannot do without) is left
    // out with an error line naming the list and the position.
    template <class Record>
    static std::vector<Record> Records(const JsonNode& arr, std::string_view what = "designer records") {
        std::vector<Record> out;
        if (!arr.IsArray()) return out;
        for (size_t i = 0; i < arr.Count(); ++i) {
            try {
                out.emplace_back(arr[i]);
            } catch (const DataError& e) {
                engine::Log::Error(std::string(what) + "[" + std::to_string(i) + "] left out: " + e.what());
            }
        }
        return out;
    }

    // The texts of an array's elements; anything but an array gives an empty list.
    static std::vector<std::string> Names(const JsonNode& arr);
    // The strict parse of each element of an array of member names; a bad name is left out and
    // logged.
    template <class E>
    static std::vector<E> Members(const JsonNode& arr, std::string_view what) {
        std::vector<E> out;
        for (const std::string& name : Names(arr)) {
            if (auto v = EnumText::TryParse<E>(name)) out.push_back(*v);
            else engine::Log::Error(std::string(what) + ": not a member name: \"" + name + "\"");
        }
        return out;
    }

    // One member name parsed strictly; an absent node gives `def`, a bad name `def` and an error.
    template <class E>
    static E Member(const JsonNode& node, E def, std::string_view what) {
        if (node.IsNull()) return def;
        if (auto v = EnumText::TryParse<E>(node.Text())) return *v;
        engine::Log::Error(std::string(what) + ": not a member name: \"" + std::string(node.Text()) + "\"");
        return def;
    }

    // The value of a table's pair for the key (its first pair's for a missing key), or an empty
    // text and an error line when the table is empty.
    template <class K>
    static std::string Lookup(const CollectionParametrGeneric<K, std::string>& table, const K& key, std::string_view what) {
        if (table.GetCount() == 0) {
            engine::Log::Error(std::string(what) + " is empty");
            return std::string();
        }
        return table.GetData(key);
    }

private:
    template <class K>
    static std::optional<K> ParseKey(std::string_view text) {
        if constexpr (std::is_enum_v<K>) return EnumText::TryParse<K>(text);
        else return ExtensionMethods::ParseInt(text);
    }
};

}  // namespace game
