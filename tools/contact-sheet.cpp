// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws every picture of the program into one PNG for review: the 86 catalogue entries, then the
// program's own pictures, each at natural size and at 4x on a light checkerboard, labelled with its
// number, the sign's official code and its name. Pictures are drawn through the program's own
// loader, so the sheet shows exactly what the program shows.
//
// Usage: contact-sheet OUT.png [FIRST [LAST]]
// Items are numbered 1..86 for the catalogue entries and on from 87 for the program's pictures, in
// the order of their names; FIRST and LAST choose a range (inclusive) so that a part of the sheet
// can be viewed on its own.
#include "pictures.h"
#include "sign_catalogue.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

namespace pic = rodaluz::pictures;
using rodaluz::SignCatalogue;

constexpr int kMagnified = 4;
constexpr int kPad = 10;
constexpr int kLabelHeight = 30;
constexpr int kSheetWidth = 1480;
// Catalogue cells share one size (room for the largest sign, 66 x 60, at 4x) so they form a grid.
constexpr QSize kLargestSign(66, 60);

struct Item {
    int number;
    QString path;
    QString heading; // number, code, size
    QString name;
};

std::vector<Item> allItems()
{
    std::vector<Item> items;
    for (int i = SignCatalogue::kFirst; i <= SignCatalogue::kLast; ++i) {
        const QString path = pic::signPath(i);
        const QSize size = pic::naturalSize(path);
        QString heading = QStringLiteral("%1  %2  %3×%4")
                              .arg(i)
                              .arg(QString::fromUtf8(SignCatalogue::code(i)))
                              .arg(size.width())
                              .arg(size.height());
        const QString file = path.section(QLatin1Char('/'), -1);
        if (file != QStringLiteral("%1.svg").arg(i, 2, 10, QLatin1Char('0')))
            heading += QStringLiteral("  (") + file + QLatin1Char(')');
        items.push_back({i, path, heading, QString::fromUtf8(SignCatalogue::name(i))});
    }
    int number = SignCatalogue::kLast;
    // Every picture the program carries besides the signs, as the embedded resources list them.
    const QString folder = QFileInfo(pic::picturePath(QStringLiteral("any"))).path();
    for (const QString& file :
         QDir(folder).entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name)) {
        const QString path = folder + QLatin1Char('/') + file;
        const QSize size = pic::naturalSize(path);
        items.push_back(
            {++number, path,
             QStringLiteral("%1  %2×%3").arg(number).arg(size.width()).arg(size.height()), file});
    }
    return items;
}

QSize cellSize(const Item& item)
{
    QSize picture = pic::naturalSize(item.path);
    if (item.number <= SignCatalogue::kLast)
        picture = kLargestSign;
    const int width = kPad + picture.width() + kPad + picture.width() * kMagnified + kPad;
    const int height = kLabelHeight + picture.height() * kMagnified + 2 * kPad;
    return {std::max(width, 200), height};
}

void paintChecker(QPainter& p, const QRect& r)
{
    constexpr int cell = 8;
    p.fillRect(r, QColor(0xFF, 0xFF, 0xFF));
    for (int y = r.top(); y <= r.bottom(); y += cell)
        for (int x = r.left(); x <= r.right(); x += cell)
            if (((x - r.left()) / cell + (y - r.top()) / cell) % 2)
                p.fillRect(QRect(x, y, cell, cell).intersected(r), QColor(0xE4, 0xE4, 0xE4));
}

// Draws a picture rendered by the program's loader with its pixels one to one at `topLeft`.
void drawPicture(QPainter& p, QPoint topLeft, const QString& path, int ratio)
{
    const QPixmap pixmap = pic::render(path, ratio);
    const QRect target(topLeft, pixmap.size());
    paintChecker(p, target.adjusted(-3, -3, 3, 3));
    if (pixmap.isNull() || target.isEmpty()) {
        p.setPen(QPen(Qt::red, 2));
        p.drawLine(target.topLeft(), target.bottomRight());
        p.drawLine(target.topRight(), target.bottomLeft());
        return;
    }
    p.drawPixmap(target, pixmap, pixmap.rect());
}

