"""The players the HTTP stand-in knows, read from its state file: which user a token belongs to.

The HTTP stand-in keeps only SHA-256 digests of the tokens it issued, under
users.<id>.account.tokens; the file is replaced whole on every change, so it is read again
whenever its modification time or size changes.
"""
import hashlib
import hmac
import json
import logging
import os

log = logging.getLogger("md-socket")


class Accounts:
    def __init__(self, path):
        self.path = path
        self._stamp = None
        self._digests = {}  # token digest -> user id

    def _reload(self):
        try:
            st = os.stat(self.path)
        except OSError:
            self._stamp, self._digests = None, {}
            return
        stamp = (st.st_mtime_ns, st.st_size)
        if stamp == self._stamp:
            return
        try:
            with open(self.path, encoding="utf-8") as f:
                root = json.load(f)
        except (OSError, ValueError) as e:
            log.warning("cannot read the accounts file %s: %s", self.path, e)
            return  # keep what was read before
        digests = {}
        users = root.get("users") if isinstance(root, dict) else None
        for user_id, record in (users or {}).items():
            account = record.get("account") if isinstance(record, dict) else None
            tokens = account.get("tokens") if isinstance(account, dict) else None
            for digest in tokens or []:
                if isinstance(digest, str):
                    digests[digest] = str(user_id)
        self._stamp, self._digests = stamp, digests

    def user_for_token(self, token):
        """The id of the user the token was issued to, or None."""
        if not isinstance(token, str) or not token:
            return None
        self._reload()
        digest = hashlib.sha256(token.encode("utf-8")).hexdigest()
        for stored, user_id in self._digests.items():
            if hmac.compare_digest(stored, digest):
                return user_id
        return None
