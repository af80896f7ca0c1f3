#include "sales/tef/screens/dialogos_tef_dedicado_tela.h"

#include "core/screens/dialogo_modal.h"
#include "support/pasta_temporaria.h"
#include "support/tela_ativa.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>

namespace teste_sales_tef_screens_dialogos_tef_dedicado_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// The operator's forms as the card driver opens them, each shown active
// and driven through its real widgets by what the test's operator does.
class DialogosTefDedicado : public ::testing::Test {
protected:
    PastaProgramaTemporaria pasta;
    TDialogosTefDedicadoTela dialogos;
    std::function<void(QDialog&)> operador;
    int formsAbertos = 0;

    void SetUp() override
    {
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            ++formsAbertos;
            mostrarAtiva(d);
            EXPECT_LE(d.frameGeometry().width(), 1366);
            EXPECT_LE(d.frameGeometry().height(), 768);
            operador(d);
            return d.result();
        });
    }
    void TearDown() override { Registro<dialogoModal::Executor>::registrar({}); }

    template <class W>
    static W* controle(QDialog& d, const QString& Nome)
    {
        W* w = d.findChild<W*>(Nome);
        EXPECT_NE(w, nullptr) << Nome.toStdString();
        return w;
    }
    static QString foco(QDialog& d) { return d.focusWidget() ? d.focusWidget()->objectName() : QString(); }
    static void digita(QDialog& d, const QString& Texto) { QTest::keyClicks(d.focusWidget(), Texto); }
    static void tecla(QDialog& d, Qt::Key Tecla) { QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Tecla); }
};

// A typed answer: OK waits for the minimum length (Enter does nothing
// before), the echo follows the typing, an empty title reads "TEF
// DEDICADO" and blank items of the request make no line.
TEST_F(DialogosTefDedicado, RespostaDigitadaEsperaOTamanhoMinimo)
{
    operador = [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), u"TEF Dedicado"_s);
        EXPECT_EQ(controle<QLabel>(d, u"LbTitulo"_s)->text(), u"TEF DEDICADO"_s);
        auto* memo = controle<QPlainTextEdit>(d, u"mmoInformacao"_s);
        EXPECT_EQ(memo->toPlainText(), u"Digite o código\nde autorização"_s);
        EXPECT_EQ(foco(d), u"EdtResposta"_s);
        // Reading the request does not take the keys from the answer.
        memo->setFocus();
        EXPECT_EQ(foco(d), u"EdtResposta"_s);
        auto* ok = controle<QPushButton>(d, u"BtOk"_s);
        digita(d, u"ABC"_s);
        EXPECT_EQ(controle<QLabel>(d, u"LbResposta"_s)->text(), u"ABC"_s);
        EXPECT_FALSE(ok->isEnabled());
        tecla(d, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        digita(d, u"D"_s);
        EXPECT_TRUE(ok->isEnabled());
        tecla(d, Qt::Key_Return);
    };
    QString resposta = u"anterior"_s;
    EXPECT_EQ(dialogos.FExecutaInfTefDedicado({}, u"Digite o código;de autorização; "_s, 0, 30, 4, 10, resposta), 1);
    EXPECT_EQ(resposta, u"ABCD"_s);
}

// A menu: one line per item; past the fifth item the text box and the form
// grow by 26 pixels an item until the box reaches 256 pixels. F4 answers.
TEST_F(DialogosTefDedicado, MenuCresceComOsItensEAEscolhaVolta)
{
    QStringList vinte;
    for (int i = 1; i <= 20; ++i)
        vinte << QString::number(i) + u":Opção"_s;
    struct Caso {
        QString texto;
        int linhas;
        int crescimento;
    };
    const QList<Caso> casos{
        {u"Selecione a forma;1:Crédito;2:Débito"_s, 3, 0},
        {u"A;B;C;D;E;F;G"_s, 7, 52},
        {vinte.join(u';'), 20, 130},
    };
    int alturaMemo = 0;
    int alturaForm = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.linhas);
        operador = [&](QDialog& d) {
            auto* memo = controle<QPlainTextEdit>(d, u"mmoInformacao"_s);
            EXPECT_EQ(memo->document()->blockCount(), caso.linhas);
            if (caso.crescimento == 0) {
                alturaMemo = memo->height();
                alturaForm = d.height();
            }
            EXPECT_EQ(memo->height(), alturaMemo + caso.crescimento);
            EXPECT_EQ(d.height(), alturaForm + caso.crescimento);
            EXPECT_EQ(controle<QLabel>(d, u"LbTitulo"_s)->text(), u"Cartão"_s);
            digita(d, u"2"_s);
            tecla(d, Qt::Key_F4);
        };
        QString resposta;
        EXPECT_EQ(dialogos.FExecutaInfTefDedicado(u"Cartão"_s, caso.texto, 0, 21, 1, 1, resposta), 1);
        EXPECT_EQ(resposta, u"2"_s);
    }
}

