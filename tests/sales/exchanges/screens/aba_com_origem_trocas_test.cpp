/*
 * Drives the exchange entry form's tab for items with a source document, against a seeded test
 * database. The fixture writes the settings, registers the connection, then builds and shows the
 * form; teardown takes these down in reverse. One test compares control names and captions with
 * fixed lists. The other follows a sale from the search through both grids to the exchange's
 * dataset, with the detail step answered by the fixture's detalhe object, which also records the
 * call.
 */
#include "sales/exchanges/screens/frm_lancamento_de_trocas.h"

#include "../origem_trocas_teste.h"
#include "core/screens/frm_basico.h"
#include "support/tela_ativa.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_sales_exchanges_screens_aba_com_origem_trocas {

using namespace Qt::Literals::StringLiterals;

// The entry form's first tab over the test database.
class AbaComOrigemTrocas : public OrigemTrocasTeste {
protected:
    std::unique_ptr<TFrmLancamentoDeTrocas> form;

    void SetUp() override
    {
        OrigemTrocasTeste::SetUp();
        // Settings the screen opens with: the exchange's operation types and
        // one reason.
        for (const char* sql :
             {"INSERT INTO TROCA_MOTIVOS (MOTIVO) VALUES ('DEFEITO')",
              "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, DEVVENDA, ATIVO, ATUALEST, COMISSAO) "
              "VALUES ('901', 'TROCA IDENT', 'A', 'S', 'S', 'S', 'N')",
              "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, DEVVENDA, ATIVO, ATUALEST, COMISSAO) "
              "VALUES ('902', 'TROCA NAO IDENT', 'A', 'N', 'S', 'S', 'N')",
              "UPDATE PARAMTROCAS SET CODOPERDOCTOIDENT = '901', CODOPERDOCTONAOIDENT = '902', "
              "MOVIMENTACAODEESTOQUE = 0"})
            executar(QString::fromUtf8(sql));
        // Comes before the form is built, so the connection is there for whatever the form reads
        // while it is constructed or shown.
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(TConexao::get()->GetConexao());
        form = std::make_unique<TFrmLancamentoDeTrocas>();
        form->DefinirTexto(u"edtDtTroca"_s, u"10/05/2026"_s);
        mostrarAtiva(*form);
        // The starting period is fixed at 1 to 10 May 2026, which takes in the order dated 3 May
        // and keeps the result independent of the day of the run.
        form->Motor().Contexto().FDataInicial = QDate(2026, 5, 1);
        form->Motor().Contexto().FDataFinal = QDate(2026, 5, 10);
    }
    void TearDown() override
    {
        // The form goes first: unregistering the connection or tearing the base down earlier would
        // leave a live form without what it works on.
        form.reset();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        OrigemTrocasTeste::TearDown();
    }
    template <class W>
    W* achar(const QString& Nome)
    {
        // Gives null when no child has both this name and this type, so a caller that doesn't
        // assert first crashes on a wrong name.
        return form->findChild<W*>(Nome);
    }
};

TEST_F(AbaComOrigemTrocas, TheTabHoldsItsNamedControlsWithTheirCaptions)
{
    // Looks in the form's own name registry, not in Qt's object tree; dotted names reach the
    // controls of a frame through the same registry.
    for (const char* nome :
         {"edtDocto", "edtNumSerie", "lblNumSerie", "edtDtIni", "edtDtFim", "edtQtdeDoctos", "vClienteCompra",
          "vClienteCompra.edCodCliente", "vClienteCompra.edMostraCliente", "vProduto", "vProduto.edCodProd",
          "vProduto.edMostraProd", "vVendedor", "vVendedor.edCodVendedor", "vVendedor.edMostraVendedor", "chkTipo51",
          "chkTipo55", "chkTipo56", "chkTipo65", "btnLocalizarDoctos", "btnLimparComOrig", "btIncluirTodos",
          "grdCabecDocto", "grdItensDocto"})
        EXPECT_TRUE(form->Controles().Tem(QLatin1String(nome))) << nome;
    // Same order as the names in the loop below, because the two lists are compared position by
    // position.
    const QStringList tipos{u"51 - Nota Fiscal"_s, u"55 - PDV"_s, u"56 - ECF / NFC-e / SAT"_s, u"65 - O.S."_s};
    QStringList achados;
    for (const char* nome : {"chkTipo51", "chkTipo55", "chkTipo56", "chkTipo65"}) {
        auto* chk = achar<QCheckBox>(QLatin1String(nome));
        ASSERT_TRUE(chk);
        achados << chk->text();
        auto* grupo = qobject_cast<QGroupBox*>(chk->parentWidget());
        ASSERT_TRUE(grupo);
        EXPECT_EQ(grupo->title(), u" Tipo Pedido "_s);
    }
    EXPECT_EQ(achados, tipos);
    EXPECT_EQ(achar<QPushButton>(u"btnLocalizarDoctos"_s)->text(), u"Localizar &Documento(s)"_s);
    EXPECT_EQ(achar<QPushButton>(u"btIncluirTodos"_s)->text(), u"I&ncluir todos"_s);
    EXPECT_EQ(achar<QLineEdit>(u"edtDtIni"_s)->inputMask(), u"99/99/9999;_"_s);
}

