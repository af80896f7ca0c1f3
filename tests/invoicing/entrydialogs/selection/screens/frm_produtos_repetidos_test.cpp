// "Produtos Repetidos" driven headless: the occurrences of the product
// listed with their data, the one chosen handed back, leaving with none.
#include "core/conexao/conexao.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/entrydialogs/selection/screens/frm_produtos_repetidos.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_invoicing_entrydialogs_selection_screens_frm_produtos_repetidos_test {

using namespace Qt::Literals::StringLiterals;

namespace {

using Tela = TfrmProdutosRepetidos;

// Drives the dialog without an event loop of its own: the steps a test passes to executa run in
// place of the modal execution, so the whole interaction is finished when SelecionaItem returns.
class ProdutosRepetidosTela : public TesteComBanco {
protected:
    ConexaoDosParametros parametros;

    // The registered executor captures locals of executa by reference, so it is replaced by an
    // empty one before another test can run.
    void TearDown() override { Registro<dialogoModal::Executor>::registrar({}); }
    // Items 3 and 7 share product 000001, and item 9 of product 000002 sits between them. A search
    // for 000001 must therefore give two rows, with item 7 on row 1 although it is third in the
    // list.
    static QList<IDialogosDigEmNf::TItemRepetido> itens()
    {
        IDialogosDigEmNf::TItemRepetido a;
        a.IdItem = 3;
        a.CodProd = u"000001"_s;
        a.Descricao = u"CAFE"_s;
        a.CodGrade = u"0000"_s;
        a.Grade = u"GRADE PADRÃO"_s;
        a.Unidade = u"UN"_s;
        a.Quantidade = 2.5;
        a.PrecoUnit = 10;
        a.CFOP = u"5102"_s;
        a.TotalItem = 25;
        IDialogosDigEmNf::TItemRepetido b = a;
        b.IdItem = 7;
        b.Quantidade = 1;
        b.TotalItem = 10;
        IDialogosDigEmNf::TItemRepetido outro = a;
        outro.IdItem = 9;
        outro.CodProd = u"000002"_s;
        return {a, outro, b};
    }
    // The steps must close the dialog themselves, since its result is read right after them. An
    // empty Aviso leaves the dialog's default warning in place.
    std::optional<int> executa(const std::function<void(Tela&)>& Passos, const QString& Aviso = {})
    {
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            Passos(static_cast<Tela&>(d));
            return d.result();
        });
        return Tela::SelecionaItem(u"000001"_s, itens(), Aviso);
    }
};

TEST_F(ProdutosRepetidosTela, ListaAsOcorrenciasEDevolveAEscolhida)
{
    // The table is emptied first so that the row with three decimals is the only one. That setting
    // turns the quantity 2.5 into "2,500", while the total 10 keeps two decimals, "10,00".
    banco.executar("DELETE FROM PARATLM");
    banco.executar("INSERT INTO PARATLM (DECIMAISQTDEDIGNF) VALUES (3)");
    const auto id = executa([](Tela& t) {
        EXPECT_EQ(t.edtCodProd->text(), u"000001"_s);
        EXPECT_EQ(t.edtGrade->text(), u"0000 - GRADE PADRÃO"_s);
        ASSERT_EQ(t.dbgProdutosRepetidos->rowCount(), 2);
        EXPECT_EQ(t.dbgProdutosRepetidos->item(0, Tela::cQuantidade)->text(), u"2,500"_s);
        EXPECT_EQ(t.dbgProdutosRepetidos->item(1, Tela::cTotal)->text(), u"10,00"_s);
        EXPECT_EQ(t.Label6->text(), u"ATENÇÃO: Há mais de uma ocorrência para o item digitado neste pedido."_s);
        // Row 1 holds item 7, because the row of the other product was filtered out; Return then
        // confirms the current row.
        t.dbgProdutosRepetidos->setCurrentCell(1, 0);
        QTest::keyClick(t.dbgProdutosRepetidos, Qt::Key_Return);
    });
    EXPECT_EQ(id, 7);
}

TEST_F(ProdutosRepetidosTela, SairNaoEscolheNenhuma)
{
    const QString aviso = u"ATENÇÃO: Há mais de uma ocorrência para o item digitado no pedido de origem."_s;
    EXPECT_FALSE(executa(
        [&](Tela& t) {
            EXPECT_EQ(t.Label6->text(), aviso);
            t.btnSair->click();
        },
        aviso));
}

}  // namespace

}  // namespace teste_invoicing_entrydialogs_selection_screens_frm_produtos_repetidos_test
