// "Imprimir Pedidos por Vendedor/Data": the orders chosen and the checks of
// the seller, driven headless.
#include "core/screens/dialogo_modal.h"
#include "invoicing/entrydialogs/printing/screens/f_con_ped_vend.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_invoicing_entrydialogs_printing_screens_f_con_ped_vend_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Branch 01: seller 0002 sold orders 1 and 3, seller 0001 order 2; order 4
// is cancelled, 5 is a PDV order, 6 belongs to branch 02. Seller 0003 is
// inactive.
class PedidosPorVendedorTela : public TesteComConexao {
protected:
    DialogosRoteirizados dialogos;
    void SetUp() override
    {
        // The base goes first, because the inserts below use the database it prepares.
        TesteComConexao::SetUp();
        banco.executar(u"INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, TIPOVENDEDOR) VALUES ('0001', 'BRUNO', 'S', "
                       "'V')"_s);
        banco.executar(u"INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, TIPOVENDEDOR) VALUES ('0002', 'ANA', 'S', "
                       "'V')"_s);
        banco.executar(u"INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, TIPOVENDEDOR) VALUES ('0003', 'CAIO', 'N', "
                       "'V')"_s);
        // The dates run against the codes: order 1 is of 5 January and order 3 of 2 January. A
        // list sorted by code would therefore differ from one sorted by date.
        pedido(u"01"_s, u"51"_s, u"00000001"_s, u"0002"_s, u"2026-01-05"_s, u"S"_s);
        pedido(u"01"_s, u"51"_s, u"00000002"_s, u"0001"_s, u"2026-01-06"_s, u"N"_s);
        pedido(u"01"_s, u"51"_s, u"00000003"_s, u"0002"_s, u"2026-01-02"_s, u"S"_s);
        // This order and the next two are dated between the two listed orders of seller 0002, so a
        // missing filter on state, type or branch would show them within the period.
        pedido(u"01"_s, u"51"_s, u"00000004"_s, u"0002"_s, u"2026-01-03"_s, u"X"_s);
        pedido(u"01"_s, u"55"_s, u"00000005"_s, u"0002"_s, u"2026-01-03"_s, u"S"_s);
        pedido(u"02"_s, u"51"_s, u"00000006"_s, u"0002"_s, u"2026-01-03"_s, u"S"_s);
    }
    void TearDown() override
    {
        // The registered executor is global and would outlive this test, so it is replaced by an
        // empty one.
        Registro<dialogoModal::Executor>::registrar({});
        TesteComConexao::TearDown();
    }
    // The values are put between quotes in the SQL text as they are, so none of them may contain a
    // quote.
    void pedido(const QString& Empresa, const QString& Tipo, const QString& Codigo, const QString& Vendedor,
                const QString& Data, const QString& Faturado)
    {
        banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODVENDEDOR, DATAPEDIDO, FATURADO) "
                       "VALUES ('%1', '%2', '%3', '%4', '%5', '%6')"_s.arg(Empresa, Tipo, Codigo, Vendedor, Data,
                                                                         Faturado));
    }
    // Joins seller and order into one text, so that a single comparison checks both the rows and
    // their sequence.
    static QStringList codigos(const QList<TPedidosPorVendedorBO::TPedido>& Pedidos)
    {
        QStringList r;
        for (const auto& p : Pedidos)
            r << p.CodVendedor + u"/"_s + p.CodPedido;
        return r;
    }
};

TEST_F(PedidosPorVendedorTela, PedidosPorVendedorEData)
{
    TPedidosPorVendedorBO bo(cn.get());
    QStringList nomes;
    // The sellers come sorted by name, so ANA with code 0002 precedes BRUNO with 0001. The
    // inactive CAIO is left out.
    for (const auto& v : bo.Vendedores())
        nomes << v.Nome;
    EXPECT_EQ(nomes, (QStringList{u"ANA"_s, u"BRUNO"_s}));
    const QDate inicio(1900, 1, 1), fim(2999, 1, 1);
    // An empty seller means all sellers. The rows are sorted by seller code and then by date,
    // which puts order 3 before order 1. Order 2 is listed with FATURADO 'N', so only the 'X' of
    // order 4 keeps an order out.
    EXPECT_EQ(codigos(bo.Pedidos(inicio, fim, u"01"_s, {})),
              (QStringList{u"0001/00000002"_s, u"0002/00000003"_s, u"0002/00000001"_s}));
    EXPECT_EQ(codigos(bo.Pedidos(inicio, fim, u"01"_s, u"0001"_s)), QStringList{u"0001/00000002"_s});
    // The last order that could be listed is of 6 January, so a period starting on the 7th is
    // empty.
    EXPECT_TRUE(bo.Pedidos(QDate(2026, 1, 7), fim, u"01"_s, {}).isEmpty());
}

// An unknown seller is refused and cleared; a seller without orders prints
// nothing; a typed code picks its name in the list.
TEST_F(PedidosPorVendedorTela, VendedorEDadosAusentes)
{
    TFConPedVend tela(cn.get(), u"01"_s);
    EXPECT_EQ(tela.MostraVendedor->count(), 2);
    tela.CodVendedor->setFocus();
    QTest::keyClicks(tela.CodVendedor, u"9"_s);
    // Return runs the check of the typed code. The field must be empty afterwards, because the
    // next digit is typed into it without clearing it first.
    QTest::keyClick(tela.CodVendedor, Qt::Key_Return);
    EXPECT_EQ(dialogos.textos(), QStringList{u"Vendedor não Cadastrado !"_s});
    EXPECT_TRUE(tela.CodVendedor->text().isEmpty());
    dialogos.limpar();

    QTest::keyClicks(tela.CodVendedor, u"1"_s);
    // The name follows the typing itself, since no Return has been pressed for this code yet.
    EXPECT_EQ(tela.MostraVendedor->currentText(), u"BRUNO"_s);
    // The only listed order of seller 0001 is of 6 January, so this start date leaves nothing to
    // print.
    tela.DataIni->setText(u"07/01/2026"_s);
    QTest::mouseClick(tela.BtOK, Qt::LeftButton);
    EXPECT_EQ(tela.CodVendedor->text(), u"0001"_s);
    // No end date was typed in this test: the field holds the far date 01/01/2999 by itself, so
    // the period is open towards the future.
    EXPECT_EQ(tela.DataFim->text(), u"01/01/2999"_s);
    EXPECT_EQ(dialogos.textos(), QStringList{u"Não há dados para este relatório!"_s});
    // With nothing to print, the dialog must not end as accepted.
    EXPECT_NE(tela.result(), QDialog::Accepted);
}

}  // namespace

}  // namespace teste_invoicing_entrydialogs_printing_screens_f_con_ped_vend_test
