# SPDX-FileCopyrightText: 2026 Equipe Rodaluz
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the learner sees, case by case. The right answer of a question is found the way a learner
finds it without knowing the sign: a wrong answer leaves the question standing, a right one
brings the next."""

import os
import unittest
from fractions import Fraction

import program as ui

SETTINGS = {}
REGULATION = 'Sinalização'
WARNING = 'Advertência'
CATEGORY_COMMAND = {
    REGULATION: ('Arquivo', 'Exercícios com...', 'Placa de Sinalização'),
    WARNING: ('Arquivo', 'Exercícios com...', 'Placas de Advertência'),
}
QUIZ_MENUS = [
    ('Arquivo', [
        ('Novo Exercício', None),
        ('Exercícios com...', [('Placas de Advertência', None), ('Placa de Sinalização', None)]),
        ('Sua Nota', None),
        ('Sair', None),
    ]),
    ('Ajuda', [('Como Jogar', None), ('Sobre', None)]),
]
FRAME_MENUS = [('Arquivo', [('Fechar Sobre', None)])]
# After start-up and after every new exercise: only the switch to the other category and the
# commands that need no answers can be chosen.
FRESH_EXERCISE_ENABLED = {
    ('Arquivo', 'Novo Exercício'): True,
    ('Arquivo', 'Exercícios com...'): True,
    ('Arquivo', 'Exercícios com...', 'Placas de Advertência'): True,
    ('Arquivo', 'Exercícios com...', 'Placa de Sinalização'): False,
    ('Arquivo', 'Sua Nota'): False,
    ('Arquivo', 'Sair'): True,
    ('Ajuda', 'Como Jogar'): True,
    ('Ajuda', 'Sobre'): True,
}


def configure(**settings):
    SETTINGS.update(settings)


def on_x11():
    return SETTINGS['display'] == 'x11'


def decimal_separator():
    return ',' if SETTINGS['locale'].startswith('pt_BR') else '.'


def sanitizer_environment():
    # The sanitizer build reports leaks when the program exits; lsan.supp names the third-party
    # libraries whose leaks are not ours to fix. It never names our code.
    options = os.environ.get('LSAN_OPTIONS', '')
    suppressions = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'lsan.supp')
    return {'LSAN_OPTIONS': ':'.join(filter(None, [options, 'suppressions=' + suppressions]))}


def launch():
    platform = 'xcb' if on_x11() else 'wayland'
    return ui.Program(SETTINGS['program'], platform, SETTINGS['locale'], sanitizer_environment())


class Exercise:
    """Answers questions and checks every message box against tallies the test keeps itself."""

    def __init__(self, test, program):
        self.test = test
        self.program = program
        self.category = REGULATION
        self.tallies = {(c, kind): 0 for c in (REGULATION, WARNING) for kind in ('certa', 'Errada')}
        self.question = program.question()
        self.unchanged_after_right = 0
        self._new_question()

    def _new_question(self):
        self.wrong_letters = []

    def check_question(self, question):
        groups = SETTINGS['sign_groups'][self.category]
        self.test.assertEqual(len(set(question)), 4, 'four different names: %s' % (question,))
        self.test.assertTrue(any(set(question) <= group for group in groups),
                             'the names %s are not from one %s group' % (question, self.category))

    def answer(self, letter):
        """Presses a row and returns 'certa' or 'Errada', as the message box said."""
        before = self.program.question()
        self.program.press_row(letter)
        box = self.program.wait_for_message()
        self.test.assertEqual(box.title, 'CAMINEL')
        self.test.assertEqual(box.buttons, ['OK'])
        self.test.assertEqual(len(box.texts), 1, box.texts)
        verdict = ui.MESSAGE.match(box.texts[0])
        self.test.assertTrue(verdict, 'message %r' % box.texts[0])
        kind = verdict.group(2)
        self.test.assertEqual(box.texts[0], '( %d ) Resposta %s'
                              % (self.tallies[(self.category, kind)] + 1, kind))
        self.test.assertEqual(self.program.question(), before,
                              'the question changed before the message box was dismissed')
        box.dismiss()
        self.program.wait_for_no_message()
        self.tallies[(self.category, kind)] += 1
        after = self.program.question()
        if kind == 'Errada':
            self.test.assertEqual(after, before, 'a wrong answer must leave the question')
            if letter not in self.wrong_letters:
                self.wrong_letters.append(letter)
            self.test.assertLess(len(self.wrong_letters), 4, 'all four rows were wrong')
        else:
            # The next question is drawn afresh and may, rarely, repeat the sign and its layout;
            # twice in a row means no next question was drawn.
            self.unchanged_after_right = self.unchanged_after_right + 1 if after == before else 0
            self.test.assertLess(self.unchanged_after_right, 2,
                                 'a right answer must bring the next question')
            self.check_question(after)
            self._new_question()
        self.question = after
        return kind

    def untried_letter(self):
        return [letter for letter in 'ABCD' if letter not in self.wrong_letters][0]

    def answer_right(self):
        """Tries rows until one is right; returns how many were wrong first."""
        wrong = 0
        while self.answer(self.untried_letter()) == 'Errada':
            wrong += 1
        return wrong

    def answer_wrong_or_right(self):
        return self.answer(self.wrong_letters[0] if self.wrong_letters else self.untried_letter())

    def switch_to(self, category):
        tallies = dict(self.tallies)
        self.program.choose(*CATEGORY_COMMAND[category])
        self.category = category
        other = REGULATION if category == WARNING else WARNING
        self.test.assertEqual(
            {command: self.program.enabled(*CATEGORY_COMMAND[command]) for command in CATEGORY_COMMAND},
            {category: False, other: True}, 'only the switch to the other category is enabled')
        self.question = self.program.question()
        self.check_question(self.question)
        self._new_question()
        self.test.assertEqual(self.tallies, tallies)

    def answered(self, category):
        return self.tallies[(category, 'certa')] + self.tallies[(category, 'Errada')]

    def play_to_share(self, category, share, most_right, most_wrong):
        """Answers in `category` until the share of right answers is exactly `share`, with at
        most `most_right` right and `most_wrong` wrong answers; False when that bound is passed
        (the exercise must then start again)."""
        if self.category != category:
            self.switch_to(category)
        while True:
            right = self.tallies[(category, 'certa')]
            wrong = self.tallies[(category, 'Errada')]
            if right > most_right or wrong > most_wrong:
                return False
            if right + wrong and Fraction(right, right + wrong) == share:
                return True
            needs_wrong = Fraction(right, right + wrong) > share if right + wrong else share < 1
            if needs_wrong:
                self.answer_wrong_or_right()
            else:
                self.answer(self.untried_letter())


class QuizWindowCases(unittest.TestCase):
    """One run of the program for all cases that keep it running; each case starts a new
    exercise, so a failed case leaves the next one a clean start."""

    @classmethod
    def setUpClass(cls):
        cls.program = launch().__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.program.__exit__(None, None, None)

    def setUp(self):
        if self.program.process.poll() is not None:
            self.skipTest('the program is no longer running')
        self.put_away()

    def put_away(self):
        """Closes whatever a failed case left open."""
        for box in self.program.messages():
            box.dismiss()
        if self.program.about_window():
            self.program.choose('Arquivo', 'Fechar Sobre')
        ui.wait_until(lambda: not self.program.messages() and not self.program.about_window(),
                      'a quiz window without message box or About window')

    def new_exercise(self):
        self.program.choose('Arquivo', 'Novo Exercício')
        exercise = Exercise(self, self.program)
        self.assert_fresh_exercise(exercise)
        return exercise

    def assert_fresh_exercise(self, exercise):
        enabled = {path: self.program.enabled(*path) for path in FRESH_EXERCISE_ENABLED}
        self.assertEqual(enabled, FRESH_EXERCISE_ENABLED)
        exercise.check_question(self.program.question())

    def test_1_start_up(self):
        frame = self.program.frame()
        self.assertEqual(frame.name, 'Lumivia')
        self.assertEqual([w.roleName for w in self.program.top_levels()], ['frame'])
        self.assertIsNotNone(self.program.quiz_window())
        self.assertIsNone(self.program.about_window())
        self.assertIsNone(self.program.report())
        self.assertEqual(self.program.menus(), QUIZ_MENUS)
        self.assert_fresh_exercise(Exercise(self, self.program))

    def test_2_wrong_and_right_answers(self):
        exercise = self.new_exercise()
        # Until one wrong answer has been seen, twice on the same row, and one right answer.
        while exercise.tallies[(REGULATION, 'Errada')] < 2:
            if exercise.wrong_letters:
                exercise.answer(exercise.wrong_letters[0])
            else:
                exercise.answer_right()
        for _ in range(2):
            exercise.answer_right()
        self.assertGreaterEqual(exercise.tallies[(REGULATION, 'certa')], 2)
        self.assertFalse(self.program.enabled('Arquivo', 'Sua Nota'),
                         'answers in one category only')

    def test_3_category_switch_both_ways(self):
        exercise = self.new_exercise()
        exercise.answer_right()
        exercise.switch_to(WARNING)
        self.assertFalse(self.program.enabled('Arquivo', 'Sua Nota'))
        exercise.answer_wrong_or_right()
        self.assertTrue(self.program.enabled('Arquivo', 'Sua Nota'),
                        'both categories have answers')
        exercise.answer_right()
        exercise.switch_to(REGULATION)
        # The tallies go on from where they were: the message shows the second right answer.
        exercise.answer_right()
        self.assertEqual(exercise.tallies[(REGULATION, 'certa')], 2)
        self.assertTrue(self.program.enabled('Arquivo', 'Sua Nota'))

    # Each row: the categories in the order played, each with the share of right answers to reach
    # and the most right and wrong answers allowed before the exercise starts again (the right
    # row of a question is only found by trying, so some exercises overshoot); then the marks
    # the report must show. The harder share comes first, so a restart replays little.
    MARKS = [
        ([(REGULATION, Fraction(1), 1, 0), (WARNING, Fraction(0), 0, 1)], '10', '0'),
        ([(REGULATION, Fraction(2, 3), 2, 1), (WARNING, Fraction(1, 4), 3, 9)],
         '6.666667', '2.5'),
    ]

    def test_4_grade_report(self):
        for plan, regulation_mark, warning_mark in self.MARKS:
            with self.subTest(regulation=regulation_mark, warning=warning_mark):
                exercise = self.play(plan)
                self.program.choose('Arquivo', 'Sua Nota')
                ui.wait_until(self.program.report, 'the grade report')
                tallies = exercise.tallies
                separator = decimal_separator()
                self.assertEqual(self.program.report_table(), {
                    ('Acertos', REGULATION): str(tallies[(REGULATION, 'certa')]),
                    ('Acertos', WARNING): str(tallies[(WARNING, 'certa')]),
                    ('Erros', REGULATION): str(tallies[(REGULATION, 'Errada')]),
                    ('Erros', WARNING): str(tallies[(WARNING, 'Errada')]),
                    ('Nota Final', REGULATION): regulation_mark.replace('.', separator),
                    ('Nota Final', WARNING): warning_mark.replace('.', separator),
                })
                self.assert_report_alone_and_read_in_order()
                # Closing the report starts a new exercise.
                self.program.press_button(self.program.report(), 'x')
                ui.wait_until(lambda: self.program.report() is None, 'the report to close')
                self.assert_fresh_exercise(Exercise(self, self.program))

    def assert_report_alone_and_read_in_order(self):
        """While the report shows, a reader meets nothing of the quiz it covers, and the report's
        "x" reads the report: its caption, then each category's figures under their headings."""
        area = ui.children(self.program.quiz_window())[0]
        self.assertEqual([(c.roleName, c.name) for c in ui.children(area)], [('panel', 'Notas')])
        self.assertEqual(self.program.rows(), [])
        table = self.program.report_table()
        close = [b for b in ui.descendants(self.program.report(), 'push button') if b.name == 'x']
        self.assertEqual(close[0].description, 'Notas. ' + ' '.join(
            '%s: Acertos %s, Erros %s, Nota Final %s.' % (
                category, table[('Acertos', category)], table[('Erros', category)],
                table[('Nota Final', category)])
            for category in (REGULATION, WARNING)))

    def play(self, plan):
        for _attempt in range(200):
            exercise = self.new_exercise()
            if all(exercise.play_to_share(*step) for step in plan):
                return exercise
        self.fail('no exercise reached %s' % (plan,))

    def test_5_new_exercise(self):
        exercise = self.new_exercise()
        exercise.switch_to(WARNING)
        exercise.answer_right()
        exercise.switch_to(REGULATION)
        exercise.answer_wrong_or_right()
        self.assertTrue(self.program.enabled('Arquivo', 'Sua Nota'))
        exercise = self.new_exercise()
        # The tallies start again: the next message counts from 1.
        exercise.answer_right()
        self.assertEqual(exercise.tallies[(REGULATION, 'certa')], 1)

    def test_6_about_window(self):
        routes = {
            'Ok': lambda about: self.program.press_button(about, 'Ok'),
            'close button': self.program.click_close_button,
            'Fechar Sobre': lambda about: self.program.choose('Arquivo', 'Fechar Sobre'),
            'Ctrl+X': lambda about: self.program.key_chord_ctrl('x'),
        }
        for route, close in routes.items():
            with self.subTest(route=route):
                if route in ('close button', 'Ctrl+X') and not on_x11():
                    self.skipTest('only an X server lets a test press keys and the mouse')
                self.put_away()
                question = self.program.question()
                self.program.choose('Ajuda', 'Sobre')
                about = ui.wait_until(self.program.about_window, 'the About window')
                self.assertIn('Versão 1.0 (2002)',
                              [label.name for label in ui.descendants(about, 'label')])
                self.assertEqual([b.name for b in ui.descendants(about, 'push button')], ['Ok'])
                self.assertEqual(self.program.menus(), FRAME_MENUS)
                self.assertFalse(any(row.sensitive for row in self.program.rows()),
                                 'the answer rows must not take answers behind the About window')
                close(about)
                ui.wait_until(lambda: self.program.about_window() is None,
                              'the About window to close')
                self.assertEqual(self.program.menus(), QUIZ_MENUS)
                self.assertTrue(all(row.sensitive for row in self.program.rows()))
                self.assertEqual(self.program.question(), question)

    def test_7_como_jogar_changes_nothing(self):
        exercise = self.new_exercise()
        exercise.answer_wrong_or_right()
        question = self.program.question()
        self.program.choose('Ajuda', 'Como Jogar')
        self.assertEqual([w.roleName for w in self.program.top_levels()], ['frame'])
        self.assertIsNone(self.program.about_window())
        self.assertEqual(self.program.question(), question)
        self.assertEqual(self.program.menus(), QUIZ_MENUS)
        # The exercise goes on: the next answer continues the count.
        exercise.answer_wrong_or_right()

    def test_8_each_answer_is_read_once(self):
        """Each answer is one button named by its letter and answer; nothing else a reader meets
        in the quiz window says the answer again. The sign is described, never named."""
        exercise = self.new_exercise()
        for category in (WARNING, REGULATION):
            exercise.switch_to(category)
            quiz = [node for node in ui.descendants(self.program.quiz_window()) if node.showing]
            names = [node.name for node in quiz]
            for letter, answer in zip('ABCD', self.program.question()):
                self.assertEqual(names.count('( %s ) %s' % (letter, answer)), 1, names)
                self.assertNotIn(answer, names)
            for row in self.program.rows():
                self.assertEqual(row.description, category)
            sign = [node for node in quiz if node.name == 'Placa']
            self.assertEqual(len(sign), 1, names)
            self.assertTrue(sign[0].description, 'the sign has no description')

    def test_9_sair_ends_the_program(self):
        self.program.choose('Arquivo', 'Sair')
        self.assertEqual(self.program.wait_for_exit(), 0)


