// Issued-invoice headers through NFSAIDC: every column written and read
// back, the series forms of each reader, zero dates, and the checks returns
// and orders ask of issued invoices.
#include "access/sessao/sessao.h"
#include "core/datas/datas.h"
#include "core/funcoes/excecao.h"
#include "core/db/sql_connection.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/nfsaidi.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/devolucoes/documento_origem.h"
#include "model/pedidos/parceiros/vendedores/vendedor.h"
#include "model/produto/cadastro/produto.h"
#include "refdata/filiais/filiais.h"
#include "support/banco_teste.h"
#include "support/colunas_iguais.h"
#include "support/conexao_parametros.h"
#include "../colunas_preenchidas.h"

#include <gtest/gtest.h>

namespace teste_model_fiscal_notas_nfsaidc_dao_test {

namespace {

// Fixture for the issued-invoice DAO. SetUp opens the connection the DAO uses and seeds one
// customer, seller and product and two operations. The helpers nota and item write rows by plain
// SQL, so that the readers face stored forms the DAO itself might not write, such as a series "1".
// Results are checked through the DAO or directly in the tables through banco.
class NfsaidcDao : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'MARIA')");
        banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'JOAO')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000123', 'CAFE', 'R')");
        // The two operations are opposites in all three flags: 500 is a sales return of type 'A',
        // 510 a purchase return of type 'V'. A check that reads the wrong column therefore gives
        // the wrong answer for both.
        banco.executar("INSERT INTO CDOPERC (CODOPER, DEVVENDA, DEVCMP, TPOPERACAO) VALUES ('500', 'S', 'N', 'A')");
        banco.executar("INSERT INTO CDOPERC (CODOPER, DEVVENDA, DEVCMP, TPOPERACAO) VALUES ('510', 'N', 'S', 'V')");
    }
    // The session is a single shared instance; left alive, it would carry the branch chosen in
    // SetUp into the next test.
    void TearDown() override { TSessao::destruirInstancia(); }

    // An invoice of branch 01 for customer 00000001; Cancelado null when
    // "NULL".
    void nota(const QString& Numnf, const QString& Serie, const QString& Cancelado = QStringLiteral("'N'"),
              const QString& Codoper = QStringLiteral("500"), const QString& Codpedido = QStringLiteral("00000009"))
    {
        // Cancelado goes into the SQL unquoted, so the caller supplies the quotes: "'N'" writes a
        // text, "NULL" a real null. The placeholders do not follow the parameter list, as %3 is
        // the operation and %4 Cancelado; the order in arg must match the placeholders.
        banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CODOPER, CANCELADO, "
                                      "TIPOPEDIDO, CODPEDIDO) VALUES ('01', '%1', '%2', '00000001', '%3', %4, '51', '%5')")
                           .arg(Numnf, Serie, Codoper, Cancelado, Codpedido));
    }
    // Writes a line of product 000123, grade 0000. The series is stored as given and need not be
    // spelled like the header's, which some tests use to check how the two are matched.
    void item(const QString& Numnf, const QString& Serie, int IdItem, double Quantidade)
    {
        // The numbers need arg calls of their own, and each call fills the lowest placeholder
        // left: %3 takes IdItem, then %4 takes Quantidade. Swapping the calls would swap the
        // values.
        banco.executar(QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, "
                                      "TIPOPEDIDO, QUANTIDADE) VALUES ('01', '%1', '%2', '000123', '0000', %3, '51', %4)")
                           .arg(Numnf, Serie)
                           .arg(IdItem)
                           .arg(Quantidade));
    }

    // Declared before cn, so it is destroyed after it: members go in reverse order of declaration.
    ConexaoDosParametros conexaoParametros;
    std::unique_ptr<TSQLConnection> cn;
};

}  // namespace

