// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks the embedded pictures: that every catalogue entry and program picture loads and renders
// at its natural size and at twice that, that the natural sizes follow assets/README.md, that
// the drawings have the right shape and colours where it matters (discs with a red rim, bars that
// run "\", diamonds standing on a corner with a yellow field, lamps lit in the right place), and
// that each sign's symbol fills as much of the sign as the official drawing's does.
#include "pictures.h"
#include "sign_catalogue.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace pic = rodaluz::pictures;
using rodaluz::Category;
using rodaluz::SignCatalogue;

namespace
{

// The probes look at pictures rendered for a high-density screen, where edges are sharper.
constexpr int kRatio = 2;

// ---- Colour classes (straight, not premultiplied, alpha) ----------------------------------------

bool isTransparent(const QColor& c)
{
    return c.alpha() <= 8;
}

bool isOpaque(const QColor& c)
{
    return c.alpha() >= 240;
}

// A saturated red such as the rims and bars (#CC0000).
bool isRed(const QColor& c)
{
    return isOpaque(c) && c.red() >= 0xB0 && c.green() < 0x50 && c.blue() < 0x50;
}

// Warning yellow, from amber (#F9AC00) to gold (#FFD700).
bool isYellow(const QColor& c)
{
    return isOpaque(c) && c.red() >= 0xE0 && c.green() >= 0xA8 && c.green() <= 0xE8 &&
           c.blue() < 0x60;
}

// Road-works orange (#EF7C23).
bool isOrange(const QColor& c)
{
    return isOpaque(c) && c.red() >= 0xD8 && c.green() >= 0x60 && c.green() < 0xA0 &&
           c.blue() < 0x60;
}

bool isBlack(const QColor& c)
{
    return isOpaque(c) && std::max({c.red(), c.green(), c.blue()}) < 0x40;
}

bool isWhite(const QColor& c)
{
    return isOpaque(c) && std::min({c.red(), c.green(), c.blue()}) >= 0xE8;
}

// Traffic-light lamps: a lit lamp is bright in its own hue, an unlit one is dark.
bool isLitRed(const QColor& c)
{
    return isOpaque(c) && c.red() >= 0xC0 && c.green() <= c.red() - 0x60 &&
           c.blue() <= c.red() - 0x60;
}

bool isLitYellow(const QColor& c)
{
    return isOpaque(c) && c.red() >= 0xC0 && c.green() >= 0xB0 && c.blue() <= 0x90;
}

bool isLitGreen(const QColor& c)
{
    return isOpaque(c) && c.green() >= 0xC0 && c.red() <= c.green() - 0x40 &&
           c.blue() <= c.green() - 0x40;
}

bool isDark(const QColor& c)
{
    return isOpaque(c) && std::max({c.red(), c.green(), c.blue()}) <= 0x70;
}

// ---- Rendering and probing ----------------------------------------------------------------------

// A picture rendered through the program's loader, read back as straight-alpha pixels.
struct Rendered {
    QImage image;
    QRectF viewBox;

