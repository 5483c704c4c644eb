#!/usr/bin/python3
"""FTP servers for the tests, on 127.0.0.1 and a free port, which is printed first
("PORT <n>") once the server listens.

Modes:
  plain   pyftpdlib, one user with a password and a root folder
  tls     the same with explicit TLS required (--cert: a PEM with key and certificate)
  nomlsd  plain without MLSD, so that clients fall back to LIST
  evil    plain, but listings also show a name that climbs out of the folder
  silent  accepts connections and never answers
  proxy   an HTTP proxy that only tunnels (CONNECT) to 127.0.0.1 and prints
          "CONNECT <host>:<port>" for each tunnel; any other request is refused
--throttle N limits transfers to N bytes a second (a transfer that takes a while).
"""
import argparse
import os
import socket
import sys
import threading
import time


def relay(source, target):
    try:
        while True:
            data = source.recv(65536)
            if not data:
                break
            target.sendall(data)
    except OSError:
        pass
    try:
        target.shutdown(socket.SHUT_WR)
    except OSError:
        pass


def tunnel(client):
    head = b""
    while b"\r\n\r\n" not in head:
        data = client.recv(4096)
        if not data:
            client.close()
            return
        head += data
    request, _, rest = head.partition(b"\r\n\r\n")
    words = request.split(b"\r\n")[0].split()
    if len(words) < 2 or words[0] != b"CONNECT":
        print("REFUSED", b" ".join(words[:2]).decode("latin1"), flush=True)
        client.sendall(b"HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\n\r\n")
        client.close()
        return
    host, _, port = words[1].decode("latin1").rpartition(":")
    if host not in ("127.0.0.1", "localhost") or not port.isdigit():
        client.sendall(b"HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n")
        client.close()
        return
    try:
        server = socket.create_connection(("127.0.0.1", int(port)))
    except OSError:
        client.sendall(b"HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n")
        client.close()
        return
    print("CONNECT", words[1].decode("latin1"), flush=True)
    client.sendall(b"HTTP/1.1 200 Connection established\r\n\r\n")
    if rest:
        server.sendall(rest)
    back = threading.Thread(target=relay, args=(server, client), daemon=True)
    back.start()
    relay(client, server)
    back.join()
    client.close()
    server.close()


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--mode", default="plain")
    p.add_argument("--root", default=".")
    p.add_argument("--user", default="tester")
    p.add_argument("--password", default="heslo")
    p.add_argument("--cert", default="")
    p.add_argument("--throttle", type=int, default=0)
    a = p.parse_args()

    if a.mode == "proxy":
        s = socket.socket()
        s.bind(("127.0.0.1", 0))
        s.listen(16)
        print("PORT", s.getsockname()[1], flush=True)
        while True:
            c, _ = s.accept()
            threading.Thread(target=tunnel, args=(c,), daemon=True).start()

    if a.mode == "silent":
        s = socket.socket()
        s.bind(("127.0.0.1", 0))
        s.listen(8)
        print("PORT", s.getsockname()[1], flush=True)
        held = []
        while True:
            c, _ = s.accept()
            held.append(c)

    import logging
    logging.basicConfig(level=logging.ERROR)
    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.filesystems import AbstractedFS
    from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
    from pyftpdlib.servers import FTPServer

    authorizer = DummyAuthorizer()
    authorizer.add_user(a.user, a.password, a.root, perm="elradfmwMT")

    base = FTPHandler
    if a.mode == "tls":
        from pyftpdlib.handlers import TLS_FTPHandler
        base = TLS_FTPHandler

    class Handler(base):
        pass

    Handler.authorizer = authorizer
    Handler.passive_ports = None
    Handler.masquerade_address = None
    Handler.timeout = 120
    if a.mode == "tls":
        Handler.certfile = a.cert
        from pyftpdlib.handlers import TLS_DTPHandler

        # pyftpdlib closes a data connection that is readable before its command came;
        # a client that secures the data connection at once (libcurl does) must be let
        # finish its handshake first.
        class DataHandler(TLS_DTPHandler):
            def readable(self):
                if not self.receive and not self._initialized:
                    return self._ssl_accepting or self._ssl_want_read
                return super().readable()
        Handler.dtp_handler = DataHandler
        Handler.tls_control_required = True
        Handler.tls_data_required = True
    if a.mode == "nomlsd":
        Handler.proto_cmds = {k: v for k, v in FTPHandler.proto_cmds.items()
                              if k not in ("MLSD", "MLST")}
    if a.mode == "evil":
        class EvilFS(AbstractedFS):
            def listdir(self, path):
                return super().listdir(path) + ["../evil.txt"]

            def format_mlsx(self, basedir, listing, perms, facts, ignore_err=True):
                for name in listing:
                    if name == "../evil.txt":
                        yield ("type=file;size=4; ../evil.txt\r\n").encode("utf8")
                    else:
                        yield from super().format_mlsx(basedir, [name], perms, facts,
                                                       ignore_err)
        Handler.abstracted_fs = EvilFS
    if a.throttle:
        class Throttled(ThrottledDTPHandler):
            read_limit = a.throttle
            write_limit = a.throttle
        Handler.dtp_handler = Throttled

    server = FTPServer(("127.0.0.1", 0), Handler)
    print("PORT", server.address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
