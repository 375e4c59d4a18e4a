// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws every picture of the program into one PNG for review: the 86 catalogue entries, then the
// program's own pictures, each at natural size and at 4x on a light checkerboard, labelled with its
// number, the sign's official code and its name. Pictures are drawn through the program's own
// loader, so the sheet shows exactly what the program shows.
//
// Usage: contact-sheet OUT.png [FIRST [LAST]]
// Items are numbered 1..86 for the catalogue entries and 87..99 for the program's pictures; FIRST
// and LAST choose a range (inclusive) so that a part of the sheet can be viewed on its own.
#include "pictures.h"
#include "sign_catalogue.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>
#include <vector>

namespace
{

namespace pic = rodaluz::pictures;
using rodaluz::SignCatalogue;

// The official code of each catalogue entry, by index (entry 1 first).
constexpr std::array<std::string_view, SignCatalogue::kSize> kCodes = {
    "R-3",   "R-4a",  "R-4b",  "R-6c",  "R-6b",  "R-6a",  "R-5a",  "R-28",  "R-24a", "R-25a",
    "R-25b", "R-26",  "R-25d", "R-24b", "R-25c", "R-21",  "R-2",   "R-1",   "R-19",  "R-15",
    "R-18",  "R-14",  "R-16",  "R-20",  "R-11",  "R-12",  "R-8a",  "R-7",   "R-17",  "R-29",
    "R-31",  "R-23",  "R-27",  "R-10",  "R-9",   "A-4b",  "A-3a",  "A-3b",  "A-4a",  "A-11b",
    "A-8",   "A-11a", "A-7a",  "A-6",   "A-7b",  "A-13a", "A-9",   "A-13b", "A-10b", "A-10a",
    "A-34",  "A-33a", "A-32b", "A-31",  "A-35",  "A-32a", "A-36",  "A-24",  "A-33b", "A-1b",
    "A-1a",  "A-2b",  "A-25",  "A-2a",  "A-42c", "A-21c", "A-42b", "A-12",  "A-42a", "A-21a",
    "A-22",  "A-23",  "A-21b", "A-15",  "A-14",  "A-28",  "A-30a", "A-45",  "A-37",  "A-43",
    "A-40",  "A-39",  "A-19",  "A-18",  "A-23",  "A-17",
};

constexpr std::array<const char*, 13> kProgramPictures = {
    "trafficlight-green",
    "trafficlight-yellow",
    "trafficlight-red",
    "trafficlight-green-16",
    "trafficlight-yellow-16",
    "trafficlight-red-16",
    "app-icon",
    "app-icon-16",
    "car",
    "pontuacao",
    "banner",
    "flag",
    "flag-16",
};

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

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::vector<Item> allItems()
{
    std::vector<Item> items;
    for (int i = SignCatalogue::kFirst; i <= SignCatalogue::kLast; ++i) {
        const QString path = pic::signPath(i);
        const QSize size = pic::naturalSize(path);
        QString heading = QStringLiteral("%1  %2  %3×%4")
                              .arg(i)
                              .arg(fromView(kCodes.at(static_cast<std::size_t>(i - 1))))
                              .arg(size.width())
                              .arg(size.height());
        const QString file = path.section(QLatin1Char('/'), -1);
        if (file != QStringLiteral("%1.svg").arg(i, 2, 10, QLatin1Char('0')))
            heading += QStringLiteral("  (") + file + QLatin1Char(')');
        items.push_back({i, path, heading, fromView(SignCatalogue::name(i))});
    }
    int number = SignCatalogue::kLast;
    for (const char* name : kProgramPictures) {
        const QString path = pic::picturePath(QString::fromLatin1(name));
        const QSize size = pic::naturalSize(path);
        items.push_back(
            {++number, path,
             QStringLiteral("%1  %2×%3").arg(number).arg(size.width()).arg(size.height()),
             QString::fromLatin1(name) + QStringLiteral(".svg")});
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
