// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sinalizacaoform.h"

#include "answer_letter.h"
#include "classic_fonts.h"
#include "message_service.h"
#include "number_text.h"
#include "quiz_window_accessible.h"
#include "sign_catalogue.h"
#include "ui_sinalizacaoform.h"

#include <QAction>
#include <QButtonGroup>
#include <QLocale>

#include <utility>

namespace rodaluz
{

SinalizacaoForm::SinalizacaoForm(MessageService& messages, RandomSource& random, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::SinalizacaoForm>()), messages_(messages),
      numbers_(std::make_unique<NumberText>(QLocale().decimalPoint().toStdString())), menus_(this),
      rows_(new QButtonGroup(this))
{
    mapClassicFonts();
    QuizWindowAccessible::install();
    ui_->setupUi(this);
    setObjectName(QStringLiteral("SinalizaçãoForm"));
    setFixedSize(size());
    keepLookWhenSwitchedOff();
    letters_ = {ui_->Label2_0, ui_->Label2_1, ui_->Label2_2, ui_->Label2_3};
    answers_ = {ui_->Label1_0, ui_->Label1_1, ui_->Label1_2, ui_->Label1_3};
    // In one group, the arrow keys move the focus between the rows.
    rows_->setExclusive(false);
    for (std::size_t row = 0; row < letters_.size(); ++row) {
        letters_[row]->setAnswerLabel(answers_[row]);
        rows_->addButton(letters_[row], static_cast<int>(row));
    }
    applyFractionalPointSizes(this);
    // The layout gave the "x" no focus; it takes it when the report opens, unseen by the mouse.
    ui_->CmdFecharFrame->setFocusFrameAfterKeyboardOnly(true);
    ui_->Image_Question->setAccessibleName(QStringLiteral("Placa"));
    ui_->PictCarro->setPictureSource(pictures::picturePath(QStringLiteral("car")));
    ui_->Image2->setPictureSource(pictures::picturePath(QStringLiteral("pontuacao")));
    setWindowIcon(pictures::appIcon());

    connectCommands();
    engine_ = std::make_unique<QuizEngine>(*this, random, *numbers_);
    run([this] { engine_->Form_Load(); });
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

template <typename Handler> void SinalizacaoForm::run(Handler handler)
{
    handler();
    if (std::exchange(questionDrawn_, false))
        letters_[0]->setFocus(Qt::OtherFocusReason);
}

void SinalizacaoForm::connectCommands()
{
    connect(rows_, &QButtonGroup::idClicked, this, [this](int row) {
        run([this, row] { engine_->Label2_Click(static_cast<std::int16_t>(row)); });
    });
    connect(ui_->CmdFecharFrame, &QPushButton::clicked, this,
            [this] { run([this] { engine_->CmdFecharFrame_Click(); }); });
    connect(menus_.newExercise(), &QAction::triggered, this,
            [this] { run([this] { engine_->mnuNovo_Click(); }); });
    connect(menus_.warningSigns(), &QAction::triggered, this,
            [this] { run([this] { engine_->MnuAdvertência_Click(); }); });
    connect(menus_.regulationSigns(), &QAction::triggered, this,
            [this] { run([this] { engine_->MNuSinalização_Click(); }); });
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
    questionDrawn_ = true;
    ui_->Image_Question->showPicture(pictures::signPath(catalogueIndex));
    // A learner who cannot see the sign well hears what it looks like, never what it is called.
    ui_->Image_Question->setAccessibleDescription(
        QString::fromUtf8(SignCatalogue::description(catalogueIndex)));
    // Each row tells the category it asks about; on a switch the row with the focus says so.
    const std::string_view category =
        SignCatalogue::category(catalogueIndex) == Category::Regulation ? kModoSinalizacao
                                                                        : kModoAdvertencia;
    for (AnswerLetter* letter : letters_)
        letter->setAccessibleDescription(QString::fromUtf8(category));
}

void SinalizacaoForm::setAnswerText(int row, const std::string& text)
{
    const auto r = static_cast<std::size_t>(row);
    answers_.at(r)->setText(QString::fromStdString(text));
    letters_.at(r)->answerChanged();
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

// The report covers everything else of the window. What it covers is hidden meanwhile, which
// changes nothing on screen but takes it out of the keyboard's and the screen reader's way.
QList<QWidget*> SinalizacaoForm::coveredByReport() const
{
    QList<QWidget*> covered = {ui_->Label3, ui_->Picture2};
    covered.append(QList<QWidget*>(letters_.begin(), letters_.end()));
    covered.append(QList<QWidget*>(answers_.begin(), answers_.end()));
    return covered;
}

// The report as a screen reader says it on its "x", which has the focus while it shows: the panel's
// caption, then each category with its headings and figures, column by column.
void SinalizacaoForm::describeReport()
{
    const auto column = [this](const QLabel* category, const QLabel* acertos, const QLabel* erros,
                               const QLabel* final) {
        return QStringLiteral("%1: %2 %3, %4 %5, %6 %7.")
            .arg(category->text(), ui_->Label4_1->text(), acertos->text(), ui_->Label4_2->text(),
                 erros->text(), ui_->Label4_3->text(), final->text());
    };
    ui_->CmdFecharFrame->setAccessibleDescription(
        ui_->Frame1->title() + QStringLiteral(". ") +
        column(ui_->Label4_4, ui_->AcertoS, ui_->ErroS, ui_->FinalS) + QLatin1Char(' ') +
        column(ui_->Label4_5, ui_->AcertoA, ui_->ErroA, ui_->FinalA));
}

void SinalizacaoForm::setReportVisible(bool visible)
{
    if (visible) {
        describeReport();
        ui_->Frame1->show();
        // The "x" takes the focus before the rows hide, or the focus would step through the
        // rows left visible, and a screen reader would speak each of them.
        ui_->CmdFecharFrame->setFocus(Qt::OtherFocusReason);
    } else {
        // The report hides before the rows come back: hidden after them, it would hand the focus
        // to row A and then to the quiz window, and a screen reader would end on the window.
        ui_->Frame1->hide();
    }
    for (QWidget* element : coveredByReport())
        element->setVisible(!visible);
}

void SinalizacaoForm::endProgram()
{
    emit programEndRequested();
}

} // namespace rodaluz