    [[nodiscard]] QColor at(int x, int y) const { return image.pixelColor(x, y); }
    [[nodiscard]] QColor at(QPoint p) const { return image.pixelColor(p); }
    // A point given as fractions of the image's width and height.
    [[nodiscard]] QColor atFraction(qreal fx, qreal fy) const
    {
        return at(std::clamp(int(fx * image.width()), 0, image.width() - 1),
                  std::clamp(int(fy * image.height()), 0, image.height() - 1));
    }
    // The pixel under a point given in the drawing's own viewBox units.
    [[nodiscard]] QPoint fromViewBox(qreal x, qreal y) const
    {
        return {int((x - viewBox.x()) * image.width() / viewBox.width()),
                int((y - viewBox.y()) * image.height() / viewBox.height())};
    }
    [[nodiscard]] QPoint fromViewBox(QPointF p) const { return fromViewBox(p.x(), p.y()); }
};

Rendered renderAt(const QString& path, qreal ratio)
{
    return {pic::render(path, ratio).toImage().convertToFormat(QImage::Format_ARGB32),
            QSvgRenderer(path).viewBoxF()};
}

// The smallest rectangle holding every pixel that is at least half covered.
QRect opaqueBounds(const QImage& image)
{
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() >= 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Mean coverage: 0 for a fully transparent image, 1 for a fully opaque one.
double coverage(const QImage& image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += image.pixelColor(x, y).alpha();
    return sum / (255.0 * image.width() * image.height());
}

QPoint inBox(const QRect& box, qreal fx, qreal fy)
{
    return {box.left() + int(fx * box.width()), box.top() + int(fy * box.height())};
}

QString describe(const QColor& c)
{
    return c.name(QColor::HexArgb);
}

// Runs `test` on the pixel at `p` and fails with the place, its meaning and the colour found.
#define EXPECT_PIXEL(rendered, p, test, what)                                                      \
    do {                                                                                           \
        const QPoint at_ = (p);                                                                    \
        const QColor colour_ = (rendered).at(at_);                                                 \
        QVERIFY2(test(colour_), qPrintable(QStringLiteral("%1 at (%2, %3) of %4x%5: found %6")     \
                                               .arg(QStringLiteral(what))                          \
                                               .arg(at_.x())                                       \
                                               .arg(at_.y())                                       \
                                               .arg((rendered).image.width())                      \
                                               .arg((rendered).image.height())                     \
                                               .arg(describe(colour_))));                          \
    } while (false)

// The four corner pixels and the points a tenth of the way in along each corner's diagonal.
void expectTransparentCorners(const Rendered& r)
{
    const int w = r.image.width(), h = r.image.height();
    const int dx = w / 10, dy = h / 10;
    for (const QPoint p :
         {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1), QPoint(dx, dy),
          QPoint(w - 1 - dx, dy), QPoint(dx, h - 1 - dy), QPoint(w - 1 - dx, h - 1 - dy)})
        EXPECT_PIXEL(r, p, isTransparent, "corner of the bounding box");
}

// ---- The catalogue's layout of pictures ---------------------------------------------------------

bool isRegulation(int index)
{
    return SignCatalogue::category(index) == Category::Regulation;
}

bool isDisc(int index)
{
    return isRegulation(index) && index != 17 && index != 18;
}

// The natural sizes of assets/README.md, by ranges of entries.
struct SizeRange {
    int first;
    int last;
    QSize size;
};
constexpr std::array kSignSizes = {
    SizeRange{1, 3, {39, 40}},   SizeRange{4, 4, {35, 35}},   SizeRange{5, 13, {39, 40}},
    SizeRange{14, 14, {50, 50}}, SizeRange{15, 16, {39, 40}}, SizeRange{17, 17, {44, 40}},
    SizeRange{18, 18, {42, 42}}, SizeRange{19, 23, {44, 44}}, SizeRange{24, 24, {50, 50}},
    SizeRange{25, 35, {45, 45}}, SizeRange{36, 50, {39, 40}}, SizeRange{51, 59, {48, 48}},
    SizeRange{60, 64, {45, 45}}, SizeRange{65, 71, {50, 50}}, SizeRange{72, 72, {66, 60}},
    SizeRange{73, 73, {50, 50}}, SizeRange{74, 80, {48, 48}}, SizeRange{81, 84, {52, 52}},
    SizeRange{85, 85, {66, 60}}, SizeRange{86, 86, {52, 52}},
};

QSize listedSignSize(int index)
{
    for (const SizeRange& r : kSignSizes)
        if (index >= r.first && index <= r.last)
            return r.size;
    return {};
}

struct ProgramPicture {
    const char* name;
    QSize size;
};
constexpr std::array kProgramPictures = {
    ProgramPicture{"trafficlight-green", {32, 32}},
    ProgramPicture{"trafficlight-yellow", {32, 32}},
    ProgramPicture{"trafficlight-red", {32, 32}},
    ProgramPicture{"trafficlight-green-16", {16, 16}},
    ProgramPicture{"trafficlight-yellow-16", {16, 16}},
    ProgramPicture{"trafficlight-red-16", {16, 16}},
    ProgramPicture{"app-icon", {32, 32}},
    ProgramPicture{"app-icon-16", {16, 16}},
    ProgramPicture{"car", {81, 25}},
    ProgramPicture{"pontuacao", {85, 58}},
    ProgramPicture{"banner", {368, 156}},
    ProgramPicture{"flag", {32, 32}},
    ProgramPicture{"flag-16", {16, 16}},
};

QString signTag(int index)
{
    return QStringLiteral("sign %1").arg(index, 2, 10, QLatin1Char('0'));
}

void addSignRows(const std::function<bool(int)>& keep)
{
    QTest::addColumn<int>("index");
    for (int i = SignCatalogue::kFirst; i <= SignCatalogue::kLast; ++i)
        if (keep(i))
            QTest::newRow(qPrintable(signTag(i))) << i;
}

// ---- How much of the sign the symbol fills ------------------------------------------------------

// The official proportions, measured on the official drawings (the reference table): the
// symbol's black share of the sign's field, and the width and height of the black pixels' bounding
// box, all in %. Entries 17 and 18 have no black symbol and are not listed.
struct Official {
    int index;
    double share;
    double width;
    double height;
};
constexpr std::array kOfficial = {
    Official{1, 12.4, 22.5, 73.2},  Official{2, 12.8, 57.2, 47.2},  Official{3, 16.1, 58.0, 49.0},
    Official{4, 18.5, 40.2, 57.5},  Official{5, 34.1, 42.5, 57.5},  Official{6, 25.6, 41.8, 57.5},
    Official{7, 22.9, 50.8, 62.2},  Official{8, 26.4, 46.0, 68.5},  Official{9, 15.1, 73.2, 22.5},
    Official{10, 13.9, 45.0, 45.5}, Official{11, 13.9, 45.0, 45.5}, Official{12, 15.1, 22.5, 73.2},
    Official{13, 19.1, 47.2, 55.8}, Official{14, 15.1, 55.0, 54.2}, Official{15, 19.1, 47.2, 55.8},
    Official{16, 16.8, 68.5, 11.5}, Official{19, 30.2, 60.0, 52.0}, Official{20, 22.6, 69.5, 70.0},
    Official{21, 31.9, 57.5, 51.8}, Official{22, 26.7, 54.0, 48.5}, Official{23, 19.1, 74.0, 49.0},
    Official{24, 13.3, 67.0, 28.0}, Official{25, 16.4, 68.5, 34.8}, Official{26, 11.1, 61.5, 50.0},
    Official{27, 22.5, 46.2, 66.5}, Official{28, 19.6, 68.5, 27.5}, Official{29, 18.7, 52.5, 56.8},
    Official{30, 15.9, 47.8, 65.5}, Official{31, 24.9, 56.0, 65.0}, Official{32, 20.0, 62.5, 31.0},
    Official{33, 36.4, 63.5, 46.5}, Official{34, 25.0, 63.2, 51.0}, Official{35, 28.4, 67.5, 37.5},
    Official{36, 18.8, 39.0, 49.2}, Official{37, 27.0, 26.8, 71.5}, Official{38, 27.0, 26.8, 71.5},
    Official{39, 18.8, 39.0, 49.2}, Official{40, 30.4, 36.8, 59.2}, Official{41, 32.5, 62.2, 39.8},
    Official{42, 30.4, 36.8, 59.2}, Official{43, 32.3, 39.8, 62.2}, Official{44, 30.8, 53.5, 53.5},
    Official{45, 32.3, 39.8, 62.2}, Official{46, 31.9, 34.0, 62.0}, Official{47, 26.9, 43.2, 50.5},
    Official{48, 31.9, 34.0, 62.0}, Official{49, 31.9, 34.0, 62.0}, Official{50, 31.9, 34.0, 62.0},
    Official{51, 30.9, 49.0, 57.5}, Official{52, 37.4, 48.5, 54.2}, Official{53, 43.9, 63.2, 62.5},
    Official{54, 43.8, 54.0, 45.2}, Official{55, 41.2, 54.5, 35.8}, Official{56, 32.0, 42.5, 58.7},
    Official{57, 15.9, 34.5, 53.7}, Official{58, 27.1, 47.5, 58.0}, Official{59, 49.3, 62.2, 65.5},
    Official{60, 22.4, 36.0, 44.8}, Official{61, 22.4, 36.0, 44.8}, Official{62, 19.2, 37.5, 43.5},
    Official{63, 32.9, 51.5, 47.2}, Official{64, 19.2, 37.5, 43.5}, Official{65, 40.2, 58.0, 61.5},
    Official{66, 32.5, 32.2, 52.0}, Official{67, 40.6, 50.5, 61.2}, Official{68, 33.6, 48.8, 55.2},
    Official{69, 40.6, 50.5, 61.2}, Official{70, 32.1, 41.0, 52.0}, Official{71, 27.7, 31.4, 49.0},
    Official{72, 17.6, 59.2, 33.0}, Official{73, 32.5, 32.2, 52.0}, Official{74, 17.7, 63.0, 18.8},
    Official{75, 21.0, 19.8, 53.5}, Official{76, 31.0, 37.7, 52.5}, Official{77, 23.5, 54.2, 44.0},
    Official{78, 17.8, 42.8, 44.2}, Official{79, 28.9, 61.2, 60.5}, Official{80, 44.8, 64.0, 64.0},
    Official{81, 41.0, 49.2, 37.0}, Official{82, 34.3, 51.9, 44.0}, Official{83, 17.5, 59.8, 11.2},
    Official{84, 24.7, 60.0, 15.0}, Official{85, 17.6, 59.2, 33.0}, Official{86, 33.7, 66.0, 16.8},
};
static_assert(kOfficial.size() == 84, "every entry but 17 and 18");

// Each measured figure may be this many times the official one.
constexpr double kLeastRatio = 0.85, kMostRatio = 1.30;

struct SymbolFigures {
    double share;  // black pixels in the field / pixels in the field, in %
    double width;  // width of the field's black pixels' bounding box, in % of the picture
    double height; // likewise, its height
};

// Measures a sign as the official figures were measured: rendered at 400 x 400 on white (stretched
// to the square, as rsvg-convert -w 400 -h 400 does); black = red, green and blue all below 90; the
// field = inside |x - cx|/(w/2) + |y - cy|/(h/2) < 0.72 for a warning diamond, within 0.38 w of the
// centre for a regulation disc, judged at each pixel's centre.
SymbolFigures measureSymbol(const QString& path, bool diamond)
{
    constexpr int kSide = 400;
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QSvgRenderer(path).render(&painter, QRectF(0, 0, kSide, kSide));
    }
    constexpr double centre = kSide / 2.0, half = kSide / 2.0, radius = 0.38 * kSide;
    long field = 0, black = 0;
    int left = kSide, right = -1, top = kSide, bottom = -1;
    for (int y = 0; y < kSide; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < kSide; ++x) {
            const double dx = x + 0.5 - centre, dy = y + 0.5 - centre;
            const bool inside = diamond ? std::abs(dx) / half + std::abs(dy) / half < 0.72
                                        : dx * dx + dy * dy < radius * radius;
            if (!inside)
                continue;
            ++field;
            const QRgb c = line[x];
            if (qRed(c) < 90 && qGreen(c) < 90 && qBlue(c) < 90) {
                ++black;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (black == 0)
        return {0, 0, 0};
    return {100.0 * double(black) / double(field), 100.0 * (right - left + 1) / kSide,
            100.0 * (bottom - top + 1) / kSide};
}

// Lamps: which are lit, top (red) to bottom (green).
struct Lamps {
    bool red;
    bool yellow;
    bool green;
};

} // namespace

Q_DECLARE_METATYPE(Lamps)

class PicturesTest : public QObject
{
    Q_OBJECT
private slots:
    // Resources: every entry has a file, every file belongs to an entry.
    void signPathFollowsPictureKey_data();
    void signPathFollowsPictureKey();
    void everySignFileBelongsToAnEntry();
    void sharedAndDistinctPictures();

