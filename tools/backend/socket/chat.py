"""Friends and chat on the real-time connection, and the friend list over REST (/word/v1).

Results the client reads as a text (the friend requests, an acceptance, a history...) are sent as
JSON text in the first acknowledgement argument; the friendly-match list and the VIP state as
objects. Only the players of a friendship may act on it.
"""
import datetime
import json
import logging

from aiohttp import web

from sessions import REFUSED

log = logging.getLogger("md-socket")
CHAT_PATH = "/word/v1"


def _text(value):
    return json.dumps(value, separators=(",", ":"), ensure_ascii=False)


def _field(data, name):
    return str(data.get(name, "")) if isinstance(data, dict) else ""


def register(sio, sessions, store, friendly):
    async def tell(user, event, data):
        for sid in sessions.sockets_of(user):
            await sio.emit(event, data, to=sid)

    def member(rel, user):
        return rel is not None and user in (rel.get("from"), rel.get("to"))

    @sio.on("FriendRequest")
    async def friend_request(sid, data=None):
        if not sessions.owns(sid, "FriendRequest", data, "userid"):
            return dict(REFUSED)
        me, other = sessions.user(sid), _field(data, "friend_userid")
        if not other or other == me:
            return _text({"status": "notValid"})
        rel = store.between(me, other)
        if rel is None:
            rel = {"rel_id": store.new_id("r"), "from": me, "to": other, "status": "pending"}
            store.relations().append(rel)
            store.save()
            await tell(other, "listener_RequestFriend", {"rel_id": rel["rel_id"], "userid": me})
        return _text({"status": rel["status"], "rel_id": rel["rel_id"]})

    @sio.on("GetFriendRequest")
    async def get_friend_request(sid, data=None):
        if not sessions.owns(sid, "GetFriendRequest", data, "userid"):
            return dict(REFUSED)
        me = sessions.user(sid)
        return _text([{"rel_id": r["rel_id"], "userid": r["from"]} for r in store.relations()
                      if r.get("to") == me and r.get("status") == "pending"])

    @sio.on("MyRequest")
    async def my_request(sid, data=None):
        if not sessions.owns(sid, "MyRequest", data, "userid"):
            return dict(REFUSED)
        me = sessions.user(sid)
        return _text([{"rel_id": r["rel_id"], "userid": r["to"]} for r in store.relations()
                      if r.get("from") == me and r.get("status") == "pending"])

    @sio.on("AcceptFriend")
    async def accept_friend(sid, data=None):
        if not sessions.owns(sid, "AcceptFriend", data, "userid"):
            return dict(REFUSED)
        me, rel = sessions.user(sid), store.relation(_field(data, "id"))
        if rel is None or rel.get("to") != me or rel.get("status") != "pending":
            return _text({"status": "notFound"})
        rel["status"] = "friends"
        store.save()
        await tell(rel["from"], "listener_AcceptFriend", {"rel_id": rel["rel_id"], "userid": me})
        return _text({"status": "friends", "rel_id": rel["rel_id"]})

    @sio.on("RejectRequest")
    async def reject_request(sid, data=None):
        me, rel = sessions.user(sid), store.relation(_field(data, "rel_id"))
        if not member(rel, me) or rel.get("status") != "pending":
            return _text({"status": "notFound"})
        store.remove_relation(rel["rel_id"])
        store.save()
        other = rel["from"] if rel["to"] == me else rel["to"]
        await tell(other, "listener_RejectRequest", {"rel_id": rel["rel_id"], "userid": me})
        return _text({"status": "rejected", "rel_id": rel["rel_id"]})

    @sio.on("RemoveFriend")
    async def remove_friend(sid, data=None):
        me, rel = sessions.user(sid), store.relation(_field(data, "rel_id"))
        if not member(rel, me):
            return _text({"status": "notFound"})
        store.remove_relation(rel["rel_id"])
        store.save()
        other = rel["from"] if rel["to"] == me else rel["to"]
        await tell(other, "listener_RemoveFriend", {"rel_id": rel["rel_id"], "userid": me})
        return _text({"status": "removed", "rel_id": rel["rel_id"]})

    @sio.on("SendMsg")
    async def send_msg(sid, data=None):
        if not sessions.owns(sid, "SendMsg", data, "sender"):
            return dict(REFUSED)
        me, rel = sessions.user(sid), store.relation(_field(data, "rel_id"))
        other = _field(data, "friend_userId")
        if not member(rel, me) or not member(rel, other) or other == me or rel.get("status") != "friends":
            return _text({"status": "notFriend"})
        message = {"rel_id": rel["rel_id"], "sender": me, "msg": _field(data, "msg"),
                   "date": datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ"),
                   "chat_unit": data.get("chat_unit", 0)}
        store.messages(rel["rel_id"]).append(message)
        store.save()
        await tell(other, "listener_ResiveMsg", message)
        return _text(message)

    @sio.on("ChatHistory")
    async def chat_history(sid, data=None):
        me, rel = sessions.user(sid), store.relation(_field(data, "rel_id"))
        if not member(rel, me):
            return _text([])
        return _text(store.messages(rel["rel_id"]))

    @sio.on("IsVIPChat")
    async def is_vip_chat(sid, data=None):
        # About any player; the stand-in has no VIP players.
        return {"userid": _field(data, "userid"), "isVIP": False}

    @sio.on("FriendlyMatchList")
    async def friendly_match_list(sid, data=None):
        if not sessions.owns(sid, "FriendlyMatchList", data, "userid"):
            return dict(REFUSED)
        return {"requests": friendly.requests_to(sessions.user(sid))}


def friend_list_route(sessions, store):
    """POST /word/v1/GetFriendList {"userid"}, with the account token as "Authorization: Bearer"."""

    async def get_friend_list(request):
        auth = request.headers.get("Authorization", "")
        token = auth[len("Bearer "):] if auth.startswith("Bearer ") else ""
        user = sessions.accounts.user_for_token(token)
        if user is None:
            return web.json_response({"error": "unauthorized"}, status=401)
        try:
            body = await request.json()
        except ValueError:
            body = None
        if not isinstance(body, dict) or str(body.get("userid", "")) != user:
            log.warning("refused GetFriendList from user %s: userid does not name the caller", user)
            return web.json_response({"error": "forbidden"}, status=403)
        friends = []
        for r in store.relations():
            if r.get("status") == "friends" and user in (r.get("from"), r.get("to")):
                other = r["to"] if r["from"] == user else r["from"]
                friends.append({"rel_id": r["rel_id"], "userid": other, "online": sessions.is_online(other)})
        return web.json_response({"friends": friends})

    return CHAT_PATH + "/GetFriendList", get_friend_list
