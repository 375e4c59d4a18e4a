// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit floor for Rodaluz's shape of program: a main window with an MDI area holding one
// frameless 516 x 286 child with about twenty labels, a menu bar, an icon that changes every
// 900 ms (sent to the X server as it changes, so that it shows on time) and a label that moves
// every 200 ms across a strip that clips it, through the same places as the program's car (what a
// step costs depends on how much of the label each step uncovers). Nothing else: what it costs, any
// program with this shape costs.
#include "display_flush.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QTimer>

#include <array>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("Reference"));
    auto* area = new QMdiArea;
    frame.setCentralWidget(area);
    QMenu* file = frame.menuBar()->addMenu(QStringLiteral("&Arquivo"));
    file->addAction(QStringLiteral("&Novo Exercício"));
    file->addAction(QStringLiteral("&Sair"));
    frame.menuBar()->addMenu(QStringLiteral("A&juda"))->addAction(QStringLiteral("&Sobre"));

    auto* child = new QWidget;
    child->setFixedSize(516, 286);
    for (int i = 0; i < 20; ++i) {
        auto* label = new QLabel(QStringLiteral("Rótulo %1").arg(i), child);
        label->move(16 + (i % 4) * 120, 16 + (i / 4) * 50);
    }
    auto* road = new QWidget(child);
    road->setGeometry(376, 72, 129, 177);
    auto* moving = new QLabel(road);
    moving->setGeometry(-64, 112, 81, 25);
    moving->setAutoFillBackground(true);
    area->addSubWindow(child, Qt::FramelessWindowHint)->show();

    std::array<QIcon, 3> icons;
    const std::array<QColor, 3> colours = {Qt::green, Qt::yellow, Qt::red};
    for (std::size_t i = 0; i < icons.size(); ++i) {
        QPixmap pixmap(32, 32);
        pixmap.fill(colours.at(i));
        icons.at(i) = QIcon(pixmap);
    }
    std::size_t phase = 0;
    QTimer iconTimer;
    QObject::connect(&iconTimer, &QTimer::timeout, [&] {
        frame.setWindowIcon(icons.at(phase));
        rodaluz::flushToDisplay();
        phase = (phase + 1) % icons.size();
    });
    iconTimer.start(900);
    constexpr std::array<int, 6> places = {-64, -48, -8, 16, 40, 64};
    std::size_t step = 0;
    QTimer moveTimer;
    QObject::connect(&moveTimer, &QTimer::timeout, [&] {
        moving->move(places.at(step), moving->y());
        step = (step + 1) % places.size();
    });
    moveTimer.start(200);

    frame.resize(532, 323 + frame.menuBar()->sizeHint().height());
    frame.show();
    return QApplication::exec();
}