    // Loading and rendering at natural size and at device pixel ratio 2.
    void rendersAtNaturalSizeAndDoubleDensity_data();
    void rendersAtNaturalSizeAndDoubleDensity();

    // Natural sizes.
    void signNaturalSize_data();
    void signNaturalSize();
    void signSizeWithinCategoryRange_data();
    void signSizeWithinCategoryRange();
    void smallestSizeIsSharedByFourteenRegulationAndFifteenWarningSigns();
    void programPictureNaturalSize_data();
    void programPictureNaturalSize();
    void everyProgramPictureIsListed();

    // Shapes and colours.
    void regulationDiscHasRedRimAndTransparentCorners_data();
    void regulationDiscHasRedRimAndTransparentCorners();
    void prohibitionBarRunsFromTopLeftToBottomRight_data();
    void prohibitionBarRunsFromTopLeftToBottomRight();
    void stopSignIsRedOctagonWithWhiteLetters();
    void giveWaySignIsTriangleStandingOnItsVertex();
    void warningSignIsDiamondWithBlackRimAndColouredField_data();
    void warningSignIsDiamondWithBlackRimAndColouredField();

    // Pictograms that, drawn wrong, read as another sign.
    void successiveJunctionsBandRunsPastBothStubs_data();
    void successiveJunctionsBandRunsPastBothStubs();
    void dividedRoadIslandAndArrows_data();
    void dividedRoadIslandAndArrows();
    void cyclistRidesTowardTheLeft();

