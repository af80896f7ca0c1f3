/*
 * Checks FValidaCFOPCSTItens, which goes over a document's items before billing and either stops
 * it or corrects the items and lets it go on. The fixture adds items to the engine's list, each
 * with its product in the database, and gravar() copies them to PEDIDOI for the tests that read
 * the rows afterwards. The tests then look at the return value, the recorded messages and, where
 * it matters, the focused control and the calls to VoltaConsItem. A second fixture repeats the
 * setup for a Simples Nacional branch.
 */
#include "core/conexao/conexao.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/taxes/impostos_item_teste.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"

#include <gtest/gtest.h>

namespace teste_invoicing_entryform_taxes_codigos_faturamento_dig_em_nf_test {

namespace {

using vendaImpostos::ProdutoImpostos;

// A document's items on the form and in PEDIDOI, each of a product with its
// fiscal classification and NCM.
class CodigosAntesDoFaturamento : public TesteImpostosItem {
protected:
    // The callbacks are copied, one is replaced by a counter and the whole set is put back, so the
    // other callbacks stay as the base fixture left them. CodPedido has to be the order number
    // that item() gives its items.
    void SetUp() override
    {
        TesteImpostosItem::SetUp();
        auto vizinhos = motor->Quadro().Vizinhos();
        vizinhos.VoltaConsItem = [this] { ++voltas; };
        motor->Quadro().DefinirVizinhos(std::move(vizinhos));
        campo("CodPedido", QStringLiteral("00000001"));
    }

    // Adds the item to the form only; its row exists after gravar() or a direct insert. Sequence
    // and id are the list size plus one, taken before the item is appended, so the first item has
    // id 1 and sits at index 0. The reference lets a test set further fields in place; use it
    // before the next call, since appending may move the elements. With Classificado false the
    // product is stored without the NCM set here.
    TPedidoi& item(const QString& CodProd, const QString& Cst, const QString& Cfop = QStringLiteral("5102"),
                   bool Classificado = true)
    {
        ProdutoImpostos p;
        p.codigo = CodProd;
        if (Classificado)
            p.ncm = QStringLiteral("84713012");
        vendaImpostos::gravarProduto(banco, p);
        TPedidoi i;
        i.SetCodempresa(QStringLiteral("01"));
        i.SetTipopedido(QStringLiteral("51"));
        i.SetCodpedido(QStringLiteral("00000001"));
        i.SetCodprod(CodProd);
        i.SetCodgrade(QStringLiteral("0000"));
        i.SetSequencia(int(motor->PedidoI().size()) + 1);
        i.SetId_Item(int(motor->PedidoI().size()) + 1);
        i.SetCodtribut(Cst);
        i.SetCfop(Cfop);
        i.SetQuantidade(1);
        motor->PedidoI() << i;
        return motor->PedidoI().last();
    }
    // Writes the items as they are on the form.
    void gravar()
    {
        // Inserts every item in the list, so it is meant to run once per test and after the last
        // change to the items; an item added later is inserted on its own.
        TPedidoiDaoImpl dao(TConexao::get()->GetConexao());
        for (const TPedidoi& i : motor->PedidoI())
            dao.Inserir(i);
    }
    // Filters by item id alone, which is enough while a test keeps a single order in the table.
    QVariant coluna(const char* Coluna, int IdItem) const
    {
        return banco.valor(QStringLiteral("SELECT %1 FROM PEDIDOI WHERE ID_ITEM = %2").arg(QLatin1String(Coluna)).arg(IdItem));
    }

    int voltas = 0;
};

// Twelve items without CST: eleven codes on the first line, the twelfth on
// the next, and the one-line form of the message.
TEST_F(CodigosAntesDoFaturamento, DozeItensSemCST)
{
    QStringList codigos;
    for (int n = 1; n <= 12; ++n) {
        // Pads the number to six digits with zeros, so 1 gives 000001 and 12 gives 000012.
        codigos << QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
        item(codigos.last(), QString());
    }
    // The items were not written with gravar(), so the missing CSTs are found in the form's list.
    EXPECT_FALSE(impostos().FValidaCFOPCSTItens());
    const QString lista = codigos.mid(0, 11).join(QLatin1Char(',')) + QStringLiteral(",\r") + codigos.last();
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("O(s) produto(s) ") + lista
                                             + QStringLiteral(" está(ão) sem a informação do código tributário, altere "
                                                              "para finalizar a venda.")});
    EXPECT_EQ(voltas, 1);
    EXPECT_EQ(visao.foco, QStringLiteral("BtAltItem"));
}

