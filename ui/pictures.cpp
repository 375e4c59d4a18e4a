#include "pictures.h"

#include "sign_catalogue.h"

#include <QPainter>
#include <QSvgRenderer>

#include <array>

namespace rodaluz::pictures
{
namespace
{

QPixmap renderAt(QSvgRenderer& svg, QSize logical, qreal devicePixelRatio)
{
    QPixmap pixmap(logical * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(logical)));
    return pixmap;
}

// An icon from a small drawing for 16 pixels and a larger one for every bigger size, each
// rendered at its own size and at twice that for high-density screens.
QIcon iconFrom(const QString& small, const QString& large, std::initializer_list<int> largeSizes)
{
    QIcon icon;
    QSvgRenderer smallSvg(small);
    QSvgRenderer largeSvg(large);
    for (qreal ratio : {1.0, 2.0}) {
        icon.addPixmap(renderAt(smallSvg, QSize(16, 16), ratio));
        for (int size : largeSizes)
            icon.addPixmap(renderAt(largeSvg, QSize(size, size), ratio));
    }
    return icon;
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
    return renderAt(svg, svg.defaultSize(), devicePixelRatio);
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