    // Proportions of the symbol against the official drawings.
    void symbolHasTheOfficialProportions_data();
    void symbolHasTheOfficialProportions();

    // Traffic lights and icons.
    void trafficLightLamps_data();
    void trafficLightLamps();
    void iconsOfferBothSizes();
};

// ---- Resources ----------------------------------------------------------------------------------

void PicturesTest::signPathFollowsPictureKey_data()
{
    addSignRows([](int) { return true; });
}

void PicturesTest::signPathFollowsPictureKey()
{
    QFETCH(int, index);
    const int fileIndex = index == 85 ? 72 : index;
    const QString expected =
        QStringLiteral(":/signs/%1.svg").arg(fileIndex, 2, 10, QLatin1Char('0'));
    const std::string_view key = SignCatalogue::pictureKey(index);
    QCOMPARE(pic::signPath(index), expected);
    QCOMPARE(QString::fromUtf8(key.data(), qsizetype(key.size())), expected.mid(8, 2));
    QVERIFY2(QFile::exists(expected), qPrintable(expected));
}

void PicturesTest::everySignFileBelongsToAnEntry()
{
    QSet<QString> used;
    for (int i = SignCatalogue::kFirst; i <= SignCatalogue::kLast; ++i)
        used.insert(pic::signPath(i));
    QSet<QString> files;
    for (const QString& name : QDir(QStringLiteral(":/signs")).entryList(QDir::Files))
        files.insert(QStringLiteral(":/signs/") + name);
    QCOMPARE(files.size(), 85);
    QCOMPARE(files, used);
}

void PicturesTest::sharedAndDistinctPictures()
{
    // 72 and 85 are the same sign: one file, one image.
    QCOMPARE(pic::signPath(85), pic::signPath(72));
    QCOMPARE(renderAt(pic::signPath(85), kRatio).image, renderAt(pic::signPath(72), kRatio).image);

    // 8 and 63 share a name ("Mão Dupla") but are different signs.
    QVERIFY(pic::signPath(8) != pic::signPath(63));
    const Rendered eight = renderAt(pic::signPath(8), kRatio);
    const Rendered sixtyThree = renderAt(pic::signPath(63), kRatio);
    QVERIFY(eight.image != sixtyThree.image);
    // The regulation disc has a red rim at the top, the warning diamond has none.
    QVERIFY(isRed(eight.atFraction(0.5, 0.04)));
    QVERIFY(!isRed(sixtyThree.atFraction(0.5, 0.04)));
}

// ---- Rendering ----------------------------------------------------------------------------------

void PicturesTest::rendersAtNaturalSizeAndDoubleDensity_data()
{
    QTest::addColumn<QString>("path");
    for (int i = SignCatalogue::kFirst; i <= SignCatalogue::kLast; ++i)
        QTest::newRow(qPrintable(signTag(i))) << pic::signPath(i);
    for (const ProgramPicture& p : kProgramPictures)
        QTest::newRow(p.name) << pic::picturePath(QString::fromLatin1(p.name));
}

void PicturesTest::rendersAtNaturalSizeAndDoubleDensity()
{
    QFETCH(QString, path);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QVERIFY(QSvgRenderer(path).isValid());

    const QSize natural = pic::naturalSize(path);
    QVERIFY(!natural.isEmpty());

    double coverageAt[3] = {};
    for (const int ratio : {1, 2}) {
        const QPixmap pixmap = pic::render(path, ratio);
        QVERIFY(!pixmap.isNull());
        QCOMPARE(pixmap.size(), natural * ratio);
        QCOMPARE(pixmap.devicePixelRatio(), qreal(ratio));
        QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(natural));
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(opaqueBounds(image).isValid(), "fully transparent");
        coverageAt[ratio] = coverage(image);
    }
    // Drawn over the whole pixmap at both densities, not into a corner of the larger one.
    QVERIFY2(
        std::abs(coverageAt[1] - coverageAt[2]) < 0.03,
        qPrintable(
            QStringLiteral("coverage %1 at 1x, %2 at 2x").arg(coverageAt[1]).arg(coverageAt[2])));
}

// ---- Natural sizes ------------------------------------------------------------------------------

void PicturesTest::signNaturalSize_data()
{
    addSignRows([](int) { return true; });
}

void PicturesTest::signNaturalSize()
{
    QFETCH(int, index);
    QCOMPARE(pic::naturalSize(pic::signPath(index)), listedSignSize(index));
}

void PicturesTest::signSizeWithinCategoryRange_data()
{
    addSignRows([](int) { return true; });
}

void PicturesTest::signSizeWithinCategoryRange()
{
    QFETCH(int, index);
    const QSize size = pic::naturalSize(pic::signPath(index));
    const QString got = QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
    if (isRegulation(index)) {
        QVERIFY2(size.width() >= 35 && size.width() <= 50, qPrintable(got));
        QVERIFY2(size.height() >= 35 && size.height() <= 50, qPrintable(got));
    } else {
        QVERIFY2(size.width() >= 39 && size.width() <= 66, qPrintable(got));
        QVERIFY2(size.height() >= 40 && size.height() <= 60, qPrintable(got));
    }
}

