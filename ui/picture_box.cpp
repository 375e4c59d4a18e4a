// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_box.h"

#include "pictures.h"

#include <QPainter>

namespace rodaluz
{

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::showPicture(const QString& path)
{
    source_ = path;
    picture_ = pictures::render(path, devicePixelRatioF());
    resize(picture_.deviceIndependentSize().toSize());
    update();
}

void PictureBox::setPictureSource(const QString& path)
{
    source_ = path;
    picture_ = QPixmap();
    update();
}

// A move to a screen with another pixel ratio reaches a widget as a repaint, so the ratio is
// compared on every paint.
void PictureBox::paintEvent(QPaintEvent*)
{
    if (source_.isEmpty())
        return;
    if (picture_.isNull() || picture_.devicePixelRatio() != devicePixelRatioF())
        picture_ = pictures::render(source_, devicePixelRatioF());
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

} // namespace rodaluz
