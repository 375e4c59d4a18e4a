#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Equipe Rodaluz
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end tests of the built program: it runs as its own process on a private display (Xvfb or
a headless Weston), inside its own D-Bus session with the accessibility bus, and the tests read
and press what the learner sees through the accessibility tree.

    run_e2e.py --program build/dev/app/rodaluz --display x11 --locale pt_BR.UTF-8
"""

import argparse
import os
import signal
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SESSION_TIMEOUT = 240


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--program', required=True)
    parser.add_argument('--display', choices=('x11', 'wayland'), required=True)
    parser.add_argument('--locale', required=True)
    parser.add_argument('--sign-groups',
                        help="the catalogue's similarity groups as the build writes them; by "
                             "default tests/e2e/sign_groups.json in the program's build tree")
    parser.add_argument('--cases', default='cases',
                        help='the module of cases to run: cases, or screen_reader_cases')
    parser.add_argument('--in-session', action='store_true', help=argparse.SUPPRESS)
    parser.add_argument('unittest_arguments', nargs='*')
    arguments = parser.parse_args()
    if arguments.sign_groups is None:
        arguments.sign_groups = os.path.join(os.path.dirname(os.path.abspath(arguments.program)),
                                             os.pardir, 'tests', 'e2e', 'sign_groups.json')
    return arguments


def run_session(arguments):
    """Starts the display, then this script again inside a private D-Bus session."""
    sys.path.insert(0, HERE)
    from session import Display

    with Display(arguments.display) as display:
        environment = dict(os.environ)
        for name in ('DISPLAY', 'WAYLAND_DISPLAY', 'DBUS_SESSION_BUS_ADDRESS', 'AT_SPI_BUS_ADDRESS'):
            environment.pop(name, None)
        environment.update(display.environment)
        command = ['dbus-run-session', '--', sys.executable, os.path.abspath(__file__),
                   '--in-session', '--program', os.path.abspath(arguments.program),
                   '--display', arguments.display, '--locale', arguments.locale,
                   '--sign-groups', os.path.abspath(arguments.sign_groups),
                   '--cases', arguments.cases, *arguments.unittest_arguments]
        session = subprocess.Popen(command, env=environment, start_new_session=True)
        try:
            return session.wait(timeout=SESSION_TIMEOUT)
        except subprocess.TimeoutExpired:
            print('end-to-end session still running after %d s; stopped' % SESSION_TIMEOUT,
                  file=sys.stderr)
            os.killpg(session.pid, signal.SIGKILL)
            session.wait()
            return 1


def main():
    arguments = parse_arguments()
    if not arguments.in_session:
        return run_session(arguments)
    sys.path.insert(0, HERE)
    import importlib
    import cases
    import sign_groups
    cases.configure(program=arguments.program, display=arguments.display,
                    locale=arguments.locale, sign_groups=sign_groups.load(arguments.sign_groups))
    module = importlib.import_module(arguments.cases)
    unittest_main = unittest.main(module=module, argv=[sys.argv[0], '-v',
                                                      *arguments.unittest_arguments], exit=False)
    return 0 if unittest_main.result.wasSuccessful() else 1


if __name__ == '__main__':
    sys.exit(main())