class KeyboardCases(unittest.TestCase):
    """The drill with keys alone, from a fresh start: rows, answers, message boxes and the grade
    report. A bare X server has no window manager, so the test gives the main window the keyboard
    back whenever a box over it closes, as a window manager does."""

    def setUp(self):
        if not on_x11():
            self.skipTest('only an X server lets a test press keys')

    def wait_for_focus(self, program, letter):
        ui.wait_until(lambda: program.focused_row() == letter, 'the focus on row %s' % letter)

    def answer_by_key(self, program, tallies, category):
        """Presses Space on the row with the focus, closes the box with Return; returns the
        verdict."""
        letter = program.focused_row()
        before = program.question()
        program.press_key(ui.KEY_SPACE)
        box = program.wait_for_message()
        verdict = ui.MESSAGE.match(box.texts[0])
        self.assertTrue(verdict, box.texts)
        kind = verdict.group(2)
        tallies[(category, kind)] += 1
        self.assertEqual(box.texts[0], '( %d ) Resposta %s' % (tallies[(category, kind)], kind))
        program.press_key(ui.KEY_RETURN)
        program.wait_for_no_message()
        program.focus_main_window()
        if kind == 'Errada':
            self.wait_for_focus(program, letter)
            self.assertEqual(program.question(), before)
        else:
            self.wait_for_focus(program, 'A')
        return kind

    def answer_right_by_keys(self, program, tallies, category):
        """From row A down, one row after the other, until the right one."""
        self.wait_for_focus(program, 'A')
        while self.answer_by_key(program, tallies, category) == 'Errada':
            program.press_key(ui.KEY_DOWN)

    def test_rows_answers_and_report_by_keys(self):
        with launch() as program:
            program.focus_main_window()
            self.wait_for_focus(program, 'A')
            for key, shift, letter in [(ui.KEY_TAB, False, 'B'), (ui.KEY_TAB, False, 'C'),
                                       (ui.KEY_TAB, False, 'D'), (ui.KEY_TAB, True, 'C'),
                                       (ui.KEY_DOWN, False, 'D'), (ui.KEY_UP, False, 'C'),
                                       (ui.KEY_UP, False, 'B'), (ui.KEY_UP, False, 'A')]:
                program.press_key(key, shift)
                self.wait_for_focus(program, letter)

            tallies = {(c, kind): 0 for c in (REGULATION, WARNING) for kind in ('certa', 'Errada')}
            for _ in range(2):
                self.answer_right_by_keys(program, tallies, REGULATION)
            program.key_chord_ctrl('b')
            self.answer_right_by_keys(program, tallies, WARNING)

            program.key_chord_ctrl('g')
            report = ui.wait_until(program.report, 'the grade report')
            close = [b for b in ui.descendants(report, 'push button') if b.name == 'x'][0]
            ui.wait_until(lambda: ui.has_state(close, ui.pyatspi.STATE_FOCUSED),
                          'the focus on the report\'s x')
            self.assertEqual(program.rows(), [])
            program.press_key(ui.KEY_SPACE)
            ui.wait_until(lambda: program.report() is None, 'the report to close')
            self.wait_for_focus(program, 'A')
            self.assertFalse(program.enabled('Arquivo', 'Sua Nota'), 'a new exercise')


class EndingCases(unittest.TestCase):
    """The ways out that need a program of their own."""

    maxDiff = None

    def setUp(self):
        if not on_x11():
            self.skipTest('only an X server lets a test press keys and close windows')

    def test_ctrl_q(self):
        with launch() as program:
            program.key_chord_ctrl('q')
            self.assertEqual(program.wait_for_exit(), 0)

    def test_closing_the_main_window(self):
        for about_open in (False, True):
            with self.subTest(about_open=about_open), launch() as program:
                if about_open:
                    program.choose('Ajuda', 'Sobre')
                    ui.wait_until(program.about_window, 'the About window')
                program.close_main_window()
                self.assertEqual(program.wait_for_exit(), 0)
