/*
 * Routes each call by name to a registered handler and keeps the players' state consistent around
 * it. The constructor fills two handler tables, Open then loads the configuration and the state,
 * and only after that can Handle answer usefully. Handle takes the lock and Dispatch does the
 * work: find the handler, parse the body, identify the player, run the handler, save. A handler
 * reports a change through Call::changed, which decides whether the state is written.
 */
#include "Backend.h"

#include <chrono>
#include <exception>
#include <utility>

#include "functions/Functions.h"

namespace standin {

// Registration happens before Open, so the configuration and state are not loaded yet while the
// Add functions run. A fixed non-zero seed makes the random sequence repeatable.
Backend::Backend(BackendOptions options) : options_(std::move(options)) {
    random_.seed(options_.seed ? options_.seed : std::random_device{}());
    functions::AddAccountPaths(*this);
    functions::AddStartupFunctions(*this);
    functions::AddProfileFunctions(*this);
    functions::AddQuestFunctions(*this);
    functions::AddMatchFunctions(*this);
    functions::AddLeaderboardFunctions(*this);
    functions::AddChestFunctions(*this);
    functions::AddShopFunctions(*this);
    functions::AddProgressFunctions(*this);
    functions::AddSocialFunctions(*this);
}

bool Backend::Open(std::string* error) {
    bool configOk = options_.configText.empty() ? config_.Load(options_.configPath, error)
                                                 : config_.SetText(options_.configText, error);
    // Writing the state at once shows an unusable state folder now, not at the first change.
    return configOk && store_.Open(options_.statePath, error) && store_.Save(error);
}

int64_t Backend::Now() const {
    if (options_.clock) return options_.clock();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Backend::Log(const std::string& line) const {
    if (options_.log) options_.log(line);
}

// Registering a name again replaces its earlier handler.
void Backend::AddFixedPath(std::string name, Handler handler) { fixed_[std::move(name)] = std::move(handler); }

void Backend::AddFunction(std::string name, Handler handler) { public_[std::move(name)] = std::move(handler); }

std::vector<std::string> Backend::PublicFunctionNames() const {
    std::vector<std::string> out;
    for (const auto& [name, handler] : public_) out.push_back(name);
    return out;
}

std::vector<std::string> Backend::FixedPathNames() const {
    std::vector<std::string> out;
    for (const auto& [name, handler] : fixed_) out.push_back(name);
    return out;
}

Reply Backend::Handle(std::string_view name, const std::string& body) {
    // Held through the handler and the save. The mutex is not recursive, so a handler must not
    // call Handle.
    std::lock_guard lock(mutex_);
    return Dispatch(name, body);
}

Reply Backend::Dispatch(std::string_view name, const std::string& body) {
    auto fixed = fixed_.find(name);
    auto function = public_.find(name);
    if (fixed == fixed_.end() && function == public_.end())
        return Reply::Error(404, "unknown server function: " + std::string(name));

    // Parsing without exceptions gives a discarded value for malformed text, which fails the
    // object check just like an array or a number.
    Json parsed = Json::parse(body, nullptr, false);
    if (!parsed.is_object()) return Reply::Error(400, "the body of " + std::string(name) + " is not a JSON object");

    // The call and its ConfigView refer to `parsed`, so neither may be kept after Dispatch
    // returns. The time is read once, so the handler sees a single `now`.
    Call call{std::string(name), parsed, std::nullopt, Now(), ConfigView(config_, parsed)};
    const Handler* handler = nullptr;
    // A fixed path wins if a name is in both tables. Its handler runs without a player, so it must
    // not use me().
    if (fixed != fixed_.end()) {
        handler = &fixed->second;
    } else {
        Json* user = store_.FindByToken(Str(parsed, "api_token"));
        if (!user) return Reply::Error(401, "unknown or missing api_token");
        call.player.emplace(Player{*user, Str(Obj(*user, "profile"), "_id")});
        handler = &function->second;
    }

    Reply reply;
    try {
        reply = (*handler)(*this, call);
    } catch (const std::exception& e) {
        Log("error in " + call.name + ": " + e.what());
        // Nothing of a call that failed half-way stays: the state goes back to the saved one.
        std::string error;
        if (!options_.statePath.empty() && !store_.Open(options_.statePath, &error)) Log("state not reloaded: " + error);
        return Reply::Error(500, "internal error in " + call.name);
    }
    // A handler that changes the state must set `changed`, or this call does not write it. Saving
    // before the reply is returned means a success is not reported for a change that failed to
    // save.
    if (call.changed) {
        std::string error;
        if (!store_.Save(&error)) {
            Log("state not saved: " + error);
            // The call failed, so nothing of it may stay in memory either.
            if (!store_.Open(options_.statePath, &error)) Log("state not reloaded: " + error);
            return Reply::Error(500, "the state could not be saved");
        }
    }
    return reply;
}

}  // namespace standin
