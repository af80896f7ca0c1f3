// The routines the order and invoice screens share about one order or
// document, against a real database.
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/texto/conversao_texto.h"
#include "rotinas/documentos/rotinas_pedido_documento.h"
#include "support/banco_dbmovanta.h"
#include "support/conexao_parametros.h"

#include <gtest/gtest.h>

namespace teste_rotinas_documentos_rotinas_pedido_documento_test {

namespace {

// Gives the tests a second connection, cn, for the routines that take one, and a helper that adds
// items to one fixed order.
class RotinasPedidoDocumento : public TesteComDbMovanta {
protected:
    void SetUp() override
    {
        TesteComDbMovanta::SetUp();
        cn = banco.novaConexao();
    }
    void TearDown() override
    {
        // The parameters are kept in a single instance once read. It is destroyed before the base
        // tears down, so that settings changed by one test don't reach the next.
        TParametrosBO::destruirInstancia();
        TesteComDbMovanta::TearDown();
    }
    // Adds an item to order 00000001 of type 51, company 01. ID_ITEM is the number of rows plus
    // one, cancelled items included, so successive calls give 1, 2, 3. A rate above zero makes the
    // item subject to ISS.
    void item(const char* codprod, double aliqIss, const char* cancelado = "N")
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, ID_ITEM, ALIQISS, CANCELADO) VALUES ('01', '51', '00000001', "
                                      "'00000001', '%1', '0000', (SELECT COUNT(*) + 1 FROM PEDIDOI), %2, '%3')")
                           .arg(QLatin1String(codprod))
                           .arg(aliqIss)
                           .arg(QLatin1String(cancelado)));
    }

    ConexaoDosParametros parametros;
    std::unique_ptr<TSQLConnection> cn;
};

TEST_F(RotinasPedidoDocumento, QuantidadeFracionada)
{
    banco.executar("UPDATE PARAFAT SET CONTROLAPRODUTOFRACIONADO = 'S'");
    banco.executar("INSERT INTO PRODUTO (CODPROD, FRACIONADO) VALUES ('000123', 'N')");
    banco.executar("INSERT INTO PRODUTO (CODPROD, FRACIONADO, CODPRODBAIXA) VALUES ('000124', 'N', '000125')");
    banco.executar("INSERT INTO PRODUTO (CODPROD, FRACIONADO) VALUES ('000125', 'S')");
    EXPECT_TRUE(FValidaFracionado(QStringLiteral("000123"), QStringLiteral("2")));
    // The comma is the decimal sign: "1.000" counts as a whole quantity, while "1,5" below does
    // not.
    EXPECT_TRUE(FValidaFracionado(QStringLiteral("000123"), QStringLiteral("1.000")));
    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_FALSE(FValidaFracionado(QStringLiteral("000123"), QStringLiteral("1,5")));
    // Comparing the whole list also shows that the refusal displayed its message exactly once.
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Esse produto não pode ser fracionado.")});
    // The product whose stock the sale lowers decides; a product without a
    // row is refused.
    EXPECT_TRUE(FValidaFracionado(QStringLiteral("000124"), QStringLiteral("1,5")));
    EXPECT_FALSE(FValidaFracionado(QStringLiteral("999999"), QStringLiteral("0,5")));
    // Text that is not a number raises the conversion error instead of returning false, so callers
    // must expect both outcomes.
    EXPECT_THROW(FValidaFracionado(QStringLiteral("000123"), QStringLiteral("um")), EConvertError);

    // Without this the routine would go on using the setting read earlier, and the UPDATE would
    // have no effect. With the control off, the quantity refused above is accepted for the same
    // product.
    TParametrosBO::destruirInstancia();
    banco.executar("UPDATE PARAFAT SET CONTROLAPRODUTOFRACIONADO = 'N'");
    EXPECT_TRUE(FValidaFracionado(QStringLiteral("000123"), QStringLiteral("1,5")));
}

