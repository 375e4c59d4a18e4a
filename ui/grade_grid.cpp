// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "grade_grid.h"

#include <QLine>
#include <QPainter>

#include <array>

namespace rodaluz
{
namespace
{

constexpr int kLineWidth = 5;
constexpr std::array<QLine, 10> kLines = {{
    {80, 32, 392, 32},   // top edge
    {168, 64, 392, 64},  // under "Placa"
    {80, 96, 392, 96},   // under the column headings
    {80, 136, 392, 136}, // under "Acertos"
    {80, 176, 392, 176}, // under "Erros"
    {80, 240, 392, 240}, // bottom edge
    {80, 32, 80, 240},   // left edge
    {168, 32, 168, 240}, // right of the row headings
    {272, 64, 272, 240}, // between the two categories
    {392, 32, 392, 240}, // right edge
}};

} // namespace

GradeGrid::GradeGrid(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GradeGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(
        QPen(palette().color(QPalette::WindowText), kLineWidth, Qt::SolidLine, Qt::SquareCap));
    painter.drawLines(kLines.data(), static_cast<int>(kLines.size()));
}

} // namespace rodaluz
