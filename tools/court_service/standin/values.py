"""Lexical forms of the wire's simple types, shared by fixture checking, request
checking and the incremental fetches."""

import datetime
import re

INT_RANGE = {"int": (-2**31, 2**31 - 1), "long": (-2**63, 2**63 - 1)}

DATE = re.compile(r"^(-?\d{4,})-(\d{2})-(\d{2})(Z|[+-]\d{2}:\d{2})?$")
DATE_TIME = re.compile(r"^(-?\d{4,})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(\.\d+)?(Z|[+-]\d{2}:\d{2})?$")
DECIMAL = re.compile(r"^[+-]?(\d+(\.\d*)?|\.\d+)$")
INTEGER = re.compile(r"^[+-]?\d+$")
BOOLEAN = {"true", "false", "1", "0"}


def problem(kind, text):
    """Why `text` is not a valid value of the field type `kind`; None when it is."""
    if kind in INT_RANGE:
        if not INTEGER.match(text):
            return f"'{text}' não é um número inteiro"
        low, high = INT_RANGE[kind]
        if not low <= int(text) <= high:
            return f"'{text}' está fora da faixa de {kind}"
    elif kind == "boolean" and text not in BOOLEAN:
        return f"'{text}' não é um valor lógico"
    elif kind == "decimal" and not DECIMAL.match(text):
        return f"'{text}' não é um número decimal"
    elif kind == "date" and not _valid_date(DATE.match(text)):
        return f"'{text}' não é uma data"
    elif kind == "dateTime" and not _valid_date(DATE_TIME.match(text)):
        return f"'{text}' não é uma data e hora"
    return None


def _valid_date(match):
    if not match:
        return False
    try:
        datetime.date(int(match.group(1)), int(match.group(2)), int(match.group(3)))
    except ValueError:
        return False
    return True


def clock_date(text):
    """The calendar date a date or date-time text names, as written (no zone shift)."""
    match = DATE_TIME.match(text) or DATE.match(text)
    return datetime.date(int(match.group(1)), int(match.group(2)), int(match.group(3)))


def zone(text):
    """The zone suffix of a date-time text: 'Z', '+hh:mm', '-hh:mm' or '' when absent."""
    return DATE_TIME.match(text).group(8) or ""


def same_key(cell, value):
    """Whether a fixture cell names the request's integer value (codes may carry zeros)."""
    cell = cell.strip()
    return int(cell) == value if INTEGER.match(cell) else cell == str(value)
