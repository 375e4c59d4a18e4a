// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "caminelmdi.h"

#include "aboutform.h"
#include "display_flush.h"
#include "pictures.h"
#include "sinalizacaoform.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>

namespace rodaluz
{
namespace
{

// The size of the frame's client area: the quiz window at (0, 0) and the About window are laid out
// inside this 532 × 323 area.
constexpr QSize kClientArea{532, 323};
// Where the About window's top-left corner goes inside the MDI area.
constexpr QPoint kAboutPlace{75, 60};

} // namespace

// The timers are started before quiz_ exists, but their timeouts only arrive from the event loop,
// which runs after this constructor has set quiz_.
CaminelMDI::CaminelMDI(MessageService& messages, RandomSource& random, QWidget* parent)
    : QMainWindow(parent), mdiArea_(new QMdiArea(this)),
      fileMenu_(new QMenu(QStringLiteral("&Arquivo"), this)), Timer1_(new QTimer(this)),
      Timer2_(new QTimer(this))
{
    setObjectName(QStringLiteral("CaminelMDI"));
    setWindowTitle(QStringLiteral("Lumivia"));
    mdiArea_->setObjectName(QStringLiteral("MdiArea"));
    setCentralWidget(mdiArea_);

    fileMenu_->setObjectName(QStringLiteral("MnuArq"));
    closeAbout_ = fileMenu_->addAction(QStringLiteral("&Fechar Sobre"));
    closeAbout_->setObjectName(QStringLiteral("MnuSair"));
    closeAbout_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(closeAbout_, &QAction::triggered, this, &CaminelMDI::MnuSair_Click);

    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer2_->setObjectName(QStringLiteral("Timer2"));
    // Timer1 steps the icon every kIconInterval (900 ms), and Timer2 steps the car every
    // kCarInterval (200 ms).
    connect(Timer1_, &QTimer::timeout, this, &CaminelMDI::intercalar);
    connect(Timer2_, &QTimer::timeout, this, &CaminelMDI::Carro_Anda);
    Timer1_->start(kIconInterval);
    Timer2_->start(kCarInterval);

    // The form is created without a parent; addSubWindow then makes it the inner widget of a new
    // sub-window.
    quiz_ = new SinalizacaoForm(messages, random);
    // The first icon tick also returns Green, because animations_ starts with no phase (read as
    // 0), so the icon stays green for about 1.8 s before yellow.
    setWindowIcon(quiz_->trafficLightPicture(pictures::TrafficLight::Green));
    connect(quiz_, &SinalizacaoForm::aboutRequested, this, &CaminelMDI::mnuSobre_Click);
    // A signal connected to a signal: the frame re-emits the quiz's request unchanged.
    connect(quiz_, &SinalizacaoForm::programEndRequested, this, &CaminelMDI::programEndRequested);
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &CaminelMDI::updateMenus);

    quizWindow_ = mdiArea_->addSubWindow(quiz_, Qt::FramelessWindowHint);
    quizWindow_->setSystemMenu(nullptr);
    quizWindow_->setFixedSize(quiz_->size());
    quizWindow_->move(0, 0);
    quizWindow_->show();
    // updateMenus fills the menu bar from whichever child is active at this point.
    activateQuiz();
    updateMenus();

    // The menu bar's hinted height is added so the client area keeps 323 pixels, e.g. 323 + 20
    // with a 20-pixel menu bar.
    resize(kClientArea.width(), kClientArea.height() + menuBar()->sizeHint().height());
}

// Children are destroyed after this body; their last signals must not reach a half-destroyed frame.
CaminelMDI::~CaminelMDI()
{
    // aboutWindow_'s destroyed connection would otherwise call activateQuiz while the children are
    // being torn down.
    mdiArea_->disconnect(this);
    if (aboutWindow_)
        aboutWindow_->disconnect(this);
}

AboutForm* CaminelMDI::about() const
{
    // Null when no About window exists: the QPointer clears itself once WA_DeleteOnClose has
    // deleted the sub-window.
    return aboutWindow_ ? qobject_cast<AboutForm*>(aboutWindow_->widget()) : nullptr;
}

void CaminelMDI::updateMenus()
{
    // With no active child, current is null, so the frame's own "&Arquivo" is shown.
    QMdiSubWindow* current = mdiArea_->currentSubWindow();
    const bool quizActive = current && current == quizWindow_;
    // The menus added by addMenu are not owned by the menu bar, so clear() leaves them alive to be
    // added again.
    menuBar()->clear();
    if (quizActive) {
        for (QMenu* menu : quiz_->menus().menus())
            menuBar()->addMenu(menu);
    } else {
        menuBar()->addMenu(fileMenu_);
    }
}

void CaminelMDI::intercalar()
{
    setWindowIcon(quiz_->trafficLightPicture(animations_.nextLight()));
    // Shown now, every 900 ms, not with whatever the window draws next.
    flushToDisplay();
}

void CaminelMDI::Carro_Anda()
{
    if (const std::optional<int> left = animations_.nextCarPlace())
        quiz_->placeCar(*left);
}

void CaminelMDI::switchQuizOff()
{
    // Disabling the whole sub-window keeps the quiz from taking input while the About window is
    // open.
    quizWindow_->setEnabled(false);
}

// Never brings back a quiz window that was closed, as when the frame closes its children.
void CaminelMDI::switchQuizOn()
{
    if (closing_ || !quizWindow_ || quizWindow_->isHidden())
        return;
    quizWindow_->setEnabled(true);
}

void CaminelMDI::activateQuiz()
{
    // Closing the About window defers its deletion, so the destroyed signal calls this only after
    // MnuSair_Click has switched the quiz back on.
    if (quizWindow_ && !quizWindow_->isHidden() && quizWindow_->isEnabled())
        mdiArea_->setActiveSubWindow(quizWindow_);
}

void CaminelMDI::mnuSobre_Click()
{
    // A second request reuses the open About window and only shows and activates it.
    switchQuizOff();
    if (!aboutWindow_) {
        auto* form = new AboutForm;
        connect(form, &AboutForm::switchQuizOn, this, &CaminelMDI::switchQuizOn);
        aboutWindow_ = mdiArea_->addSubWindow(
            form, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        // On close the sub-window is deleted and aboutWindow_ becomes null, so the next request
        // builds a fresh form.
        aboutWindow_->setAttribute(Qt::WA_DeleteOnClose);
        aboutWindow_->setWindowIcon(pictures::flagIcon());
        aboutWindow_->adjustSize();
        // The size is fixed from adjustSize's result, so the window cannot be resized.
        aboutWindow_->setFixedSize(aboutWindow_->size());
        aboutWindow_->move(kAboutPlace);
        connect(aboutWindow_, &QObject::destroyed, this, &CaminelMDI::activateQuiz);
    }
    aboutWindow_->show();
    mdiArea_->setActiveSubWindow(aboutWindow_);
    // about() cannot be null here, since aboutWindow_ was set above or already existed.
    about()->focusOk();
}

void CaminelMDI::MnuSair_Click()
{
    // The quiz is switched back on whether or not an About window was open.
    if (aboutWindow_)
        aboutWindow_->close();
    switchQuizOn();
}

void CaminelMDI::closeEvent(QCloseEvent* event)
{
    mdiArea_->closeAllSubWindows();
    // From here on, switchQuizOn does nothing.
    closing_ = true;
    QMainWindow::closeEvent(event);
}

} // namespace rodaluz
