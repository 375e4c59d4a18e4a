// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// A framed panel drawn as the windows were laid out: filled all over with its own background
// colour, an etched border whose top edge runs through the middle of the caption's line, and the
// caption near the top-left corner on the panel's ground, interrupting the border.
#pragma once

#include <QGroupBox>

namespace rodaluz
{

class CaptionedPanel : public QGroupBox
{
    Q_OBJECT
public:
    explicit CaptionedPanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace rodaluz
