# SPDX-FileCopyrightText: 2026 Equipe Rodaluz
# SPDX-License-Identifier: GPL-3.0-or-later
"""The drill with a real screen reader: Debian's Orca, speaking through speech-dispatcher's dummy
output. Orca writes every utterance to its debug log ("SPEECH OUTPUT: '...'"); the log goes to a
pseudo-terminal, so Orca writes it line by line and the cases read what Orca says as it says it.

Runs on X11 only: the learner's keys are synthesised there, and the test stands in for the window
manager a bare X server lacks, giving the main window the keyboard back when a box over it closes.
"""

import os
import pty
import re
import shutil
import subprocess
import tempfile
import threading
import time
import tty
import unittest

import program as ui
from cases import SETTINGS, launch, on_x11
from session import stop_process

# Orca 48 puts a space before the voice settings that follow the text; Orca 43 does not.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)?(?: ?\{.*\})?\s*$")
# What Orca logs once it listens: Orca 43 (Debian 12) says the first, Orca 48 (Debian 13) the second.
ORCA_READY = ('ORCA: Startup complete', 'ORCA: Starting Atspi main event loop')
# speech-dispatcher speaks through its dummy module into ALSA's null device: no sound card needed.
SPEECH_DISPATCHER_CONF = '''AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "alsa"
AudioALSADevice "null"
'''


# From this major version on, Orca speaks an object's description from what it generated for that
# object before, and forgets that only every two seconds (it logs GENERATOR_RESET then), whatever
# the object says meanwhile: a row read less than two seconds before a switch of category is read
# with the old category when it takes the focus.
REUSES_SPOKEN_DESCRIPTIONS = 48
GENERATOR_RESET = 'GENERATOR: Clearing cache.'


def orca_version():
    """Orca's major version, from `orca --version` ("43.1", or "Orca version 48.1, ...")."""
    shown = subprocess.run(['orca', '--version'], capture_output=True, text=True, check=True)
    return int(re.search(r'(\d+)\.\d+', shown.stdout).group(1))


