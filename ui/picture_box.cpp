// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_box.h"

#include "pictures.h"

#include <QPainter>

namespace rodaluz
{

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setPicture(const QPixmap& picture)
{
    source_.clear();
    picture_ = picture;
    resize(picture.deviceIndependentSize().toSize());
    update();
}

void PictureBox::setPictureSource(const QString& path)
{
    source_ = path;
    picture_ = QPixmap();
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (!source_.isEmpty() &&
        (picture_.isNull() || picture_.devicePixelRatio() != devicePixelRatioF()))
        picture_ = pictures::render(source_, devicePixelRatioF());
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

} // namespace rodaluz
