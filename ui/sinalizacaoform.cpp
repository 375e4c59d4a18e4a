// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sinalizacaoform.h"

#include "answer_letter.h"
#include "classic_fonts.h"
#include "message_service.h"
#include "number_text.h"
#include "ui_sinalizacaoform.h"

#include <QAction>
#include <QLocale>

namespace rodaluz
{

SinalizacaoForm::SinalizacaoForm(MessageService& messages, RandomSource& random, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::SinalizacaoForm>()), messages_(messages),
      numbers_(std::make_unique<NumberText>(QLocale().decimalPoint().toStdString())), menus_(this)
{
    mapClassicFonts();
    AnswerLetter::installAccessibility();
    ui_->setupUi(this);
    setObjectName(QStringLiteral("SinalizaçãoForm"));
    setFixedSize(size());
    keepLookWhenSwitchedOff();
    letters_ = {ui_->Label2_0, ui_->Label2_1, ui_->Label2_2, ui_->Label2_3};
    answers_ = {ui_->Label1_0, ui_->Label1_1, ui_->Label1_2, ui_->Label1_3};
    for (std::size_t row = 0; row < letters_.size(); ++row) {
        letters_[row]->setAnswerLabel(answers_[row]);
        setPointSize(letters_[row], 13.5);
    }
    for (QLabel* heading : {ui_->Label4_1, ui_->Label4_2, ui_->Label4_3})
        setPointSize(heading, 13.5);
    setPointSize(ui_->CmdFecharFrame, 9.75);
    ui_->Image_Question->setAccessibleName(QStringLiteral("Placa"));
    ui_->PictCarro->setPictureSource(pictures::picturePath(QStringLiteral("car")));
    ui_->Image2->setPictureSource(pictures::picturePath(QStringLiteral("pontuacao")));
    setWindowIcon(pictures::appIcon());

    connectCommands();
    engine_ = std::make_unique<QuizEngine>(*this, random, *numbers_);
    engine_->Form_Load();
}

SinalizacaoForm::~SinalizacaoForm() = default;

// While the About window is open the quiz window takes no input but must look unchanged, so its
// disabled colours are its active ones.
void SinalizacaoForm::keepLookWhenSwitchedOff()
{
    QPalette look = palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        look.setBrush(QPalette::Disabled, r, look.brush(QPalette::Active, r));
    }
    setPalette(look);
}

void SinalizacaoForm::connectCommands()
{
    for (std::size_t row = 0; row < letters_.size(); ++row)
        connect(letters_[row], &AnswerLetter::clicked, this,
                [this, row] { engine_->Label2_Click(static_cast<std::int16_t>(row)); });
    connect(ui_->CmdFecharFrame, &QPushButton::clicked, this,
            [this] { engine_->CmdFecharFrame_Click(); });
    connect(menus_.newExercise(), &QAction::triggered, this, [this] { engine_->mnuNovo_Click(); });
    connect(menus_.warningSigns(), &QAction::triggered, this,
            [this] { engine_->MnuAdvertência_Click(); });
    connect(menus_.regulationSigns(), &QAction::triggered, this,
            [this] { engine_->MNuSinalização_Click(); });
    connect(menus_.grade(), &QAction::triggered, this, [this] { engine_->MnuNotas_Click(); });
    connect(menus_.quit(), &QAction::triggered, this, [this] { engine_->MNnusair_Click(); });
    connect(menus_.about(), &QAction::triggered, this, &SinalizacaoForm::aboutRequested);
}

QIcon SinalizacaoForm::trafficLightPicture(pictures::TrafficLight lit) const
{
    QIcon& icon = trafficLights_.at(static_cast<std::size_t>(lit));
    if (icon.isNull())
        icon = pictures::trafficLight(lit);
    return icon;
}

void SinalizacaoForm::placeCar(int left)
{
    ui_->PictCarro->move(left, ui_->PictCarro->y());
}

void SinalizacaoForm::showSignPicture(int catalogueIndex)
{
    ui_->Image_Question->showPicture(pictures::signPath(catalogueIndex));
}

void SinalizacaoForm::setAnswerText(int row, const std::string& text)
{
    const auto r = static_cast<std::size_t>(row);
    answers_.at(r)->setText(QString::fromStdString(text));
    letters_.at(r)->announceNameChange();
}

std::string SinalizacaoForm::letterCaption(int row) const
{
    return letters_.at(static_cast<std::size_t>(row))->text().toStdString();
}

void SinalizacaoForm::showMessage(const std::string& text)
{
    messages_.show(this, QString::fromStdString(text));
}

void SinalizacaoForm::setMenuEnabled(QuizMenu item, bool enabled)
{
    menus_.action(item)->setEnabled(enabled);
}

QLabel* SinalizacaoForm::reportLabel(ReportLabel label) const
{
    switch (label) {
    case ReportLabel::AcertoS:
        return ui_->AcertoS;
    case ReportLabel::AcertoA:
        return ui_->AcertoA;
    case ReportLabel::ErroS:
        return ui_->ErroS;
    case ReportLabel::ErroA:
        return ui_->ErroA;
    case ReportLabel::FinalS:
        return ui_->FinalS;
    case ReportLabel::FinalA:
        return ui_->FinalA;
    }
    return nullptr;
}

void SinalizacaoForm::setReportText(ReportLabel label, const std::string& text)
{
    reportLabel(label)->setText(QString::fromStdString(text));
}

void SinalizacaoForm::setReportVisible(bool visible)
{
    ui_->Frame1->setVisible(visible);
}

void SinalizacaoForm::endProgram()
{
    emit programEndRequested();
}

} // namespace rodaluz
