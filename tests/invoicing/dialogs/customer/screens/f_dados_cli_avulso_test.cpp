// "Dados do Cliente Avulso" of the several-orders screen driven headless:
// filled from a registered customer, and the record handed in returned
// unchanged when the clerk leaves with "&Sair".
#include "invoicing/dialogs/imports/importacao_pedido_teste.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/dialogs/customer/screens/f_dados_cli_avulso.h"
#include "support/tela_ativa.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>

namespace teste_invoicing_dialogs_customer_screens_f_dados_cli_avulso_test {

using ::testing::IsEmpty;

namespace {

// Drives the walk-in customer screen without a user. aoAbrir registers a function that stands in
// for the modal run: Exibir hands it the dialog, and the function types, clicks and returns the
// dialog's result. The fixture completes client 00000001 with an address and a CPF for the lookup
// that codigo() triggers.
class TelaDadosCliAvulso : public ImportacaoPedido {
protected:
    void SetUp() override
    {
        ImportacaoPedido::SetUp();
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('SP') MATCHING (ESTADO)"));
        banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00042', 'CAMPINAS', "
                                      "'SP')"));
        banco.executar(QStringLiteral("UPDATE CLIENTE SET BAIRRO = 'CENTRO', ESTADO = 'SP', CODCIDADE = '00042', CEP = "
                                      "'13010000', CGCCPF = '52998224725', FONE = '1932321000', PESSOA_FJ = 'F' WHERE "
                                      "CODCLIENTE = '00000001'"));
        banco.executar(QStringLiteral("INSERT INTO COMPCLIE (CODCLIENTE, ENDERECONFE, NUMERONFE, COMPLEMENTONFE) VALUES "
                                      "('00000001', 'RUA A', '10', 'SALA 2')"));
    }
    void TearDown() override
    {
        // The registered function can hold references to locals of the test that has ended, so it
        // is removed before the base fixture is torn down.
        Registro<dialogoModal::Executor>::registrar({});
        ImportacaoPedido::TearDown();
    }
    void aoAbrir(std::function<int(QDialog&)> Acao) { Registro<dialogoModal::Executor>::registrar(std::move(Acao)); }
    void codigo(TFDadosCliAvulso& f)
    {
        f.Codigo->setFocus();
        QTest::keyClicks(f.Codigo, QStringLiteral("1"));
        // Return confirms the code and starts the lookup, so the fields are already filled when
        // codigo() returns.
        QTest::keyClick(f.Codigo, Qt::Key_Return);
    }
};

TEST_F(TelaDadosCliAvulso, PreenchidoPeloCodigoEConfirmado)
{
    TClienteAvulso entrada;
    entrada.Nome = QStringLiteral("ANTIGO");
    TClienteAvulso saida;
    aoAbrir([&](QDialog& d) {
        // The cast holds because the dialog opened in these tests is a TFDadosCliAvulso. The
        // checks in here use EXPECT, as ASSERT cannot be used in a function that returns a value.
        auto& f = static_cast<TFDadosCliAvulso&>(d);
        mostrarAtiva(d);
        // The record handed in is shown first, so the client name seen after the lookup is known
        // to come from the database.
        EXPECT_EQ(f.Nome->text(), QStringLiteral("ANTIGO"));
        codigo(f);
        EXPECT_EQ(f.Codigo->text(), QStringLiteral("00000001"));
        EXPECT_EQ(f.Nome->text(), QStringLiteral("CLIENTE UM"));
        EXPECT_EQ(f.Numero->text(), QStringLiteral("10"));
        EXPECT_EQ(f.MostraTipoPes->currentText(), QStringLiteral("FÍSICA"));
        QTest::keyClicks(f.Numero, QStringLiteral("a"));  // digits only
        EXPECT_EQ(f.Numero->text(), QStringLiteral("10"));
        QTest::mouseClick(f.BtOk, Qt::LeftButton);
        // The click on BtOk has set the result by now, and Exibir is expected to report it as
        // true.
        return d.result();
    });
    TFDadosCliAvulso dialogo;
    EXPECT_TRUE(dialogo.Exibir(entrada, saida));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(saida.Nome, QStringLiteral("CLIENTE UM"));
    EXPECT_EQ(saida.Complemento, QStringLiteral("SALA 2"));
    EXPECT_EQ(saida.Telefone, QStringLiteral("1932321000"));
    EXPECT_EQ(saida.CodCidade, QStringLiteral("00042"));
}

// The person-type list left with Enter while no type is given sends the
// clerk back to the code; with a type it moves on.
TEST_F(TelaDadosCliAvulso, ListaDeTipoDePessoaEmBranco)
{
    TClienteAvulso saida;
    aoAbrir([&](QDialog& d) {
        auto& f = static_cast<TFDadosCliAvulso&>(d);
        mostrarAtiva(d);
        // Index -1 leaves the list with no entry selected.
        f.MostraTipoPes->setCurrentIndex(-1);
        f.MostraTipoPes->setFocus();
        QTest::keyClick(f.MostraTipoPes, Qt::Key_Return);
        EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Tipo de Pessoa não pode ficar em branco!")});
        EXPECT_EQ(d.focusWidget(), f.CodTipoPes);
        // Clears the first message, so the empty list below speaks for the second Return alone.
        dialogos.limpar();
        f.MostraTipoPes->setCurrentIndex(1);
        f.MostraTipoPes->setFocus();
        QTest::keyClick(f.MostraTipoPes, Qt::Key_Return);
        EXPECT_THAT(dialogos.textos(), IsEmpty());
        // The test asks that the focus leaves the list, not where it goes.
        EXPECT_NE(d.focusWidget(), f.MostraTipoPes);
        QTest::mouseClick(f.BtSair, Qt::LeftButton);
        return d.result();
    });
    TFDadosCliAvulso dialogo;
    EXPECT_FALSE(dialogo.Exibir(TClienteAvulso(), saida));
}

TEST_F(TelaDadosCliAvulso, SairDevolveAEntrada)
{
    TClienteAvulso entrada;
    entrada.Nome = QStringLiteral("ANTIGO");
    entrada.Numero = QStringLiteral("5");
    TClienteAvulso saida;
    aoAbrir([&](QDialog& d) {
        auto& f = static_cast<TFDadosCliAvulso&>(d);
        mostrarAtiva(d);
        // The lookup replaces the name and the number 5 with CLIENTE UM and 10 on screen. saida
        // must still hold ANTIGO and 5, so it has to come from entrada and not from the fields.
        codigo(f);
        QTest::mouseClick(f.BtSair, Qt::LeftButton);
        return d.result();
    });
    TFDadosCliAvulso dialogo;
    EXPECT_FALSE(dialogo.Exibir(entrada, saida));
    EXPECT_EQ(saida.Nome, QStringLiteral("ANTIGO"));
    EXPECT_EQ(saida.Numero, QStringLiteral("5"));
}

}  // namespace

}  // namespace teste_invoicing_dialogs_customer_screens_f_dados_cli_avulso_test
