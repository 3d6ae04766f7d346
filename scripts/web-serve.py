#!/usr/bin/env python3
"""Serves the page's folder (build/web/site) on the loopback address: each
file as it is, or its copy compressed with brotli (FILE.br) or gzip
(FILE.gz) built beside it when the browser takes that encoding, with the
file's own Content-Type and Vary: Accept-Encoding. Only files inside the
folder are served.

    web-serve.py FOLDER PORT      (PORT 0: one the system chooses)

Prints "Serving FOLDER on http://127.0.0.1:PORT/" once it listens.
"""
import email.utils
import http.server
import os
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".svg": "image/svg+xml",
    ".ttf": "font/ttf",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json",
}
# The copies beside a file, by the encoding they are in, best first.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def weights(header):
    """The weight (q) an Accept-Encoding header gives each encoding it names."""
    given = {}
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        q = 1.0
        for param in params.split(";"):
            key, _, value = param.strip().partition("=")
            if key.strip().lower() == "q":
                try:
                    q = float(value)
                except ValueError:
                    q = 0.0
        if name.strip():
            given[name.strip().lower()] = q
    return given


def taken(encoding, given):
    """Whether the browser takes `encoding`: named with a weight above 0, or
    not named and "*" is."""
    return given.get(encoding, given.get("*", 0.0)) > 0


class Handler(http.server.BaseHTTPRequestHandler):
    root = ""
    # Connections kept open: a page of many files pays no new one for each.
    protocol_version = "HTTP/1.1"

    def file_for(self, target):
        """The file of the folder an address names, or None."""
        path = urllib.parse.unquote(urllib.parse.urlsplit(target).path, errors="strict")
        if "\0" in path or "\\" in path or not path.startswith("/"):
            return None
        if path.endswith("/"):
            path += "index.html"
        parts = [p for p in path.split("/") if p]
        if any(p in (".", "..") for p in parts):
            return None
        file = os.path.realpath(os.path.join(self.root, *parts))
        if os.path.commonpath([file, self.root]) != self.root or not os.path.isfile(file):
            return None
        return file

    def answer(self, with_body):
        try:
            file = self.file_for(self.path)
        except UnicodeDecodeError:
            file = None
        if file is None:
            self.send_error(404)
            return
        given = weights(self.headers.get("Accept-Encoding"))
        sent, encoding = file, None
        for name, suffix in ENCODINGS:
            if taken(name, given) and os.path.isfile(file + suffix):
                sent, encoding = file + suffix, name
                break
        varies = any(os.path.isfile(file + suffix) for _, suffix in ENCODINGS)
        with open(sent, "rb") as body:
            data = body.read()
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(file)[1], "application/octet-stream"))
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Last-Modified", email.utils.formatdate(os.path.getmtime(file), usegmt=True))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        if varies:
            self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        if with_body:
            self.wfile.write(data)

    def do_GET(self):
        self.answer(True)

    def do_HEAD(self):
        self.answer(False)

    def log_message(self, format, *args):
        if os.environ.get("WEB_SERVE_QUIET") != "1":
            super().log_message(format, *args)


def main():
    if len(sys.argv) != 3 or not sys.argv[2].isdigit():
        print(__doc__, file=sys.stderr)
        return 2
    Handler.root = os.path.realpath(sys.argv[1])
    if not os.path.isdir(Handler.root):
        print(f"{sys.argv[1]}: no such folder", file=sys.stderr)
        return 1
    server = http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[2])), Handler)
    print(f"Serving {sys.argv[1]} on http://127.0.0.1:{server.server_address[1]}/ (Ctrl-C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
