"""Compares the C++ HTML escaping of every byte with Python's HTML 4 entity table.

Usage: check_entities.py <dump_entities executable>
"""
import html.entities
import subprocess
import sys

# The characters that must be escaped; everything else must come back unchanged.
ESCAPED = "ÁáÂâÀàÅåÃãÄäÆæÉéÊêÈèËëÐðÍíÎîÌìÏïÓóÔôÒòØøÕõÖöÚúÛûÙùÜüÝýÞþßÇçÑñ®©<>&"


def expected(code):
    if chr(code) in ESCAPED:
        return ("&%s;" % html.entities.codepoint2name[code]).encode("ascii")
    return bytes([code])


def main():
    assert len(ESCAPED) == 66 and len(set(ESCAPED)) == 66
    assert all(ord(c) < 256 for c in ESCAPED)
    output = subprocess.run([sys.argv[1]], check=True, capture_output=True, text=True).stdout
    actual = {}
    for line in output.splitlines():
        code, _, hexbytes = line.partition(" ")
        actual[int(code)] = bytes.fromhex(hexbytes)
    failures = [
        "byte %d: got %r, expected %r" % (code, actual.get(code), expected(code))
        for code in range(256)
        if actual.get(code) != expected(code)
    ]
    for failure in failures:
        print(failure)
    print("%d of 256 bytes differ" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
