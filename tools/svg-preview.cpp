// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders SVG pictures the way the program does (Qt's SVG renderer) into one PNG, each at its
// natural size and at a few magnifications on a checkerboard, so transparency and crispness show.
// Usage: svg-preview OUT.png FILE.svg [FILE.svg ...]
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace
{
// The squares alternate by absolute position (x / cell + y / cell), so every checker follows the
// same 8-pixel grid across the sheet, and the last square is cut to fit r.
void paintChecker(QPainter& p, const QRect& r)
{
    constexpr int cell = 8;
    for (int y = r.top(); y < r.bottom(); y += cell)
        for (int x = r.left(); x < r.right(); x += cell)
            p.fillRect(QRect(x, y, cell, cell).intersected(r),
                       ((x / cell + y / cell) % 2) ? QColor(204, 204, 204) : QColor(255, 255, 255));
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fputs("usage: svg-preview OUT.png FILE.svg [FILE.svg ...]\n", stderr);
        return 2;
    }
    // Each file is drawn three times, left to right, at 1x, 2x and 4x its natural size.
    const int scales[] = {1, 2, 4};
    const int pad = 10;
    // 66 * 4 + 2 * 10 + 14 gives 298 pixels per row, with a 14-pixel band at the top for the
    // label.
    const int rowHeight = 66 * 4 + 2 * pad + 14;
    const int width = pad + (80 + 140 + 280) + 4 * pad + 200;
    // One row for each file given after OUT.png, since args[0] is the program and args[1] the
    // output.
    QImage sheet(width, rowHeight * int(args.size() - 2), QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    int y = 0;
    for (int i = 2; i < args.size(); ++i, y += rowHeight) {
        QSvgRenderer svg(args[i]);
        const QSize natural = svg.defaultSize();
        int x = pad;
        for (int s : scales) {
            const QRect target(x, y + pad + 14, natural.width() * s, natural.height() * s);
            // The checker reaches 4 pixels past each picture so its transparent edges stand out.
            paintChecker(p, target.adjusted(-4, -4, 4, 4));
            QImage img(target.size(), QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            {
                QPainter ip(&img);
                svg.render(&ip);
            }
            p.drawImage(target.topLeft(), img);
            // A 40-pixel-wide picture takes 40, 80 and 160 pixels, with 20 pixels after each.
            x += natural.width() * s + 2 * pad;
        }
        p.setPen(Qt::black);
        p.drawText(pad, y + pad + 8,
                   QStringLiteral("%1  %2 x %3%4")
                       .arg(QFileInfo(args[i]).fileName())
                       .arg(natural.width())
                       .arg(natural.height())
                       .arg(svg.isValid() ? QString() : QStringLiteral("  INVALID")));
    }
    p.end();
    return sheet.save(args[1]) ? 0 : 1;
}
