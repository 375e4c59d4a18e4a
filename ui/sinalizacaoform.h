// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// The quiz window: the question prompt, the four answer rows, the road scene with the asked sign
// and the grade report panel. It shows what the quiz engine tells it and forwards clicks, keys and
// menu commands to the engine; it counts nothing and draws nothing at random.
//
// The keyboard and assistive technology follow the quiz: each new question puts the focus on row
// A, the report puts it on its "x", and while the report covers the quiz the covered elements are
// hidden, so neither the keyboard nor a screen reader meets them.
#pragma once

#include "pictures.h"
#include "quiz_engine.h"
#include "quiz_menus.h"

#include <QWidget>

#include <array>
#include <memory>

class QButtonGroup;
class QLabel;

namespace Ui
{
class SinalizacaoForm;
}

namespace rodaluz
{

class AnswerLetter;
class MessageService;
class NumberText;
class RandomSource;

class SinalizacaoForm : public QWidget, public QuizView
{
    Q_OBJECT
public:
    SinalizacaoForm(MessageService& messages, RandomSource& random, QWidget* parent = nullptr);
    ~SinalizacaoForm() override;

    [[nodiscard]] const QuizEngine& engine() const { return *engine_; }
    [[nodiscard]] const QuizMenus& menus() const { return menus_; }
    // What the frame's animations need: the traffic-light pictures its icon cycles through, and
    // the car moved along the road to `left` pixels from the scene's left edge.
    [[nodiscard]] QIcon trafficLightPicture(pictures::TrafficLight lit) const;
    void placeCar(int left);

    // QuizView
    void showSignPicture(int catalogueIndex) override;
    void setAnswerText(int row, const std::string& text) override;
    [[nodiscard]] std::string letterCaption(int row) const override;
    void showMessage(const std::string& text) override;
    void setMenuEnabled(QuizMenu item, bool enabled) override;
    void setReportText(ReportLabel label, const std::string& text) override;
    void setReportVisible(bool visible) override;
    void endProgram() override;

signals:
    // "&Sobre" was chosen.
    void aboutRequested();
    // "&Sair" was chosen: the program ends at once.
    void programEndRequested();

private:
    void connectCommands();
    void keepLookWhenSwitchedOff();
    // Runs an engine handler; a question it drew is then offered from row A.
    template <typename Handler> void run(Handler handler);
    [[nodiscard]] QLabel* reportLabel(ReportLabel label) const;
    [[nodiscard]] QList<QWidget*> coveredByReport() const;
    void describeReport();

    std::unique_ptr<Ui::SinalizacaoForm> ui_;
    MessageService& messages_;
    std::unique_ptr<NumberText> numbers_;
    QuizMenus menus_;
    std::array<AnswerLetter*, 4> letters_{};
    std::array<QLabel*, 4> answers_{};
    QButtonGroup* rows_;
    bool questionDrawn_ = false;
    mutable std::array<QIcon, 3> trafficLights_;
    std::unique_ptr<QuizEngine> engine_;
};

} // namespace rodaluz
