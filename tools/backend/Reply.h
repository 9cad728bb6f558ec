#pragma once
// One answer of the stand-in: HTTP status, body and content type. Status words ("notTy",
// "full", "isTaked" ...) are plain-text 200 bodies; errors are JSON {"error": text}.
#include <string>
#include <utility>

#include "JsonRead.h"

namespace standin {

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";

    static Reply Of(const Json& json, int status = 200) { return {status, json.dump(), "application/json"}; }
    // A plain status word, HTTP 200 unless told.
    static Reply Word(std::string word, int status = 200) { return {status, std::move(word), "text/plain"}; }
    static Reply Error(int status, const std::string& message) {
        return {status, Json{{"error", message}}.dump(), "application/json"};
    }
    // The account paths' refusals: {"status": word}.
    static Reply Status(int status, const std::string& word) {
        return {status, Json{{"status", word}}.dump(), "application/json"};
    }
    static Reply Ok() { return Word("ok"); }
};

}  // namespace standin
