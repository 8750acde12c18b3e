"""The HTTP side: SOAP POSTs on the endpoint path, the WSDL on GET ?wsdl, and a
control endpoint under /_control/ for tests (request log, failure rules)."""

import json
import socket
import sys
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import urlsplit

from . import answers, soap, wsdl
from .failures import Failures, Rule
from .requestlog import RequestLog
from .wire import OPERATIONS

ENDPOINT = "/krv-qv-ws/services/analisadorV1"
CONTROL = "/_control/"
HTML_500 = (b"<html><head><title>500 Internal Server Error</title></head><body>"
            b"<h1>Internal Server Error</h1><p>The server encountered an internal error.</p></body></html>")


class Service:
    """What the handler needs: the world, the settings and the test controls."""

    def __init__(self, world, namespace, prefix="S", path=ENDPOINT, failures=None, log=None,
                 stall_seconds=30.0, quiet=False):
        self.world = world
        self.namespace = namespace
        self.prefix = prefix
        self.path = path
        self.failures = failures or Failures()
        self.log = log or RequestLog()
        self.stall_seconds = stall_seconds
        self.quiet = quiet
        self.stopping = threading.Event()
        self._replies = {}
        self._replies_lock = threading.Lock()

    def reply_for(self, op, request):
        """Reply bytes, kept per request: the world does not change while serving, and a
        large world's lists cost seconds to write."""
        key = (op.name, tuple(request.items()))
        with self._replies_lock:
            cached = self._replies.get(key)
        if cached is None:
            cached = soap.reply(op, answers.rows_for(op, request, self.world), self.namespace, self.prefix)
            with self._replies_lock:
                if len(self._replies) >= 64:
                    self._replies.clear()
                self._replies[key] = cached
        return cached


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "CourtServiceStandIn/1"

    @property
    def service(self):
        return self.server.service

    def log_message(self, format, *args):
        if not self.service.quiet:
            sys.stderr.write("court_service: " + (format % args) + "\n")

    def do_GET(self):
        url = urlsplit(self.path)
        if url.path.startswith(CONTROL):
            return self.control("GET", url.path)
        self.service.log.add("GET", self.path, self.headers, b"", None)
        if url.path == self.service.path and url.query.lower() == "wsdl":
            host, port = self.server.server_address[:2]
            address = f"http://{host}:{port}{self.service.path}"
            return self.send(200, "text/xml; charset=utf-8", wsdl.wsdl(self.service.namespace, address))
        self.send(404, "text/plain; charset=utf-8", b"not found\n")

    def do_DELETE(self):
        self.control("DELETE", urlsplit(self.path).path)

    def do_POST(self):
        url = urlsplit(self.path)
        if url.path.startswith(CONTROL):
            return self.control("POST", url.path)
        body = self.read_body()
        if body is None:
            return
        name = soap.operation_name(body)
        self.service.log.add("POST", self.path, self.headers, body, name)
        rule = self.service.failures.for_call(name) if name else None
        if rule:
            return self.fail(rule, name, body)
        try:
            self.check_transport(url.path)
            op, request = soap.read_request(body, self.service.namespace)
            reply = self.service.reply_for(op, request)
        except soap.Refused as refused:
            return self.send_fault("Client", str(refused))
        except Exception as e:  # a fault of the stand-in itself shows as one, not as a dropped call
            return self.send_fault("Server", f"erro interno do serviço substituto: {e!r}")
        self.send(200, "text/xml; charset=utf-8", reply)

    def read_body(self):
        if "chunked" in self.headers.get("Transfer-Encoding", "").lower() or "Content-Length" not in self.headers:
            self.send(411, "text/plain; charset=utf-8", b"Content-Length required\n")
            return None
        length = self.headers["Content-Length"]
        if not length.isdigit():
            self.send(400, "text/plain; charset=utf-8", b"bad Content-Length\n")
            return None
        return self.rfile.read(int(length))

    def check_transport(self, path):
        if path != self.service.path:
            raise soap.Refused(f"endereço desconhecido: {path}")
        if self.headers.get("SOAPAction") != '""':
            raise soap.Refused(f"SOAPAction deve ser \"\" (recebido {self.headers.get('SOAPAction')!r})")
        kind, _, params = (self.headers.get("Content-Type") or "").partition(";")
        if kind.strip().lower() != "text/xml":
            raise soap.Refused(f"Content-Type deve ser text/xml (SOAP 1.1), recebido {kind.strip()!r}")
        charset = params.strip().lower().replace('"', "")
        if charset and charset != "charset=utf-8":
            raise soap.Refused(f"a codificação deve ser UTF-8, recebida {charset!r}")

    def fail(self, rule, name, body):
        if rule.mode == "fault":
            self.send_fault("Server", rule.message)
        elif rule.mode == "http500":
            self.send(500, "text/html; charset=utf-8", HTML_500)
        elif rule.mode == "malformed":
            try:
                op, request = soap.read_request(body, self.service.namespace)
                whole = self.service.reply_for(op, request)
            except soap.Refused:
                whole = soap.fault("Client", "requisição recusada", self.service.prefix)
            self.send(200, "text/xml; charset=utf-8", whole[: len(whole) // 2])
        elif rule.mode == "nil":
            self.send(200, "text/xml; charset=utf-8", soap.nil_reply(OPERATIONS[name], self.service.namespace,
                                                                    self.service.prefix))
        elif rule.mode == "empty":
            self.send(200, "text/xml; charset=utf-8", soap.envelope("", self.service.prefix))
        else:
            if rule.mode == "stall":
                self.service.stopping.wait(self.service.stall_seconds)
            self.close_connection = True
            try:
                self.connection.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass

    def send_fault(self, code, message):
        self.send(500, "text/xml; charset=utf-8", soap.fault(code, message, self.service.prefix))

    def send(self, status, content_type, data):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def control(self, method, path):
        """GET log: the requests received; DELETE log: forget them. POST fail with
        {"operation", "mode", "call"?, "message"?}: add a rule; DELETE fail: drop all."""
        what = path[len(CONTROL):]
        try:
            if (method, what) == ("GET", "log"):
                return self.send_json(200, self.service.log.entries())
            if (method, what) == ("DELETE", "log"):
                self.service.log.clear()
                return self.send_json(200, {"ok": True})
            if (method, what) == ("POST", "fail"):
                body = self.read_body()
                if body is None:
                    return
                rule = json.loads(body or b"{}")
                self.service.failures.add(Rule(rule["operation"], rule["mode"], rule.get("call"), rule.get("message")))
                return self.send_json(200, {"ok": True})
            if (method, what) == ("DELETE", "fail"):
                self.service.failures.clear()
                return self.send_json(200, {"ok": True})
        except (KeyError, ValueError) as e:
            return self.send_json(400, {"error": str(e)})
        self.send_json(404, {"error": f"controle desconhecido: {method} {path}"})

    def send_json(self, status, value):
        self.send(status, "application/json; charset=utf-8", json.dumps(value, ensure_ascii=False).encode("utf-8"))


class Server(ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, port, service):
        super().__init__(("127.0.0.1", port), Handler)
        self.service = service

    def server_close(self):
        self.service.stopping.set()
        super().server_close()
