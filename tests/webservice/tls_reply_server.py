#!/usr/bin/env python3
"""HTTPS server on 127.0.0.1 for the client's certificate tests: answers every POST with
one fixed municipality reply. Arguments: certificate file, key file. Prints its port."""

import http.server
import ssl
import sys

REPLY = (b'<?xml version="1.0" encoding="UTF-8"?>'
         b'<S:Envelope xmlns:S="http://schemas.xmlsoap.org/soap/envelope/"><S:Body>'
         b'<ns2:relacaoMunicipioResponse xmlns:ns2="urn:analisador-v1">'
         b'<listaMunicipio><codigoIBGE>15</codigoIBGE><nome>BELA VISTA</nome></listaMunicipio>'
         b'</ns2:relacaoMunicipioResponse></S:Body></S:Envelope>')


class Handler(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        self.rfile.read(int(self.headers.get("Content-Length", 0)))
        self.send_response(200)
        self.send_header("Content-Type", "text/xml; charset=utf-8")
        self.send_header("Content-Length", str(len(REPLY)))
        self.end_headers()
        self.wfile.write(REPLY)

    def log_message(self, *args):
        pass


server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(sys.argv[1], sys.argv[2])
server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
