// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// The thick lines of the grade table. It lies between the row headings, which the lines cross,
// and the column headings and figures, which stand in front of the lines.
#pragma once

#include <QWidget>

namespace rodaluz
{

class GradeGrid : public QWidget
{
    Q_OBJECT
public:
    explicit GradeGrid(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace rodaluz