TEST_F(NfsaidcDao, CabecalhoGravadoVoltaComTodasAsColunasEObjetos)
{
    TNfsaidcDao dao(cn.get());
    TNfsaidc nota;
    // Gives the columns values sized by the widths read from the table itself, so that a column
    // forgotten by the insert or the read shows up as a difference.
    preencherColunas(nota, largurasDasColunas(cn.get(), QStringLiteral("NFSAIDC")));
    // Set after the fill so that these values stand. The codes are those of the rows seeded in
    // SetUp, from which the read below takes the customer's name.
    nota.GetFilial()->SetCodempresa(QStringLiteral("01"));
    nota.GetCliente()->SetCodcliente(QStringLiteral("00000001"));
    nota.GetVendedor()->SetCodvendedor(QStringLiteral("0001"));
    // Two digits on purpose: Busca returns the series as "01" even when "1" is stored, so another
    // form would not compare equal.
    nota.SetSerie(QStringLiteral("01"));
    nota.SetObsCampo(QStringLiteral("CAMPO"));
    nota.SetObsTexto(QStringLiteral("TEXTO"));
    ASSERT_TRUE(dao.Inserir(nota));
    // The columns only other routines write.
    banco.executar("UPDATE NFSAIDC SET CODPEDIDO_DOCUREC_QVD = '00000077', TIPOPEDIDO_DOCUREC_QVD = '55', "
                   "POSSUI_ITEM_FINANCEIRO = 1");

    auto lida = dao.Busca(QStringLiteral("01"), nota.GetNumnf(), QStringLiteral("01"), false);
    ASSERT_TRUE(lida);
    // The three columns set by the UPDATE differ from what nota holds, so the comparison leaves
    // them out; two of them are checked by value below.
    esperarColunasIguais(nota, *lida, "NFSAIDC",
                         {QStringLiteral("CODPEDIDO_DOCUREC_QVD"), QStringLiteral("TIPOPEDIDO_DOCUREC_QVD"),
                          QStringLiteral("POSSUI_ITEM_FINANCEIRO")});
    EXPECT_EQ(lida->GetObsCampo(), QStringLiteral("CAMPO"));
    EXPECT_EQ(lida->GetObsTexto(), QStringLiteral("TEXTO"));
    EXPECT_EQ(lida->GetCodpedidoDocurecQvd(), QStringLiteral("00000077"));
    EXPECT_EQ(lida->GetPossuiItemFinanceiro(), 1);
    ASSERT_TRUE(lida->GetFilial() && lida->GetCliente() && lida->GetVendedor());
    EXPECT_EQ(lida->GetCliente()->GetNome(), QStringLiteral("MARIA"));
    EXPECT_EQ(lida->GetVendedor()->GetCodvendedor(), QStringLiteral("0001"));

    // The update writes every column again, by the key the insert wrote.
    lida->SetTotalnf(123.45);
    // A header without a seller must still be accepted by the update, which clears the stored
    // code.
    lida->SetVendedor(nullptr);
    ASSERT_TRUE(dao.Alterar(*lida));
    EXPECT_EQ(banco.valor("SELECT TOTALNF FROM NFSAIDC").toDouble(), 123.45);
    EXPECT_EQ(banco.valor("SELECT CODVENDEDOR FROM NFSAIDC").toString(), QString());
    // Still one row: Alterar changed the invoice and did not add another.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM NFSAIDC").toInt(), 1);
}

TEST_F(NfsaidcDao, SemVendedorEDatasZeradasGravadasComoDataZero)
{
    TNfsaidcDao dao(cn.get());
    TNfsaidc nota;
    nota.GetFilial()->SetCodempresa(QStringLiteral("01"));
    nota.SetNumnf(QStringLiteral("00000001"));
    nota.SetSerie(QStringLiteral("1"));
    nota.SetVendedor(nullptr);
    // The time of day is there to be lost: the column must come back with 00:00.
    nota.SetDt_emissao(QDateTime(QDate(2024, 3, 5), QTime(14, 30)));
    ASSERT_TRUE(dao.Inserir(nota));
    EXPECT_EQ(banco.valor("SELECT CODVENDEDOR FROM NFSAIDC").toString(), QString());
    // Needed beside the check above, because Qt treats a null string and an empty one as equal.
    // The column has to hold an empty text, not NULL.
    EXPECT_FALSE(banco.valor("SELECT CODVENDEDOR FROM NFSAIDC").isNull());
    // A date never set is stored as 30 December 1899, the zero date, and not as NULL. Queries on
    // this column have to compare with that date.
    EXPECT_EQ(banco.valor("SELECT DT_CANCELAMENTO FROM NFSAIDC").toDateTime(), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    EXPECT_EQ(banco.valor("SELECT DT_EMISSAO FROM NFSAIDC").toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));

    auto lida = dao.Busca(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("1"), false);
    ASSERT_TRUE(lida);
    EXPECT_TRUE(datas::ehDataZero(lida->GetDt_cancelamento()));
    // Both a missing seller object and one with an empty code are accepted; what fails is a seller
    // with a code.
    EXPECT_FALSE(lida->GetVendedor() && !lida->GetVendedor()->GetCodvendedor().isEmpty());
}

