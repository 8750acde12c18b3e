#!/usr/bin/env python3
"""Local stand-in of the court's SOAP service, for tests and demonstrations.

Prints the port it listens on (127.0.0.1) as the first line of standard output,
then serves until interrupted. See README.md."""

import argparse
import os
import signal
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from standin import failures, fixtures, largeworld  # noqa: E402
from standin.requestlog import RequestLog  # noqa: E402
from standin.server import ENDPOINT, Server, Service  # noqa: E402

TOP_CMAKE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "CMakeLists.txt")
DEFAULT_NAMESPACE = "urn:analisador-v1"


def arguments(argv):
    p = argparse.ArgumentParser(description="Stand-in of the court's SOAP service on 127.0.0.1.")
    p.add_argument("--port", type=int, default=0, help="TCP port; 0 picks a free one (default)")
    p.add_argument("--fixtures", default=fixtures.SHIPPED, help="folder of the CSV tables")
    p.add_argument("--namespace", default=DEFAULT_NAMESPACE, help="service namespace URI")
    p.add_argument("--versao", help="version announced by the configuration "
                                    "(default: the project version of the top CMakeLists.txt)")
    p.add_argument("--path", default=ENDPOINT, help="endpoint path")
    p.add_argument("--envelope-prefix", default="S", help="prefix of the SOAP envelope in replies")
    p.add_argument("--log", help="append every request received to this JSON-lines file")
    p.add_argument("--fail", action="append", default=[], metavar="OP:MODE[:N]",
                   help=f"make an operation fail ({', '.join(failures.MODES)}), "
                        "on every call or only on the N-th")
    p.add_argument("--stall-seconds", type=float, default=30.0, help="how long a 'stall' failure holds")
    p.add_argument("--large-world", type=float, metavar="SCALE",
                   help="add generated rows (scale 1: 100,000 accounts, 20,000 events, 5,000 bodies)")
    p.add_argument("--quiet", action="store_true", help="no line per request on standard error")
    return p.parse_args(argv)


def main(argv=None):
    args = arguments(argv)
    try:
        versao = args.versao or fixtures.program_version_from(TOP_CMAKE)
        world = fixtures.load(args.fixtures, versao)
        rules = [failures.parse_option(text) for text in args.fail]
    except (fixtures.FixtureError, ValueError, OSError) as e:
        print(f"court_service: {e}", file=sys.stderr)
        return 2
    if args.large_world:
        largeworld.extend(world, args.large_world)
    service = Service(world, args.namespace, args.envelope_prefix, args.path, failures.Failures(rules),
                      RequestLog(args.log), args.stall_seconds, args.quiet)
    server = Server(args.port, service)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    print(server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except (KeyboardInterrupt, SystemExit):
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
