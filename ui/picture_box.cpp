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
    const QPixmap picture = pictures::render(path, devicePixelRatioF());
    resize(picture.deviceIndependentSize().toSize());
    take(picture);
    update();
}

void PictureBox::setPictureSource(const QString& path)
{
    source_ = path;
    take(QPixmap());
    update();
}

// A move to a screen with another pixel ratio reaches a widget as a repaint, so the ratio is
// compared on every paint.
void PictureBox::paintEvent(QPaintEvent*)
{
    if (source_.isEmpty())
        return;
    if (picture_.isNull() || picture_.devicePixelRatio() != devicePixelRatioF())
        take(pictures::render(source_, devicePixelRatioF()));
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

void PictureBox::take(const QPixmap& picture)
{
    picture_ = picture;
    const QSizeF covered = picture.deviceIndependentSize();
    const bool opaque = !picture.isNull() && !picture.hasAlphaChannel() &&
                        covered.width() >= width() && covered.height() >= height();
    // While the box was opaque nothing behind it was drawn.
    if (!opaque && testAttribute(Qt::WA_OpaquePaintEvent))
        update();
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

} // namespace rodaluz