TEST_F(NfsaidcDao, SerieNumericaNasBuscasEComoGravadaNasListas)
{
    nota(QStringLiteral("00000001"), QStringLiteral("1"));
    // OBSCAMPO gets 18 letters, two blanks and five more letters. The read must return just the
    // first 18, without the blanks or what follows them.
    banco.executar("UPDATE NFSAIDC SET RESULTADORECALCULO = 'S', MOTIVOFALHARECALCULO = 'X', "
                   "OBSCAMPO = 'ABCDEFGHIJKLMNOPQR  STUVW'");
    TNfsaidcDao dao(cn.get());

    auto porChave = dao.Busca(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("1"), false);
    ASSERT_TRUE(porChave);
    // Stored as "1", returned as "01": the single-invoice readers give the series two digits.
    EXPECT_EQ(porChave->GetSerie(), QStringLiteral("01"));
    EXPECT_EQ(porChave->GetResultadoRecalculo(), QStringLiteral("S"));
    EXPECT_EQ(porChave->GetObsCampo(), QStringLiteral("ABCDEFGHIJKLMNOPQR"));

    auto porFiltro = dao.BuscaPorFiltro(TCondicaoSQL(QStringLiteral("NUMNF = :N"), {{QStringLiteral("N"), QStringLiteral("00000001")}}), false);
    ASSERT_TRUE(porFiltro);
    EXPECT_EQ(porFiltro->GetSerie(), QStringLiteral("01"));
    // The table holds 'S' and a reason, yet this reader gives 'N' and an empty text. The outcome
    // of a recalculation has to be read through Busca.
    EXPECT_EQ(porFiltro->GetResultadoRecalculo(), QStringLiteral("N"));
    EXPECT_TRUE(porFiltro->GetMotivoFalhaRecalculo().isEmpty());

    // Both forms of the list, distinct or not, return the series as stored, "1", unlike the single
    // readers above. Code that compares a series from a list with one from Busca must allow for
    // this.
    for (bool distinto : {false, true}) {
        auto lista = dao.RetornaNotas({}, false, distinto);
        ASSERT_TRUE(lista);
        ASSERT_EQ(lista->Count(), 1);
        EXPECT_EQ(lista->Get(0)->GetSerie(), QStringLiteral("1"));
    }
    // A list without matches is a null pointer, not an empty list, so callers have to test it
    // before using Count.
    EXPECT_FALSE(dao.RetornaNotas(TCondicaoSQL(QStringLiteral("NUMNF = '9'")), false));
    EXPECT_FALSE(dao.Busca(QStringLiteral("01"), QStringLiteral("00000002"), QStringLiteral("1"), false));
}

TEST_F(NfsaidcDao, ItensDaNotaCarregadosQuandoPedidos)
{
    nota(QStringLiteral("00000001"), QStringLiteral("1"));
    nota(QStringLiteral("00000002"), QStringLiteral("1"));
    // The header has series "1" and its lines "01"; they must still be found as lines of the same
    // invoice.
    item(QStringLiteral("00000002"), QStringLiteral("01"), 1, 2);
    item(QStringLiteral("00000002"), QStringLiteral("01"), 2, 3);
    TNfsaidcDao dao(cn.get());

    auto semItens = dao.Busca(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("1"), true);
    ASSERT_TRUE(semItens);
    // Items were asked for, but an invoice without lines gets a null list, not an empty one.
    EXPECT_FALSE(semItens->GetItens());

    auto comItens = dao.Busca(QStringLiteral("01"), QStringLiteral("00000002"), QStringLiteral("1"), true);
    ASSERT_TRUE(comItens && comItens->GetItens());
    EXPECT_EQ(comItens->GetItens()->Count(), 2);
    EXPECT_EQ(comItens->GetItens()->Get(0)->GetProduto()->GetDescricao(), QStringLiteral("CAFE"));
}

