# SPDX-FileCopyrightText: 2026 Equipe Rodaluz
# SPDX-License-Identifier: GPL-3.0-or-later
"""The running program as assistive technology sees it: found, read and pressed through the
accessibility tree (dogtail over AT-SPI), never from inside."""

import os
import re
import subprocess
import time
import warnings

from dogtail.config import config

# The session has no desktop settings to ask; the program turns its bridge on by itself.
config.checkForA11y = False
config.logDebugToFile = False
config.logDebugToStdOut = False
config.actionDelay = 0
config.defaultDelay = 0
config.searchCutoffCount = 1
# Pressing a greyed-out item is a fault of the test, not a way to learn that nothing happens.
config.ensureSensitivity = True

# pyatspi calls libatspi entry points that newer releases renamed; that is for pyatspi to follow.
warnings.filterwarnings('ignore', category=DeprecationWarning, module='pyatspi')

from dogtail import tree  # noqa: E402  (must come after the configuration)
import pyatspi  # noqa: E402
from gi.repository import Atspi, GLib  # noqa: E402

import x11  # noqa: E402

TIMEOUT = float(os.environ.get('RODALUZ_E2E_TIMEOUT', '15'))
ROW_NAME = re.compile(r'^\( ([A-D]) \) (.*)$', re.S)
MESSAGE = re.compile(r'^\( (\d+) \) Resposta (certa|Errada)$')
# Control_L and Shift_L in the X server's default keymap; other keys go by their keysym.
X_KEYCODE_CONTROL = 37
X_KEYCODE_SHIFT = 50
KEY_TAB = 0xff09
KEY_RETURN = 0xff0d
KEY_UP = 0xff52
KEY_DOWN = 0xff54
KEY_SPACE = 0x20


