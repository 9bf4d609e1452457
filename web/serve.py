#!/usr/bin/python3
"""Serves the browser build to this machine only, as a good static host would.

Text and WebAssembly go gzip-compressed to browsers that take it; every
answer carries an ETag and asks the browser to check back before reusing its
copy (the page's worker keeps the copy for playing offline).

  serve.py FOLDER [--port 8080] [--quiet]
"""
import argparse, gzip, hashlib, http.server, os, sys, threading

TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".wasm": "application/wasm",
         ".data": "application/octet-stream", ".webmanifest": "application/manifest+json", ".png": "image/png",
         ".json": "application/json"}
COMPRESSED = {".html", ".js", ".wasm", ".data", ".webmanifest", ".json"}


class Files:
    """The folder's files with their gzip forms, made again when a file changes."""

    def __init__(self, folder):
        self.folder = os.path.realpath(folder)
        self.cache = {}
        self.lock = threading.Lock()

    def get(self, url_path):
        name = url_path.split("?", 1)[0].split("#", 1)[0]
        if name.endswith("/"):
            name += "index.html"
        path = os.path.realpath(os.path.join(self.folder, name.lstrip("/")))
        if not path.startswith(self.folder + os.sep) or not os.path.isfile(path):
            return None
        st = os.stat(path)
        key = (path, st.st_mtime_ns, st.st_size)
        with self.lock:
            entry = self.cache.get(path)
            if entry is None or entry["key"] != key:
                with open(path, "rb") as f:
                    body = f.read()
                ext = os.path.splitext(path)[1]
                entry = {"key": key, "body": body, "type": TYPES.get(ext, "application/octet-stream"),
                         "etag": '"' + hashlib.sha256(body).hexdigest()[:20] + '"',
                         "gzip": gzip.compress(body, 9, mtime=0) if ext in COMPRESSED else None}
                self.cache[path] = entry
            return entry


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"  # connections kept open between the files of a visit
    files = None
    quiet = False

    def do_GET(self, head=False):
        entry = self.files.get(self.path)
        if entry is None:
            self.send_error(404)
            return
        zipped = entry["gzip"] is not None and "gzip" in self.headers.get("Accept-Encoding", "")
        etag = entry["etag"][:-1] + ('-gz"' if zipped else '"')
        if etag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            self.send_response_only(304)
            self.common_headers(entry, etag)
            self.end_headers()
            self.log_request(304, 0)
            return
        body = entry["gzip"] if zipped else entry["body"]
        self.send_response_only(200)
        self.send_header("Date", self.date_time_string())
        self.common_headers(entry, etag)
        self.send_header("Content-Type", entry["type"])
        if zipped:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if not head:
            self.wfile.write(body)
        self.log_request(200, len(body) if not head else 0)

    def do_HEAD(self):
        self.do_GET(head=True)

    def common_headers(self, entry, etag):
        self.send_header("ETag", etag)
        self.send_header("Cache-Control", "no-cache")
        if entry["gzip"] is not None:
            self.send_header("Vary", "Accept-Encoding")

    def log_message(self, fmt, *args):
        if not self.quiet:
            sys.stderr.write("serve: " + fmt % args + "\n")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("folder")
    ap.add_argument("--port", type=int, default=8080)
    ap.add_argument("--quiet", action="store_true")
    a = ap.parse_args()
    Handler.files = Files(a.folder)
    Handler.quiet = a.quiet
    server = http.server.ThreadingHTTPServer(("127.0.0.1", a.port), Handler)
    print(f"serve: http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