// An amount (command 34) is typed into the money box, echoed right-aligned
// as it is typed, and answered with two places.
TEST_F(DialogosTefDedicado, ValorMonetarioVoltaComDuasCasas)
{
    operador = [](QDialog& d) {
        auto* valor = controle<QLineEdit>(d, u"ValorMonetario"_s);
        EXPECT_TRUE(valor->isVisible());
        EXPECT_FALSE(controle<QLineEdit>(d, u"EdtResposta"_s)->isVisible());
        EXPECT_EQ(foco(d), u"ValorMonetario"_s);
        digita(d, u"1234,5"_s);
        auto* eco = controle<QLabel>(d, u"LbResposta"_s);
        EXPECT_EQ(eco->text(), valor->text());
        EXPECT_TRUE(eco->alignment() & Qt::AlignRight);
        tecla(d, Qt::Key_Return);
    };
    QString resposta;
    EXPECT_EQ(dialogos.FExecutaInfTefDedicado(u"Valor"_s, u"Forneça o valor"_s, 0, 34, 1, 12, resposta), 1);
    EXPECT_EQ(resposta, u"1234,50"_s);
}

// The supervisor's password echoes as asterisks and is never on screen;
// without a registered password, or with a wrong one, the form stays open
// with the reason in the text box (a wrong one is cleared for a new try).
TEST_F(DialogosTefDedicado, SenhaDoSupervisorConfereComAConfiguracao)
{
    operador = [this](QDialog& d) {
        auto* edit = controle<QLineEdit>(d, u"EdtResposta"_s);
        auto* eco = controle<QLabel>(d, u"LbResposta"_s);
        auto* memo = controle<QPlainTextEdit>(d, u"mmoInformacao"_s);
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        digita(d, u"4321"_s);
        EXPECT_EQ(eco->text(), u"****"_s);
        tecla(d, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(memo->toPlainText(),
                  u"\nSenha do supervisor não cadastrada !\nVerificar cadastro na configuração do ECF"_s);

        pasta.escrever(u"MovantaTEF.Ini"_s, u"[TEF_DEDICADO]\r\nSENHASUPERVISOR=4321\r\n"_s);
        edit->clear();
        digita(d, u"1111"_s);
        tecla(d, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(memo->toPlainText(), u"\nSenha do supervisor inválida !\nTente novamente"_s);
        EXPECT_TRUE(edit->text().isEmpty());
        EXPECT_EQ(eco->text(), QString());
        EXPECT_EQ(foco(d), u"EdtResposta"_s);

        digita(d, u"4321"_s);
        for (const QLabel* rotulo : d.findChildren<QLabel*>())
            EXPECT_FALSE(rotulo->text().contains(u"4321"_s)) << rotulo->objectName().toStdString();
        EXPECT_FALSE(memo->toPlainText().contains(u"4321"_s));
        tecla(d, Qt::Key_F4);
    };
    QString resposta;
    EXPECT_EQ(dialogos.FExecutaInfTefDedicado(u"Supervisor"_s, u"Senha do supervisor"_s, 500, 30, 4, 8, resposta), 1);
    EXPECT_EQ(resposta, u"4321"_s);
}

// Cancel (Esc, F5, or the form closed any other way) and back answer
// without an answer.
TEST_F(DialogosTefDedicado, CancelarEVoltarNaoRespondem)
{
    struct Caso {
        const char* nome;
        std::function<void(QDialog&)> saida;
        int resultado;
    };
    const QList<Caso> casos{
        {"Esc", [](QDialog& d) { tecla(d, Qt::Key_Escape); }, 2},
        {"F5", [](QDialog& d) { tecla(d, Qt::Key_F5); }, 2},
        {"Voltar", [](QDialog& d) { controle<QPushButton>(d, u"BtVoltar"_s)->click(); }, 4},
        {"fechado", [](QDialog& d) { d.reject(); }, 2},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        operador = [&](QDialog& d) {
            digita(d, u"XYZ"_s);
            caso.saida(d);
            EXPECT_FALSE(d.isVisible());
        };
        QString resposta = u"anterior"_s;
        EXPECT_EQ(dialogos.FExecutaInfTefDedicado({}, u"Digite"_s, 0, 30, 0, 5, resposta), caso.resultado);
        EXPECT_TRUE(resposta.isEmpty());
    }
}

// The cheque's fields, each left with Enter, are filled with zeros on the
// left to their widths and answered together after "0:"; Up goes back.
TEST_F(DialogosTefDedicado, ChequeDigitadoVoltaComOsCamposPreenchidos)
{
    operador = [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), u"Consulta de Cheques - TEF Dedicado"_s);
        EXPECT_EQ(controle<QLabel>(d, u"LbTitulo"_s)->text(), u"Cheque"_s);
        EXPECT_EQ(foco(d), u"Compensacao"_s);
        for (const QString& valor : {u"1"_s, u"237"_s, u"12"_s, u"5"_s, u"12345"_s, u"0"_s, u"123"_s}) {
            digita(d, valor);
            tecla(d, Qt::Key_Return);
        }
        EXPECT_EQ(foco(d), u"C3"_s);
        tecla(d, Qt::Key_Up);
        EXPECT_EQ(foco(d), u"NumeroCheque"_s);
        EXPECT_EQ(controle<QLineEdit>(d, u"Agencia"_s)->text(), u"0012"_s);
        tecla(d, Qt::Key_Return);
        digita(d, u"9"_s);
        tecla(d, Qt::Key_Return);
        EXPECT_EQ(foco(d), u"BtOk"_s);
        controle<QPushButton>(d, u"BtOk"_s)->click();
    };
    QString resposta;
    EXPECT_EQ(dialogos.FExecutaConsultaCheque(u"Cheque"_s, resposta), 1);
    EXPECT_EQ(resposta, u"0:"_s + u"001"_s + u"237"_s + u"0012"_s + u"5"_s + u"0000012345"_s + u"0"_s + u"000123"_s +
                            u"9"_s);

    struct Caso {
        Qt::Key tecla;
        const char* botao;
        int resultado;
    };
    for (const Caso& caso : {Caso{Qt::Key_Escape, nullptr, 2}, Caso{Qt::Key_unknown, "BtVoltar", 4},
                             Caso{Qt::Key_unknown, "BtCanc", 2}}) {
        operador = [&](QDialog& d) {
            digita(d, u"1"_s);
            if (caso.botao)
                controle<QPushButton>(d, QString::fromLatin1(caso.botao))->click();
            else
                tecla(d, caso.tecla);
        };
        resposta = u"anterior"_s;
        EXPECT_EQ(dialogos.FExecutaConsultaCheque(u"Cheque"_s, resposta), caso.resultado);
        EXPECT_TRUE(resposta.isEmpty());
    }
}