TEST_F(NfsaidcDao, UltimoNumeroDaSerie)
{
    TNfsaidcDao dao(cn.get());
    // A series without invoices gives 0.
    EXPECT_EQ(dao.RetornaUltimoNumero(QStringLiteral("01"), QStringLiteral("1")), 0);
    nota(QStringLiteral("00000009"), QStringLiteral("01"));
    nota(QStringLiteral("00000010"), QStringLiteral("01"));
    // The higher number belongs to series 02 and must not count: the answer for series 1, stored
    // as "01", is 10 and not 99.
    nota(QStringLiteral("00000099"), QStringLiteral("02"));
    EXPECT_EQ(dao.RetornaUltimoNumero(QStringLiteral("01"), QStringLiteral("1")), 10);
}

TEST_F(NfsaidcDao, NumeroDaOrdemContabilPelaSerieGravada)
{
    nota(QStringLiteral("00000009"), QStringLiteral("01"));
    TNfsaidcDao dao(cn.get());
    // The series is passed as "1" while the row has "01"; the update has to reach it all the same.
    ASSERT_TRUE(dao.AtualizaNumeroOrdemContabil(QStringLiteral("01"), QStringLiteral("00000009"), QStringLiteral("1"),
                                                QStringLiteral("123")));
    EXPECT_EQ(banco.valor("SELECT NUMORDCTB FROM NFSAIDC").toString(), QStringLiteral("123"));
}

// CANCELADO NULL: the checks of returns take only invoices whose CANCELADO
// is not 'S' by a plain comparison; the order's check lets a NULL through.
TEST_F(NfsaidcDao, CanceladoNuloSoValeParaANotaDoPedido)
{
    // The column valida is the answer expected from the three return checks, doPedido the one from
    // ExisteNotaDoPedido. They part in the NULL row.
    struct Caso {
        const char* cancelado;
        bool valida;
        bool doPedido;
    } casos[] = {{"'N'", true, true}, {"NULL", false, true}, {"'S'", false, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cancelado);
        // The cases share one database and write the same invoice number, so each starts from
        // empty tables.
        banco.executar("DELETE FROM NFSAIDC");
        banco.executar("DELETE FROM NFSAIDI");
        nota(QStringLiteral("00000009"), QStringLiteral("01"), QLatin1String(c.cancelado));
        item(QStringLiteral("00000009"), QStringLiteral("01"), 1, 2);
        TNfsaidcDao dao(cn.get());
        const QString um = QStringLiteral("1");
        EXPECT_EQ(dao.ExisteNotaParaDevolucao(QStringLiteral("00000009"), um, QStringLiteral("000123"),
                                              QStringLiteral("0000"), QStringLiteral("01"), QStringLiteral("00000001"),
                                              false, QStringLiteral("NF")),
                  c.valida);
        // The empty customer goes with the flag true, which lifts the customer check. Item 0 takes
        // in all lines, here a single one of 2; an invoice that does not qualify gives 0.
        EXPECT_EQ(dao.RetornaQuantidadeFaturada(QStringLiteral("00000009"), um, QStringLiteral("000123"),
                                                QStringLiteral("0000"), QStringLiteral("01"), {}, true, 0),
                  c.valida ? 2 : 0);
        EXPECT_EQ(dao.EhNotaDevolucaoVenda(QStringLiteral("00000001"), QStringLiteral("01"), QStringLiteral("00000009"), um),
                  c.valida);
        // A marker to show that descricao is left as it was when no invoice is found.
        QString descricao = QStringLiteral("antes");
        EXPECT_EQ(dao.ExisteNotaDoPedido(QStringLiteral("01"), QStringLiteral("00000009"), QStringLiteral("51"), descricao),
                  c.doPedido);
        EXPECT_EQ(descricao, c.doPedido ? QStringLiteral("00000009, Série: 01") : QStringLiteral("antes"));
    }
}