TEST_F(RotinasPedidoDocumento, InstrucaoDaPesquisaDeProdutos)
{
    // The logged branch feeds two places in the statement: the product code prefix and, for prices
    // by branch, the PRECOFILIAL join.
    ValoresLogin().FilialLogada = QStringLiteral("12");
    // With E the prefix is the last digit of branch 12, giving LIKE "2%"; with S further down it
    // is the full code, giving "12%".
    banco.executar("UPDATE PARACAD SET CODEMPRESAPROD = 'E'");
    QString sql;
    FMontaSQLProduto(QStringLiteral("N"), sql);
    QStringList linhas = sql.split(QLatin1Char('\n'));
    // Stops the test here if the number of lines differs, since the checks below index into the
    // list.
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("Select  PRODUTO.CODPROD, PRODUTO.DESCRICAO, ")));
    EXPECT_TRUE(linhas[0].endsWith(QStringLiteral("PRODUTO.HORAINICPROMOCAO, PRODUTO.PRECO, PRODUTO.PRECO2, "
                                                  "PRODUTO.PRECO3, PRODUTO.PRECO4, PRODUTO.DESCRICAOPRECO, "
                                                  "PRODUTO.DESCRICAOPRECO2, PRODUTO.DESCRICAOPRECO3, "
                                                  "PRODUTO.DESCRICAOPRECO4, PRODUTO.PRECOPROMO, PRODUTO.DATAFIMPROMO, "
                                                  "PRODUTO.DATAINIPROMO, PRODUTO.MARKUPPRECO1, PRODUTO.MARKUPPRECO2, "
                                                  "PRODUTO.MARKUPPRECO3, PRODUTO.MARKUPPRECO4")));
    EXPECT_EQ(linhas.mid(1), (QStringList{QStringLiteral("From PRODUTO "),
                                          QStringLiteral("Where PRODUTO.CodProd <> \"0\""),
                                          QStringLiteral("AND PRODUTO.CODPROD LIKE \"2%\"")}));

    TParametrosBO::destruirInstancia();
    banco.executar("UPDATE PARACAD SET CODEMPRESAPROD = 'S'");
    // The first argument chooses where prices come from: N reads them from PRODUTO, S from
    // PRECOFILIAL through a LEFT JOIN, which keeps products that have no price row for the branch.
    // The string is reused, so its former text must be replaced and not extended.
    FMontaSQLProduto(QStringLiteral("S"), sql);
    linhas = sql.split(QLatin1Char('\n'));
    // The promotion start time is selected in the PRODUTO form but is left out of the form with
    // branch prices.
    EXPECT_FALSE(linhas[0].contains(QStringLiteral("HORAINICPROMOCAO")));
    EXPECT_TRUE(linhas[0].endsWith(QStringLiteral("PRECOFILIAL.MARKUPPRECO4")));
    EXPECT_EQ(linhas.mid(1), (QStringList{QStringLiteral("From Produto LEFT JOIN  PRECOFILIAL ON"),
                                          QStringLiteral("PRODUTO.CODPROD=PRECOFILIAL.CODPROD AND PRECOFILIAL.CODEMPRESA="
                                                         "\"12\" WHERE PRODUTO.CODPROD<> \"0\""),
                                          QStringLiteral("AND PRODUTO.CODPROD LIKE \"12%\"")}));

    QString trocado;
    // Names are matched without regard to case and as a whole: PRODUTO.PRECO2 moves to
    // PrecoFilial, while produto.precodolar stays although it starts with PRODUTO.PRECO.
    // LucroSubstrib keeps its table and is merely rewritten in lower case.
    FTrocaColunasPrecoFilial(QStringLiteral("SELECT PRODUTO.PRECO2, produto.precodolar, Produto.LucroSubstrib, "
                                            "PRODUTO.DESCRICAOPRECO FROM PRODUTO"),
                             trocado);
    EXPECT_EQ(trocado, QStringLiteral("SELECT PrecoFilial.Preco2, produto.precodolar, produto.lucrosubstrib, "
                                      "PrecoFilial.DescricaoPreco FROM PRODUTO"));
}

TEST_F(RotinasPedidoDocumento, ItemSujeitoAoIcmsNaNFeDeMinas)
{
    banco.executar("INSERT INTO CDOPERC (CODOPER, TPOPERACAO) VALUES ('001', '2')");
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER) "
                   "VALUES ('01', '51', '00000001', '00000001', '001')");
    item("000001", 5);
    item("000002", 0, "S");  // cancelled: does not count
    // Fixes the order's key so that the calls below differ in their two flags and in the data
    // alone.
    const auto valida = [&](bool nfe, bool nfse) {
        return FValidaItemICMSNFe(cn.get(), QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("51"),
                                  QStringLiteral("00000001"), nfe, nfse);
    };
    // The order has no active item free of ISS, yet it passes here: outside MG the rule is not
    // applied.
    banco.executar("UPDATE FILIAIS SET ESTADO = 'SP' WHERE CODEMPRESA = '01'");
    EXPECT_TRUE(valida(true, false));
    banco.executar("UPDATE FILIAIS SET ESTADO = 'MG' WHERE CODEMPRESA = '01'");
    // The same order in MG still passes when the second flag is set too; with the NF-e flag alone
    // it is refused, with a message.
    EXPECT_TRUE(valida(true, true));
    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_FALSE(valida(true, false));
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("A NF-e deve ter pelo menos um item que seja produto sujeito ao ICMS.")});
    // One active item with a zero rate is enough to satisfy the rule; the ISS item may remain in
    // the order.
    item("000003", 0);
    EXPECT_TRUE(valida(true, false));
}

