#pragma once
// Types a text over the tween: the end text appears one character at a time from the left, over
// the rest of the start text or over random characters (scrambling). With rich text, tags such as
// "<size=80%>" or "<sprite=3>" count as no characters and are written whole. UTF-8 aware.
#include <functional>
#include <string>
#include <vector>

#include "engine/TweenDriver.h"

namespace engine {

class TweenTextDriver : public TweenDriver {
public:
    // `scrambleChars` are the characters drawn for the part not yet typed; empty = no scrambling
    // (the rest of the start text shows instead).
    TweenTextDriver(std::function<std::string()> getter, std::function<void(std::string)> setter, std::string end,
                    bool richText, std::string scrambleChars);

    void Capture(bool relative) override;
    void CaptureFrom(bool relative) override;
    bool CaptureFromValue(const TweenValue& value) override;
    void Apply(float p, int cycles) override;

private:
    struct Piece {
        std::string text;
        bool tag = false;
    };
    std::vector<Piece> Split(const std::string& s) const;
    static int Visible(const std::vector<Piece>& pieces);
    void Write(const std::string& s) {
        if (set_) set_(s);
    }

    std::function<std::string()> get_;
    std::function<void(std::string)> set_;
    std::string given_, start_, end_;
    std::vector<Piece> startPieces_, endPieces_;
    int endVisible_ = 0;
    bool richText_;
    std::vector<std::string> scramble_;  // one UTF-8 character each
};

}  // namespace engine