// A long text is shown as it stands (never as markup); Enter goes on from
// the text box, and F4 closes the form from the text box too.
TEST_F(DialogosTefDedicado, TextoLongoMostradoEFechadoComF4)
{
    const QString linha = QString(70, u'=');
    const QString texto = u"<b>CONSULTA CDC</b>\r\n"_s + linha + u"\rPARCELAS: 12 X R$ 10,00\r\n"_s + linha;
    bool fechado = false;
    operador = [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), u"Consulta CDC"_s);
        auto* mensagem = controle<QTextEdit>(d, u"Mensagem"_s);
        EXPECT_EQ(mensagem->toPlainText(),
                  u"<b>CONSULTA CDC</b>\n"_s + linha + u"\nPARCELAS: 12 X R$ 10,00\n"_s + linha);
        EXPECT_EQ(mensagem->font().family(), u"Courier New"_s);
        mensagem->setFocus();
        tecla(d, Qt::Key_Return);
        EXPECT_EQ(foco(d), u"BtOk"_s);
        mensagem->setFocus();
        tecla(d, Qt::Key_F4);
        fechado = !d.isVisible() && d.result() == 1;
    };
    dialogos.PExecutaConsultaCDC(texto);
    EXPECT_EQ(formsAbertos, 1);
    EXPECT_TRUE(fechado);
}

}  // namespace

}  // namespace teste_sales_tef_screens_dialogos_tef_dedicado_test
