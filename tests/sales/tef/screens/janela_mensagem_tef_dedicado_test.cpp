// The dedicated card driver's message window, headless through its real
// widgets: its layout with and without "Cancelar", and a sale that the
// operator stops with that button while the card library's stand-in waits
// for the card.
#include "core/funcoes/relogio.h"
#include "sales/tef/funcoes_tef.h"
#include "sales/tef/screens/janela_mensagem_tef_dedicado.h"
#include "sales/tef/tef_dedicado.h"
#include "support/pasta_temporaria.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace teste_sales_tef_screens_janela_mensagem_tef_dedicado_test {

using namespace Qt::Literals::StringLiterals;

namespace {

QPushButton* botaoCancelarVisivel()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"JanelaMensagemTefDedicado"_s && w->isVisible())
            if (auto* b = w->findChild<QPushButton*>(u"btCancelar"_s); b && b->isVisible())
                return b;
    return nullptr;
}

bool algumaJanelaVisivel()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"JanelaMensagemTefDedicado"_s && w->isVisible())
            return true;
    return false;
}

}  // namespace

// With "Cancelar" the button stands under the text, inside the panel, and the
// window is not kept on top (the question it asks goes above it); without,
// the button is gone and the window stays on top. Freed, the window goes.
TEST(JanelaMensagemTefDedicado, LayoutWithAndWithoutCancel)
{
    auto janela = std::make_unique<TJanelaMensagemTefDedicadoTela>();
    QPointer<QWidget> w = janela->Janela();
    int cancelados = 0;
    janela->Mostrar(u"Venda"_s, u"Insira ou passe o cartao na leitora"_s, [&] { ++cancelados; });
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), u"Venda"_s);
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    auto* texto = w->findChild<QLabel*>(u"Texto"_s);
    auto* painel = w->findChild<QFrame*>(u"Painel"_s);
    EXPECT_EQ(texto->pos(), QPoint(20, 30));
    EXPECT_TRUE(texto->font().bold());
    EXPECT_EQ(texto->font().pointSize(), 20);
    QPushButton* botao = botaoCancelarVisivel();
    ASSERT_TRUE(botao);
    EXPECT_EQ(botao->text(), u"Cancelar"_s);
    EXPECT_EQ(botao->size(), QSize(70, 25));
    EXPECT_GT(botao->y(), texto->geometry().bottom());
    EXPECT_EQ(botao->geometry().bottom() + 1, painel->height() - 12);
    EXPECT_LE(qAbs(botao->geometry().center().x() - texto->geometry().center().x()), 1);
    EXPECT_LE(w->width(), 1366);
    EXPECT_LE(w->height(), 768);
    QTest::mouseClick(botao, Qt::LeftButton);
    EXPECT_EQ(cancelados, 1);

    const int alturaComBotao = painel->height();
    janela->Mostrar(u"Venda"_s, u"Insira ou passe o cartao na leitora"_s, {});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(botaoCancelarVisivel());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(painel->height(), alturaComBotao - 25);

    janela.reset();
    EXPECT_FALSE(w->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

// While the stand-in asks for the card, "Cancelar" on the real window asks
// "Cancelar operação?"; on Sim the window goes, the library's next command 23
// stops the sale and the library is told not to confirm the coupon.
TEST(JanelaMensagemTefDedicado, CancelStopsTheSale)
{
    PastaProgramaTemporaria programa;
    programa.escrever(u"MovantaTEF.Ini"_s,
                      u"[TEF_DEDICADO]\nBIBLIOTECA="_s + QString::fromUtf8(MOVANTA_SITEF_SIMULADO) + u"\n"_s);
    programa.escrever(u"roteiro.txt"_s, u"registro="_s + programa.arquivo(u"chamadas.txt"_s)
                                            + u"\npasso=3;0;0;0;Insira ou passe o cartao na leitora\n"
                                              u"passo=23;0;0;0;\npasso=3;0;0;0;nunca mostrada\nfim=0\n"_s);
    qputenv("MOVANTA_SITEF_ROTEIRO", programa.arquivo(u"roteiro.txt"_s).toLocal8Bit());
    TJanelaMensagemTefDedicadoTela::Registrar();
    QStringList caixas;
    Registro<TMensagemModalTef>::Substituicao caixa{[&](const QString& Texto, const QString&, int) {
        caixas << Texto;
        return int(RespostaTefSim);
    }};
    // The button is pressed as soon as it shows.
    QTimer procura;
    procura.setInterval(0);
    QObject::connect(&procura, &QTimer::timeout, [&] {
        if (QPushButton* b = botaoCancelarVisivel()) {
            procura.stop();
            QTest::mouseClick(b, Qt::LeftButton);
        }
    });
    procura.start();
    {
        TTefDedicado tef(TTefDedicado::TTempos{0});
        EXPECT_FALSE(tef.FRealizaTransacao(2, u"1"_s, u"500"_s, 9.9));
        EXPECT_TRUE(tef.CancelamentoPedido);
        EXPECT_FALSE(tef.FVerificaTransacaoPendente());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(algumaJanelaVisivel());
    EXPECT_EQ(caixas, QStringList{u"Cancelar operação?"_s});
    QFile registro(programa.arquivo(u"chamadas.txt"_s));
    ASSERT_TRUE(registro.open(QIODevice::ReadOnly));
    const QString chamadas = QString::fromUtf8(registro.readAll());
    EXPECT_TRUE(chamadas.contains(u"FinalizaTransacaoSiTefInterativo|0|500|"_s));
    EXPECT_FALSE(chamadas.contains(u"nunca mostrada"_s));
    qunsetenv("MOVANTA_SITEF_ROTEIRO");
    Registro<TJanelaMensagemTefDedicado>::registrar({});
}

}  // namespace teste_sales_tef_screens_janela_mensagem_tef_dedicado_test