def wait_until(condition, what, timeout=TIMEOUT):
    """Polls `condition` until it returns something true and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = condition()
        except (LookupError, IndexError, GLib.GError):  # not there yet, or just went away
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError('timed out after %.0f s waiting for %s' % (timeout, what))
        time.sleep(0.005)


def children(node):
    return [child for child in node if child is not None]


def role(node):
    """The node's role by the name older libatspi releases give it: 2.56 calls a push button
    "button"."""
    name = node.roleName
    return 'push button' if name == 'button' else name


def descendants(node, role_name=None):
    found = []
    for child in children(node):
        if role_name is None or role(child) == role_name:
            found.append(child)
        found.extend(descendants(child, role_name))
    return found


def has_state(node, state):
    return node.getState().contains(state)


def window_extents(node):
    box = node.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    return box.x, box.y, box.width, box.height


class Message:
    """A message box as the learner reads it."""

    def __init__(self, node):
        self.node = node
        self.title = node.name
        self.texts = [label.name for label in descendants(node, 'label') if label.name]
        self.buttons = [button.name for button in descendants(node, 'push button')]

    def dismiss(self):
        button = [b for b in descendants(self.node, 'push button') if b.name == 'OK'][0]
        button.doActionNamed('Press')


class Program:
    """One run of the program: launched on entry, ended (if still running) on exit."""

    def __init__(self, path, platform, locale, extra_environment=None):
        environment = dict(os.environ)
        environment.update({
            'QT_QPA_PLATFORM': platform,
            'LANG': locale,
            'LC_ALL': locale,
            'QT_LINUX_ACCESSIBILITY_ALWAYS_ON': '1',
        })
        environment.update(extra_environment or {})
        self.platform = platform
        self.process = subprocess.Popen([path], env=environment)
        self.app = None
        self._rows = None

    def __enter__(self):
        try:
            self.app = wait_until(self._find_application, 'the program in the accessibility tree')
            # Read the program itself every time, never a cached copy of what it showed before.
            self.app.set_cache_mask(Atspi.Cache.NONE)
            wait_until(lambda: len(self.rows()) == 4 and self.frame().showing,
                       'the main window with four answer rows')
        except BaseException:
            self.kill()
            raise
        return self

    def __exit__(self, *exc):
        self.kill()

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def _find_application(self):
        if self.process.poll() is not None:
            raise AssertionError('the program exited with status %d at start-up'
                                 % self.process.returncode)
        for app in children(tree.root):
            try:
                if app.get_process_id() == self.process.pid:
                    return app
            except Exception:  # an application that went away while being listed
                continue
        return None

    def wait_for_exit(self, timeout=TIMEOUT):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError('the program was still running %.0f s later' % timeout) from None

    # What is on screen

    def top_levels(self):
        return children(self.app)

    def frame(self):
        frames = [w for w in self.top_levels() if w.roleName == 'frame']
        if len(frames) != 1:
            raise LookupError('%d main windows' % len(frames))
        return frames[0]

    def quiz_window(self):
        return self._sub_window('Rodaluz')

    def about_window(self):
        """The About window, or None while it is closed."""
        try:
            return self._sub_window('Sobre Rodaluz')
        except LookupError:
            return None

    def _sub_window(self, title):
        pane = [c for c in children(self.frame()) if c.roleName == 'layered pane'][0]
        found = [w for w in children(pane) if w.name == title and w.showing]
        if not found:
            raise LookupError('no window %r' % title)
        return found[0]

    def rows(self):
        """The answer rows, as buttons named by their letter and answer text."""
        area = children(self.quiz_window())[0]
        return [b for b in children(area) if role(b) == 'push button' and ROW_NAME.match(b.name)]

    def _row_objects(self):
        # The four rows live as long as the program; only their names change. Finding them once
        # keeps each reading of a question to four calls.
        if self._rows is None or len(self._rows) != 4:
            self._rows = self.rows()
        return self._rows

    def question(self):
        """The four answer names, under "( A )" to "( D )"."""
        named = {}
        try:
            names = [row.name for row in self._row_objects()]
        except GLib.GError:
            self._rows = None
            names = [row.name for row in self._row_objects()]
        for row_name in names:
            row = ROW_NAME.match(row_name)
            if not row:
                raise AssertionError('an answer row named %r' % row_name)
            letter, name = row.groups()
            if letter in named:
                raise AssertionError('two rows under ( %s )' % letter)
            named[letter] = name
        if sorted(named) != ['A', 'B', 'C', 'D']:
            raise AssertionError('answer letters %s' % sorted(named))
        return tuple(named[letter] for letter in 'ABCD')

    def focused_row(self):
        """The letter of the answer row that has the keyboard focus, or None."""
        for row in self._row_objects():
            if has_state(row, pyatspi.STATE_FOCUSED):
                return ROW_NAME.match(row.name).group(1)
        return None

    def press_row(self, letter):
        rows = [r for r in self._row_objects() if r.name.startswith('( %s ) ' % letter)]
        rows[0].doActionNamed('Press')

    def _message_windows(self):
        return [w for w in self.top_levels() if w.roleName in ('alert', 'dialog')]

    def messages(self):
        return [Message(w) for w in self._message_windows()]

    def wait_for_message(self):
        return Message(wait_until(lambda: (self._message_windows() or [None])[0], 'a message box'))

    def wait_for_no_message(self):
        wait_until(lambda: not self._message_windows(), 'the message box to close')

    def menu_bar(self):
        return [c for c in children(self.frame()) if c.roleName == 'menu bar'][0]

    def menus(self):
        """The menu bar as text: each menu with its items, submenus nested, separators left out."""
        def items(menu_item):
            popup = [c for c in children(menu_item) if c.roleName == 'popup menu']
            if not popup:
                return None
            return [(c.name, items(c)) for c in children(popup[0]) if c.roleName == 'menu item']
        return [(menu.name, items(menu)) for menu in children(self.menu_bar())]

    def menu_item(self, *path):
        """The menu item at `path` of visible names, e.g. ('Arquivo', 'Sua Nota')."""
        items = children(self.menu_bar())
        node = None
        for name in path:
            found = [c for c in items if c.roleName == 'menu item' and c.name == name]
            if len(found) != 1:
                raise AssertionError('%d menu items %r on the way to %s' % (len(found), name, path))
            node = found[0]
            popups = [c for c in children(node) if c.roleName == 'popup menu']
            items = children(popups[0]) if popups else []
        return node

    def choose(self, *path):
        self.menu_item(*path).doActionNamed('Press')

    def enabled(self, *path):
        return self.menu_item(*path).sensitive

    def report(self):
        """The grade report frame, or None while hidden."""
        area = children(self.quiz_window())[0]
        panels = [p for p in children(area) if p.roleName == 'panel' and p.name == 'Notas']
        return panels[0] if panels and panels[0].showing else None

    def report_table(self):
        """The report as the learner reads it: {(row heading, column heading): text}, each value
        being the label that stands in that heading's row and column."""
        report = self.report()
        labels = [l for l in descendants(report, 'label') if l.showing]
        by_name = {l.name: l for l in labels}
        headings = {'Placa', 'Acertos', 'Erros', 'Nota Final', 'Sinalização', 'Advertência'}
        values = [l for l in labels if l.name not in headings]
        table = {}
        for row in ('Acertos', 'Erros', 'Nota Final'):
            _, row_y, _, row_h = window_extents(by_name[row])
            for column in ('Sinalização', 'Advertência'):
                col_x, _, col_w, _ = window_extents(by_name[column])
                cell = []
                for value in values:
                    x, y, w, h = window_extents(value)
                    centre_x, centre_y = x + w / 2, y + h / 2
                    if col_x <= centre_x <= col_x + col_w and row_y <= centre_y <= row_y + row_h:
                        cell.append(value.name)
                if len(cell) != 1:
                    raise AssertionError('%d values at %s, %s' % (len(cell), row, column))
                table[(row, column)] = cell[0]
        return table

    def press_button(self, window, name):
        buttons = [b for b in descendants(window, 'push button') if b.name == name]
        if len(buttons) != 1:
            raise AssertionError('%d buttons %r' % (len(buttons), name))
        buttons[0].doActionNamed('Press')

    # Keyboard and mouse, which only a bare X server lets a test synthesise

    def focus_main_window(self):
        """What a window manager does when the learner picks the main window, or when a box over
        it closes: the main window gets the keyboard."""
        x11.focus_window('Lumivia')
        wait_until(lambda: has_state(self.frame(), pyatspi.STATE_ACTIVE), 'the main window to be '
                   'active')

    def press_key(self, keysym, shift=False):
        """One key to whichever window has the keyboard."""
        registry = pyatspi.Registry
        if shift:
            registry.generateKeyboardEvent(X_KEYCODE_SHIFT, None, pyatspi.KEY_PRESS)
        registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
        if shift:
            registry.generateKeyboardEvent(X_KEYCODE_SHIFT, None, pyatspi.KEY_RELEASE)

    def key_chord_ctrl(self, letter):
        self.focus_main_window()
        registry = pyatspi.Registry
        registry.generateKeyboardEvent(X_KEYCODE_CONTROL, None, pyatspi.KEY_PRESS)
        registry.generateKeyboardEvent(ord(letter), None, pyatspi.KEY_SYM)
        registry.generateKeyboardEvent(X_KEYCODE_CONTROL, None, pyatspi.KEY_RELEASE)

    def click_close_button(self, window):
        """Clicks the close button at the right end of a child window's title bar."""
        outer = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        inner = children(window)[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        title_height = inner.y - outer.y
        if title_height <= 4:
            raise AssertionError('the window %r has no title bar' % window.name)
        x = outer.x + outer.width - title_height // 2 - 2
        y = outer.y + title_height // 2
        pyatspi.Registry.generateMouseEvent(x, y, 'b1c')

    def close_main_window(self):
        x11.close_window('Lumivia')
