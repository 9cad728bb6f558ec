"""The match server's events, on its own port: every argument the client sends is one text
("ddd" for a request or a cancel, JSON object text otherwise). Two players asking for a match
are offered one ("matchFound" [{"status", "matchId"}]), or "matchNotFound" after a wait; when
both joined the match starts, when both are ready it is ready; each match event goes to both
players with its sender's socket id, and an event whose members hold "end": true ends the
match, as does a player leaving it.
"""
import asyncio
import json
import logging
import uuid

log = logging.getLogger("md-socket")


def _object(text):
    try:
        value = json.loads(text) if isinstance(text, str) else None
    except ValueError:
        return None
    return value if isinstance(value, dict) else None


def register(sio, sessions, match_wait):
    waiting = {}   # socket id -> the task that gives up
    matches = {}   # matchId -> {"matchId", "players": [socket ids], "joined", "ready"}

    def match_of(sid, text):
        data = _object(text)
        match = matches.get(str(data.get("matchId", ""))) if data else None
        return (match if match is not None and sid in match["players"] else None), data

    async def to_players(match, event, data):
        for p in match["players"]:
            await sio.emit(event, data, to=p)

    @sio.on("matchRequest")
    async def match_request(sid, text=None):
        partner = next((s for s in waiting if s != sid and sessions.user(s) != sessions.user(sid)), None)
        if partner is not None:
            waiting.pop(partner).cancel()
            match = {"matchId": uuid.uuid4().hex[:12], "players": [partner, sid], "joined": set(), "ready": set()}
            matches[match["matchId"]] = match
            await to_players(match, "matchFound", {"status": "found", "matchId": match["matchId"]})
            return {"status": "found"}
        if sid in waiting:
            waiting.pop(sid).cancel()

        async def give_up():
            await asyncio.sleep(match_wait)
            waiting.pop(sid, None)
            await sio.emit("matchNotFound", {"status": "notFound"}, to=sid)

        waiting[sid] = asyncio.ensure_future(give_up())
        return {"status": "searching"}

    @sio.on("cancelMatchMaking")
    async def cancel_match_making(sid, text=None):
        task = waiting.pop(sid, None)
        if task is not None:
            task.cancel()
        return {"status": "canceled"}

    @sio.on("joinMatch")
    async def join_match(sid, text=None):
        match, _ = match_of(sid, text)
        if match is None:
            return {"status": "notFound"}
        match["joined"].add(sid)
        if len(match["joined"]) == len(match["players"]):
            await to_players(match, "matchStart", {"matchId": match["matchId"]})
        return {"status": "joined", "matchId": match["matchId"]}

    @sio.on("imReady")
    async def im_ready(sid, text=None):
        match, _ = match_of(sid, text)
        if match is None:
            return {"status": "notFound"}
        match["ready"].add(sid)
        if len(match["ready"]) == len(match["players"]):
            await to_players(match, "matchReady", {"matchId": match["matchId"]})
        return {"status": "ready"}

    @sio.on("matchEvent")
    async def match_event(sid, text=None):
        match, data = match_of(sid, text)
        if match is None:
            return {"status": "notFound"}
        await to_players(match, "matchEvent", dict(data, sender=sid))
        if data.get("end") is True:
            matches.pop(match["matchId"], None)
            await to_players(match, "matchEnd", {"matchId": match["matchId"], "endedBy": sessions.user(sid)})
        return {"status": "sent"}

    async def on_disconnect(sid, user):
        task = waiting.pop(sid, None)
        if task is not None:
            task.cancel()
        for match in [m for m in matches.values() if sid in m["players"]]:
            matches.pop(match["matchId"], None)
            for p in match["players"]:
                if p != sid:
                    await sio.emit("matchEnd", {"matchId": match["matchId"], "reason": "left"}, to=p)

    sessions.disconnect_hooks.append(on_disconnect)
