#pragma once
// A bag of enumeration values kept in the preferences store, drawn without replacement and refilled
// from its defaults, so every default is drawn once (across restarts) before the bag refills.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "data/IDefult.h"
#include "data/IGet.h"
#include "data/ISaveAndLoad.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"

namespace game {

template <class T>
class PlayerPrefCTRL : public ISaveAndLoad, public IDefult, public IGet<T> {
public:
    // Stored under `key` as the member names joined by "," (an empty bag as an empty text). A
    // subclass sets `key`, `defultData` and `emptyFallback`, the value a draw answers when the bag
    // and the defaults are both empty.

    // Writes the stored form of Data and writes the store to disk.
    void Save() override {
        engine::Log::Debug("Save");
        engine::PlayerPrefs::SetString(key, StoredText(Data));
        engine::PlayerPrefs::Save();
    }

    // Rebuilds Data from the stored entry. Nothing stored: the defaults. An entry with any part
    // that is no member name (nor a plain number), an empty part included, is replaced by the
    // defaults, which are saved; the bag is never left partly loaded.
    void Load() override {
        std::string text = key.empty() ? std::string() : engine::PlayerPrefs::GetString(key, "");
        if (text.empty()) {
            SetDefult();
            return;
        }
        Data.clear();
        size_t start = 0;
        while (true) {
            size_t comma = text.find(',', start);
            std::string_view part = std::string_view(text).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            auto value = ParsePart(part);
            if (!value) {
                Data.clear();
                SetDefult();
                return;
            }
            Data.push_back(*value);
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }

    // An empty bag is refilled with a copy of the defaults and saved.
    void SetDefult() override {
        engine::Log::Debug("SetDefult");
        if (!Data.empty()) return;
        Data = defultData;
        Save();
    }

    // Draws one value uniformly, removes it and saves the rest. With an empty bag and no defaults
    // it answers `emptyFallback` and logs an error.
    T Get() override {
        SetDefult();
        if (Data.empty()) {
            engine::Log::Error("PlayerPrefCTRL \"" + key + "\": no values to draw, using " + EnumText::Name(emptyFallback));
            return emptyFallback;
        }
        int i = engine::Random::Range(0, static_cast<int>(Data.size()));
        T value = ExtensionMethods::Pick(Data, i);
        Data.erase(Data.begin() + i);
        Save();
        return value;
    }

    // The stored form of a list: member names joined by ",".
    static std::string StoredText(const std::vector<T>& values) {
        std::string out;
        for (size_t i = 0; i < values.size(); ++i) {
            if (i) out += ',';
            out += EnumText::Name(values[i]);
        }
        return out;
    }

    std::vector<T> Data;        // the values left in the bag, in stored order
    std::vector<T> defultData;  // the refill
    std::string key;            // the preferences key

protected:
    T emptyFallback{};

private:
    // The parser of ToEnum: a member name (letter case significant) or a plain integer.
    static std::optional<T> ParsePart(std::string_view part) {
        std::string_view t = EnumText::Trim(part);
        if (t.empty()) return std::nullopt;
        if (auto m = EnumText::FindMember<T>(t)) return m;
        return EnumText::FromNumberText<T>(t);
    }
};

}  // namespace game
