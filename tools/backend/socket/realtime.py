"""The real-time server's events: the user id, online state, matchmaking between two connected
players (or "matchNotFound" after a wait), a match from start to end with its events relayed to
the other player, friendly-match requests, and a match resumed after a reconnection.

Payload fields that name the sender ("userid", "userId", "senderId") must name the connected
user; fields that name another player are taken as they come.
"""
import asyncio
import logging
import uuid

from sessions import REFUSED

log = logging.getLogger("md-socket")


def _field(data, name):
    return str(data.get(name, "")) if isinstance(data, dict) else ""


class Friendly:
    """Friendly-match requests waiting for an answer."""

    def __init__(self):
        self.requests = {}  # requestId -> {"requestId", "userId" (from), "friendUserId" (to), "forRematch"}

    def requests_to(self, user):
        return [r for r in self.requests.values() if r["friendUserId"] == user]


class Matches:
    def __init__(self):
        self.waiting = []   # {"sid", "user", "name", "type", "task"}
        self.matches = {}   # matchId -> {"matchId", "players", "joined", "ready", "points"}

    def of_user(self, user):
        return next((m for m in self.matches.values() if user in m["players"]), None)

    def new_match(self, players):
        match = {"matchId": uuid.uuid4().hex[:12], "players": list(players), "joined": set(), "ready": set(),
                 "points": {p: 0 for p in players}}
        self.matches[match["matchId"]] = match
        return match

    def stop_waiting(self, sid):
        for w in [w for w in self.waiting if w["sid"] == sid]:
            w["task"].cancel()
            self.waiting.remove(w)


