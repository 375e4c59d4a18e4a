// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace rodaluz
{

enum class QuizMenu { Notas, Advertencia, Sinalizacao };

enum class ReportLabel { AcertoS, AcertoA, ErroS, ErroA, FinalS, FinalA };

// What the quiz engine needs of the quiz window. The Qt window implements it; the engine's tests
// implement it with a recorder.
class QuizView
{
public:
    virtual ~QuizView() = default;

    // Shows the picture of catalogue entry `catalogueIndex` as the question.
    virtual void showSignPicture(int catalogueIndex) = 0;
    // Writes the answer text of row 0..3.
    virtual void setAnswerText(int row, const std::string& text) = 0;
    // The caption of the letter of row 0..3, "( A )" to "( D )".
    [[nodiscard]] virtual std::string letterCaption(int row) const = 0;
    // A modal message box; returns once the learner has dismissed it.
    virtual void showMessage(const std::string& text) = 0;
    virtual void setMenuEnabled(QuizMenu item, bool enabled) = 0;
    virtual void setReportText(ReportLabel label, const std::string& text) = 0;
    virtual void setReportVisible(bool visible) = 0;
    // Ends the program at once; no further handler runs.
    virtual void endProgram() = 0;
};

} // namespace rodaluz