// Product 000002 has a CST but no CFOP. It is left out of the message and gets none of its own,
// yet it counts towards the length: seven codes are listed and the counter stands at eight, which
// puts a line break after the list.
TEST_F(CodigosAntesDoFaturamento, SoAFaltaDeCSTEAvisadaAntesDaDeCFOP)
{
    item(QStringLiteral("000001"), QString());
    item(QStringLiteral("000002"), QStringLiteral("000"), QString());
    for (int n = 3; n <= 8; ++n)
        item(QStringLiteral("00000%1").arg(n), QString());
    EXPECT_FALSE(impostos().FValidaCFOPCSTItens());
    // Eight codes on the shared counter: the long form.
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("O(s) produto(s) 000001,000003,000004,000005,000006,000007,000008\r está(ão) "
                                         "sem a informação do código tributário, altere para finalizar a venda.")});
}

// The first item lacks its CST, but the check stops at the second, whose product has no
// classification, before the collected list of missing CSTs is shown. That is why only product
// 000002 is named and VoltaConsItem is not called.
TEST_F(CodigosAntesDoFaturamento, ProdutoSemClassificacaoParaNoItem)
{
    vinculo(QStringLiteral("000"), QStringLiteral("5102"));
    item(QStringLiteral("000001"), QString());
    item(QStringLiteral("000002"), QStringLiteral("000"), QStringLiteral("5102"), false);
    EXPECT_FALSE(impostos().FValidaCFOPCSTItens());
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Informar Classificação Fiscal no Cadastro de Produtos => aba "
                                                            "Dados Tributários para o produto : 000002.")});
    EXPECT_EQ(voltas, 0);
}

// A CST not linked to its item's CFOP stops billing at the link question
// (the shared routine tells how to link them when the clerk declines).
TEST_F(CodigosAntesDoFaturamento, VinculoCSTCFOPRecusado)
{
    TSessao::get()->DefineUsuario(QStringLiteral("ADMIN"));
    item(QStringLiteral("000001"), QStringLiteral("000"));
    dialogos.responder(false);
    EXPECT_FALSE(impostos().FValidaCFOPCSTItens());
    EXPECT_EQ(dialogos.textos(TipoMensagem::Pergunta).size(), 1);
    EXPECT_EQ(dialogos.textos(TipoMensagem::Alerta).size(), 1);
    // Declining must not create the link.
    EXPECT_EQ(vinculos(), 0);
}

// Every item of a non-taxed PIS/COFINS situation loses its rates, after one
// warning; the rows are written.
TEST_F(CodigosAntesDoFaturamento, PisCofinsNaoTributadoZeraTodosOsItens)
{
    vinculo(QStringLiteral("000"), QStringLiteral("5102"));
    for (const char* codigo : {"000001", "000002", "000003"}) {
        TPedidoi& i = item(QLatin1String(codigo), QStringLiteral("000"));
        // Only the PIS situation is set, and it is enough to clear both the PIS and the COFINS
        // rate.
        i.SetCstpis(QStringLiteral("07"));
        i.SetAliqpis(1.65);
        i.SetAliqcofins(7.6);
    }
    // Situation 01 is outside the group named in the warning, so the third item is the control
    // that must keep its 1.65. The change comes before gravar() so that the row has it too.
    motor->PedidoI()[2].SetCstpis(QStringLiteral("01"));
    gravar();
    EXPECT_TRUE(impostos().FValidaCFOPCSTItens());
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Os CSTs 04, 05, 06, 07, 08 e 09 pertencem ao grupo de "
                                                            "PIS/COFINS não tributados.\rAs alíquotas informadas nesse "
                                                            "caso serão zeradas.")});
    for (int id : {1, 2}) {
        EXPECT_EQ(motor->PedidoI()[id - 1].GetAliqpis(), 0) << id;
        EXPECT_EQ(coluna("ALIQPIS", id).toDouble(), 0) << id;
        EXPECT_EQ(coluna("ALIQCOFINS", id).toDouble(), 0) << id;
    }
    EXPECT_DOUBLE_EQ(coluna("ALIQPIS", 3).toDouble(), 1.65);
}

