// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// The main frame: a window whose client area holds the quiz window and, while it is open, the
// About window. It owns the two decorative animations (the traffic-light icon and the car) and
// shows in its menu bar the menus of the active child, or its own "&Arquivo" when that child has
// none.
#pragma once

#include "frame_animations.h"

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>

class QMdiArea;
class QTimer;

namespace rodaluz
{

class AboutForm;
class MessageService;
class RandomSource;
class SinalizacaoForm;

class CaminelMDI : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int kIconInterval = 900;
    static constexpr int kCarInterval = 200;

    CaminelMDI(MessageService& messages, RandomSource& random, QWidget* parent = nullptr);
    ~CaminelMDI() override;

    [[nodiscard]] SinalizacaoForm* quiz() const { return quiz_; }
    [[nodiscard]] QMdiSubWindow* quizWindow() const { return quizWindow_; }
    [[nodiscard]] QMdiArea* mdiArea() const { return mdiArea_; }
    [[nodiscard]] AboutForm* about() const;
    [[nodiscard]] QAction* fecharSobreAction() const { return closeAbout_; }

    // The animation steps, run by the timers; tests may also call them directly.
    void intercalar();
    void Carro_Anda();
    [[nodiscard]] const FrameAnimations& animations() const { return animations_; }

    // "&Sobre" in the quiz window: switches the quiz window off and opens the About window.
    void mnuSobre_Click();
    // "&Fechar Sobre": closes the About window and switches the quiz window back on.
    void MnuSair_Click();

signals:
    void programEndRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void updateMenus();
    void switchQuizOn();
    void switchQuizOff();
    void activateQuiz();

    QMdiArea* mdiArea_;
    // The frame's own "&Arquivo", shown while the About window is the active child.
    QMenu* fileMenu_;
    QAction* closeAbout_;
    QTimer* Timer1_;
    QTimer* Timer2_;
    SinalizacaoForm* quiz_;
    QPointer<QMdiSubWindow> quizWindow_;
    QPointer<QMdiSubWindow> aboutWindow_;
    FrameAnimations animations_;
    bool closing_ = false;
};

} // namespace rodaluz
