// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// Shared helpers for the window tests: a message service that records instead of showing boxes,
// a frame built the way the program builds it, and probes of the colours a grab shows.
//
// A program's random draws come from a counting clock that starts at a seed, fresh on each run or
// RODALUZ_WINDOW_SEED when set; a failed test prints the seed so that it can be replayed.
#pragma once

#include "caminelmdi.h"
#include "message_service.h"
#include "quiz_menus.h"
#include "random_source.h"
#include "sign_catalogue.h"
#include "sinalizacaoform.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPalette>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <random>

namespace rodaluz::testing
{

class RecordingMessages : public MessageService
{
public:
    QStringList shown;
    void show(QWidget*, const QString& text) override { shown.append(text); }
};

inline std::uint64_t windowTestSeed()
{
    const QByteArray fixed = qgetenv("RODALUZ_WINDOW_SEED");
    return fixed.isEmpty() ? std::random_device{}() : fixed.toULongLong();
}

struct Program {
    std::uint64_t seed;
    std::uint64_t clock;
    RecordingMessages messages;
    ClockSeededRandom random;
    std::unique_ptr<CaminelMDI> frame;

    explicit Program(std::uint64_t seedOfDraws = windowTestSeed())
        : seed(seedOfDraws), clock(seedOfDraws), random([this] { return ++clock; }),
          frame(std::make_unique<CaminelMDI>(messages, random))
    {
    }
    ~Program()
    {
        if (QTest::currentTestFailed())
            qInfo("window test seed %llu (replay with RODALUZ_WINDOW_SEED=%llu)",
                  static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    [[nodiscard]] SinalizacaoForm* quiz() const { return frame->quiz(); }
    [[nodiscard]] const QuizMenus& menus() const { return quiz()->menus(); }
    [[nodiscard]] const QuizState& state() const { return quiz()->engine().state(); }
    [[nodiscard]] int rightRow() const { return rodaluz::rightRow(state()); }
    [[nodiscard]] int wrongRow() const { return (rightRow() + 1) % 4; }

    template <typename T = QWidget> [[nodiscard]] T* element(const QString& name) const
    {
        return quiz()->findChild<T*>(name);
    }
    [[nodiscard]] QAbstractButton* letter(int row) const
    {
        return element<QAbstractButton>(QStringLiteral("Label2_%1").arg(row));
    }
    [[nodiscard]] QLabel* answer(int row) const
    {
        return element<QLabel>(QStringLiteral("Label1_%1").arg(row));
    }
    [[nodiscard]] QStringList answers() const
    {
        QStringList texts;
        for (int row = 0; row < 4; ++row)
            texts.append(answer(row)->text());
        return texts;
    }
    [[nodiscard]] QStringList menuBarTitles() const
    {
        QStringList titles;
        for (QAction* action : frame->menuBar()->actions())
            titles.append(action->text());
        return titles;
    }
    // Clicks the quiz window at `pos` (quiz window coordinates), on whatever element lies in front
    // there, as a mouse would.
    void clickQuizAt(QPoint pos) const
    {
        QWidget* target = quiz()->childAt(pos);
        if (!target)
            target = quiz();
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(quiz(), pos));
    }
    // The middle of the red answer text of `row`, and a point on its letter.
    [[nodiscard]] QPoint answerTextPoint(int row) const { return answer(row)->geometry().center(); }
    [[nodiscard]] QPoint letterPoint(int row) const
    {
        return letter(row)->geometry().topLeft() + QPoint(20, 12);
    }
    bool show() const
    {
        frame->show();
        frame->activateWindow();
        return QTest::qWaitForWindowActive(frame.get());
    }
};

// Builds `program` again under `palette` as the system's colours, which windows take when they are
// built, and shows it. The test puts the system's own palette back when it ends.
[[nodiscard]] inline bool rebuildUnder(std::unique_ptr<Program>& program, const QPalette& palette)
{
    program.reset();
    QApplication::setPalette(palette);
    program = std::make_unique<Program>();
    return program->show();
}

// Triggers `action` as a person can: only while it is enabled. Returns whether it was.
[[nodiscard]] inline bool triggerEnabled(QAction* action)
{
    if (!action->isEnabled())
        return false;
    action->trigger();
    return true;
}

// The name of a top-level window still visible once the program is gone, or an empty text.
inline QString strayWindow()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                             : w->objectName();
    return {};
}

// Contrast ratio of two colours as readability guidelines define it: 1 for equal colours, 21 for
// black on white.
inline double contrastRatio(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of `image` have: the ground a text or line is drawn on.
inline QColor groundOf(const QImage& image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](auto& a, auto& b) { return a.second < b.second; });
    return most == counts.end() ? QColor() : QColor::fromRgb(most->first);
}

// The strongest contrast any pixel of `image` has with its ground. Text drawn with anti-aliasing
// still has pixels of its full colour in the middle of its strokes.
inline double strongestContrast(const QImage& image)
{
    const QColor ground = groundOf(image);
    double strongest = 1.0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            strongest = std::max(strongest, contrastRatio(image.pixelColor(x, y), ground));
    return strongest;
}

// What `widget` alone paints, its ground included, at the screen's pixel ratio.
inline QImage paintedAlone(QWidget* widget)
{
    const qreal ratio = widget->devicePixelRatioF();
    QImage image((QSizeF(widget->size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    widget->render(&image, {}, {}, QWidget::DrawWindowBackground);
    return image;
}

// The pixel at logical point `p` of an image drawn at some pixel ratio (its top-left device pixel).
inline QColor pixelAt(const QImage& image, QPoint p)
{
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(qRound(p.x() * ratio), qRound(p.y() * ratio));
}

inline QImage logicalCrop(const QImage& image, QRect r)
{
    const qreal ratio = image.devicePixelRatio();
    QImage crop =
        image.copy(QRectF(QRectF(r).topLeft() * ratio, QSizeF(r.size()) * ratio).toRect());
    crop.setDevicePixelRatio(ratio);
    return crop;
}

inline QString describe(const QColor& c)
{
    return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

inline QString signName(int index)
{
    return QString::fromUtf8(SignCatalogue::name(index));
}

} // namespace rodaluz::testing
