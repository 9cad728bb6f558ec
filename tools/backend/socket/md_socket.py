#!/usr/bin/env python3
"""The local socket.io stand-in on 127.0.0.1: the real-time and chat server (with the chat REST
path) on one port, the match server on another. A connection must carry, in its connect packet's
auth object, a token the HTTP stand-in issued ({"token": ...}); the accounts are read from that
stand-in's state file.

    md_socket.py --accounts STATE.json [--state SOCKET-STATE.json] [--port N] [--match-port N]
                 [--diagnostics]

The first line printed is "md-socket: listening on http://127.0.0.1:P, match server on
http://127.0.0.1:Q"; it stops on SIGTERM or SIGINT ("md-socket: stopped" on stderr).
"""
import argparse
import asyncio
import logging
import signal
import sys

try:
    import socketio
    from aiohttp import web
except ImportError as e:  # the packages come from scripts/setup.sh
    print("md-socket: missing a Python package (%s); run scripts/setup.sh" % e.name, file=sys.stderr)
    sys.exit(3)

sys.dont_write_bytecode = True  # no cache files in the source tree
from accounts import Accounts  # noqa: E402
from sessions import Sessions  # noqa: E402
from store import Store  # noqa: E402
import chat  # noqa: E402
import diagnostics  # noqa: E402
import match_server  # noqa: E402
import realtime  # noqa: E402

HOST = "127.0.0.1"
log = logging.getLogger("md-socket")


def make_server():
    # Handlers of one client run one after the other, so what it sends is answered in order.
    return socketio.AsyncServer(async_mode="aiohttp", async_handlers=False, logger=False, engineio_logger=False)


async def start_site(app, port):
    runner = web.AppRunner(app, access_log=None, handle_signals=False)
    await runner.setup()
    site = web.TCPSite(runner, HOST, port)
    await site.start()
    return runner, runner.addresses[0][1]


async def main(args):
    accounts = Accounts(args.accounts)

    realtime_sio = make_server()
    realtime_app = web.Application()
    realtime_sio.attach(realtime_app, socketio_path="socket.io")
    realtime_sessions = Sessions(accounts)
    realtime_sessions.attach(realtime_sio, "real-time")
    friendly = realtime.Friendly()
    realtime.register(realtime_sio, realtime_sessions, friendly, args.match_wait)
    store = Store(args.state)
    chat.register(realtime_sio, realtime_sessions, store, friendly)
    route, handler = chat.friend_list_route(realtime_sessions, store)
    realtime_app.router.add_post(route, handler)
    if args.diagnostics:
        diagnostics.register(realtime_sio, realtime_sessions)

    match_sio = make_server()
    match_app = web.Application()
    match_sio.attach(match_app, socketio_path="socket.io")
    match_sessions = Sessions(accounts)
    match_sessions.attach(match_sio, "match")
    match_server.register(match_sio, match_sessions, args.match_wait)

    runners = []
    try:
        runner, port = await start_site(realtime_app, args.port)
        runners.append(runner)
        runner, match_port = await start_site(match_app, args.match_port)
        runners.append(runner)
    except OSError as e:
        print("md-socket: cannot listen: %s" % e, file=sys.stderr)
        for r in runners:
            await r.cleanup()
        return 1

    print("md-socket: listening on http://%s:%d, match server on http://%s:%d" % (HOST, port, HOST, match_port), flush=True)
    stop = asyncio.Event()
    loop = asyncio.get_running_loop()
    for s in (signal.SIGTERM, signal.SIGINT):
        loop.add_signal_handler(s, stop.set)
    await stop.wait()
    for r in runners:
        await r.cleanup()
    print("md-socket: stopped", file=sys.stderr, flush=True)
    return 0


def parse_args(argv):
    p = argparse.ArgumentParser(description="The local socket.io stand-in.")
    p.add_argument("--accounts", required=True, help="the HTTP stand-in's state file")
    p.add_argument("--state", default="", help="this stand-in's own state file (friends, chat); none: in memory")
    p.add_argument("--port", type=int, default=0, help="the real-time and chat port (0: a free one)")
    p.add_argument("--match-port", type=int, default=0, help="the match server's port (0: a free one)")
    p.add_argument("--match-wait", type=float, default=10.0,
                   help="seconds a matchmaking request waits for a second player before matchNotFound")
    p.add_argument("--diagnostics", action="store_true", help="serve the protocol test events")
    p.add_argument("--verbose", action="store_true")
    return p.parse_args(argv)


if __name__ == "__main__":
    arguments = parse_args(sys.argv[1:])
    logging.basicConfig(level=logging.INFO if arguments.verbose else logging.WARNING,
                        format="md-socket: %(message)s", stream=sys.stderr)
    sys.exit(asyncio.run(main(arguments)))