void PicturesTest::smallestSizeIsSharedByFourteenRegulationAndFifteenWarningSigns()
{
    int regulation = 0, warning = 0;
    for (int i = SignCatalogue::kFirst; i <= SignCatalogue::kLast; ++i)
        if (pic::naturalSize(pic::signPath(i)) == QSize(39, 40))
            ++(isRegulation(i) ? regulation : warning);
    QCOMPARE(regulation, 14);
    QCOMPARE(warning, 15);
}

void PicturesTest::programPictureNaturalSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    for (const ProgramPicture& p : kProgramPictures)
        QTest::newRow(p.name) << pic::picturePath(QString::fromLatin1(p.name)) << p.size;
}

void PicturesTest::programPictureNaturalSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QCOMPARE(pic::naturalSize(path), size);
}

void PicturesTest::everyProgramPictureIsListed()
{
    QStringList listed;
    for (const ProgramPicture& p : kProgramPictures)
        listed << QString::fromLatin1(p.name) + QStringLiteral(".svg");
    listed.sort();
    QCOMPARE(QDir(QStringLiteral(":/pictures")).entryList(QDir::Files, QDir::Name), listed);
}

// ---- Shapes and colours -------------------------------------------------------------------------

void PicturesTest::regulationDiscHasRedRimAndTransparentCorners_data()
{
    addSignRows(isDisc);
}

void PicturesTest::regulationDiscHasRedRimAndTransparentCorners()
{
    QFETCH(int, index);
    const Rendered r = renderAt(pic::signPath(index), kRatio);
    expectTransparentCorners(r);
    if (QTest::currentTestFailed())
        return;

    // A centred disc filling the picture: its bounding box is a square in the middle.
    const QRect box = opaqueBounds(r.image);
    const int side = std::min(r.image.width(), r.image.height());
    QVERIFY2(std::abs(box.width() - box.height()) <= kRatio, "bounding box of a disc is square");
    QVERIFY2(box.width() >= side * 9 / 10, "the disc fills the picture");
    QVERIFY2((box.center() - r.image.rect().center()).manhattanLength() <= kRatio,
             "the disc is centred");

    // The middle of the rim (D/10 wide) at the top, bottom, left and right.
    EXPECT_PIXEL(r, inBox(box, 0.5, 0.05), isRed, "rim at the top");
    EXPECT_PIXEL(r, inBox(box, 0.5, 0.95), isRed, "rim at the bottom");
    EXPECT_PIXEL(r, inBox(box, 0.05, 0.5), isRed, "rim at the left");
    EXPECT_PIXEL(r, inBox(box, 0.95, 0.5), isRed, "rim at the right");
}

void PicturesTest::prohibitionBarRunsFromTopLeftToBottomRight_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("backslash");
    QTest::addColumn<bool>("slash");
    const QSet<int> barred = {1, 2, 3, 6, 7, 24, 25, 26, 27, 28, 30, 34, 35};
    for (int i = SignCatalogue::kFirst; i <= SignCatalogue::kLastRegulation; ++i)
        if (isDisc(i))
            QTest::newRow(qPrintable(signTag(i)))
                << i << (barred.contains(i) || i == 4) << (i == 4);
}

void PicturesTest::prohibitionBarRunsFromTopLeftToBottomRight()
{
    QFETCH(int, index);
    QFETCH(bool, backslash);
    QFETCH(bool, slash);
    const Rendered r = renderAt(pic::signPath(index), kRatio);
    const QRect box = opaqueBounds(r.image);

    // Points on the "\" and "/" diagonals, 30 % from either end: inside the white field, away
    // from the rim, where only a bar can be red.
    const QPoint backslashPoints[] = {inBox(box, 0.3, 0.3), inBox(box, 0.7, 0.7)};
    const QPoint slashPoints[] = {inBox(box, 0.7, 0.3), inBox(box, 0.3, 0.7)};
    for (const QPoint p : backslashPoints) {
        if (backslash)
            EXPECT_PIXEL(r, p, isRed, "bar on the \\ diagonal");
        else
            EXPECT_PIXEL(r, p, !isRed, "no bar on the \\ diagonal");
    }
    for (const QPoint p : slashPoints) {
        if (slash)
            EXPECT_PIXEL(r, p, isRed, "bar on the / diagonal");
        else
            EXPECT_PIXEL(r, p, !isRed, "no bar on the / diagonal");
    }
}

void PicturesTest::stopSignIsRedOctagonWithWhiteLetters()
{
    const Rendered r = renderAt(pic::signPath(18), kRatio);
    expectTransparentCorners(r);
    if (QTest::currentTestFailed())
        return;
    const QRect box = opaqueBounds(r.image);

    // Red across the centre row near the left and right edges, inside the thin white border.
    EXPECT_PIXEL(r, inBox(box, 0.1, 0.5), isRed, "octagon near its left edge");
    EXPECT_PIXEL(r, inBox(box, 0.9, 0.5), isRed, "octagon near its right edge");
    // Flat top and bottom: red at the middle of both, just inside the outer edge band.
    EXPECT_PIXEL(r, inBox(box, 0.5, 0.1), isRed, "octagon near its top edge");
    EXPECT_PIXEL(r, inBox(box, 0.5, 0.9), isRed, "octagon near its bottom edge");
    // Cut corners: the octagon's diagonal sides leave the box corners empty further in.
    EXPECT_PIXEL(r, inBox(box, 0.12, 0.12), isTransparent, "cut top-left corner");
    EXPECT_PIXEL(r, inBox(box, 0.88, 0.88), isTransparent, "cut bottom-right corner");

    // White lettering across the middle row.
    int white = 0;
    for (int x = box.left() + box.width() / 6; x < box.right() - box.width() / 6; ++x)
        white += isWhite(r.at(x, box.center().y())) ? 1 : 0;
    QVERIFY2(white >= box.width() / 10, qPrintable(QStringLiteral("%1 white pixels").arg(white)));
}

