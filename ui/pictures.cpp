// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures.h"

#include "sign_catalogue.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

#include <array>
#include <utility>

namespace rodaluz::pictures
{
namespace
{

// `logical` times `devicePixelRatio` pixels, with that ratio set.
QImage renderAt(QSvgRenderer& svg, QSizeF logical, qreal devicePixelRatio)
{
    QImage image((logical * devicePixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter, QRectF(QPointF(0, 0), logical));
    return image;
}

// An icon drawn on demand from a small drawing for 16 device pixels and a larger one for every
// bigger size. Nothing is rendered until the platform asks for a size, and each size is rendered
// once, kept unpremultiplied: X11 takes window icons in that format, so the frame's icon, changed
// every 900 ms, reaches the window system without a conversion.
class TwoDrawingIconEngine final : public QIconEngine
{
public:
    TwoDrawingIconEngine(QString small, QString large, QList<QSize> sizes)
        : small_(std::move(small)), large_(std::move(large)), sizes_(std::move(sizes))
    {
    }

    [[nodiscard]] QIconEngine* clone() const override { return new TwoDrawingIconEngine(*this); }
    [[nodiscard]] QString key() const override { return QStringLiteral("rodaluz-two-drawing"); }

    [[nodiscard]] QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return sizes_; }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QSize device = rect.size() * ratio;
        painter->drawPixmap(rect, drawn(qMin(device.width(), device.height()), ratio));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return drawn(qMin(size.width(), size.height()), 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override
    {
        // Qt 6.4 asks for `size` in device pixels, already multiplied by `scale`; Qt 6.8 asks in
        // logical pixels.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        const QSize device = size * scale;
#else
        const QSize device = size;
#endif
        return drawn(qMin(device.width(), device.height()), scale);
    }

private:
    // The icon `side` device pixels square, for a screen of `scale` device pixels a point.
    QPixmap drawn(int side, qreal scale)
    {
        const std::pair key(side, scale);
        auto cached = cache_.constFind(key);
        if (cached != cache_.constEnd())
            return *cached;
        QSvgRenderer svg(side <= 16 ? small_ : large_);
        const QImage image = renderAt(svg, QSizeF(side, side) / scale, scale);
        return *cache_.insert(key, QPixmap::fromImage(image.convertToFormat(QImage::Format_ARGB32),
                                                      Qt::NoFormatConversion));
    }

    QString small_;
    QString large_;
    QList<QSize> sizes_;
    QHash<std::pair<int, qreal>, QPixmap> cache_;
};

QIcon iconFrom(const QString& small, const QString& large, std::initializer_list<int> largeSizes)
{
    QList<QSize> sizes{QSize(16, 16)};
    for (int size : largeSizes)
        sizes.append(QSize(size, size));
    return QIcon(new TwoDrawingIconEngine(small, large, sizes));
}

} // namespace

QString signPath(int index)
{
    const std::string_view key = SignCatalogue::pictureKey(index);
    return QStringLiteral(":/signs/%1.svg")
        .arg(QLatin1String(key.data(), static_cast<qsizetype>(key.size())));
}

QString picturePath(const QString& name)
{
    return QStringLiteral(":/pictures/%1.svg").arg(name);
}

QSize naturalSize(const QString& path)
{
    return QSvgRenderer(path).defaultSize();
}

QPixmap render(const QString& path, qreal devicePixelRatio)
{
    QSvgRenderer svg(path);
    // A picture that covers every pixel with opaque paint loses its alpha channel here, so whoever
    // shows it can tell that nothing behind it needs drawing.
    return QPixmap::fromImage(renderAt(svg, QSizeF(svg.defaultSize()), devicePixelRatio));
}

QIcon trafficLight(TrafficLight lit)
{
    static const std::array<QString, 3> names = {QStringLiteral("trafficlight-green"),
                                                 QStringLiteral("trafficlight-yellow"),
                                                 QStringLiteral("trafficlight-red")};
    const QString& name = names.at(static_cast<std::size_t>(lit));
    return iconFrom(picturePath(name + QStringLiteral("-16")), picturePath(name), {32});
}

QIcon appIcon()
{
    return iconFrom(picturePath(QStringLiteral("app-icon-16")),
                    picturePath(QStringLiteral("app-icon")), {32, 48, 64, 128, 256});
}

QIcon flagIcon()
{
    return iconFrom(picturePath(QStringLiteral("flag-16")), picturePath(QStringLiteral("flag")),
                    {32});
}

} // namespace rodaluz::pictures