TEST_F(NfsaidcDao, ChecagensDeDevolucao)
{
    nota(QStringLiteral("00000009"), QStringLiteral("01"));
    nota(QStringLiteral("00000010"), QStringLiteral("01"), QStringLiteral("'N'"), QStringLiteral("510"));
    item(QStringLiteral("00000009"), QStringLiteral("01"), 1, 2);
    item(QStringLiteral("00000009"), QStringLiteral("01"), 3, 5);
    item(QStringLiteral("00000010"), QStringLiteral("01"), 1, 1);
    TNfsaidcDao dao(cn.get());
    const QString um = QStringLiteral("1"), cli = QStringLiteral("00000001"), emp = QStringLiteral("01");

    // Item 0 sums the lines of the product: 2 + 5 = 7. The next call asks for item 3 and gets its
    // 5 alone.
    EXPECT_EQ(dao.RetornaQuantidadeFaturada(QStringLiteral("00000009"), um, QStringLiteral("000123"), QStringLiteral("0000"),
                                            emp, cli, false, 0),
              7);
    EXPECT_EQ(dao.RetornaQuantidadeFaturada(QStringLiteral("00000009"), um, QStringLiteral("000123"), QStringLiteral("0000"),
                                            emp, cli, false, 3),
              5);
    EXPECT_EQ(dao.RetornaQuantidadeFaturada(QStringLiteral("00000009"), um, QStringLiteral("000123"), QStringLiteral("0000"),
                                            emp, QStringLiteral("00000002"), false, 0),
              0);

    // The number's last eight digits; the operation says which return it is.
    EXPECT_TRUE(dao.EhNotaDevolucaoVenda(cli, emp, QStringLiteral("0000000009"), um));
    // The same invoice is no purchase return, because its operation 500 has DEVCMP 'N'.
    EXPECT_FALSE(dao.EhNotaDevolucaoCompra(cli, emp, QStringLiteral("0000000009"), um));
    EXPECT_TRUE(dao.EhNotaDevolucaoCompra(cli, emp, QStringLiteral("00000010"), um));

    // An own invoice ("NP") needs an operation of type 'A'.
    EXPECT_TRUE(dao.ExisteNotaParaDevolucao(QStringLiteral("00000009"), um, {}, {}, emp, {}, true, QStringLiteral("NP")));
    // The blank after "NP" has to be ignored. Were "NP " taken for another type, the operation
    // would not be checked and this invoice, of type 'V', would pass.
    EXPECT_FALSE(dao.ExisteNotaParaDevolucao(QStringLiteral("00000010"), um, {}, {}, emp, {}, true, QStringLiteral("NP ")));
    EXPECT_FALSE(dao.ExisteNotaParaDevolucao(QStringLiteral("00000009"), um, QStringLiteral("000124"), QStringLiteral("0000"),
                                             emp, cli, false, QStringLiteral("NF")));

    // The nota helper does not write TIPOSALDOCREDOR, so there is no credit balance until the
    // UPDATE sets it to 1.
    EXPECT_FALSE(dao.ExisteSaldoCredor(emp, QStringLiteral("00000009"), cli, QStringLiteral("01")));
    banco.executar("UPDATE NFSAIDC SET TIPOSALDOCREDOR = 1 WHERE NUMNF = '00000009'");
    EXPECT_TRUE(dao.ExisteSaldoCredor(emp, QStringLiteral("00000009"), cli, QStringLiteral("01")));
}

TEST_F(NfsaidcDao, NotaDoPedidoIncluiCanceladaENaoLeComValorEmBranco)
{
    // Cancelled, and RetornaNotaDoPedido must still find it, whereas ExisteNotaDoPedido passes
    // over cancelled invoices.
    nota(QStringLiteral("00000009"), QStringLiteral("01"), QStringLiteral("'S'"));
    TNfsaidcDao dao(cn.get());
    QString numero = QStringLiteral("x"), serie = QStringLiteral("y");
    // A code of blanks alone gives false and leaves the output as it was. Blanks around a real
    // code, as in the later call, are dropped before the search.
    EXPECT_FALSE(dao.RetornaNotaDoPedido(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("  "), numero, serie));
    EXPECT_EQ(numero, QStringLiteral("x"));
    EXPECT_TRUE(dao.RetornaNotaDoPedido(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral(" 00000009 "), numero, serie));
    EXPECT_EQ(numero, QStringLiteral("00000009"));
    EXPECT_EQ(serie, QStringLiteral("01"));
}