TEST_F(AbaComOrigemTrocas, ASearchFillsTheGridsAndAnItemTakenWithEnterBecomesALine)
{
    pedido("51", "00000100", "2026-05-03");
    item("51", "00000100", "000010", 5, 50, 7);
    // An earlier exchange already took 2 of item 7, so the 5 sold leave 3 open.
    executar("INSERT INTO TROCA_ITEM (IDTROCA, IDITEMTROCA, CODPROD, CODGRADE, QUANTIDADE, CODEMPRESADOCTOORIGEM, "
             "TIPODOCTOORIGEM, CODDOCTOORIGEM, IDITEMDOCORIGEM) VALUES ('2600000009', 1, '000010', '0000', 2, '01', "
             "'51', '00000100', 7)");
    // "&Inclusão", then the period and the search.
    QTest::mouseClick(achar<QPushButton>(u"btnIncluir"_s), Qt::LeftButton);
    ASSERT_EQ(form->Motor().Contexto().FOperacao, u"I"_s);
    form->DefinirTexto(u"edtDtTroca"_s, u"10/05/2026"_s);
    form->DefinirTexto(u"edtDtIni"_s, u"01/05/2026"_s);
    form->DefinirTexto(u"edtDtFim"_s, u"10/05/2026"_s);
    QTest::mouseClick(achar<QPushButton>(u"btnLocalizarDoctos"_s), Qt::LeftButton);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join('|').toStdString();

    auto* cabec = achar<QTableView>(u"grdCabecDocto"_s);
    auto* itensGrade = achar<QTableView>(u"grdItensDocto"_s);
    ASSERT_EQ(cabec->model()->rowCount(), 1);
    QStringList titulos;
    // Hidden columns are skipped, since the model counts them too.
    for (int c = 0; c < cabec->model()->columnCount(); ++c)
        if (!cabec->isColumnHidden(c))
            titulos << cabec->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, QStringList({u"Filial"_s, u"Tipo"_s, u"Cod.Pedido"_s, u"Data Emissão"_s, u"Cliente"_s}));
    ASSERT_EQ(itensGrade->model()->rowCount(), 1);
    EXPECT_EQ(itensGrade->model()->data(itensGrade->model()->index(0, 0), Qt::BackgroundRole).value<QColor>(),
              QColor(0xC0, 0xDC, 0xC0))
        << "3 of the 5 sold still open";

    itensGrade->setFocus();
    itensGrade->setCurrentIndex(itensGrade->model()->index(0, 1));
    // The detail step will answer with 1 unit; at 50 / 5 = 10 each, the line's value is 10,
    // although 3 could be exchanged.
    detalhe.quantidade = 1;
    QTest::keyClick(itensGrade, Qt::Key_Return);
    // Product, open quantity and unit price as handed to the detail step: 5 - 2 = 3 and 50 / 5 =
    // 10.
    EXPECT_EQ(detalhe.chamadas, QStringList{u"Detalhar 000010 3 10"_s});
    TClientDataSet& trocas = form->Motor().Contexto().cdsTrocas;
    ASSERT_EQ(trocas.RecordCount(), 1);
    EXPECT_EQ(campo(trocas, "Codprod").toString(), u"000010"_s);
    EXPECT_DOUBLE_EQ(campo(trocas, "Valor").toDouble(), 10);
}

}  // namespace teste_sales_exchanges_screens_aba_com_origem_trocas
