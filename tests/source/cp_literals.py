#!/usr/bin/env python3
"""Finds string literals in the core's sources that would store UTF-8 bytes.

The core works in Windows-1252 bytes; a text written in UTF-8 in the source becomes those
bytes only through the _cp suffix. A non-ASCII literal without it compiles and silently
stores UTF-8, so every such literal is reported, and so is a text escape (\\x80..\\xFF)
that should be written as a readable letter with _cp. Adjacent literals concatenate, and
a suffix on any of them applies to the whole, so a run of literals counts as one.
src/shell is left out: it is the Qt boundary, where texts are Unicode.

Usage: cp_literals.py SRC_DIR   (exit status 1 and one line per finding when any)
"""

import pathlib
import re
import sys

EXCLUDED = {"shell"}
HIGH_ESCAPE = re.compile(r"\\x[89A-Fa-f][0-9A-Fa-f]")
IDENT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")


class Literal:
    def __init__(self, line, body, suffix):
        self.line = line
        self.body = body
        self.suffix = suffix

    def needs_cp(self):
        return any(ord(c) > 127 for c in self.body) or HIGH_ESCAPE.search(self.body) is not None


def _skip_space_and_comments(text, i):
    """Index of the next token after blanks and comments, and the lines crossed."""
    while i < len(text):
        if text[i].isspace():
            i += 1
        elif text.startswith("//", i):
            end = text.find("\n", i)
            i = len(text) if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            i = len(text) if end < 0 else end + 2
        else:
            break
    return i


def _read_literal(text, i):
    """At a literal's prefix or quote: (end index, body). Raw strings included."""
    m = re.compile(r'(u8|u|U|L)?(R?)"').match(text, i)
    if m.group(2):
        delim_end = text.index("(", m.end())
        delim = text[m.end():delim_end]
        close = text.index(")" + delim + '"', delim_end)
        return close + len(delim) + 2, text[delim_end + 1:close]
    j = m.end()
    while text[j] != '"':
        j += 2 if text[j] == "\\" else 1
    return j + 1, text[m.end():j]


def literal_runs(text):
    """Yields runs of adjacent string literals as lists of Literal."""
    start_of_literal = re.compile(r'(u8|u|U|L)?R?"')
    i = 0
    while i < len(text):
        c = text[i]
        if text.startswith("//", i) or text.startswith("/*", i):
            i = _skip_space_and_comments(text, i)
            continue
        if c == "'":
            j = i + 1
            while text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            continue
        m = start_of_literal.match(text, i)
        if m:
            run = []
            while m:
                line = text.count("\n", 0, i) + 1
                end, body = _read_literal(text, i)
                suffix = IDENT.match(text, end)
                run.append(Literal(line, body, suffix.group(0) if suffix else ""))
                i = _skip_space_and_comments(text, suffix.end() if suffix else end)
                m = start_of_literal.match(text, i)
            yield run
            continue
        m = IDENT.match(text, i)
        i = m.end() if m else i + 1


def findings(text):
    """(line, literal) of every run that needs _cp and has none."""
    found = []
    for run in literal_runs(text):
        if any(lit.needs_cp() for lit in run) and not any(lit.suffix == "_cp" for lit in run):
            first = next(lit for lit in run if lit.needs_cp())
            found.append((first.line, first.body))
    return found


def scan(src):
    problems = []
    for path in sorted(pathlib.Path(src).rglob("*")):
        if path.suffix not in {".h", ".cpp"} or path.relative_to(src).parts[0] in EXCLUDED:
            continue
        text = path.read_text(encoding="utf-8")
        problems += [f"{path}:{line}: \"{body}\" needs the _cp suffix" for line, body in findings(text)]
    return problems


def main():
    problems = scan(pathlib.Path(sys.argv[1]))
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
