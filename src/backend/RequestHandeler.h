#pragma once
// Stops a player who keeps sending input the server refuses (an invitation code): the owner
// records each refused request; a repeat of a refused body is answered from the record without
// sending, and from the fifth refusal on nothing is sent for the rest of the run.
#include <functional>
#include <string>
#include <vector>

#include "backend/SaveRequest.h"
#include "engine/Json.h"

namespace game {

class RequestHandeler {
public:
    // Shows an information message box (title, text). The shell installs its message box here;
    // until then the message goes to the log.
    using MessageSink = std::function<void(const std::string& title, const std::string& text)>;
    static MessageSink ShowMessage;

    // False, with the limit message, at countLimit recorded refusals; false, after running the
    // recorded action, when `body` repeats a refused body; true otherwise. Bodies are compared by
    // the caller's own keys: "api_token", "Segment" and "ABTest" (added by the request road) are
    // left out, and members may come in any order.
    bool CanRequest(const engine::Json& body);
    // Records a refusal the server answered for `body`, with the action that shows it.
    void AddBadRequest(std::function<void()> result, const engine::Json& body);

    // `body` without the keys the request road adds.
    static engine::Json CallerKeys(const engine::Json& body);
    // Same content: object members compared by name whatever their order.
    static bool SameContent(const engine::Json& a, const engine::Json& b);

    std::vector<SaveRequest> saveRequestCollection;
    int countLimit = 5;
};

}  // namespace game
