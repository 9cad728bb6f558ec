#pragma once
// A reference to one entry of a localisation table with its positional arguments; its text
// follows the selected locale each time it is read.
#include <string>
#include <type_traits>
#include <vector>

namespace engine::ui {

class LocalizedString {
public:
    LocalizedString() = default;
    LocalizedString(std::string table, std::string entry, std::vector<std::string> arguments = {})
        : table_(std::move(table)), entry_(std::move(entry)), arguments_(std::move(arguments)) {}

    const std::string& table() const { return table_; }
    const std::string& entry() const { return entry_; }
    const std::vector<std::string>& arguments() const { return arguments_; }
    void SetArguments(std::vector<std::string> args) { arguments_ = std::move(args); }
    bool IsEmpty() const { return entry_.empty(); }

    // The text in the selected locale (the entry's key when the table lacks it).
    std::string GetLocalizedString() const;

    // Arguments from numbers and texts, numbers written as the game writes them ("12", "2.5",
    // "1500000"): plain digits, the shortest form that reads back as the same number.
    template <class... A>
    static std::vector<std::string> Args(const A&... values) {
        return {ToArgument(values)...};
    }
    static std::string ToArgument(const std::string& s) { return s; }
    static std::string ToArgument(const char* s) { return s ? s : ""; }
    static std::string ToArgument(double v);
    static std::string ToArgument(float v);
    template <class T, class = std::enable_if_t<std::is_integral_v<T>>>
    static std::string ToArgument(T v) {
        return std::to_string(v);
    }

private:
    std::string table_;
    std::string entry_;
    std::vector<std::string> arguments_;
};

}  // namespace engine::ui
