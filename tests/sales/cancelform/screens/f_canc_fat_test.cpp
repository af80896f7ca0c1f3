#include "sales/cancelform/screens/f_canc_fat.h"

#include "access/sessao/sessao.h"
#include "sales/cancelform/controles_canc_fat.h"
#include "core/conexao/conexao.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "support/tabela_controles_tela.h"
#include "support/tela_ativa.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_sales_cancelform_screens_f_canc_fat_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// The screen over a fresh database, the user JOAO logged on branch "01".
class TelaCancFat : public TesteComConexao {
protected:
    SessaoDeTeste sessao{u"01"_s, u"JOAO"_s};
    DialogosRoteirizados dialogos;
    std::unique_ptr<TFCancFat> tela;

    void SetUp() override
    {
        TesteComConexao::SetUp();
        Registro<TParametrosBO::TFonteConexao>::registrar([this] { return cn.get(); });
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
        banco.executar(u"INSERT INTO CADUSUA (USUARIO, NOME, TIPOSPEDIDOCANCELA) VALUES ('JOAO', 'JOAO', '51/55/')"_s);
        TSessao::get()->DefineFilial(u"01"_s);
        TSessao::get()->DefineUsuario(u"JOAO"_s);
        ValoresLogin().FilialLogada = u"01"_s;
        tela = std::make_unique<TFCancFat>();
        mostrarAtiva(*tela);
    }
    void TearDown() override
    {
        tela.reset();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        Registro<TParametrosBO::TFonteConexao>::registrar({});
        TParametrosBO::destruirInstancia();
        TSessao::destruirInstancia();
        TConexao::destruirInstancia();
        ValoresLogin() = TValoresLogin();
    }
    QLineEdit* campo(const QString& Nome) { return tela->findChild<QLineEdit*>(Nome); }
    // Types each character as a key of its own, accented ones included.
    static void digita(QWidget* Campo, const QString& Texto)
    {
        for (const QChar c : Texto) {
            QKeyEvent aperta(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(Campo, &aperta);
            QKeyEvent solta(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(Campo, &solta);
        }
    }
};

// Cada controle da tabela do motor do cancelamento é um controle da tela
// real, achado pela busca que as chamadas do motor usam.
TEST_F(TelaCancFat, TabelaDeControlesDoMotorEstaNaTela)
{
    EXPECT_EQ(controlesAusentes(tela->ControlesNomeados(), controlesCancFat::Nomes), "");
}

// Typing an invoice number leaves the order fields to the invoice mode;
// clearing it gives them back.
TEST_F(TelaCancFat, NumeroDaNotaDesabilitaOPedido)
{
    ASSERT_TRUE(campo(u"Serie"_s));
    EXPECT_EQ(tela->Texto(u"Serie"_s), u"01"_s);
    campo(u"NumNf"_s)->setFocus();
    QTest::keyClicks(campo(u"NumNf"_s), u"12"_s);
    EXPECT_FALSE(tela->Habilitado(u"TipoPedido"_s));
    EXPECT_FALSE(tela->Habilitado(u"CodPedido"_s));
    EXPECT_TRUE(tela->Visivel(u"Memo1"_s));
    campo(u"NumNf"_s)->clear();
    EXPECT_TRUE(tela->Habilitado(u"TipoPedido"_s));
    EXPECT_TRUE(tela->Habilitado(u"CodPedido"_s));
    EXPECT_FALSE(tela->Visivel(u"Memo1"_s));
}

// The reason takes letters, digits, space and ", - ." only; its label counts
// the trimmed length.
TEST_F(TelaCancFat, MotivoRecusaAcentosEBarra)
{
    tela->Habilitar(u"Motivo"_s, true);
    campo(u"Motivo"_s)->setFocus();
    digita(campo(u"Motivo"_s), u"Nota ç/ã errada, 1."_s);
    EXPECT_EQ(tela->Texto(u"Motivo"_s), u"Nota  errada, 1."_s);
    EXPECT_EQ(tela->Texto(u"lblMotivo"_s), u"Motivo (16/100)"_s);
}

// Enter on an empty order code with no invoice number asks for the code.
TEST_F(TelaCancFat, EnterNoCodigoVazio)
{
    campo(u"CodPedido"_s)->setFocus();
    QTest::keyClick(campo(u"CodPedido"_s), Qt::Key_Return);
    EXPECT_EQ(dialogos.textos(), QStringList{u"Código do pedido não pode ficar em branco!"_s});
}

// Opened beside the invoice entry form, the screen warns and closes itself
// 20 ms after it is activated.
TEST_F(TelaCancFat, FechaComATelaDeEmissaoAberta)
{
    tela.reset();
    QMainWindow principal;
    auto* area = new QMdiArea(&principal);
    principal.setCentralWidget(area);
    auto* emissao = new QWidget;
    emissao->setObjectName(u"FDigEmNf"_s);
    area->addSubWindow(emissao)->show();
    principal.show();
    auto* cancelamento = new TFCancFat;
    QPointer<TFCancFat> aberta(cancelamento);
    QMdiSubWindow* janela = area->addSubWindow(cancelamento);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->show();
    QTest::qWait(5);
    EXPECT_TRUE(dialogos.textos().isEmpty());
    QTest::qWait(60);
    EXPECT_EQ(dialogos.textos(), QStringList{u"A tela de Cancela Faturamento não pode ser aberta simultaneamente com a "
                                             "tela de Emissão de Nota Fiscal.\rEsta tela será fechada."_s});
    EXPECT_TRUE(telaFechada(aberta) || !janela->isVisible());
}

}  // namespace

}  // namespace teste_sales_cancelform_screens_f_canc_fat_test
