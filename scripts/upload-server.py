#!/usr/bin/env python3
"""A loopback HTTP server that logs what it receives, for the demo.

usage: upload-server.py PORT_FILE LOG_FILE

Listens on 127.0.0.1 at a port the system picks, writes that port to
PORT_FILE once it listens, and appends each request to LOG_FILE: the request
line, the Content-Type and Content-Length headers and the body, then a blank
line. Every request is answered "200 OK" with an empty body. Runs until it is
terminated.
"""
import http.server
import os
import sys


class LoggingHandler(http.server.BaseHTTPRequestHandler):
    log_path = None

    def _record(self):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length > 0 else b""
        with open(self.log_path, "a", encoding="utf-8") as log:
            log.write(f"{self.command} {self.path}\n")
            for name in ("Content-Type", "Content-Length"):
                if name in self.headers:
                    log.write(f"{name}: {self.headers[name]}\n")
            log.write(body.decode("latin-1") + "\n\n")
        self.send_response(200)
        self.send_header("Content-Length", "0")
        self.end_headers()

    do_GET = do_POST = do_PUT = _record

    def log_message(self, *args):  # the log file is the record
        pass


def main():
    if len(sys.argv) != 3:
        sys.stderr.write("usage: upload-server.py PORT_FILE LOG_FILE\n")
        return 2
    port_file, LoggingHandler.log_path = sys.argv[1], sys.argv[2]
    server = http.server.HTTPServer(("127.0.0.1", 0), LoggingHandler)
    partial = port_file + ".partial"
    with open(partial, "w", encoding="ascii") as out:
        out.write(f"{server.server_address[1]}\n")
    os.replace(partial, port_file)  # whoever waits for the file reads it whole
    server.serve_forever()
    return 0


if __name__ == "__main__":
    sys.exit(main())