// Export invoices leave without ICMS and with CST 041; one already so is
// left alone without a word.
TEST_F(CodigosAntesDoFaturamento, ExportacaoSemIcms)
{
    motor->GravacaoCab().DefinirEmiteNFe(true);
    campo("CFOPCabec", QStringLiteral("7102/    "));
    vinculo(QStringLiteral("041"), QStringLiteral("7102"));
    vinculo(QStringLiteral("000"), QStringLiteral("7102"));
    TPedidoi& pronto = item(QStringLiteral("000001"), QStringLiteral("041"), QStringLiteral("7102"));
    // With CST 041, CSOSN 0300 and no rate or base, this item already has all that the export rule
    // would set, so the first run stays silent.
    pronto.SetCodcsosn(QStringLiteral("0300"));
    banco.executar(QStringLiteral("UPDATE PRODUTO SET TIPOPROD = 'S'"));  // no CEST asked
    gravar();
    EXPECT_TRUE(impostos().FValidaCFOPCSTItens());
    EXPECT_TRUE(dialogos.textos().isEmpty());

    TPedidoi& tributado = item(QStringLiteral("000002"), QStringLiteral("000"), QStringLiteral("7102"));
    tributado.SetAliqicm(18);
    tributado.SetBaseicm(100);
    // Repeated because the second product was stored after the first update and was not covered by
    // it.
    banco.executar(QStringLiteral("UPDATE PRODUTO SET TIPOPROD = 'S'"));
    // Inserts only the new item; gravar() would insert the first one a second time.
    TPedidoiDaoImpl(TConexao::get()->GetConexao()).Inserir(tributado);
    EXPECT_TRUE(impostos().FValidaCFOPCSTItens());
    // Two warnings with nearly the same words are expected, in this order: the first speaks of
    // invoices in the plural, the second of one invoice.
    EXPECT_EQ(dialogos.textos(),
              (QStringList{QStringLiteral("Para notas de exportação, as alíquotas e base de ICMS dos itens serão "
                                          "\rzeradas e o CST alterado para 041 (Isento)."),
                           QStringLiteral("Para nota fiscal de exportação, a alíquota e base de ICMS dos itens serão "
                                          "\rzeradas e o CST alterado para 041 (Isento).")}));
    EXPECT_EQ(coluna("CODTRIBUT", 2).toString(), QStringLiteral("041"));
    EXPECT_EQ(coluna("ALIQICM", 2).toDouble(), 0);
    EXPECT_EQ(coluna("CODCSOSN", 2).toString(), QStringLiteral("0300"));
    EXPECT_EQ(motor->PedidoI()[1].GetCodtribut(), QStringLiteral("041"));
}

// A Simples Nacional branch issuing NF-e.
class FaturamentoNoSimplesNacional : public CodigosAntesDoFaturamento {
protected:
    // The scenario is filled in before the base SetUp and the engine's flags are set after it. The
    // values of the operation carry their own quotes because they are SQL literals.
    void SetUp() override
    {
        cenario.regime = QStringLiteral("S");
        cenario.crt = QStringLiteral("1");
        cenario.operacao = {{QStringLiteral("NOP"), QStringLiteral("'5102/    '")},
                            {QStringLiteral("DEVCMP"), QStringLiteral("'N'")},
                            {QStringLiteral("DEVVENDA"), QStringLiteral("'N'")}};
        CodigosAntesDoFaturamento::SetUp();
        motor->GravacaoCab().DefinirEmiteNFe(true);
        motor->GravacaoCab().DefinirCRTSimplesNacional(true);
        campo("CFOPCabec", QStringLiteral("5102/    "));
    }
};

