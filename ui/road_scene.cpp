// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "road_scene.h"

#include <QPainter>

namespace rodaluz
{
namespace
{

constexpr QRect kPost{89, 48, 15, 96};   // 15 pixels wide, from y 48 to 144, centred on x 96
constexpr QRect kGrass{0, 136, 129, 41}; // to the scene's bottom edge
const QColor kGrassGreen{0, 192, 0};
const QColor kGrassBorder{64, 64, 64};

} // namespace

RoadScene::RoadScene(QWidget* parent) : QWidget(parent)
{
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void RoadScene::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(kPost, palette().color(QPalette::WindowText));
    // Filled, not stroked: each car step repaints a strip across the grass, and a pen scaled past
    // one device pixel would stroke the whole outline each time, straddling the grass's edge.
    painter.fillRect(kGrass, kGrassBorder);
    painter.fillRect(kGrass.adjusted(1, 1, -1, -1), kGrassGreen);
}

} // namespace rodaluz