TEST_F(RotinasPedidoDocumento, ItensAvulsos)
{
    item("S00001", 5);
    item("S00002", 5);
    item("P00001", 0, "S");
    const auto avulsos = [&] {
        // PARANFE changes between the calls, so the stored parameters are dropped before each
        // question.
        TParametrosBO::destruirInstancia();
        return FPossuiItensAvulsos(cn.get(), QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("51"),
                                   QStringLiteral("00000001"));
    };
    // Without a PARANFE row the two active S items already count.
    EXPECT_TRUE(avulsos());
    banco.executar("INSERT INTO PARANFE (CODEMPRESA, NFSERVFORMCONT) VALUES ('01', 'S')");
    // With NFSERVFORMCONT set to S they no longer count, and the remaining item, P00001, is
    // cancelled. The active P00002 added next turns the answer back to true.
    EXPECT_FALSE(avulsos());
    item("P00002", 0);
    EXPECT_TRUE(avulsos());
}

TEST_F(RotinasPedidoDocumento, PedidoDoEcommerce)
{
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPEDIDOECOM, IDPEDIDOECOM) "
                   "VALUES ('01', '51', '00000001', '00000001', 'LOJA-77', 77)");
    // This order carries an e-commerce code but a zero ID, and the zero must prevail: the code is
    // not returned.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPEDIDOECOM, IDPEDIDOECOM) "
                   "VALUES ('01', '51', '00000002', '00000001', 'LOJA-78', 0)");
    // Starts with a value so the test can see it replaced. In the second call it still holds
    // LOJA-77, so the empty result shows that the routine clears it.
    QString codigo = QStringLiteral("x");
    PRetornaPedidoEcommerce(cn.get(), QStringLiteral("51"), QStringLiteral("00000001"), QStringLiteral("01"), codigo);
    EXPECT_EQ(codigo, QStringLiteral("LOJA-77"));
    PRetornaPedidoEcommerce(cn.get(), QStringLiteral("51"), QStringLiteral("00000002"), QStringLiteral("01"), codigo);
    EXPECT_EQ(codigo, QString());

    banco.executar("INSERT INTO ECOM_RELACIONA_PEDIDO (CODIGOERP, CODIGOECOM, CODEMPRESA) VALUES ('00000001', 'A1', '01')");
    // Without the e-commerce product table (an older database) the link is not looked for.
    banco.executar("DROP TABLE ECOM_PRODUTO_FILHO");
    // A new connection is opened after each change of schema, so the answer does not depend on
    // what an earlier one knew of the tables.
    auto antiga = banco.novaConexao();
    EXPECT_FALSE(FPedidoEcommerce(antiga.get(), QStringLiteral("00000001"), QStringLiteral("01")));
    // The table's existence is what counts: it is recreated with one column and no rows, and the
    // link is found all the same.
    banco.executar("CREATE TABLE ECOM_PRODUTO_FILHO (ID INTEGER)");
    auto nova = banco.novaConexao();
    EXPECT_TRUE(FPedidoEcommerce(nova.get(), QStringLiteral("00000001"), QStringLiteral("01")));
    EXPECT_FALSE(FPedidoEcommerce(nova.get(), QStringLiteral("00000002"), QStringLiteral("01")));
    // A blank order code gives false, just as an order without a link row does.
    EXPECT_FALSE(FPedidoEcommerce(nova.get(), QStringLiteral("  "), QStringLiteral("01")));
}

