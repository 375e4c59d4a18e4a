# SPDX-FileCopyrightText: 2026 Equipe Rodaluz
# SPDX-License-Identifier: GPL-3.0-or-later
"""A private display for the end-to-end tests: an Xvfb server or a headless Weston compositor,
started on a free display number or a private socket, and stopped again afterwards."""

import os
import select
import shutil
import subprocess
import tempfile
import time

START_TIMEOUT = 20


class DisplayError(RuntimeError):
    pass


def stop_process(process, timeout):
    """Asks a process to end, and kills it when it has not ended after `timeout` seconds."""
    if process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class Display:
    """Starts the display server on entry; `environment` then holds what a client needs."""

    def __init__(self, kind):
        self.kind = kind
        self.server = None
        self.environment = {}
        self.runtime_dir = None

    def __enter__(self):
        # Qt and Weston both want a private runtime directory; the Wayland socket lives there.
        self.runtime_dir = tempfile.mkdtemp(prefix='rodaluz-e2e-')
        self.environment['XDG_RUNTIME_DIR'] = self.runtime_dir
        try:
            if self.kind == 'x11':
                self._start_xvfb()
            else:
                self._start_weston()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        if self.server:
            stop_process(self.server, timeout=5)
        if self.runtime_dir:
            shutil.rmtree(self.runtime_dir, ignore_errors=True)

    def _log(self, name):
        return open(os.path.join(self.runtime_dir, name), 'wb')

    def log_text(self, name):
        try:
            with open(os.path.join(self.runtime_dir, name), encoding='utf-8',
                      errors='replace') as log:
                return log.read()
        except OSError:
            return ''

    def _start_xvfb(self):
        # -displayfd makes the server choose a free display number and write it to the pipe.
        reader, writer = os.pipe()
        try:
            self.server = subprocess.Popen(
                ['Xvfb', '-displayfd', str(writer), '-screen', '0', '1024x768x24',
                 '-nolisten', 'tcp'],
                pass_fds=(writer,), stdout=subprocess.DEVNULL, stderr=self._log('xvfb.log'))
            os.close(writer)
            writer = None
            number = b''
            deadline = time.monotonic() + START_TIMEOUT
            while not number.endswith(b'\n'):
                left = deadline - time.monotonic()
                if left <= 0 or not select.select([reader], [], [], left)[0]:
                    raise DisplayError('Xvfb did not start:\n' + self.log_text('xvfb.log'))
                chunk = os.read(reader, 16)
                if not chunk:
                    raise DisplayError('Xvfb exited:\n' + self.log_text('xvfb.log'))
                number += chunk
        finally:
            os.close(reader)
            if writer is not None:
                os.close(writer)
        self.environment['DISPLAY'] = ':' + number.decode().strip()

    def _start_weston(self):
        socket = 'rodaluz-e2e-%d' % os.getpid()
        environment = dict(os.environ, XDG_RUNTIME_DIR=self.runtime_dir)
        environment.pop('DISPLAY', None)
        environment.pop('WAYLAND_DISPLAY', None)
        self.server = subprocess.Popen(
            ['weston', '--backend=headless-backend.so', '--socket=' + socket, '--idle-time=0',
             '--no-config'],
            env=environment, stdout=subprocess.DEVNULL, stderr=self._log('weston.log'))
        path = os.path.join(self.runtime_dir, socket)
        deadline = time.monotonic() + START_TIMEOUT
        while not os.path.exists(path):
            if self.server.poll() is not None or time.monotonic() > deadline:
                raise DisplayError('weston did not start:\n' + self.log_text('weston.log'))
            time.sleep(0.02)
        self.environment['WAYLAND_DISPLAY'] = socket
