"""This stand-in's own state file: friendships (pending and accepted) and their chat history.

The file is replaced whole after every change, through a flushed temporary file renamed over it,
and is readable by its owner only. An empty path keeps the state in memory.
"""
import json
import logging
import os
import tempfile

log = logging.getLogger("md-socket")


class Store:
    def __init__(self, path):
        self.path = path
        self.root = {"nextId": 1, "relations": [], "messages": {}}
        if path and os.path.exists(path):
            try:
                with open(path, encoding="utf-8") as f:
                    loaded = json.load(f)
                if isinstance(loaded, dict):
                    self.root.update(loaded)
            except (OSError, ValueError) as e:
                log.warning("cannot read the state file %s (%s); starting empty and keeping it as .broken", path, e)
                try:
                    os.replace(path, path + ".broken")
                except OSError:
                    pass

    def new_id(self, prefix):
        n = int(self.root.get("nextId", 1))
        self.root["nextId"] = n + 1
        return "%s%d" % (prefix, n)

    def save(self):
        if not self.path:
            return
        folder = os.path.dirname(os.path.abspath(self.path))
        fd, tmp = tempfile.mkstemp(prefix=".socket-state-", dir=folder)
        try:
            with os.fdopen(fd, "w", encoding="utf-8") as f:
                json.dump(self.root, f)
                f.flush()
                os.fsync(f.fileno())
            os.chmod(tmp, 0o600)
            os.replace(tmp, self.path)
        except OSError as e:
            log.error("cannot save the state file %s: %s", self.path, e)
            try:
                os.unlink(tmp)
            except OSError:
                pass

    # --- friendships: {"rel_id", "from", "to", "status": "pending" | "friends"} ---
    def relations(self):
        return self.root.setdefault("relations", [])

    def relation(self, rel_id):
        return next((r for r in self.relations() if r.get("rel_id") == rel_id), None)

    def between(self, a, b):
        return next((r for r in self.relations() if {r.get("from"), r.get("to")} == {a, b}), None)

    def remove_relation(self, rel_id):
        self.root["relations"] = [r for r in self.relations() if r.get("rel_id") != rel_id]
        self.root.setdefault("messages", {}).pop(rel_id, None)

    def messages(self, rel_id):
        return self.root.setdefault("messages", {}).setdefault(rel_id, [])