void PicturesTest::giveWaySignIsTriangleStandingOnItsVertex()
{
    const Rendered r = renderAt(pic::signPath(17), kRatio);
    const int w = r.image.width(), h = r.image.height();
    for (const QPoint p : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1),
                           QPoint(w / 5, h * 4 / 5), QPoint(w * 4 / 5, h * 4 / 5)})
        EXPECT_PIXEL(r, p, isTransparent, "outside the triangle");
    const QRect box = opaqueBounds(r.image);
    // Wide red border along the flat top and at the lower vertex, white field in between.
    EXPECT_PIXEL(r, inBox(box, 0.5, 0.06), isRed, "border along the top side");
    EXPECT_PIXEL(r, inBox(box, 0.1, 0.06), isRed, "border at the top-left corner");
    EXPECT_PIXEL(r, inBox(box, 0.9, 0.06), isRed, "border at the top-right corner");
    EXPECT_PIXEL(r, inBox(box, 0.5, 0.9), isRed, "border at the lower vertex");
    EXPECT_PIXEL(r, inBox(box, 0.5, 0.35), isWhite, "white field");
}

void PicturesTest::warningSignIsDiamondWithBlackRimAndColouredField_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("orange");
    for (int i = SignCatalogue::kFirstWarning; i <= SignCatalogue::kLast; ++i)
        QTest::newRow(qPrintable(signTag(i))) << i << (i == 58);
}

void PicturesTest::warningSignIsDiamondWithBlackRimAndColouredField()
{
    QFETCH(int, index);
    QFETCH(bool, orange);
    const Rendered r = renderAt(pic::signPath(index), kRatio);
    expectTransparentCorners(r);
    if (QTest::currentTestFailed())
        return;

    const QRect box = opaqueBounds(r.image);
    QVERIFY2((box.center() - r.image.rect().center()).manhattanLength() <= kRatio,
             "the diamond is centred");
    QVERIFY2(std::abs(box.width() - box.height()) <= kRatio, "the diamond is a square on a corner");

    // Each corner of the diamond lies on a mid-line: one pixel in from an extreme, the shape is
    // opaque on the mid-line and already transparent a tenth of the size to either side.
    const int midX = r.image.width() / 2, midY = r.image.height() / 2;
    const int offX = r.image.width() / 10, offY = r.image.height() / 10;
    const int left = box.left() + kRatio, right = box.right() - kRatio;
    const int top = box.top() + kRatio, bottom = box.bottom() - kRatio;
    EXPECT_PIXEL(r, QPoint(left, midY), isOpaque, "left corner on the mid-line");
    EXPECT_PIXEL(r, QPoint(right, midY), isOpaque, "right corner on the mid-line");
    EXPECT_PIXEL(r, QPoint(midX, top), isOpaque, "top corner on the mid-line");
    EXPECT_PIXEL(r, QPoint(midX, bottom), isOpaque, "bottom corner on the mid-line");
    for (const int dy : {-offY, offY}) {
        EXPECT_PIXEL(r, QPoint(left, midY + dy), isTransparent, "beside the left corner");
        EXPECT_PIXEL(r, QPoint(right, midY + dy), isTransparent, "beside the right corner");
    }
    for (const int dx : {-offX, offX}) {
        EXPECT_PIXEL(r, QPoint(midX + dx, top), isTransparent, "beside the top corner");
        EXPECT_PIXEL(r, QPoint(midX + dx, bottom), isTransparent, "beside the bottom corner");
    }

    // Below the top corner: the black rim, then the field just inside it.
    EXPECT_PIXEL(r, inBox(box, 0.5, 0.055), isBlack, "black rim below the top corner");
    if (orange)
        EXPECT_PIXEL(r, inBox(box, 0.5, 0.14), isOrange, "orange field below the top corner");
    else
        EXPECT_PIXEL(r, inBox(box, 0.5, 0.14), isYellow, "yellow field below the top corner");
}

// ---- Pictograms ---------------------------------------------------------------------------------

void PicturesTest::successiveJunctionsBandRunsPastBothStubs_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("firstToTheRight");
    QTest::newRow("sign 40, A-11b, first to the right") << 40 << true;
    QTest::newRow("sign 42, A-11a, first to the left") << 42 << false;
}

void PicturesTest::successiveJunctionsBandRunsPastBothStubs()
{
    QFETCH(int, index);
    QFETCH(bool, firstToTheRight);
    const Rendered r = renderAt(pic::signPath(index), kRatio);
    constexpr qreal centre = 195, upperStub = 155, lowerStub = 245;

    // One straight road: the band down the centre is unbroken from well above the upper stub to
    // well below the lower one. A band that stops at the stubs reads as a zig-zag road.
    for (qreal y = 90; y <= 310; y += 2.5)
        EXPECT_PIXEL(r, r.fromViewBox(centre, y), isBlack, "band down the centre");

    // The first (lower) junction leaves the band's side toward the named side, the second (upper)
    // toward the other side, and neither has a twin across the band.
    const qreal named = firstToTheRight ? 1 : -1;
    for (qreal dx = 0; dx <= 66; dx += 5) {
        EXPECT_PIXEL(r, r.fromViewBox(centre + named * dx, lowerStub), isBlack,
                     "lower stub on the named side, joined to the band");
        EXPECT_PIXEL(r, r.fromViewBox(centre - named * dx, upperStub), isBlack,
                     "upper stub on the other side, joined to the band");
    }
    EXPECT_PIXEL(r, r.fromViewBox(centre - named * 60, lowerStub), isYellow,
                 "no lower stub on the other side");
    EXPECT_PIXEL(r, r.fromViewBox(centre + named * 60, upperStub), isYellow,
                 "no upper stub on the named side");
}