// The second item has its CSOSN and is not named. The comma after the last code is part of the
// expected text. Focus goes to BtAltItem as with a missing CST, but VoltaConsItem is not called.
TEST_F(FaturamentoNoSimplesNacional, ItensSemCSOSN)
{
    item(QStringLiteral("000001"), QStringLiteral("000"));
    item(QStringLiteral("000002"), QStringLiteral("000")).SetCodcsosn(QStringLiteral("0102"));
    item(QStringLiteral("000003"), QStringLiteral("000"));
    banco.executar(QStringLiteral("UPDATE PRODUTO SET TIPOPROD = 'S'"));  // no CEST asked
    EXPECT_FALSE(impostos().FValidaCFOPCSTItens());
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("O(s) produto(s) 000001,000003, está(ão) sem a informação "
                                                            "do código de CSOSN, altere para finalizar a venda.")});
    EXPECT_EQ(visao.foco, QStringLiteral("BtAltItem"));
    EXPECT_EQ(voltas, 0);
}

// A purchase return of a Simples Nacional branch credits no ICMS on the
// CSOSNs of goods bought with substitution or without credit.
TEST_F(FaturamentoNoSimplesNacional, DevolucaoDeCompraZeraOIcmsDosCSOSNSemCredito)
{
    banco.executar(QStringLiteral("UPDATE CDOPERC SET DEVCMP = 'S'"));
    // Must follow the update, so that the engine works with the operation as a purchase return.
    lerOperacao();
    for (const char* csosn : {"0101", "0500", "0900"}) {
        // The product code is built from the CSOSN, so 0101 gives 000101, and the items get ids 1
        // to 3 in the order of the list. CSOSN 0900 is not among those in the warning, so item 3
        // keeps its rate of 18.
        TPedidoi& i = item(QStringLiteral("00%1").arg(QLatin1String(csosn)), QStringLiteral("000"));
        i.SetCodcsosn(QLatin1String(csosn));
        i.SetAliqicm(18);
        i.SetBaseicm(100);
    }
    banco.executar(QStringLiteral("UPDATE PRODUTO SET TIPOPROD = 'S'"));  // no CEST asked
    gravar();
    EXPECT_TRUE(impostos().FValidaCFOPCSTItens());
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Para optante do Simples Nacional, as alíquotas e base de "
                                                            "ICMS dos itens serão \rzeradas para produtos com CSOSN "
                                                            "0101, 0102, 0201, 0202 ou 0500.")});
    EXPECT_EQ(coluna("ALIQICM", 1).toDouble(), 0);
    EXPECT_EQ(coluna("BASEICM", 2).toDouble(), 0);
    EXPECT_EQ(coluna("ALIQICM", 3).toDouble(), 18);
}

// A goods item under substitution without CEST: NF-e would be refused;
// the clerk decides whether to go on.
TEST_F(CodigosAntesDoFaturamento, ProdutoComSubstituicaoSemCestPergunta)
{
    motor->GravacaoCab().DefinirEmiteNFe(true);
    vinculo(QStringLiteral("060"), QStringLiteral("5102"));
    // The product type is not changed to S as in other tests, so the CEST is asked for.
    item(QStringLiteral("000001"), QStringLiteral("060"));
    dialogos.responder(false);
    EXPECT_FALSE(impostos().FValidaCFOPCSTItens());
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens().first().titulo, QStringLiteral("Confirmação"));
    EXPECT_EQ(dialogos.textos().first(),
              QStringLiteral("O(s) produto(s) 000001 está(ão) sem a informação do código CEST no cadastro de "
                             "produto.\rA NF-e será rejeitada pela Sefaz caso não seja informado o código CEST no "
                             "produto.\r\rPara informar o código CEST no produto acesse \"Cadastro de Produtos => Dados "
                             "Tributários => ICMS/IPI\" ou utilize a atualização de dados dos produtos em \"Cadastros "
                             "=> Produtos => Atualiza Dados de Produtos\".\r\rDeseja continuar?"));
    EXPECT_EQ(visao.foco, QStringLiteral("BtAltItem"));

    // Accepting lets billing go on with the CEST still missing; the question is a warning and not
    // a block.
    dialogos.responder(true);
    EXPECT_TRUE(impostos().FValidaCFOPCSTItens());
    banco.executar(QStringLiteral("UPDATE PRODUTO SET CODCEST = '0100100'"));
    // Drops the questions of the first two runs, so that the empty list below speaks only for the
    // run with the CEST filled in.
    dialogos.limpar();
    EXPECT_TRUE(impostos().FValidaCFOPCSTItens());
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

}  // namespace

}  // namespace teste_invoicing_entryform_taxes_codigos_faturamento_dig_em_nf_test
