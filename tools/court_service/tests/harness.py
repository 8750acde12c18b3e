"""Starts the stand-in as a child process for a test and talks to its control endpoint."""

import json
import os
import subprocess
import sys
import urllib.error
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(os.path.dirname(HERE), "court_service.py")
ENDPOINT = "/krv-qv-ws/services/analisadorV1"


class StandIn:
    def __init__(self, *args, timeout=20):
        self.process = subprocess.Popen([sys.executable, SCRIPT, "--quiet", *args],
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        line = self.process.stdout.readline()
        if not line.strip().isdigit():
            self.stop()
            raise RuntimeError(f"the stand-in did not start: {line}{self.process.stderr.read()}")
        self.port = int(line)
        self.base = f"http://127.0.0.1:{self.port}"
        self.url = self.base + ENDPOINT
        self.timeout = timeout

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process.stdout.close()
        self.process.stderr.close()

    def control(self, method, what, value=None):
        data = None if value is None else json.dumps(value).encode()
        request = urllib.request.Request(f"{self.base}/_control/{what}", data=data, method=method)
        with urllib.request.urlopen(request, timeout=self.timeout) as reply:
            return json.loads(reply.read())

    def log(self):
        return self.control("GET", "log")

    def fail(self, operation, mode, call=None, message=None):
        rule = {"operation": operation, "mode": mode}
        rule.update({k: v for k, v in (("call", call), ("message", message)) if v is not None})
        return self.control("POST", "fail", rule)

    def post(self, body, soapaction='""', content_type="text/xml; charset=utf-8"):
        """(status, content type, body bytes) of a raw POST to the endpoint."""
        headers = {"Content-Type": content_type}
        if soapaction is not None:
            headers["SOAPAction"] = soapaction
        request = urllib.request.Request(self.url, data=body, headers=headers, method="POST")
        try:
            with urllib.request.urlopen(request, timeout=self.timeout) as reply:
                return reply.status, reply.headers["Content-Type"], reply.read()
        except urllib.error.HTTPError as e:
            return e.code, e.headers["Content-Type"], e.read()


def envelope(operation, fields=(), namespace="urn:analisador-v1"):
    """A request as the program writes it: fields in order, unqualified."""
    children = "".join(f"<{name}>{value}</{name}>" for name, value in fields)
    return ('<?xml version="1.0" encoding="UTF-8"?>'
            '<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/"><soapenv:Body>'
            f'<a:{operation} xmlns:a="{namespace}">{children}</a:{operation}>'
            '</soapenv:Body></soapenv:Envelope>').encode("utf-8")
