// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// The road scene behind the asked sign: the sign's post and the strip of grass, drawn on the
// scene's own surface. The sign and the car are child widgets in front of them.
#pragma once

#include <QWidget>

namespace rodaluz
{

class RoadScene : public QWidget
{
    Q_OBJECT
public:
    explicit RoadScene(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace rodaluz
