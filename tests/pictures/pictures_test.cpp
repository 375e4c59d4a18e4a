#include "pictures.h"

#include <QTest>

class PicturesTest : public QObject
{
    Q_OBJECT
private slots:
    void everySignLoads();
};

void PicturesTest::everySignLoads()
{
    for (int i = 1; i <= 86; ++i)
        QVERIFY2(!rodaluz::pictures::render(rodaluz::pictures::signPath(i), 1.0).isNull(),
                 qPrintable(QString::number(i)));
}

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
