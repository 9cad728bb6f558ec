"""Who is connected: each socket's user, found from the token of its connect packet, and the
rule that a payload's own-id fields must name that user."""
import logging
import urllib.parse

import socketio

log = logging.getLogger("md-socket")

REFUSED = {"error": "refused"}


class Sessions:
    def __init__(self, accounts):
        self.accounts = accounts
        self.user_of = {}  # socket id -> user id
        self.opened_with = {}  # socket id -> the transport of its first request
        # Coroutines run with (socket id, user id) after a socket connected or before it is forgotten.
        self.connect_hooks = []
        self.disconnect_hooks = []

    def authenticate(self, sid, auth):
        """Records the socket's user; False when the auth object carries no known token."""
        token = auth.get("token") if isinstance(auth, dict) else None
        user = self.accounts.user_for_token(token)
        if user is None:
            return False
        self.user_of[sid] = user
        return True

    def attach(self, sio, server_name):
        """Registers the connection handlers: a connection without a known token is refused."""

        @sio.event
        async def connect(sid, environ, auth=None):
            query = urllib.parse.parse_qs(environ.get("QUERY_STRING", ""))
            self.opened_with[sid] = (query.get("transport") or [""])[0]
            if not self.authenticate(sid, auth):
                log.info("%s: refused a connection without a known token", server_name)
                raise socketio.exceptions.ConnectionRefusedError("unauthorized")
            log.info("%s: user %s connected (%s)", server_name, self.user(sid), sid)
            for hook in self.connect_hooks:
                # After the connect answer: what a hook sends follows it.
                sio.start_background_task(hook, sid, self.user(sid))

        @sio.event
        async def disconnect(sid):
            log.info("%s: user %s disconnected (%s)", server_name, self.user(sid), sid)
            user = self.user(sid)
            if user is not None:
                for hook in self.disconnect_hooks:
                    await hook(sid, user)
            self.forget(sid)

    def forget(self, sid):
        self.user_of.pop(sid, None)
        self.opened_with.pop(sid, None)

    def user(self, sid):
        return self.user_of.get(sid)

    def sockets_of(self, user):
        return [s for s, u in self.user_of.items() if u == user]

    def is_online(self, user):
        return any(u == user for u in self.user_of.values())

    def owns(self, sid, event, data, *fields):
        """True when every one of `fields` of the payload names the socket's own user; logs and
        answers False otherwise (a missing field or a payload that is not an object included)."""
        user = self.user(sid)
        if user is not None and isinstance(data, dict):
            bad = [f for f in fields if str(data.get(f, "")) != user]
            if not bad:
                return True
            log.warning('refused "%s" from user %s: %s does not name the connected user', event, user, bad[0])
        else:
            log.warning('refused "%s": the payload is not an object or the socket has no user', event)
        return False