void drawCell(QPainter& p, const QRect& cell, const Item& item, const QFont& bold,
              const QFont& small)
{
    p.setPen(QColor(0xC8, 0xC8, 0xC8));
    p.drawRect(cell.adjusted(0, 0, -1, -1));

    const QRect labelRect(cell.left() + kPad / 2, cell.top() + 2, cell.width() - kPad,
                          kLabelHeight - 4);
    p.setPen(Qt::black);
    p.setFont(bold);
    const int lineHeight = QFontMetrics(bold).height();
    p.drawText(labelRect.adjusted(0, 0, 0, lineHeight - labelRect.height()),
               Qt::AlignLeft | Qt::AlignTop, item.heading);
    p.setFont(small);
    const QFontMetrics metrics(small);
    p.drawText(labelRect.adjusted(0, lineHeight, 0, 0), Qt::AlignLeft | Qt::AlignTop,
               metrics.elidedText(item.name, Qt::ElideRight, labelRect.width()));

    const QSize natural = pic::naturalSize(item.path);
    const QPoint origin(cell.left() + kPad, cell.top() + kLabelHeight + kPad);
    drawPicture(p, origin, item.path, 1);
    const int offset = item.number <= SignCatalogue::kLast ? kLargestSign.width() : natural.width();
    drawPicture(p, origin + QPoint(offset + kPad, 0), item.path, kMagnified);
}

bool parseNumber(const QString& text, int& out)
{
    bool ok = false;
    out = text.toInt(&ok);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    std::vector<Item> items = allItems();
    const int count = static_cast<int>(items.size());

    int first = 1, last = count;
    const bool usage = args.size() < 2 || args.size() > 4 ||
                       (args.size() >= 3 && !parseNumber(args[2], first)) ||
                       (args.size() == 4 && !parseNumber(args[3], last));
    if (usage || first < 1 || last > count || first > last) {
        std::fprintf(stderr,
                     "usage: contact-sheet OUT.png [FIRST [LAST]]\n"
                     "  items 1..%d are the catalogue entries, %d..%d the program's pictures\n",
                     SignCatalogue::kLast, SignCatalogue::kLast + 1, count);
        return 2;
    }
    items.erase(items.begin() + last, items.end());
    items.erase(items.begin(), items.begin() + (first - 1));

    // Flow the cells into rows; a row ends where the next cell would not fit.
    struct Placed {
        QRect cell;
        const Item* item;
    };
    std::vector<Placed> placed;
    const int titleHeight = 28;
    int x = kPad, y = titleHeight, rowHeight = 0, width = kSheetWidth;
    for (const Item& item : items) {
        const QSize size = cellSize(item);
        if (x > kPad && x + size.width() > kSheetWidth) {
            x = kPad;
            y += rowHeight + kPad;
            rowHeight = 0;
        }
        placed.push_back({QRect(QPoint(x, y), size), &item});
        x += size.width() + kPad;
        rowHeight = std::max(rowHeight, size.height());
        width = std::max(width, x);
    }
    const int height = y + rowHeight + kPad;

    QImage sheet(width, height, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont bold(QStringLiteral("DejaVu Sans"));
    bold.setPixelSize(12);
    bold.setBold(true);
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(11);
    QFont title = bold;
    title.setPixelSize(15);
    p.setFont(title);
    p.setPen(Qt::black);
    p.drawText(QRect(kPad, 0, width - 2 * kPad, titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Rodaluz pictures %1–%2: natural size and %3x")
                   .arg(first)
                   .arg(last)
                   .arg(kMagnified));
    for (const Placed& c : placed)
        drawCell(p, c.cell, *c.item, bold, small);
    p.end();

    if (!sheet.save(args[1])) {
        std::fprintf(stderr, "contact-sheet: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