class Orca:
    """Orca with its own settings, speech-dispatcher configuration and a live debug log."""

    def __init__(self, locale):
        self.version = orca_version()
        self.home = tempfile.mkdtemp(prefix='rodaluz-orca-')
        config = os.path.join(self.home, 'config')
        os.makedirs(os.path.join(config, 'speech-dispatcher'))
        with open(os.path.join(config, 'speech-dispatcher', 'speechd.conf'), 'w') as conf:
            conf.write(SPEECH_DISPATCHER_CONF)
        self.environment = dict(os.environ, HOME=self.home, XDG_CONFIG_HOME=config,
                                XDG_DATA_HOME=os.path.join(self.home, 'data'),
                                XDG_CACHE_HOME=os.path.join(self.home, 'cache'),
                                GSETTINGS_BACKEND='memory', LANG=locale, LC_ALL=locale)
        self.lines = []
        self.utterances = []
        self._lock = threading.Lock()
        self._master, self._slave = pty.openpty()
        tty.setraw(self._slave)
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        self.process = subprocess.Popen(
            ['orca', '--debug-file', os.ttyname(self._slave), '-u', os.path.join(self.home, 'prefs'),
             '--disable', 'braille'],
            env=self.environment, stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
        self.wait_for_line(ORCA_READY)

    def _read(self):
        pending = b''
        while True:
            try:
                chunk = os.read(self._master, 65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *complete, pending = pending.split(b'\n')
            with self._lock:
                for raw in complete:
                    line = raw.decode('utf-8', 'replace').rstrip('\r')
                    self.lines.append(line)
                    spoken = SPOKEN.search(line)
                    if spoken:
                        self.utterances.append(spoken.group(1))

    def wait_for_line(self, texts, timeout=ui.TIMEOUT * 2, since=0):
        """Waits until Orca logs a line holding one of `texts`, after its first `since` lines."""
        ui.wait_until(lambda: any(text in line for line in self.snapshot_lines()[since:]
                                  for text in texts),
                      'Orca to log one of %r' % (texts,), timeout)

    def snapshot_lines(self):
        with self._lock:
            return list(self.lines)

    def said(self):
        """Everything Orca has said so far."""
        with self._lock:
            return list(self.utterances)

    def wait_to_say(self, matches, what, since=0):
        """Waits until Orca says something `matches` accepts, after its first `since` utterances;
        returns the index of that utterance."""
        def spoken():
            for index, utterance in enumerate(self.said()[since:], since):
                if matches(utterance):
                    return index + 1
            return None
        try:
            return ui.wait_until(spoken, 'Orca to say %s' % what) - 1
        except AssertionError as failure:
            raise AssertionError('%s; Orca said:\n  %s' % (failure, '\n  '.join(self.said()))) \
                from None

    def stop(self):
        """Ends Orca; keeps its whole log in $RODALUZ_ORCA_LOG, when that is set."""
        stop_process(self.process, timeout=10)
        os.close(self._slave)
        self._reader.join(timeout=5)
        os.close(self._master)
        shutil.rmtree(self.home, ignore_errors=True)
        if os.environ.get('RODALUZ_ORCA_LOG'):
            with open(os.environ['RODALUZ_ORCA_LOG'], 'w', encoding='utf-8') as log:
                log.write('\n'.join(self.snapshot_lines()) + '\n')


def reads_row(letter, answer):
    """Orca's reading of an answer row: its name, then at most its role, as "( A ) Pare botão."."""
    name = '( %s ) %s' % (letter, answer)
    return lambda utterance: utterance == name or utterance.startswith(name + ' ') or \
        utterance == name + '.'


class ScreenReaderCases(unittest.TestCase):
    """What Orca says at start, after an answer, on a switch of category and for the report."""

    maxDiff = None

    def setUp(self):
        if not on_x11():
            self.skipTest('only an X server lets a test press keys')
        self.orca = Orca(SETTINGS['locale'])
        self.addCleanup(self.orca.stop)
        self.program = launch().__enter__()
        self.addCleanup(self.program.__exit__, None, None, None)

    def tearDown(self):
        # The closing note quotes what Orca said.
        print('\nOrca said:\n  ' + '\n  '.join(self.orca.said()))

    def answer(self, act):
        """Answers by `act` (a key or a click) and waits until Orca has read the message box, then
        closes it from the keyboard and waits until Orca reads the row that has the focus again."""
        since = len(self.orca.said())
        act()
        box = self.program.wait_for_message()
        text = box.texts[0]
        self.assertTrue(ui.MESSAGE.match(text), text)
        self.orca.wait_to_say(lambda u: u.rstrip('.') == text, repr(text), since)
        since = len(self.orca.said())
        self.program.press_key(ui.KEY_RETURN)
        self.program.wait_for_no_message()
        self.program.focus_main_window()
        letter = ui.wait_until(self.program.focused_row, 'a row with the focus')
        answer = self.program.question()['ABCD'.index(letter)]
        self.orca.wait_to_say(reads_row(letter, answer), 'the row ( %s ) %s' % (letter, answer),
                              since)

    def click_row(self, letter):
        row = [r for r in self.program.rows() if r.name.startswith('( %s ) ' % letter)][0]
        box = row.queryComponent().getExtents(ui.pyatspi.DESKTOP_COORDS)
        ui.pyatspi.Registry.generateMouseEvent(box.x + box.width // 2, box.y + box.height // 2,
                                               'b1c')

    def test_start_answers_category_and_report(self):
        program = self.program
        program.focus_main_window()
        self.orca.wait_to_say(reads_row('A', program.question()[0]), 'row A at start')

        # By key: Space on the row with the focus; each result is read, then the row again.
        self.answer(lambda: program.press_key(ui.KEY_SPACE))
        # By mouse, the way a learner who sees the screen answers: the result is read each time.
        for letter in 'DCBA':
            ui.wait_until(program.focused_row, 'a row with the focus')
            self.answer(lambda: self.click_row(letter))

        # A switch of category, made from row C, reads the new question on row A and its category.
        for letter in 'BC':
            since = len(self.orca.said())
            program.press_key(ui.KEY_DOWN)
            answer = program.question()['ABCD'.index(letter)]
            self.orca.wait_to_say(reads_row(letter, answer), 'row %s' % letter, since)
        # The learner takes a moment before switching, long enough for any Orca to forget row A's
        # old category.
        if self.orca.version >= REUSES_SPOKEN_DESCRIPTIONS:
            self.orca.wait_for_line((GENERATOR_RESET,), since=len(self.orca.snapshot_lines()))
        since = len(self.orca.said())
        program.key_chord_ctrl('b')
        self.orca.wait_to_say(lambda u: u.rstrip('.') == 'Advertência', 'the new category', since)
        self.orca.wait_to_say(reads_row('A', program.question()[0]), 'row A of the new question',
                              since)
        self.answer(lambda: program.press_key(ui.KEY_SPACE))

        # The report is read as one panel, in the order of its columns, and no answer row is read
        # on the way to it: the rows it covers hide without the focus passing through them.
        covered = list(zip('ABCD', program.question()))
        since = len(self.orca.said())
        program.key_chord_ctrl('g')
        ui.wait_until(program.report, 'the grade report')
        table = program.report_table()
        reading = 'Notas. ' + ' '.join(
            '%s: Acertos %s, Erros %s, Nota Final %s.' % (
                category, table[('Acertos', category)], table[('Erros', category)],
                table[('Nota Final', category)])
            for category in ('Sinalização', 'Advertência'))
        read = self.orca.wait_to_say(lambda u: u == reading, repr(reading), since)
        self.assertEqual([u for u in self.orca.said()[since:read]
                          if any(reads_row(letter, answer)(u) for letter, answer in covered)], [],
                         'answer rows read between Ctrl+G and the report')

        # Closing it from the keyboard starts a new exercise, read from row A.
        since = len(self.orca.said())
        program.press_key(ui.KEY_SPACE)
        ui.wait_until(lambda: program.report() is None, 'the report to close')
        self.orca.wait_to_say(reads_row('A', program.question()[0]), 'row A after the report',
                              since)
