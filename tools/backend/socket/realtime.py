"""The real-time server's events: the user id and online state."""
import logging

from sessions import REFUSED

log = logging.getLogger("md-socket")


def register(sio, sessions):
    @sio.on("setUserId")
    async def set_user_id(sid, data=None):
        if not sessions.owns(sid, "setUserId", data, "userid"):
            return dict(REFUSED)
        return {"status": "ok"}

    @sio.on("OnlineState")
    async def online_state(sid, data=None):
        # Asks about another player: the id is not the sender's own.
        user = str(data.get("userid", "")) if isinstance(data, dict) else ""
        return {"userid": user, "isOnline": bool(user) and sessions.is_online(user)}


