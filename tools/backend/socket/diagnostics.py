"""Events for the client's protocol tests (only with --diagnostics): echoes, several
acknowledgement arguments, an event without arguments, two events at once, the transports in
use, and a dropped transport that the client must reconnect after."""


def register(sio, sessions):
    @sio.on("echo")
    async def echo(sid, *args):
        if args:
            await sio.emit("echo", args[0], to=sid)
        else:
            await sio.emit("echo", to=sid)
        return tuple(args)

    @sio.on("ackMany")
    async def ack_many(sid, *args):
        return 1, "two", {"three": 3}, [4], None

    @sio.on("emitNone")
    async def emit_none(sid, *args):
        await sio.emit("noArgument", to=sid)

    @sio.on("emitTwo")
    async def emit_two(sid, *args):
        await sio.emit("first", {"n": 1}, to=sid)
        await sio.emit("second", {"n": 2}, to=sid)
        return "sent"

    @sio.on("whoAmI")
    async def who_am_i(sid, *args):
        return sessions.user(sid)

    @sio.on("transport")
    async def transport(sid, *args):
        # The transport the connection opened with, and the one it uses now.
        return sessions.opened_with.get(sid, ""), sio.eio.transport(sio.manager.eio_sid_from_sid(sid, "/"))

    @sio.on("dropTransport")
    async def drop_transport(sid, *args):
        # Closes the Engine.IO session under the socket, as a lost connection would.
        eio_sid = sio.manager.eio_sid_from_sid(sid, "/")
        sio.start_background_task(sio.eio.disconnect, eio_sid)
