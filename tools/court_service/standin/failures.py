"""Failure injection: rules that make an operation fail in a chosen way, on every
call or only on the n-th call after the rule was set."""

import threading

from .wire import OPERATIONS

MODES = ("fault", "http500", "malformed", "drop", "stall", "nil", "empty")


class Rule:
    def __init__(self, operation, mode, call=None, message=None):
        if operation not in OPERATIONS:
            raise ValueError(f"operação desconhecida: {operation}")
        if mode not in MODES:
            raise ValueError(f"modo de falha desconhecido: {mode} (use {', '.join(MODES)})")
        if call is not None and int(call) < 1:
            raise ValueError("a chamada a falhar conta a partir de 1")
        self.operation = operation
        self.mode = mode
        self.call = None if call is None else int(call)
        self.message = message or f"Falha simulada do serviço na operação {operation}"
        self.seen = 0


def parse_option(text):
    """'operation:mode[:n]' of the command line."""
    parts = text.split(":")
    if len(parts) not in (2, 3):
        raise ValueError(f"--fail espera operação:modo[:n], recebeu {text}")
    return Rule(parts[0], parts[1], parts[2] if len(parts) == 3 else None)


class Failures:
    def __init__(self, rules=()):
        self._lock = threading.Lock()
        self._rules = list(rules)

    def add(self, rule):
        with self._lock:
            self._rules.append(rule)

    def clear(self):
        with self._lock:
            self._rules.clear()

    def for_call(self, operation):
        """The rule that makes this call fail, or None; every matching rule counts it."""
        chosen = None
        with self._lock:
            for rule in self._rules:
                if rule.operation != operation:
                    continue
                rule.seen += 1
                if chosen is None and rule.call in (None, rule.seen):
                    chosen = rule
        return chosen
