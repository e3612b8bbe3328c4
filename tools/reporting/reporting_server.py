#!/usr/bin/python3
"""A small reporting server for development and tests.

Accepts the game's event batches (POST .../reporting/reportExternalMany, LZ4-compressed MessagePack or
JSON) and crash reports (POST .../reporting/crashReportExternal, JSON) on loopback, prints every event
decoded, and can answer 404 or 500, or hang, on request. The decoding uses Debian's python3-msgpack and
python3-lz4, independently of the game's own encoder.

    python3 tools/reporting/reporting_server.py [--port 8790] [--mode ok|404|500|hang|msgpack]

The first line printed is "listening on http://127.0.0.1:PORT/api/" (port 0 picks a free one). Then one
line per event, for example:

    event first_app_launch session=... user=... {"id": "1", "client_utc_time": "...", ...}

Control, for tests and for trying the game's retries by hand:
    POST /_control  {"mode": "500"}        answer every later request with that mode
                    {"mode": "404", "count": 2}   only the next 2 requests, then "ok" again
    GET  /_received                        every request so far, decoded, as JSON
    GET  /_wait?count=N                    answers once N requests have arrived (at most 60 s)
Modes: "ok" (200, empty body), any other status code ("404", "500", "304", ...; an empty body, "Not
Found" and "Internal trouble" for 404 and 500), "hang" (never answer), "msgpack" (200 with an
application/x-msgpack body, which a client that expects no result must not read).
"""

import argparse
import json
import struct
import sys
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

import lz4.block
import msgpack

EVENTS_PATH = "reporting/reportExternalMany"
CRASH_PATH = "reporting/crashReportExternal"


class EnvelopeError(ValueError):
    pass


def unwrap(body):
    """The MessagePack encoding inside a body: an ext 32 of type 99 holding an LZ4 block, or the body."""
    if len(body) >= 6 and body[0] == 0xC9 and body[5] == 99:
        if len(body) < 11 or body[6] != 0xD2:
            raise EnvelopeError("damaged envelope header")
        (ext_length,) = struct.unpack(">I", body[1:5])
        (size,) = struct.unpack(">i", body[7:11])
        if ext_length != len(body) - 6:
            raise EnvelopeError("envelope length %d does not match the body" % ext_length)
        if size < 0 or size > 16 * 1024 * 1024:
            raise EnvelopeError("impossible uncompressed length %d" % size)
        return lz4.block.decompress(body[11:], uncompressed_size=size)
    return body


def decode_batch(body, content_type):
    if content_type == "application/x-msgpack":
        encoding = unwrap(body)
        records = msgpack.unpackb(encoding, raw=False, strict_map_key=False)
        events = []
        for record in records:
            if record is None:
                events.append(None)
                continue
            app_id, session, user, name, data = (list(record) + [None] * 5)[:5]
            events.append({"AppId": app_id, "SessionId": session, "UserId": user, "EventName": name,
                           "Data": data})
        return events, encoding
    return json.loads(body.decode("utf-8")), None


class State:
    def __init__(self, mode):
        self.lock = threading.Lock()
        self.mode = mode
        self.count = None
        self.received = []
        self.arrived = threading.Condition(self.lock)
        self.stopping = threading.Event()

    def next_mode(self):
        with self.lock:
            mode = self.mode
            if self.count is not None:
                self.count -= 1
                if self.count <= 0:
                    self.mode, self.count = "ok", None
            return mode


def make_handler(state, quiet):
    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"
        # Headers and body go out in separate writes: without this each answer waits for a delayed ACK.
        disable_nagle_algorithm = True

        def log_message(self, *args):
            pass

        def reply(self, status, body=b"", content_type="application/json"):
            self.send_response(status)
            self.send_header("Content-Type", content_type)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def do_GET(self):
            if self.path == "/_received":
                with state.lock:
                    body = json.dumps(state.received).encode("utf-8")
                self.reply(200, body)
            elif self.path.startswith("/_wait?count="):
                count = int(self.path.split("=", 1)[1])
                with state.lock:
                    state.arrived.wait_for(lambda: len(state.received) >= count, timeout=60)
                    arrived = len(state.received)
                self.reply(200, json.dumps(arrived).encode("utf-8"))
            else:
                self.handle_api(b"")

        def do_POST(self):
            length = int(self.headers.get("Content-Length", "0"))
            body = self.rfile.read(length) if length else b""
            if self.path == "/_control":
                control = json.loads(body.decode("utf-8"))
                with state.lock:
                    state.mode = control["mode"]
                    state.count = control.get("count")
                self.reply(200)
                return
            self.handle_api(body)

        def handle_api(self, body):
            entry = {"method": self.command, "path": self.path, "headers": list(self.headers.items()),
                     "body_hex": body.hex()}
            content_type = self.headers.get("Content-Type", "")
            try:
                if self.path.endswith(EVENTS_PATH):
                    events, encoding = decode_batch(body, content_type)
                    entry["events"] = events
                    if encoding is not None:
                        entry["encoding_hex"] = encoding.hex()
                    for event in events:
                        if not quiet and event is not None:
                            print("event %s session=%s user=%s %s" % (
                                event["EventName"], event["SessionId"], event["UserId"],
                                json.dumps(event["Data"], ensure_ascii=False)), flush=True)
                elif self.path.endswith(CRASH_PATH):
                    crash = json.loads(body.decode("utf-8"))
                    entry["crash"] = crash
                    if not quiet:
                        game = crash.get("Game") or {}
                        logs = game.get("Logs") or ""
                        print("crash report session=%s user=%s log lines=%d" % (
                            game.get("Sid"), game.get("ClientId"), logs.count("\n")), flush=True)
            except (ValueError, EnvelopeError, msgpack.ExtraData, msgpack.FormatError, lz4.block.LZ4BlockError) as error:
                entry["error"] = str(error)
                if not quiet:
                    print("undecodable request to %s: %s" % (self.path, error), flush=True)
            with state.lock:
                state.received.append(entry)
                state.arrived.notify_all()
            mode = state.next_mode()
            if mode == "hang":
                # Never answer: the client gives up (its timeout) or the server stops.
                state.stopping.wait()
                return
            if mode == "msgpack":
                self.reply(200, msgpack.packb({"accepted": True}), "application/x-msgpack")
            elif mode.isdigit() and mode != "200":
                texts = {"404": b"Not Found", "500": b"Internal trouble"}
                status = int(mode)
                body = b"" if status == 304 else texts.get(mode, b"")
                self.send_response(status)
                if status != 304:
                    self.send_header("Content-Type", "text/plain")
                    self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)
            else:
                self.reply(200)

    return Handler


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=8790, help="0 picks a free port")
    parser.add_argument("--mode", default="ok", help='"ok", "hang", "msgpack" or a status code')
    parser.add_argument("--quiet", action="store_true", help="print only the first line")
    args = parser.parse_args()

    state = State(args.mode)
    server = ThreadingHTTPServer(("127.0.0.1", args.port), make_handler(state, args.quiet))
    server.daemon_threads = True
    print("listening on http://127.0.0.1:%d/api/" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        state.stopping.set()
        server.server_close()


if __name__ == "__main__":
    sys.exit(main())