TEST_F(RotinasPedidoDocumento, CupomEDenegacao)
{
    banco.executar("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, TRUNCARRED) VALUES ('01', '0003', '000123', 'T')");
    banco.executar("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, TRUNCARRED) VALUES ('01', '0003', '000124', 'A')");
    // The coupon argument joins the register and the number: 03 and 000123 find PDV 0003, CUPOM
    // 000123. That row's T cuts 10.129 to 10.12, while the A of coupon 000124 rounds it to 10.13.
    EXPECT_DOUBLE_EQ(FArredondaCupom(QStringLiteral("01"), QStringLiteral("03000123"), 10.129), 10.12);
    EXPECT_DOUBLE_EQ(FArredondaCupom(QStringLiteral("01"), QStringLiteral("03000124"), 10.129), 10.13);

    // The row carries two series, 1 in SERIE and 901 in SERIEARQUIVOELETRONICO, so the calls below
    // can tell which one is searched.
    banco.executar("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, SERIEARQUIVOELETRONICO, STATUS, STATUSPROC) "
                   "VALUES ('01', '00000010', '1', '901', 'D', '302')");
    banco.executar("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, STATUS, STATUSPROC) "
                   "VALUES ('01', '00000011', '1', 'D', '110')");
    QString texto = QStringLiteral("x");
    PRetornaMotivoDenegacao(QStringLiteral("01"), QStringLiteral("00000010"), QStringLiteral("1"), cn.get(), false,
                            false, texto);
    EXPECT_EQ(texto, QStringLiteral("NF-e denegada, irregularidade fiscal do destinatário junto à SEFAZ."));
    PRetornaMotivoDenegacao(QStringLiteral("01"), QStringLiteral("00000010"), QStringLiteral("901"), cn.get(), true,
                            true, texto);
    EXPECT_EQ(texto, QStringLiteral("Uso denegado: Irregularidade fiscal do destinatário junto à SEFAZ."));
    // Differs from the call before in the last flag alone. Series 901 is not in SERIE, and the
    // text left by the previous call must be cleared.
    PRetornaMotivoDenegacao(QStringLiteral("01"), QStringLiteral("00000010"), QStringLiteral("901"), cn.get(), true,
                            false, texto);
    EXPECT_EQ(texto, QString());
    // This document also has status D, but with STATUSPROC 110 instead of 302, and these flags
    // give no text for it.
    PRetornaMotivoDenegacao(QStringLiteral("01"), QStringLiteral("00000011"), QStringLiteral("1"), cn.get(), true,
                            false, texto);
    EXPECT_EQ(texto, QString());
}

TEST_F(RotinasPedidoDocumento, TextoDosLotesDeUmItem)
{
    // Each batch is recorded twice: as a stock withdrawal of document 00000009 and as a batch
    // entry whose document is the type 51 followed by that number, 5100000009. The calls with N
    // and A below can so be served from the same data.
    for (const auto& [lote, qtd] : {std::pair{"A1", 2}, std::pair{"B2", 3}}) {
        banco.executar(QStringLiteral("INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, "
                                      "ID_ITEM, QUANTIDADE, QUANTRESERVADA) VALUES ('01', '51', '00000009', '000001', "
                                      "'%1', 1, %2, 0)")
                           .arg(QLatin1String(lote))
                           .arg(qtd));
        banco.executar(QStringLiteral("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, "
                                      "QUANTIDADE, DT_FABRICACAO, DT_VALIDADE) VALUES ('01', '01', '5100000009', "
                                      "'000001', '%1', %2, '2026-01-05', '2027-01-05')")
                           .arg(QLatin1String(lote))
                           .arg(qtd));
    }
    // Work queries lent to FTextoLotes. The same pair serves the calls below, so each call must be
    // able to start from whatever the previous one left in them.
    TSQLQuery lotes(&bde);
    TSQLQuery baixas(&bde);
    QStringList lista = FTextoLotes(QStringLiteral("00000009"), QStringLiteral("000001"), QStringLiteral("N"), true,
                                    lotes, baixas, 2, false);
    // In the compact form the batches share one string, and the 2 passed as an argument sets the
    // decimals: 2 becomes 2,00. With the last flag true, the next call drops both the quantities
    // and the "Lote(s): " label.
    EXPECT_EQ(lista, QStringList{QStringLiteral("Lote(s): A1(2,00) / B2(3,00)")});
    lista = FTextoLotes(QStringLiteral("00000009"), QStringLiteral("000001"), QStringLiteral("N"), true,
                        lotes, baixas, 2, true);
    EXPECT_EQ(lista, QStringList{QStringLiteral("A1 / B2")});
    lista = FTextoLotes(QStringLiteral("00000009"), QStringLiteral("000001"), QStringLiteral("N"), false,
                        lotes, baixas, 3, false);
    // Without the compact form there is one entry per batch, now with three decimals. The size is
    // asserted first because at(0) needs an element.
    ASSERT_EQ(lista.size(), 2);
    EXPECT_TRUE(lista.at(0).startsWith(QStringLiteral("A1                    Qtde.: 2,000  F.: ")))
        << lista.at(0).toStdString();
    // The document's own batches keep the trailing separator without Compacto.
    lista = FTextoLotes(QStringLiteral("00000009"), QStringLiteral("000001"), QStringLiteral("A"), false,
                        lotes, baixas, 2, false);
    EXPECT_EQ(lista, QStringList{QStringLiteral("A1(2,00) / B2(3,00) / ")});
    lista = FTextoLotes(QStringLiteral("00000009"), QStringLiteral("000002"), QStringLiteral("N"), true,
                        lotes, baixas, 2, false);
    // A product without batches gives an empty list, not a list holding a bare label.
    EXPECT_TRUE(lista.isEmpty());
}

}  // namespace

}  // namespace teste_rotinas_documentos_rotinas_pedido_documento_test
