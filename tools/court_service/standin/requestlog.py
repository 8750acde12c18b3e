"""Every request received, kept in memory for the control endpoint and appended to a
JSON-lines file when one is given."""

import base64
import json
import threading
import time


class RequestLog:
    def __init__(self, path=None):
        self._lock = threading.Lock()
        self._entries = []
        self._path = path
        if path:
            open(path, "w").close()

    def add(self, method, path, headers, body, operation):
        with self._lock:
            entry = {
                "seq": len(self._entries) + 1,
                "time": time.strftime("%Y-%m-%dT%H:%M:%S"),
                "method": method,
                "path": path,
                "operation": operation,
                "soapaction": headers.get("SOAPAction"),
                "content_type": headers.get("Content-Type"),
                "body": body.decode("utf-8", errors="replace"),
                "body_base64": base64.b64encode(body).decode("ascii"),
            }
            self._entries.append(entry)
            if self._path:
                with open(self._path, "a", encoding="utf-8") as f:
                    f.write(json.dumps(entry, ensure_ascii=False) + "\n")
        return entry

    def entries(self):
        with self._lock:
            return list(self._entries)

    def clear(self):
        with self._lock:
            self._entries.clear()
