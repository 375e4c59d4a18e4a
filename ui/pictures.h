// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's pictures, embedded as SVG and drawn at the screen's device pixel ratio so they
// stay crisp at any scaling while keeping their natural size in logical pixels.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace rodaluz::pictures
{

enum class TrafficLight { Green = 0, Yellow = 1, Red = 2 };

// Resource path of the picture of catalogue entry `index` (1..86).
[[nodiscard]] QString signPath(int index);
[[nodiscard]] QString picturePath(const QString& name);

// The natural size in logical pixels, as the SVG file states it.
[[nodiscard]] QSize naturalSize(const QString& path);
// The picture at natural size times `devicePixelRatio`, with that ratio set on the pixmap.
[[nodiscard]] QPixmap render(const QString& path, qreal devicePixelRatio);

[[nodiscard]] QIcon trafficLight(TrafficLight lit);
[[nodiscard]] QIcon appIcon();
[[nodiscard]] QIcon flagIcon();

} // namespace rodaluz::pictures
