#include "access/login/tempo_ocioso.h"

#include <QElapsedTimer>
#include <QList>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace teste_access_login_tempo_ocioso_test {

namespace {

// Counts the idle events and when they came (ms after the start).
struct Contador {
    explicit Contador(TTempoOcioso& t)
    {
        relogio.start();
        t.SetOnOcioso([this](QObject*) { vezes << relogio.elapsed(); });
    }
    QElapsedTimer relogio;
    QList<qint64> vezes;
};

TEST(TempoOcioso, ComecaAtivoComUmSegundoEOEventoSeRepeteEnquantoOcioso)
{
    TTempoOcioso t;
    EXPECT_TRUE(t.GetActive());
    EXPECT_EQ(t.GetTempoOcioso(), 1000u);
    t.SetTempoOcioso(60);
    Contador c(t);
    QTest::qWait(400);
    EXPECT_GE(c.vezes.size(), 3);  // not stopped by its own event

    t.SetActive(false);
    const auto antes = c.vezes.size();
    QTest::qWait(200);
    EXPECT_EQ(c.vezes.size(), antes);
}

TEST(TempoOcioso, TeclaOuMouseAdiamOEventoPorUmIntervaloInteiro)
{
    QWindow alvo;
    alvo.show();
    for (int caso = 0; caso < 3; ++caso) {
        SCOPED_TRACE(caso);
        TTempoOcioso t;
        t.SetTempoOcioso(600);
        t.SetActive(true);
        Contador c(t);
        QTest::qWait(300);
        if (caso == 0)
            QTest::keyClick(&alvo, Qt::Key_A);
        else if (caso == 1)
            QTest::mouseMove(&alvo, QPoint(5, 5));
        else
            QTest::mouseClick(&alvo, Qt::RightButton);
        const qint64 toque = c.relogio.elapsed();
        QTest::qWait(400);  // 700 ms after the start: not yet, the countdown began again
        EXPECT_TRUE(c.vezes.isEmpty());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !c.vezes.isEmpty(); }, 3000));
        EXPECT_GE(c.vezes.first() - toque, 550);
    }
}

TEST(TempoOcioso, MesmoValorNaoReiniciaAContagemEOutroReinicia)
{
    TTempoOcioso t;
    t.SetTempoOcioso(600);
    Contador c(t);
    QTest::qWait(300);
    t.SetTempoOcioso(600);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !c.vezes.isEmpty(); }, 3000));
    EXPECT_LT(c.vezes.first(), 850);

    TTempoOcioso u;
    u.SetTempoOcioso(600);
    Contador d(u);
    QTest::qWait(300);
    u.SetTempoOcioso(601);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !d.vezes.isEmpty(); }, 3000));
    EXPECT_GE(d.vezes.first(), 850);
}

TEST(TempoOcioso, InativoNaoDisparaSemManipuladorNadaAcontece)
{
    TTempoOcioso t;  // no handler: the timer fires harmlessly
    t.SetTempoOcioso(30);
    QTest::qWait(100);

    bool veio = false;
    t.SetActive(false);
    t.SetOnOcioso([&](QObject* s) { veio = s == &t; });
    QWindow alvo;
    alvo.show();
    QTest::keyClick(&alvo, Qt::Key_A);  // input does not wake an inactive countdown
    QTest::qWait(150);
    EXPECT_FALSE(veio);
    t.SetActive(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return veio; }, 1000));
}

}  // namespace

}  // namespace teste_access_login_tempo_ocioso_test
