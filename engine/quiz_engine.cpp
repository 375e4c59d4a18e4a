// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz_engine.h"

#include "number_text.h"
#include "random_source.h"
#include "sign_catalogue.h"

#include <cmath>

namespace rodaluz
{
namespace
{

// Rows that receive the three wrong names, by the row p of the right one.
constexpr std::array<std::array<int, 3>, 4> kWrongRows = {
    {{1, 2, 3}, {0, 2, 3}, {1, 0, 3}, {1, 2, 0}}};

// Takes Questao (a float promoted to double) or a wrong-answer draw, each a whole number in 1..86,
// and truncates it to int16 for the catalogue lookup; 18.0 gives the name of entry 18.
std::string nameOf(double index)
{
    return std::string(SignCatalogue::name(static_cast<std::int16_t>(index)));
}

} // namespace

QuizEngine::QuizEngine(QuizView& view, RandomSource& random, const NumberText& numbers)
    : view_(view), random_(random), numbers_(numbers)
{
}

// Zeroes all four tallies and returns to regulation mode. Sua Nota stays disabled until both
// categories have answers again, and the warning command is left as the enabled mode switch.
void QuizEngine::Form_Load()
{
    view_.setMenuEnabled(QuizMenu::Notas, false);
    state_.TotalAcertoS = 0;
    state_.TotalAcertoA = 0;
    state_.TotalErroS = 0;
    state_.TotalErroA = 0.0;
    state_.Modo = kModoSinalizacao;
    view_.setMenuEnabled(QuizMenu::Advertencia, true);
    view_.setMenuEnabled(QuizMenu::Sinalizacao, false);
    Sinal();
}

void QuizEngine::Sinal()
{
    // 35 entries from 1, so draws land in 1..35.
    drawQuestion(SignCatalogue::kLastRegulation, SignCatalogue::kFirst, kRegulationGroups);
}

void QuizEngine::Adv()
{
    // 86 - 36 + 1 = 51 entries from 36, so draws land in 36..86.
    drawQuestion(SignCatalogue::kLast - SignCatalogue::kFirstWarning + 1,
                 SignCatalogue::kFirstWarning, kWarningGroups);
}

void QuizEngine::drawQuestion(int count, int first, std::span<const SimilarityGroup> groups)
{
    random_.reseed();
    // Formed in double precision: in single precision the largest r below 1 would round up to
    // one past the range.
    state_.Questao =
        static_cast<float>(std::floor(static_cast<double>(random_.next()) * count + first));
    view_.showSignPicture(static_cast<std::int16_t>(state_.Questao));
    for (const SimilarityGroup& group : groups) {
        if (static_cast<float>(group.first - 1) < state_.Questao &&
            state_.Questao <= static_cast<float>(group.last)) {
            state_.GrupoFim = group.last;
            state_.GrupoInicio = group.first;
            break;
        }
    }
    Respostas();
}

// A whole index in GrupoInicio..GrupoFim: for group 60..64, size is 5, and r = 0.99 gives
// floor(4.95 + 60) = 64.
float QuizEngine::groupDraw()
{
    const int size = state_.GrupoFim - state_.GrupoInicio + 1;
    return static_cast<float>(
        std::floor(size * static_cast<double>(random_.next()) + state_.GrupoInicio));
}

// The right name goes on row p = floor(4r), in 0..3. The three wrong indices come from the
// question's group, each unlike the question and the earlier draws; the smallest group, 36..39,
// holds exactly three others. kWrongRows[p] lists the other rows, e.g. p = 2 gives 1, 0, 3.
void QuizEngine::Respostas()
{
    random_.reseed();
    const auto p = static_cast<float>(std::floor(4.0 * static_cast<double>(random_.next())));
    const auto right = static_cast<std::size_t>(p);
    view_.setAnswerText(static_cast<int>(right), nameOf(state_.Questao));

    random_.reseed();
    float w1 = 0;
    do {
        w1 = groupDraw();
    } while (w1 == state_.Questao);

    random_.reseed();
    float w2 = 0;
    do {
        w2 = groupDraw();
    } while (w2 == w1 || w2 == state_.Questao);

    random_.reseed();
    std::int16_t w3 = 0;
    do {
        w3 = static_cast<std::int16_t>(groupDraw());
    } while (w3 == w1 || w3 == w2 || w3 == state_.Questao);

    // Stores the caption, not the row: Label2_Click judges by comparing captions.
    state_.LetraCerta = kLetterCaptions[right];
    const auto& rows = kWrongRows[right];
    view_.setAnswerText(rows[0], nameOf(w1));
    view_.setAnswerText(rows[1], nameOf(w2));
    view_.setAnswerText(rows[2], nameOf(w3));
}

void QuizEngine::Label2_Click(std::int16_t Index)
{
    const bool regulation = state_.Modo == kModoSinalizacao;
    // Correct judging needs the view to report the same captions as kLetterCaptions for rows 0..3.
    const bool right = view_.letterCaption(Index) == state_.LetraCerta;
    answer(regulation, right);
    enableNotasWhenBothCategoriesAnswered();
}

// Raises exactly one tally and puts its new value between the message's parentheses. Only a right
// answer draws a new question in the current category; after a wrong one the same question stays.
void QuizEngine::answer(bool regulation, bool right)
{
    std::string tally;
    if (regulation && right)
        tally = numbers_.fromInteger(++state_.TotalAcertoS);
    else if (regulation)
        tally = numbers_.fromInteger(++state_.TotalErroS);
    else if (right)
        tally = numbers_.fromInteger(++state_.TotalAcertoA);
    else
        tally = numbers_.fromDouble(state_.TotalErroA += 1.0);

    view_.showMessage("( " + tally + (right ? " ) Resposta certa" : " ) Resposta Errada"));
    if (right) {
        if (regulation)
            Sinal();
        else
            Adv();
    }
}

// Each category needs at least one answer, right or wrong; this also keeps both divisors in
// MnuNotas_Click nonzero.
bool QuizEngine::bothCategoriesAnswered() const
{
    return state_.TotalAcertoS + state_.TotalErroS != 0 &&
           static_cast<double>(state_.TotalAcertoA) + state_.TotalErroA != 0.0;
}

void QuizEngine::enableNotasWhenBothCategoriesAnswered()
{
    // Only enables; Form_Load disables it again.
    if (bothCategoriesAnswered())
        view_.setMenuEnabled(QuizMenu::Notas, true);
}

void QuizEngine::MnuNotas_Click()
{
    if (!bothCategoriesAnswered())
        return;
    // Each grade is rights times 10 / answers, a mark out of 10: 3 right of 4 regulation answers
    // gives qs = 2.5 and FinalS 7.5.
    const double qs = 10.0 / static_cast<double>(state_.TotalAcertoS + state_.TotalErroS);
    const double qa = 10.0 / (static_cast<double>(state_.TotalAcertoA) + state_.TotalErroA);
    view_.setReportText(ReportLabel::AcertoS, numbers_.fromInteger(state_.TotalAcertoS));
    view_.setReportText(ReportLabel::AcertoA, numbers_.fromInteger(state_.TotalAcertoA));
    view_.setReportText(ReportLabel::ErroS, numbers_.fromInteger(state_.TotalErroS));
    view_.setReportText(ReportLabel::ErroA, numbers_.fromDouble(state_.TotalErroA));
    const double ga = static_cast<double>(state_.TotalAcertoA) * qa;
    const auto gs = static_cast<float>(static_cast<double>(state_.TotalAcertoS) * qs);
    view_.setReportText(ReportLabel::FinalA, numbers_.fromDouble(ga));
    view_.setReportText(ReportLabel::FinalS, numbers_.fromSingle(gs));
    view_.setReportVisible(true);
}

void QuizEngine::CmdFecharFrame_Click()
{
    view_.setReportVisible(false);
    Form_Load();
}

void QuizEngine::mnuNovo_Click()
{
    Form_Load();
}

void QuizEngine::MnuAdvertência_Click()
{
    view_.setMenuEnabled(QuizMenu::Advertencia, false);
    view_.setMenuEnabled(QuizMenu::Sinalizacao, true);
    // Tallies carry over the mode switch, which lets one exercise gather answers in both
    // categories.
    state_.Modo = kModoAdvertencia;
    Adv();
}

void QuizEngine::MNuSinalização_Click()
{
    view_.setMenuEnabled(QuizMenu::Advertencia, true);
    view_.setMenuEnabled(QuizMenu::Sinalizacao, false);
    state_.Modo = kModoSinalizacao;
    Sinal();
}

void QuizEngine::MNnusair_Click()
{
    view_.endProgram();
}

} // namespace rodaluz
