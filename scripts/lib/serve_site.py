"""Serves a folder on 127.0.0.1 until stopped: python3 serve_site.py FOLDER PORT (0: a free
port). Prints the address of its index.html once listening; requests are not logged."""
import functools
import http.server
import sys


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, format, *args):
        pass


def main():
    folder, port = sys.argv[1], int(sys.argv[2])
    handler = functools.partial(QuietHandler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"Quota is served at http://127.0.0.1:{server.server_address[1]}/index.html",
              flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
