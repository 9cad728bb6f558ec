/*
 * Checks a request body against recorded refusals before it is sent. CanRequest tests the limit
 * first, then compares the stripped body with each record through SameContent. AddBadRequest
 * strips with the same CallerKeys, so both sides of the comparison have the same form.
 */
#include "backend/RequestHandeler.h"

#include "engine/Log.h"

namespace game {

RequestHandeler::MessageSink RequestHandeler::ShowMessage;

engine::Json RequestHandeler::CallerKeys(const engine::Json& body) {
    engine::Json own = body;
    if (own.IsObject()) {
        own.erase("api_token");
        own.erase("Segment");
        own.erase("ABTest");
    }
    return own;
}

bool RequestHandeler::SameContent(const engine::Json& a, const engine::Json& b) {
    if (a.type() != b.type()) return false;
    if (a.IsObject()) {
        if (a.size() != b.size()) return false;
        // Equal sizes make one direction of lookup enough: {"x": 1, "y": 2} matches {"y": 2, "x":
        // 1}. Arrays, in contrast, are compared by position.
        for (size_t i = 0; i < a.keys().size(); ++i) {
            const engine::Json* other = b.find(a.keys()[i]);
            if (!other || !SameContent(a.values()[i], *other)) return false;
        }
        return true;
    }
    if (a.IsArray()) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!SameContent(a[i], b[i])) return false;
        return true;
    }
    return a == b;
}

bool RequestHandeler::CanRequest(const engine::Json& body) {
    // At the limit even a repeated body gets the limit message, not its recorded action.
    if (static_cast<int>(saveRequestCollection.size()) >= countLimit) {
        const std::string title = "محدودیت";
        const std::string text = "خطاهای شما زیاد است تا مدتی امکان استفاده از این بخش رو ندارید";
        if (ShowMessage)
            ShowMessage(title, text);
        else
            engine::Log::Warning(title + ": " + text);
        return false;
    }
    engine::Json own = CallerKeys(body);
    for (const SaveRequest& saved : saveRequestCollection) {
        if (!SameContent(saved.JsonData, own)) continue;
        // A push_back from inside the action could reallocate the vector and destroy the stored
        // function while it runs, so the copy is called.
        std::function<void()> result = saved.Result;  // the action may record another refusal
        if (result) result();
        return false;
    }
    return true;
}

void RequestHandeler::AddBadRequest(std::function<void()> result, const engine::Json& body) {
    saveRequestCollection.push_back(SaveRequest{std::move(result), CallerKeys(body)});
}

}  // namespace game
