"""Serves a folder over HTTP, compressed where that helps, as a web host would.

Usage: python3 web/serve.py FOLDER PORT, where port 0 lets the system choose
"""

import functools
import gzip
import http.server
import os
import socket
import sys

COMPRESSED = (".html", ".js", ".wasm", ".json", ".webmanifest", ".ttf")


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
    }

    def end_headers(self):
        # The service worker keeps the files; the browser's own cache need not.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if not path.endswith(COMPRESSED) or "gzip" not in self.headers.get("Accept-Encoding", ""):
            return super().send_head()
        try:
            stat = os.stat(path)
            body = packed(path, stat.st_mtime_ns, stat.st_size)
        except OSError:
            self.send_error(404)
            return None
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if self.command == "GET":
            self.wfile.write(body)
        return None

    def log_message(self, format, *args):
        pass


@functools.lru_cache(maxsize=64)
def packed(path, _mtime, _size):
    """The file compressed, once for each version of it."""
    with open(path, "rb") as file:
        return gzip.compress(file.read(), 6)


def own_address():
    """The address by which another machine on the network reaches this one."""
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
        try:
            probe.connect(("10.255.255.255", 1))
            return probe.getsockname()[0]
        except OSError:
            return None


def main():
    folder, port = sys.argv[1], int(sys.argv[2])
    server = http.server.ThreadingHTTPServer(
        ("", port), functools.partial(Handler, directory=folder)
    )
    port = server.server_address[1]  # the one chosen for port 0
    print(f"Serving {folder} at http://localhost:{port}/", flush=True)
    if address := own_address():
        print(f"On the same network: http://{address}:{port}/", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
