"""Serves a folder over HTTP, compressed where that helps, as a web host would.

Usage: python3 web/serve.py FOLDER PORT, where port 0 lets the system choose
"""

import functools
import http.server
import os
import socket
import sys


# The smaller first.
PACKINGS = [("br", ".br"), ("gzip", ".gz")]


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
        # scripts/web leaves compressed copies beside each file that gains by them, as a host's
        # static compression would; compressing while the player waits would slow the start.
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        taken = self.headers.get("Accept-Encoding", "")
        packing = next(
            (
                (coding, path + suffix)
                for coding, suffix in PACKINGS
                if coding in taken and os.path.isfile(path + suffix)
            ),
            None,
        )
        if not packing:
            return super().send_head()
        coding, packed = packing
        body = open(packed, "rb")  # the caller sends and closes it
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", coding)
        self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
        self.end_headers()
        return body

    def log_message(self, format, *args):
        pass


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