def register(sio, sessions, friendly, match_wait):
    matches = Matches()

    async def tell(user, event, data):
        for sid in sessions.sockets_of(user):
            await sio.emit(event, data, to=sid)

    def opponent(match, user):
        return next(p for p in match["players"] if p != user)

    def users_of(match):
        return [{"userid": p} for p in match["players"]]

    def live_match(sid, data):
        """The match the payload names, when the connected user plays in it."""
        match = matches.matches.get(_field(data, "matchId"))
        return match if match is not None and sessions.user(sid) in match["players"] else None

    async def found(match):
        for p in match["players"]:
            await tell(p, "matchFound", {"matchId": match["matchId"], "users": users_of(match)})

    async def end(match, loser, reason):
        winner = opponent(match, loser)
        matches.matches.pop(match["matchId"], None)
        summary = {"matchId": match["matchId"], "winner": winner, "loser": loser, "reason": reason}
        for p in match["players"]:
            await tell(p, "matchEnd", summary)
            await tell(p, "matchResult", {"matchId": match["matchId"], "result": "win" if p == winner else "loss",
                                          "points": match["points"][p]})

    # --- connection ---
    async def on_connect(sid, user):
        match = matches.of_user(user)
        if match is not None:
            await sio.emit("matchResume", {"matchId": match["matchId"], "users": users_of(match)}, to=sid)
            await tell(opponent(match, user), "userConnectMatch", {"matchId": match["matchId"], "userid": user})

    async def on_disconnect(sid, user):
        matches.stop_waiting(sid)
        match = matches.of_user(user)
        if match is not None and len(sessions.sockets_of(user)) <= 1:
            await tell(opponent(match, user), "userDisconnect", {"matchId": match["matchId"], "userid": user})

    sessions.connect_hooks.append(on_connect)
    sessions.disconnect_hooks.append(on_disconnect)

    @sio.on("setUserId")
    async def set_user_id(sid, data=None):
        if not sessions.owns(sid, "setUserId", data, "userid"):
            return dict(REFUSED)
        return {"status": "ok"}

    @sio.on("OnlineState")
    async def online_state(sid, data=None):
        # Asks about another player: the id is not the sender's own.
        user = _field(data, "userid")
        return {"userid": user, "isOnline": bool(user) and sessions.is_online(user)}

    # --- matchmaking ---
    @sio.on("matchRequest")
    async def match_request(sid, data=None):
        me = sessions.user(sid)
        name = _field(data, "matchMakingName")
        try:
            kind = int(data.get("type", 0)) if isinstance(data, dict) else 0
        except (TypeError, ValueError):
            kind = 0
        matches.stop_waiting(sid)
        await sio.emit("matchRequestResult", {"status": "searching", "matchMakingName": name, "type": kind}, to=sid)
        partner = next((w for w in matches.waiting if w["name"] == name and w["type"] == kind and w["user"] != me), None)
        if partner is not None:
            matches.stop_waiting(partner["sid"])
            await found(matches.new_match([partner["user"], me]))
            return {"status": "found"}

        async def give_up():
            await asyncio.sleep(match_wait)
            matches.waiting[:] = [w for w in matches.waiting if w["sid"] != sid]
            await sio.emit("matchNotFound", {"matchMakingName": name, "type": kind}, to=sid)

        task = asyncio.ensure_future(give_up())
        matches.waiting.append({"sid": sid, "user": me, "name": name, "type": kind, "task": task})
        return {"status": "searching"}

    @sio.on("cancelMatchMaking")
    async def cancel_match_making(sid, data=None):
        matches.stop_waiting(sid)
        return {"status": "canceled"}

    # --- the match ---
    @sio.on("JoinMatchRequest")
    async def join_match(sid, data=None):
        match = live_match(sid, data)
        if match is None:
            return {"status": "notFound"}
        match["joined"].add(sessions.user(sid))
        if len(match["joined"]) == len(match["players"]):
            for p in match["players"]:
                await tell(p, "matchStart", {"matchId": match["matchId"], "users": users_of(match)})
        return {"status": "joined"}

    @sio.on("imReady")
    async def im_ready(sid, data=None):
        match = live_match(sid, data)
        if match is None:
            return {"status": "notFound"}
        match["ready"].add(sessions.user(sid))
        if len(match["ready"]) == len(match["players"]):
            for p in match["players"]:
                await tell(p, "matchReady", {"matchId": match["matchId"]})
        return {"status": "ready"}

    @sio.on("sendEvent")
    async def send_event(sid, data=None):
        if not sessions.owns(sid, "sendEvent", data, "senderId"):
            return dict(REFUSED)
        match = live_match(sid, data)
        if match is None:
            return {"status": "notFound"}
        me = sessions.user(sid)
        await tell(opponent(match, me), "matchEvent", {"matchId": match["matchId"], "senderId": me,
                                                        "evname": _field(data, "evname"),
                                                        "parameter": data.get("parameter")})
        return {"status": "sent"}

    @sio.on("sendStiker")
    async def send_stiker(sid, data=None):
        if not sessions.owns(sid, "sendStiker", data, "senderId"):
            return dict(REFUSED)
        match = live_match(sid, data)
        if match is not None:
            me = sessions.user(sid)
            await tell(opponent(match, me), "resiveStiker", {"matchId": match["matchId"], "senderId": me,
                                                              "stikerID": _field(data, "stikerID")})

    @sio.on("newpoint")
    async def new_point(sid, data=None):
        if not sessions.owns(sid, "newpoint", data, "userid"):
            return dict(REFUSED)
        match = live_match(sid, data)
        if match is not None:
            match["points"][sessions.user(sid)] += 1

    @sio.on("turnGame")
    async def turn_game(sid, data=None):
        if not sessions.owns(sid, "turnGame", data, "userid", "senderId"):
            return dict(REFUSED)
        match = live_match(sid, data)
        if match is not None:
            me = sessions.user(sid)
            await tell(opponent(match, me), "turnGame", {"matchId": match["matchId"], "userid": me})

    @sio.on("LossRequest")
    async def loss_request(sid, data=None):
        match = live_match(sid, data)
        if match is None:
            return {"status": "notFound"}
        me = sessions.user(sid)
        await tell(opponent(match, me), "userLossRequest", {"matchId": match["matchId"], "userid": me})
        await end(match, me, "loss")
        return {"status": "ended"}

    @sio.on("UserPauseGame")
    async def user_pause_game(sid, *args):
        me = sessions.user(sid)
        match = matches.of_user(me)
        if match is not None:
            await tell(opponent(match, me), "userDisconnect", {"matchId": match["matchId"], "userid": me})

    @sio.on("UserFocusGame")
    async def user_focus_game(sid, *args):
        me = sessions.user(sid)
        match = matches.of_user(me)
        if match is not None:
            await tell(opponent(match, me), "userConnectMatch", {"matchId": match["matchId"], "userid": me})

    # --- friendly matches ---
    async def update_requests(user):
        await tell(user, "Update_FreindlyMacth_Request", {"requests": friendly.requests_to(user)})

    @sio.on("Send_FriendlyMatch")
    async def send_friendly_match(sid, data=None):
        if not sessions.owns(sid, "Send_FriendlyMatch", data, "userId"):
            return dict(REFUSED)
        me, friend = sessions.user(sid), _field(data, "friendUserId")
        if not friend or friend == me or not sessions.is_online(friend):
            await sio.emit("friendlyMatch_fail", {"friendUserId": friend, "reason": "offline"}, to=sid)
            return {"status": "offline"}
        request = {"requestId": uuid.uuid4().hex[:12], "userId": me, "friendUserId": friend,
                   "forRematch": bool(data.get("forRematch", False))}
        friendly.requests[request["requestId"]] = request
        await tell(friend, "friendlyMatch", request)
        await update_requests(friend)
        return {"status": "sent", "requestId": request["requestId"]}

    @sio.on("Accept_FriendlyMatch")
    async def accept_friendly_match(sid, data=None):
        if not sessions.owns(sid, "Accept_FriendlyMatch", data, "userId"):
            return dict(REFUSED)
        me = sessions.user(sid)
        request = friendly.requests.get(_field(data, "requestId"))
        if request is None or request["friendUserId"] != me:
            return {"status": "notFound"}
        del friendly.requests[request["requestId"]]
        await update_requests(me)
        match = matches.new_match([request["userId"], me])
        await found(match)
        return {"status": "accepted", "matchId": match["matchId"]}

    @sio.on("Reject_FriendlyMatch")
    async def reject_friendly_match(sid, data=None):
        me = sessions.user(sid)
        request = friendly.requests.get(_field(data, "requestId"))
        if request is None or me not in (request["userId"], request["friendUserId"]):
            return {"status": "notFound"}
        del friendly.requests[request["requestId"]]
        other = request["userId"] if me == request["friendUserId"] else request["friendUserId"]
        await tell(other, "friendlyMatch_reject", {"requestId": request["requestId"], "userId": me})
        await update_requests(request["friendUserId"])
        return {"status": "rejected"}

    @sio.on("Get_PusheId")
    async def get_pushe_id(sid, data=None):
        # About a friend; the stand-in knows no push ids.
        return {"userId": _field(data, "userId"), "pusheId": ""}
