// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs with LANG and LC_ALL set to pt_BR.UTF-8, as a Brazilian learner starts the program. The
// toolkit then hands that locale to the C library too, so any number text that leans on the C
// library's formatting would show its comma next to ours.

#include "aboutform.h"
#include "report_cases.h"
#include "toolkit_translations.h"
#include "window_test_support.h"

#include <QLocale>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>

#include <array>
#include <clocale>

using rodaluz::testing::Program;
using rodaluz::testing::ReportCase;
using rodaluz::testing::triggerEnabled;
using rodaluz::testing::withSeparator;

Q_DECLARE_METATYPE(ReportCase)

class BrazilianLocaleTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void processRunsInTheBrazilianLocale();
    void answerMessagesCountInWholeNumbers();
    void reportShowsMarksWithOneComma_data();
    void reportShowsMarksWithOneComma();
    void toolkitSpeaksPortugueseAndTheProgramKeepsItsTexts();

private:
    QString figure(const char* name) const
    {
        return program->element<QLabel>(QString::fromLatin1(name))->text();
    }
    void answer(bool right) const
    {
        program->clickQuizAt(
            program->letterPoint(right ? program->rightRow() : program->wrongRow()));
    }

    std::unique_ptr<Program> program;
};

// As the program starts.
void BrazilianLocaleTest::initTestCase()
{
    rodaluz::installToolkitTranslations(*QCoreApplication::instance());
}

void BrazilianLocaleTest::init()
{
    program = std::make_unique<Program>();
    QVERIFY(program->show());
}

void BrazilianLocaleTest::cleanup()
{
    program.reset();
}

// A machine without the locale would run every other case here in "C" and prove nothing.
void BrazilianLocaleTest::processRunsInTheBrazilianLocale()
{
    QCOMPARE(QLocale::system().name(), QStringLiteral("pt_BR"));
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
    const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
    QVERIFY2(numeric && QByteArray(numeric).startsWith("pt_BR"),
             "pt_BR.UTF-8 is not installed; run scripts/install-deps");
}

void BrazilianLocaleTest::answerMessagesCountInWholeNumbers()
{
    QVERIFY(triggerEnabled(program->menus().warningSigns()));
    answer(false);
    answer(false);
    answer(true);
    QVERIFY(triggerEnabled(program->menus().regulationSigns()));
    answer(false);
    QCOMPARE(program->messages.shown,
             QStringList({"( 1 ) Resposta Errada", "( 2 ) Resposta Errada", "( 1 ) Resposta certa",
                          "( 1 ) Resposta Errada"}));
}

// The engine's tests check each figure of these exercises; here the locale's comma reaches the
// report, and the C library's formatting, which the locale also reaches, stays out of it.
void BrazilianLocaleTest::reportShowsMarksWithOneComma_data()
{
    QTest::addColumn<ReportCase>("exercise");
    for (const ReportCase& exercise : rodaluz::testing::kReportCases)
        QTest::addRow("%d/%d and %d/%d", exercise.acertoS, exercise.erroS, exercise.acertoA,
                      exercise.erroA)
            << exercise;
}

void BrazilianLocaleTest::reportShowsMarksWithOneComma()
{
    QFETCH(ReportCase, exercise);
    const auto answerTimes = [this](int times, bool right) {
        for (int i = 0; i < times; ++i)
            answer(right);
    };
    answerTimes(exercise.acertoS, true);
    answerTimes(exercise.erroS, false);
    QVERIFY(triggerEnabled(program->menus().warningSigns()));
    answerTimes(exercise.acertoA, true);
    answerTimes(exercise.erroA, false);
    QVERIFY(triggerEnabled(program->menus().grade()));
    const std::array labels = {"AcertoS", "AcertoA", "ErroS", "ErroA", "FinalS", "FinalA"};
    for (std::size_t i = 0; i < labels.size(); ++i)
        QCOMPARE(figure(labels[i]),
                 QString::fromStdString(withSeparator(exercise.figures[i], ",")));
}

void BrazilianLocaleTest::toolkitSpeaksPortugueseAndTheProgramKeepsItsTexts()
{
    program->frame->mnuSobre_Click();
    QWidget* about = program->frame->about();
    QVERIFY(about);
    auto* window = qobject_cast<QMdiSubWindow*>(about->parentWidget());
    QVERIFY(window && window->systemMenu());
    QStringList windowMenu;
    for (QAction* action : window->systemMenu()->actions())
        if (!action->isSeparator())
            windowMenu.append(action->text());
    QCOMPARE(windowMenu, QStringList({"&Restaurar", "&Mover", "&Tamanho", "Mi&nimizar",
                                      "Ma&ximizar", "Sempre &visível", "Fe&char"}));

    QCOMPARE(about->findChild<QPushButton*>(QStringLiteral("CmdSair"))->text(),
             QStringLiteral("Ok"));
    program->frame->MnuSair_Click();
    QCOMPARE(program->menuBarTitles(), QStringList({"&Arquivo", "A&juda"}));
    QCOMPARE(program->menus().newExercise()->text(), QStringLiteral("&Novo Exercício"));
}

QTEST_MAIN(BrazilianLocaleTest)
#include "brazilian_locale_test.moc"