TEST_F(NfsaidcDao, NotaSubstitutaEmContingenciaSVC)
{
    nota(QStringLiteral("00000009"), QStringLiteral("01"));
    nota(QStringLiteral("00000020"), QStringLiteral("02"), QStringLiteral("'N'"), QStringLiteral("500"), QStringLiteral("00000033"));
    // The link is kept on the replacement: invoice 00000020 names the number and series of the one
    // it replaces.
    banco.executar("UPDATE NFSAIDC SET NUMNFSUBSTITUIDA = '00000009', SERIENFSUBSTITUIDA = '01', TIPOPEDIDO = '55' "
                   "WHERE NUMNF = '00000020'");
    TNfsaidcDao dao(cn.get());
    // The link is not enough by itself. The replaced invoice also needs a COMPLNFE row with
    // NFSUBSTITUIDASVC = 1; with no row, or with 0, the answer is empty.
    EXPECT_EQ(dao.RetornaNotaSubstitutaSVC(QStringLiteral("01"), QStringLiteral("00000009"), QStringLiteral("01")), QString());
    banco.executar("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, NFSUBSTITUIDASVC) VALUES ('01', '00000009', '01', 0)");
    EXPECT_EQ(dao.RetornaNotaSubstitutaSVC(QStringLiteral("01"), QStringLiteral("00000009"), QStringLiteral("01")), QString());
    banco.executar("UPDATE COMPLNFE SET NFSUBSTITUIDASVC = 1");
    EXPECT_EQ(dao.RetornaNotaSubstitutaSVC(QStringLiteral("01"), QStringLiteral("00000009"), QStringLiteral("01")),
              QStringLiteral("00000020-02"));

    // Each header carries the order of the invoice that replaced it.
    auto lista = dao.RetornaNotasSubstituicao(TCondicaoSQL(QStringLiteral("WHERE NFSAIDC.CODEMPRESA = '01' ORDER BY NFSAIDC.NUMNF")), false);
    // This method takes a condition that begins with WHERE and may end in ORDER BY, while
    // BuscaPorFiltro and RetornaNotas above are given the bare condition.
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->Count(), 2);
    EXPECT_EQ(lista->Get(0)->GetNumnf(), QStringLiteral("00000009"));
    // Invoice 00000009 was written with order 00000009 of type 51; the list shows 00000033 and 55,
    // those of its replacement.
    EXPECT_EQ(lista->Get(0)->GetCodpedido(), QStringLiteral("00000033"));
    EXPECT_EQ(lista->Get(0)->GetTipopedido(), QStringLiteral("55"));
    // Nothing replaced invoice 00000020, so its order fields come back empty although its row has
    // an order. Headers from this list cannot be used to learn an invoice's own order.
    EXPECT_TRUE(lista->Get(1)->GetCodpedido().isEmpty());
    EXPECT_TRUE(lista->Get(1)->GetTipopedido().isEmpty());
}