void PicturesTest::dividedRoadIslandAndArrows_data()
{
    // Points in the 500-unit view box: the middle of the island's straight part, the place
    // between the two arrows where they come closest, and the tips of the arrowheads.
    QTest::addColumn<int>("index");
    QTest::addColumn<QPointF>("island");
    QTest::addColumn<QPointF>("betweenArrows");
    QTest::addColumn<QList<QPointF>>("upTips");
    QTest::addColumn<QList<QPointF>>("downTips");
    QTest::newRow("sign 65, A-42c, divided road")
        << 65 << QPointF(250, 180) << QPointF(250, 365) << QList<QPointF>{{178, 152}, {322, 152}}
        << QList<QPointF>{};
    QTest::newRow("sign 69, A-42a, start of dual carriageway")
        << 69 << QPointF(250, 180) << QPointF(250, 365) << QList<QPointF>{{322, 152}}
        << QList<QPointF>{{220, 382}};
    QTest::newRow("sign 67, A-42b, end of dual carriageway")
        << 67 << QPointF(250, 320) << QPointF(250, 135) << QList<QPointF>{{280, 118}}
        << QList<QPointF>{{178, 348}};
}

void PicturesTest::dividedRoadIslandAndArrows()
{
    QFETCH(int, index);
    QFETCH(QPointF, island);
    QFETCH(QPointF, betweenArrows);
    QFETCH(QList<QPointF>, upTips);
    QFETCH(QList<QPointF>, downTips);
    const Rendered r = renderAt(pic::signPath(index), kRatio);

    // A solid median island about a quarter of the pictogram wide (60 of some 200 units), so it
    // reads at natural size; a thin stroke there is lost between the arrows.
    for (const qreal dx : {-22, 0, 22})
        for (const qreal dy : {-20, 0, 20})
            EXPECT_PIXEL(r, r.fromViewBox(island + QPointF(dx, dy)), isBlack, "solid island");
    // Standing clear of both arrows.
    EXPECT_PIXEL(r, r.fromViewBox(island + QPointF(-43, 0)), isYellow, "left of the island");
    EXPECT_PIXEL(r, r.fromViewBox(island + QPointF(43, 0)), isYellow, "right of the island");

    // Two arrows, not one forked one: the field shows between them where they are closest.
    EXPECT_PIXEL(r, r.fromViewBox(betweenArrows), isYellow, "gap between the two arrows");

    // Each head is wider than its shaft on the side away from the tip, and nothing lies beyond
    // the tip: which way it points decides which of the three signs it is.
    const auto expectHead = [&](QPointF tip, qreal towardBase) {
        EXPECT_PIXEL(r, r.fromViewBox(tip + QPointF(-18, 50 * towardBase)), isBlack,
                     "arrowhead's left barb");
        EXPECT_PIXEL(r, r.fromViewBox(tip + QPointF(18, 50 * towardBase)), isBlack,
                     "arrowhead's right barb");
        EXPECT_PIXEL(r, r.fromViewBox(tip - QPointF(0, 12 * towardBase)), isYellow,
                     "field beyond the arrowhead's tip");
    };
    for (const QPointF tip : upTips) {
        expectHead(tip, 1);
        if (QTest::currentTestFailed())
            return;
    }
    for (const QPointF tip : downTips) {
        expectHead(tip, -1);
        if (QTest::currentTestFailed())
            return;
    }
}

void PicturesTest::cyclistRidesTowardTheLeft()
{
    const Rendered r = renderAt(pic::signPath(77), kRatio);
    // Head, hands and the steering end of the frame are ahead of the saddle, toward the left, so
    // the left wheel is the front one; their mirror images across the centre line are open field.
    constexpr qreal centre = 240;
    const QPointF head(204, 130), hand(180, 196), headTube(188, 216);
    EXPECT_PIXEL(r, r.fromViewBox(head), isBlack, "head on the left");
    EXPECT_PIXEL(r, r.fromViewBox(2 * centre - head.x(), head.y()), isYellow,
                 "no head on the right");
    EXPECT_PIXEL(r, r.fromViewBox(hand), isBlack, "hand on the handlebars on the left");
    EXPECT_PIXEL(r, r.fromViewBox(2 * centre - hand.x(), hand.y()), isYellow,
                 "no hand on the right");
    EXPECT_PIXEL(r, r.fromViewBox(headTube), isBlack, "head tube above the left wheel");
    EXPECT_PIXEL(r, r.fromViewBox(2 * centre - headTube.x(), headTube.y()), isYellow,
                 "no head tube above the right wheel");

    // The head sits on the shoulders, with no gap of field between them.
    const QPointF shoulder(226, 156);
    for (qreal t = 0; t <= 1; t += 0.25)
        EXPECT_PIXEL(r, r.fromViewBox(head + t * (shoulder - head)), isBlack,
                     "head joined to the shoulders");
}

// ---- Proportions --------------------------------------------------------------------------------

void PicturesTest::symbolHasTheOfficialProportions_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("share");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    for (const Official& o : kOfficial)
        QTest::newRow(qPrintable(signTag(o.index) + QStringLiteral(", ") +
                                 QString::fromLatin1(SignCatalogue::code(o.index))))
            << o.index << o.share << o.width << o.height;
}

