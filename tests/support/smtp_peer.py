#!/usr/bin/python3
"""A real SMTP server on loopback for the bug reporter's tests, on Debian's aiosmtpd.

  smtp_peer.py serve MODE OUT [CERT KEY USER PASSWORD]
      Listens on 127.0.0.1 at a port the system picks and prints it on one line. Runs until its
      standard input closes. MODE:
        tls    STARTTLS required, then AUTH (USER and PASSWORD); each mail is saved as OUT/mail-N.eml
        plain  no STARTTLS offered; AUTH is offered in the clear and every attempt is noted in
               OUT/auth-attempts
        hang   takes the connection (noted as OUT/connected) and never answers
        drop   as tls, but drops the connection once the mail's data has arrived, before answering
  smtp_peer.py parse MAIL OUT
      Parses a saved mail with Python's email package, writes each attachment's bytes to OUT/<name>
      and prints a JSON summary of the headers, the body (decoded, line breaks as sent) and the
      attachments.
"""
import asyncio
import email
import email.policy
import json
import os
import ssl
import sys
import threading

from aiosmtpd.smtp import SMTP, AuthResult


class Saving:
    def __init__(self, out, drop):
        self.out = out
        self.drop = drop
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        if self.drop:
            server.transport.abort()
            return "451 dropped"
        self.count += 1
        path = os.path.join(self.out, "mail-%d.eml" % self.count)
        with open(path + ".part", "wb") as f:
            f.write(envelope.original_content or envelope.content)
        with open(path + ".envelope", "w") as f:
            json.dump({"from": envelope.mail_from, "to": envelope.rcpt_tos}, f)
        os.rename(path + ".part", path)
        return "250 OK"


def authenticator_for(user, password, out):
    def authenticate(server, session, envelope, mechanism, auth_data):
        with open(os.path.join(out, "auth-attempts"), "a") as f:
            f.write(mechanism + "\n")
        ok = auth_data.login.decode() == user and auth_data.password.decode() == password
        return AuthResult(success=ok, handled=False)
    return authenticate


async def serve(mode, out, cert, key, user, password):
    loop = asyncio.get_running_loop()
    if mode == "hang":
        held = []

        async def hold(reader, writer):
            held.append(writer)
            open(os.path.join(out, "connected"), "w").close()
            await asyncio.Event().wait()
        server = await asyncio.start_server(hold, "127.0.0.1", 0)
    else:
        tls = None
        if mode in ("tls", "drop"):
            tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
            tls.load_cert_chain(cert, key)
        handler = Saving(out, mode == "drop")

        def factory():
            return SMTP(handler, hostname="localhost", tls_context=tls, require_starttls=tls is not None,
                        auth_required=True, auth_require_tls=tls is not None,
                        authenticator=authenticator_for(user, password, out))
        server = await loop.create_server(factory, "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    stopped = asyncio.Event()
    threading.Thread(target=lambda: (sys.stdin.read(), loop.call_soon_threadsafe(stopped.set)),
                     daemon=True).start()
    await stopped.wait()
    server.close()


def parse(path, out):
    with open(path, "rb") as f:
        mail = email.message_from_binary_file(f, policy=email.policy.default)
    os.makedirs(out, exist_ok=True)
    summary = {"from": str(mail["From"]), "to": str(mail["To"]), "subject": str(mail["Subject"]),
               "content_type": mail.get_content_type(), "body": None, "attachments": []}
    for part in mail.iter_parts():
        name = part.get_filename()
        if name is None:
            summary["body"] = part.get_payload(decode=True).decode(part.get_content_charset())
            summary["body_type"] = part.get_content_type()
            continue
        data = part.get_payload(decode=True)
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)
        summary["attachments"].append({"name": name, "type": part.get_content_type(),
                                       "disposition": part.get_content_disposition(), "size": len(data)})
    print(json.dumps(summary))


if __name__ == "__main__":
    if sys.argv[1] == "serve":
        args = sys.argv[2:] + [None] * 6
        asyncio.run(serve(*args[:6]))
    else:
        parse(sys.argv[2], sys.argv[3])