TEST_F(NfsaidcDao, FalhaAoInserirNomeiaODao)
{
    TNfsaidcDao dao(cn.get());
    TNfsaidc nota;
    nota.SetNumnf(QStringLiteral("12345678901"));  // wider than the column
    try {
        dao.Inserir(nota);
        // FAIL records the failure and returns from the test, so the handler below sees just what
        // Inserir throws.
        FAIL() << "a header that does not fit was written";
    } catch (const std::exception& e) {
        // Just the start is compared, since the text after "Motivo: " depends on the error that
        // caused the failure.
        EXPECT_TRUE(MensagemDe(e).startsWith(
            QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TNfsaidcDao.\rMotivo: ")))
            << MensagemDe(e).toStdString();
    }
}

TEST_F(NfsaidcDao, InvoicesStillReturnableAsOriginDocuments)
{
    // One order for each of the three invoices written below, matched by CODPEDIDO.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '51', '00000009')");
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '51', '00000010')");
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '51', '00000011')");
    // A sale of 5 in one line (operation type "A": the branch's own issue),
    // an NFC-e and an invoice of another operation type.
    nota(QStringLiteral("00000001"), QStringLiteral("1"));
    item(QStringLiteral("00000001"), QStringLiteral("1"), 1, 5);
    nota(QStringLiteral("00000002"), QStringLiteral("1"), QStringLiteral("'N'"), QStringLiteral("510"),
         QStringLiteral("00000010"));
    banco.executar("UPDATE NFSAIDC SET MODELO = '65' WHERE NUMNF = '00000002'");
    item(QStringLiteral("00000002"), QStringLiteral("1"), 1, 1);
    nota(QStringLiteral("00000003"), QStringLiteral("1"), QStringLiteral("'N'"), QStringLiteral("510"),
         QStringLiteral("00000011"));
    item(QStringLiteral("00000003"), QStringLiteral("1"), 1, 2);
    auto devolvido = [&](const char* Numnf, const char* Codpedido, double Quantidade) {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, CODESTOQUE, TIPOESTOQUE, DOCTOORIGEM, "
                                      "COMPDOCTOORIGEM, TIPODOCTOORIGEM, ID_ITEMORIGEM, QUANTIDADE, QUANTIDADEORIGEM) "
                                      "VALUES ('01', '51', '%1', '000123', '0000', 1, 1, '0000', 'G', '%2', '1', "
                                      "'NF', 1, %3, 5)")
                           .arg(QLatin1String(Codpedido), QLatin1String(Numnf))
                           .arg(Quantidade));
    };
    TNfsaidcDao dao(cn.get());
    const TCondicaoSQL doCliente(QStringLiteral("NFSAIDC.CODEMPRESA = :E AND NFSAIDC.CODCLIENTE = :C"),
                                 {{QStringLiteral("E"), QStringLiteral("01")},
                                  {QStringLiteral("C"), QStringLiteral("00000001")}});
    // Runs the search again on each call, so it reflects the returns written in between. Each
    // document becomes number/series/description/type, and a null result becomes "nil" to keep it
    // apart from an empty list.
    auto documentos = [&] {
        QStringList r;
        const auto lista = dao.RetornaDocumentosOrigem(doCliente);
        if (!lista)
            return QStringList{QStringLiteral("nil")};
        for (const TDocumentoOrigem* d : lista->Itens())
            r << d->GetDocumento() + QLatin1Char('/') + d->GetSerie() + QLatin1Char('/') + d->GetDescricao()
                     + QLatin1Char('/') + QString::number(d->GetTipoDocumentoPedido());
        return r;
    };
    // The list is not sorted here, so the order of the DAO counts too. Operation type 'A' gives
    // "Nota Fiscal Própria", model 65 gives "NFC-E" with type 2, and the remaining invoice is a
    // plain "Nota Fiscal". The series, stored as "1", is shown as "01".
    EXPECT_EQ(documentos(), (QStringList{QStringLiteral("00000001/01/Nota Fiscal Própria/0"),
                                         QStringLiteral("00000002/01/NFC-E/2"), QStringLiteral("00000003/01/Nota Fiscal/0")}));

    // Two return rows of the line of 5 (2 and 2): listed once, 1 left.
    devolvido("00000001", "00000101", 2);
    devolvido("00000001", "00000102", 2);
    // After 2 + 2 returned, 5 - 4 = 1 is left and the invoice stays. A fourth entry here would
    // mean that the two return rows had doubled it.
    EXPECT_EQ(documentos().size(), 3);
    // The last unit: 5 - 2 - 2 - 1 = 0, which takes the invoice off the list.
    devolvido("00000001", "00000103", 1);
    devolvido("00000002", "00000104", 1);
    // 2 - 3 = -1: a negative balance must drop the invoice just as zero does.
    devolvido("00000003", "00000105", 3);  // more than it sold
    EXPECT_EQ(documentos(), QStringList());
    // Two kinds of empty: invoices that match but have nothing left give an empty list, as above,
    // while a condition that matches no invoice gives null. Callers have to handle both.
    EXPECT_EQ(dao.RetornaDocumentosOrigem(TCondicaoSQL(QStringLiteral("NFSAIDC.CODCLIENTE = 'NINGUEM'"))), nullptr);
}

}  // namespace teste_model_fiscal_notas_nfsaidc_dao_test