// A lighter or smaller symbol than the official one blurs first at the pictures' natural size:
// black share, width and height each within [0.85, 1.30] of the official drawing's.
void PicturesTest::symbolHasTheOfficialProportions()
{
    QFETCH(int, index);
    QFETCH(double, share);
    QFETCH(double, width);
    QFETCH(double, height);
    const SymbolFigures got = measureSymbol(pic::signPath(index), !isRegulation(index));

    QStringList outside;
    const auto check = [&](const char* what, double measured, double official) {
        const double ratio = measured / official;
        if (ratio < kLeastRatio || ratio > kMostRatio)
            outside << QStringLiteral("%1 %2 % against the official %3 % (ratio %4)")
                           .arg(QLatin1String(what))
                           .arg(measured, 0, 'f', 1)
                           .arg(official, 0, 'f', 1)
                           .arg(ratio, 0, 'f', 2);
    };
    check("black share", got.share, share);
    check("width", got.width, width);
    check("height", got.height, height);
    const QString range =
        QStringLiteral("[%1, %2]").arg(kLeastRatio, 0, 'f', 2).arg(kMostRatio, 0, 'f', 2);
    QVERIFY2(outside.isEmpty(),
             qPrintable(outside.join(QStringLiteral("; ")) + QStringLiteral(": outside ") + range));
}

// ---- Traffic lights and icons -------------------------------------------------------------------

void PicturesTest::trafficLightLamps_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Lamps>("lamps");
    QTest::newRow("green") << QStringLiteral("trafficlight-green") << Lamps{false, false, true};
    QTest::newRow("yellow") << QStringLiteral("trafficlight-yellow") << Lamps{false, true, false};
    QTest::newRow("red") << QStringLiteral("trafficlight-red") << Lamps{true, false, false};
    QTest::newRow("green 16") << QStringLiteral("trafficlight-green-16")
                              << Lamps{false, false, true};
    QTest::newRow("yellow 16") << QStringLiteral("trafficlight-yellow-16")
                               << Lamps{false, true, false};
    QTest::newRow("red 16") << QStringLiteral("trafficlight-red-16") << Lamps{true, false, false};
    QTest::newRow("app icon") << QStringLiteral("app-icon") << Lamps{true, true, true};
    QTest::newRow("app icon 16") << QStringLiteral("app-icon-16") << Lamps{true, true, true};
}

void PicturesTest::trafficLightLamps()
{
    QFETCH(QString, name);
    QFETCH(Lamps, lamps);
    const Rendered r = renderAt(pic::picturePath(name), kRatio);

    // Lamp centres, top to bottom, on the vertical mid-line (just right of it, clear of the
    // highlight each lit lamp has at its upper left).
    const QPoint yellow(r.image.width() / 2, r.image.height() / 2);
    const QPoint red = yellow - QPoint(0, r.image.height() * 29 / 100);
    const QPoint green = yellow + QPoint(0, r.image.height() * 29 / 100);
    if (lamps.red)
        EXPECT_PIXEL(r, red, isLitRed, "lit red lamp at the top");
    else
        EXPECT_PIXEL(r, red, isDark, "unlit red lamp at the top");
    if (lamps.yellow)
        EXPECT_PIXEL(r, yellow, isLitYellow, "lit yellow lamp in the middle");
    else
        EXPECT_PIXEL(r, yellow, isDark, "unlit yellow lamp in the middle");
    if (lamps.green)
        EXPECT_PIXEL(r, green, isLitGreen, "lit green lamp at the bottom");
    else
        EXPECT_PIXEL(r, green, isDark, "unlit green lamp at the bottom");
}

void PicturesTest::iconsOfferBothSizes()
{
    struct Case {
        const char* what;
        QIcon icon;
        std::function<bool(const QColor&)> top, bottom;
    };
    const Case cases[] = {
        {"green light", pic::trafficLight(pic::TrafficLight::Green), isDark, isLitGreen},
        {"yellow light", pic::trafficLight(pic::TrafficLight::Yellow), isDark, isDark},
        {"red light", pic::trafficLight(pic::TrafficLight::Red), isLitRed, isDark},
        {"app icon", pic::appIcon(), isLitRed, isLitGreen},
    };
    for (const Case& c : cases) {
        QVERIFY2(!c.icon.isNull(), c.what);
        const QList<QSize> sizes = c.icon.availableSizes();
        QVERIFY2(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32)), c.what);
        // The icon's large pixmap is the traffic light the enumerator names. On a high-density
        // screen each size is drawn with as many device pixels as it covers, no more.
        for (const int ratio : {1, kRatio})
            for (const int size : {16, 32}) {
                const QPixmap pixmap = c.icon.pixmap(QSize(size, size), ratio);
                QCOMPARE(pixmap.devicePixelRatio(), qreal(ratio));
                const int side = size * ratio;
                const Rendered r{pixmap.toImage().convertToFormat(QImage::Format_ARGB32),
                                 QRectF(0, 0, side, side)};
                QCOMPARE(r.image.size(), QSize(side, side));
                const QPoint centre(side / 2, side / 2);
                const QPoint offset(0, side * 29 / 100);
                const QString where = QStringLiteral("%1 at %2 px, ratio %3: top lamp %4, bottom "
                                                     "lamp %5")
                                          .arg(QLatin1String(c.what))
                                          .arg(size)
                                          .arg(ratio)
                                          .arg(describe(r.at(centre - offset)))
                                          .arg(describe(r.at(centre + offset)));
                QVERIFY2(c.top(r.at(centre - offset)), qPrintable(where));
                QVERIFY2(c.bottom(r.at(centre + offset)), qPrintable(where));
            }
    }
    const QIcon flag = pic::flagIcon();
    QVERIFY(!flag.isNull());
    QVERIFY(flag.availableSizes().contains(QSize(16, 16)));
    QVERIFY(flag.availableSizes().contains(QSize(32, 32)));
}

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
