/*
 * Drives the search for the sold documents an exchange can start from, through the same handlers
 * the screen's buttons and fields call. The tests write documents into the database, set the
 * filters as screen texts, search, and then check the messages, the focus, the filters and the two
 * linked sets of documents and items. They cover the date limits, the quantity still open, the
 * reasons given for an empty result, orders split over several invoices, the clearing of filters
 * and the colour of each item. A refused or empty search leaves the document set closed, which is
 * how the tests tell it from a successful one.
 */
#include "origem_trocas_teste.h"
#include "platform/ini_file.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

namespace teste_sales_exchanges_pesquisa_origem_trocas {

using Cor = TPesquisaOrigemTrocas::TCorItem;

class PesquisaOrigemTrocas : public OrigemTrocasTeste {};

TEST_F(PesquisaOrigemTrocas, EndDateAfterTheExchangeDateIsRefusedOnLeavingWithEnterAndBeforeEverySearch)
{
    const QString aviso = QStringLiteral("Data de emissão final não pode ser maior que a data da troca.");
    tela.textos["edtDtFim"] = "11/05/2026";
    // Key 0 stands for leaving the field by something other than Enter, which is 13 below. The
    // date is already one day too late here, so the key alone decides whether the message appears.
    ctx().FUltimaTecla = 0;
    motor->Pesquisa().edtDtFimExit();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << "left with another key: not checked";

    ctx().FUltimaTecla = 13;
    motor->Pesquisa().edtDtFimExit();
    EXPECT_EQ(dialogos.textos(), QStringList{aviso});
    EXPECT_EQ(tela.Focado(), "edtDtFim");

    dialogos.limpar();
    // The key is put back to 0 so that the refusal below comes from the search itself and not from
    // the check on Enter. The document written next lies in the period and would otherwise be
    // found.
    ctx().FUltimaTecla = 0;
    pedido("51", "00000100");
    item("51", "00000100", "000010", 1, 10, 1);
    localiza();
    EXPECT_EQ(dialogos.textos(), QStringList{aviso});
    EXPECT_FALSE(ctx().cdsCabec.Active()) << "nothing searched";

    // Blank dates take the defaults.
    tela.textos["edtDtIni"] = "  /  /    ";
    tela.textos["edtDtFim"] = "  /  /    ";
    EXPECT_TRUE(motor->Pesquisa().FValidaDataInicial());
    EXPECT_TRUE(motor->Pesquisa().FValidaDataFinal());
    EXPECT_EQ(tela.textos["edtDtIni"], "01/05/2026");
    EXPECT_EQ(tela.textos["edtDtFim"], "10/05/2026");
}

TEST_F(PesquisaOrigemTrocas, ListsTheDocumentsOfThePeriodWithTheQuantityStillOpenOfEachItem)
{
    pedido("51", "00000100", "2026-05-03");
    item("51", "00000100", "000010", 5, 50, 7, 1, 40);
    item("51", "00000100", "000020", 2, 30, 8, 2);
    pedido("56", "01000200", "2026-05-06");
    item("56", "01000200", "000020", 1, 15, 9);
    // Dated before the period starts on 1 May, so the first search must skip it. The search by
    // code further down must still find it.
    pedido("51", "00000300", "2026-04-20");
    item("51", "00000300", "000010", 1, 10, 10);
    // Two units of item 7 were already exchanged. The link is branch, type, document and item
    // number together, and it leaves 3 of the 5 sold.
    executar("INSERT INTO TROCA_ITEM (IDTROCA, IDITEMTROCA, CODPROD, CODGRADE, QUANTIDADE, CODEMPRESADOCTOORIGEM, "
             "TIPODOCTOORIGEM, CODDOCTOORIGEM, IDITEMDOCORIGEM) VALUES ('2600000009', 1, '000010', '0000', 2, '01', "
             "'51', '00000100', 7)");

    localiza();
    EXPECT_EQ(documentos(), QStringList({"56/01000200", "51/00000100"})) << "newest first, the period applied";
    EXPECT_EQ(tela.Focado(), "grdCabecDocto");
    EXPECT_FALSE(tela.Habilitado("edtDtTroca"));

    escolhe("00000100", "000010");
    TClientDataSet& itens = ctx().cdsItens;
    EXPECT_EQ(campo(ctx().cdsCabec, "CODCLIENTE").toString(), "00000001 - ANA");
    EXPECT_DOUBLE_EQ(campo(itens, "Quantidade").toDouble(), 3) << "5 sold, 2 exchanged";
    EXPECT_DOUBLE_EQ(campo(itens, "QtdeOriginal").toDouble(), 3);
    EXPECT_DOUBLE_EQ(campo(itens, "QuantItemPedido").toDouble(), 5);
    EXPECT_DOUBLE_EQ(campo(itens, "Totalitem").toDouble(), 40) << "the apportioned total";
    EXPECT_EQ(campo(itens, "Descgrade").toString(), "0000 - GRADE PADRÃO");
    // RecNo counts from 1 and PCorItemDocto from 0, hence the subtraction.
    EXPECT_EQ(motor->Pesquisa().PCorItemDocto(itens.RecNo() - 1), Cor::TrocaParcial);

    // What was lowered on a document stays lowered when the clerk comes back.
    itens.Edit();
    // Lowered from 3 to 1 without touching the database, so reading the items afresh on return
    // would show 3 again.
    itens.FieldByName("Quantidade").SetValue(1.0);
    itens.Post();
    escolhe("01000200");
    // The item set holds just the current document's items: one here, two for the document before.
    EXPECT_EQ(itens.RecordCount(), 1);
    escolhe("00000100", "000010");
    EXPECT_DOUBLE_EQ(campo(itens, "Quantidade").toDouble(), 1);

    // A code ignores the period; a number of documents limits the list.
    localiza("300");
    EXPECT_EQ(documentos(), QStringList({"51/00000300"}));
    EXPECT_EQ(tela.textos["edtDocto"], "00000300");
    // Read as 1, this keeps only the newest document of the period, dated 6 May, and drops the one
    // of 3 May.
    tela.textos["edtQtdeDoctos"] = "-1";
    localiza();
    EXPECT_EQ(documentos(), QStringList({"56/01000200"})) << "the minus sign ignored";
}

TEST_F(PesquisaOrigemTrocas, AnEmptySearchNamesWhyAndClearsTheFilters)
{
    executar("UPDATE PARAMTROCAS SET VISUALIZAPEDIDOSFATURADOS = 1, QTDEPADRAODOCUMENTOS = 7");
    // The engine was built in SetUp, before this update, so the settings have to be read again for
    // the 7 to reach the cleared screen.
    ctx().RelerParamTrocas();
    pedido("55", "00000500");
    item("55", "00000500", "000010", 1, 10, 1);
    // The serial number leads to order 00000777, which exists only in this row and in the exchange
    // line below. That is enough for the message to name both the order and the exchange.
    executar("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, MOVATUAL) VALUES "
             "('SN-9', '000010', '01', '55', '00000777', '00000001', 'S')");
    executar("INSERT INTO TROCA_ITEM (IDTROCA, IDITEMTROCA, CODPROD, CODGRADE, QUANTIDADE, CODEMPRESADOCTOORIGEM, "
             "TIPODOCTOORIGEM, CODDOCTOORIGEM) VALUES ('2600000004', 1, '000010', '0000', 1, '01', '55', '00000777')");

    // The first case finds nothing although order 00000500 lies in the period and has product
    // 000010. Asking for that order by its code, as the third case does, brings the specific
    // reason instead.
    const struct {
        const char* docto;
        const char* serie;
        const char* mensagem;
        const char* foco;
    } casos[] = {
        {"", "", "Não existem registros para essa consulta.", "vProduto.edCodProd"},
        {"", "SN-9",
         "O produto com o número de série informado já foi devolvido.\rPré-venda número: 00000777\rTroca número: "
         "2600000004",
         "vProduto.edCodProd"},
        {"500", "",
         "Não foi gerado nenhum documento fiscal para o pedido \"00000500\", portanto não poderá ser trocado.",
         "edtDocto"},
    };
    for (const auto& c : casos) {
        // Each turn compares the complete list of messages, so those of the turn before must go.
        dialogos.limpar();
        // The filters are filled again on each turn because the empty search has just cleared
        // them. Without this the checks below would pass on boxes that were blank from the start.
        tela.textos["vProduto.edCodProd"] = "10";
        tela.textos["chkTipo55"] = "S";
        tela.textos["edtNumSerie"] = QString::fromUtf8(c.serie);
        tela.textos["edtDtIni"] = "01/05/2026";
        localiza(QString::fromUtf8(c.docto));
        EXPECT_EQ(dialogos.textos(), QStringList{QString::fromUtf8(c.mensagem)}) << c.docto << c.serie;
        EXPECT_EQ(tela.Focado(), QString::fromUtf8(c.foco));
        EXPECT_EQ(tela.textos["vProduto.edCodProd"], "");
        EXPECT_EQ(tela.textos["chkTipo55"], "N");
        EXPECT_EQ(tela.textos["edtDocto"], "");
        EXPECT_EQ(tela.textos["edtQtdeDoctos"], "7");
        EXPECT_EQ(tela.textos["edtDtFim"], "10/05/2026") << "the exchange date";
        EXPECT_FALSE(ctx().cdsCabec.Active());
    }
}

TEST_F(PesquisaOrigemTrocas, AnOrderImportedIntoSeveralFiscalDocumentsAsksBeforeSearchingThem)
{
    executar("INSERT INTO PARAMECF (CODEMPRESA, REIMPORTAPEDIDO) VALUES ('01', 'S')");
    // An order of 2 units is split over two invoices of 1 unit each, and both name it as their
    // origin.
    pedido("55", "00000777");
    item("55", "00000777", "000010", 2, 20, 1);
    pedido("51", "00000900", "2026-05-06", "55", "00000777");
    item("51", "00000900", "000010", 1, 10, 2);
    pedido("51", "00000901", "2026-05-07", "55", "00000777");
    item("51", "00000901", "000010", 1, 10, 3);
    const QString pergunta = QStringLiteral(
        "O pedido \"00000777\" foi importado para mais de um documento fiscal. São eles:\r\r"
        "Tipo: \"51\" Docto: \"00000900\"\rTipo: \"51\" Docto: \"00000901\"\r\r"
        "O sistema vai mostrar somente os documentos fiscais que ainda possuem saldo para troca.\rDeseja continuar?");

    tela.textos["chkTipo55"] = "S";
    tela.textos["vClienteCompra.edCodCliente"] = "1";
    // The answer is scripted before the search, because the question comes up while localiza is
    // still running.
    dialogos.responder(false);
    localiza("777");
    EXPECT_EQ(dialogos.textos(), QStringList{pergunta});
    EXPECT_FALSE(ctx().cdsCabec.Active());
    EXPECT_EQ(tela.textos["edtDocto"], "");
    EXPECT_EQ(tela.textos["vClienteCompra.edCodCliente"], "") << "every filter cleared";
    EXPECT_EQ(tela.textos["chkTipo55"], "N");

    dialogos.limpar();
    // Refusing cleared this box along with the other filters, so it is ticked again for the second
    // try.
    tela.textos["chkTipo55"] = "S";
    dialogos.responder(true);
    localiza("777");
    EXPECT_EQ(dialogos.textos(), QStringList{pergunta});
    // The list runs from the newest, 7 May before 6 May, while the question names the invoices in
    // the order of their codes.
    EXPECT_EQ(documentos(), QStringList({"51/00000901", "51/00000900"})) << "the invoices, type 51 ticked for them";
}

TEST_F(PesquisaOrigemTrocas, ClearingForgetsTheStoredChoicesAndFreesTheExchangeDateOnlyWithoutLines)
{
    PastaProgramaTemporaria pasta;
    // Two sections, so that the test can tell removing the screen's own choices from emptying the
    // whole file.
    pasta.escrever("LancamentoDeTrocas.ini", "[LancamentoDeTrocas]\r\nchkTipo51=1\r\n[Outra]\r\nA=1\r\n");
    ctx().FAlteraData = true;
    // Moved away from 10/05, the end of the period set up by the fixture, so the end date checked
    // below can only have come from this box.
    tela.textos["edtDtTroca"] = "08/05/2026";
    tela.textos["vVendedor.edCodVendedor"] = "0001";
    tela.textos["chkTipo56"] = "S";
    motor->Pesquisa().btnLimparComOrigClick();
    EXPECT_TRUE(tela.Habilitado("edtDtTroca"));
    EXPECT_EQ(tela.Focado(), "vProduto.edCodProd");
    EXPECT_EQ(tela.textos["edtDtFim"], "08/05/2026") << "the exchange date, which may be changed";
    EXPECT_EQ(tela.textos["edtDtIni"], "01/05/2026");
    EXPECT_EQ(tela.textos["edtQtdeDoctos"], "10");
    EXPECT_EQ(tela.textos["vVendedor.edCodVendedor"], "");
    EXPECT_EQ(tela.textos["chkTipo56"], "N");
    // The default of true makes the check fail when nothing was recorded for this grid, so the
    // menu must have been switched off explicitly.
    EXPECT_FALSE(tela.menuGrade.value("grdItensDocto", true));
    const TIniFile ini(pasta.arquivo("LancamentoDeTrocas.ini"));
    EXPECT_FALSE(ini.SectionExists("LancamentoDeTrocas"));
    EXPECT_TRUE(ini.SectionExists("Outra"));

    ctx().cdsTrocas.CreateDataSet();
    // FAlteraData is still true from above, so the line added here is the only reason left for
    // locking the date.
    ctx().cdsTrocas.Append();
    ctx().cdsTrocas.FieldByName("Codprod").SetValue(QStringLiteral("000010"));
    ctx().cdsTrocas.Post();
    motor->Pesquisa().btnLimparComOrigClick();
    EXPECT_FALSE(tela.Habilitado("edtDtTroca")) << "a line is in the exchange";
}

TEST_F(PesquisaOrigemTrocas, TypesChosenAndColoursOfTheItems)
{
    EXPECT_EQ(motor->Pesquisa().FTiposSelecionados(), "");
    tela.textos["chkTipo55"] = "S";
    tela.textos["chkTipo65"] = "S";
    tela.textos["chkTipo51"] = "S";
    // The order is fixed and does not follow the ticking: 55, 65, 51 were ticked and 51, 65, 55
    // come back.
    EXPECT_EQ(motor->Pesquisa().FTiposSelecionados(), "'51','65','55'");

    TClientDataSet& itens = ctx().cdsItens;
    itens.CreateDataSet();
    // The rows show which rule wins when several fit. A service with nothing left on promotion is
    // coloured as a service, a product with nothing left as without balance even on promotion, and
    // 1 of 2 left on promotion shows the promotion and not the partial exchange.
    const struct {
        const char* tipoprod;
        double quantidade;
        double vendida;
        const char* promo;
        Cor cor;
    } casos[] = {
        {"S", 0, 1, "S", Cor::Servico},   {"R", 0, 1, "S", Cor::SemSaldo},
        {"R", 2, 2, "N", Cor::Normal},    {"R", 1, 2, "N", Cor::TrocaParcial},
        {"R", 1, 2, "S", Cor::PrecoPromocional},
    };
    for (const auto& c : casos) {
        itens.Append();
        itens.FieldByName("Tipoprod").SetValue(QLatin1String(c.tipoprod));
        itens.FieldByName("Quantidade").SetValue(c.quantidade);
        itens.FieldByName("QuantItemPedido").SetValue(c.vendida);
        itens.FieldByName("Precopromocional").SetValue(QLatin1String(c.promo));
        itens.Post();
    }
    // Rows were appended in the order of casos, so l is both the row asked about and the case
    // expected.
    for (int l = 0; l < static_cast<int>(std::size(casos)); ++l)
        EXPECT_EQ(motor->Pesquisa().PCorItemDocto(l), casos[l].cor) << l;
}

}  // namespace teste_sales_exchanges_pesquisa_origem_trocas
