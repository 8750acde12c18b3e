#!/usr/bin/env python3
"""The literal check finds what it must and nothing else."""

import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import cp_literals  # noqa: E402


class FindingsTest(unittest.TestCase):
    def test_cases(self):
        cases = [
            ('auto m = "Código";', [1]),
            ('auto m = "Código"_cp;', []),
            ('auto m = "\\xF3";', [1]),                       # a text escape, not readable
            ('auto m = "fim\\x1A";', []),                      # a byte below 0x80 is no text
            ('auto m = "Código do Municí" "pio"_cp;', []),    # the suffix covers the run
            ('auto m = "Municí"\n  // ó\n  "pio";', [1]),      # a comment inside the run
            ('// "Código" in a comment\nint x;', []),
            ('/* "Código" */ int x;', []),
            ('auto m = R"(sem "aspas" é)";', [1]),             # raw string
            ('auto m = u8"ação";', [1]),
            ('char c = \'"\'; auto m = "ok";', []),            # a quote as a character
            ('auto m = "a\\"ção\\"";', [1]),                   # escaped quotes inside
            ('constexpr const char* operator""_cp();', []),
        ]
        for text, lines in cases:
            with self.subTest(text=text):
                self.assertEqual([line for line, _ in cp_literals.findings(text)], lines)


if __name__ == "__main__":
    unittest.main()
