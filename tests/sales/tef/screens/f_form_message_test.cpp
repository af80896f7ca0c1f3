// The card-payment message box and the operator's timed message window,
// headless through their real widgets.
#include "core/screens/dialogo_modal.h"
#include "sales/tef/funcoes_tef.h"
#include "sales/tef/screens/f_form_message.h"
#include "sales/tef/screens/janela_mensagem_tef.h"
#include "sales/tef/tef_discado.h"
#include "support/pasta_temporaria.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace teste_sales_tef_screens_f_form_message_test {

using namespace Qt::Literals::StringLiterals;

namespace {

class FormMessage : public ::testing::Test {
protected:
    FormMessage()
    {
        TFFormMessage::Registrar();
        TJanelaMensagemTefTela::Registrar();
    }
    ~FormMessage() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        Registro<TMensagemModalTef>::registrar({});
        Registro<TJanelaMensagemTef>::registrar({});
    }
    PastaProgramaTemporaria programa;
};

}  // namespace

// F4 answers Sim or Ok, F5 answers Não and does nothing in an Ok box, which
// the close button then answers with 2; each box shows its type's picture
// and caption.
TEST_F(FormMessage, KeysAnswerTheBox)
{
    struct Caso {
        int botoes;
        int tipo;
        Qt::Key tecla;
        int resposta;
        const char* imagem;
    };
    const Caso casos[] = {
        {BotoesTefSimNao, mtTefConfirmacao, Qt::Key_F4, RespostaTefSim, "ImgConfirmation"},
        {BotoesTefSimNao, mtTefConfirmacao, Qt::Key_F5, RespostaTefNao, "ImgConfirmation"},
        {BotoesTefOk, mtTefErro, Qt::Key_F4, RespostaTefOk, "ImgErro"},
        {BotoesTefOk, mtTefAlerta, Qt::Key_F5, RespostaTefFechada, "ImgAlerta"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.imagem);
        bool imagemVisivel = false;
        bool okVisivel = false;
        QString titulo;
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            titulo = d.windowTitle();
            imagemVisivel = d.findChild<QLabel*>(QString::fromLatin1(caso.imagem))->isVisibleTo(&d);
            okVisivel = d.findChild<QPushButton*>(u"BtOk"_s)->isVisibleTo(&d);
            QTest::keyClick(&d, caso.tecla);
            if (d.isVisible())
                d.close();
            return d.result();
        });
        EXPECT_EQ(FMensagemModal(u"Mensagem"_s, caso.tipo, caso.botoes, 0), caso.resposta);
        EXPECT_TRUE(imagemVisivel);
        EXPECT_EQ(okVisivel, caso.botoes == BotoesTefOk);
        EXPECT_EQ(titulo, TituloMensagemTef(caso.tipo));
    }
}

// The box grows to hold a long message, within the screen, and keeps its
// design width for a short one.
TEST_F(FormMessage, LongMessageWidensTheBox)
{
    TFFormMessage curta;
    curta.SetMensagem(u"Ok"_s);
    EXPECT_EQ(curta.width(), 178);
    TFFormMessage longa;
    longa.SetMensagem(QString(120, u'W'));
    const auto* rotulo = longa.findChild<QLabel*>(u"VpLabel"_s);
    EXPECT_GT(longa.width(), 178);
    EXPECT_EQ(longa.width(), rotulo->width() + 70);
    EXPECT_GE(longa.height(), rotulo->height() + 100);
    TFFormMessage enorme;
    enorme.SetMensagem(QStringList(300, u"palavra"_s).join(u' '));
    EXPECT_LE(enorme.width(), 1366);
    EXPECT_LE(enorme.height(), 768);
    EXPECT_GT(enorme.findChild<QLabel*>(u"VpLabel"_s)->height(), rotulo->height()) << "the text breaks into lines";
}

// After a card sale the message shows in a window that takes no input and
// closes by itself after 5000 ms, also when its driver is gone by then.
TEST_F(FormMessage, TimedWindowClosesByItself)
{
    for (const bool driverLiberado : {false, true}) {
        SCOPED_TRACE(driverLiberado ? "driver freed" : "driver alive");
        auto tef = std::make_unique<TTefDiscado>();
        tef->Comprovante = QStringList{u"COMPROVANTE"_s};
        tef->PMensagemOperador(u"TRANSACAO APROVADA"_s, u"CRT"_s, false);
        QPointer<QObject> janela = tef->JanelaMensagem;
        ASSERT_TRUE(janela);
        auto* w = static_cast<QWidget*>(janela.data());
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->isEnabled());
        EXPECT_EQ(w->windowTitle(), u"Informação"_s);
        EXPECT_GE(w->width(), 300);
        EXPECT_GE(w->height(), 130);
        EXPECT_EQ(w->findChild<QLabel*>(u"Label1"_s)->text(), u"    TRANSACAO APROVADA"_s);
        auto* timer = w->findChild<QTimer*>(u"TimerMensagem"_s);
        ASSERT_TRUE(timer);
        EXPECT_TRUE(timer->isActive());
        EXPECT_EQ(timer->interval(), 5000);
        EXPECT_TRUE(tef->MensagemAberta());
        if (driverLiberado)
            tef.reset();
        timer->start(1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return janela.isNull(); }, 2000));
        if (tef) {
            EXPECT_FALSE(tef->MensagemAberta());
        }
    }
}

}  // namespace teste_sales_tef_screens_f_form_message_test
