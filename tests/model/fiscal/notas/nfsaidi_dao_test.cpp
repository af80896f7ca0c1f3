// Issued-invoice items through NFSAIDI: every column written and read back,
// the series stored and read, the next item number, the FCI code, the item
// list of a header and the relieved ICMS of an invoice or order.
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/fiscal/notas/nfsaidi.h"
#include "model/fiscal/notas/nfsaidi_dao.h"
#include "model/produto/cadastro/produto.h"
#include "refdata/filiais/filiais.h"
#include "support/banco_teste.h"
#include "support/colunas_iguais.h"
#include "support/conexao_parametros.h"
#include "../colunas_preenchidas.h"

#include <gtest/gtest.h>

namespace teste_model_fiscal_notas_nfsaidi_dao_test {

namespace {

// Runs the item data object against a test database and checks both what lands in NFSAIDI and what
// comes back from it. Before each test the fixture opens a connection, puts the session on branch
// 01 and registers product 000123. Rows arrive by two routes: item() writes them with plain SQL,
// so a test controls the stored text exactly, while novoItem() builds a model that goes through
// Inserir. Many expected values rest on one rule: Inserir stores the series "1" as "01", and
// callers may still ask with "1".
class NfsaidiDao : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        // The item reads are expected to bring the product's description along, so the product has
        // to exist before any item is read.
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000123', 'CAFE', 'R')");
    }
    // The session is a singleton that outlives the fixture; without this the branch chosen here
    // would carry over into the next test.
    void TearDown() override { TSessao::destruirInstancia(); }

    // Writes the row past the DAO, so nothing pads the series: pass "01" to get what Inserir would
    // have stored. Product, grade and order type are fixed, which leaves branch, number, series
    // and IdItem to tell rows apart.
    void item(const QString& Codempresa, const QString& Numnf, const QString& Serie, int IdItem,
              double Desonerado = 0, const QString& Codpedido = QStringLiteral("00000009"))
    {
        // The first arg call fills %1 to %3 in one pass and each later one takes the lowest marker
        // left, so the calls must stay in the order %4 to %7. The flag follows the amount: 10.5
        // stores ICMSDESONERADO 1, the default 0 stores 0.
        banco.executar(QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, "
                                      "TIPOPEDIDO, CODPEDIDO, ICMSDESONERADO, VLRICMSDESONERADO) "
                                      "VALUES ('%1', '%2', '%3', '000123', '0000', %4, '51', '%5', %6, %7)")
                           .arg(Codempresa, Numnf, Serie)
                           .arg(IdItem)
                           .arg(Codpedido)
                           .arg(Desonerado > 0 ? 1 : 0)
                           .arg(Desonerado));
    }
    // Sets the identifying columns and leaves the rest at the model's defaults. The series is the
    // short "1".
    TNfsaidi novoItem(int IdItem)
    {
        TNfsaidi i;
        i.GetFilial()->SetCodempresa(QStringLiteral("01"));
        i.GetProduto()->SetCodprod(QStringLiteral("000123"));
        i.SetNumnf(QStringLiteral("00000001"));
        i.SetSerie(QStringLiteral("1"));
        i.SetCodgrade(QStringLiteral("0000"));
        i.SetIdItem(IdItem);
        return i;
    }

    // Members are destroyed in reverse order, so cn is released before this one.
    ConexaoDosParametros conexaoParametros;
    std::unique_ptr<TSQLConnection> cn;
};

}  // namespace

TEST_F(NfsaidiDao, ItemGravadoVoltaComTodasAsColunas)
{
    TNfsaidiDao dao(cn.get());
    TNfsaidi item;
    // Has to run before the setters below, which replace the generated values that must fit
    // something else: the branch, the registered product, a one-digit series and an FCI code of
    // exactly 36 characters.
    preencherColunas(item, largurasDasColunas(cn.get(), QStringLiteral("NFSAIDI")));
    item.GetFilial()->SetCodempresa(QStringLiteral("01"));
    item.GetProduto()->SetCodprod(QStringLiteral("000123"));
    item.SetSerie(QStringLiteral("1"));
    item.SetCodigoFci(QString(36, u'F'));
    ASSERT_TRUE(dao.Inserir(item));
    // Padding touches the stored value only: the model still says "1" after the insert while the
    // row says "01".
    EXPECT_EQ(item.GetSerie(), QStringLiteral("1"));
    EXPECT_EQ(banco.valor("SELECT SERIE FROM NFSAIDI").toString(), QStringLiteral("01"));
    EXPECT_EQ(banco.valor("SELECT CODIGOFCI FROM NFSAIDI").toString(), QString(36, u'F'));
    // Totals only other routines write.
    banco.executar("UPDATE NFSAIDI SET TOTPRODUTO = 10, TOTDESCONTO = 1, TOTACRESCIMO = 2");

    // The reads return the stored series, so the model is brought to "01" before the
    // column-by-column comparison.
    item.SetSerie(QStringLiteral("01"));
    // Left out of the comparison: the three totals, which the UPDATE changed after the model was
    // filled, and CODIGOFCI, which the list read leaves empty although the row holds it.
    const QStringList soLeitura{QStringLiteral("TotProduto"), QStringLiteral("TotDesconto"), QStringLiteral("TotAcrescimo"),
                                QStringLiteral("CODIGOFCI")};
    auto lista = dao.RetornaItens({});
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->Count(), 1);
    esperarColunasIguais(item, *lista->Get(0), "NFSAIDI", soLeitura);
    EXPECT_EQ(lista->Get(0)->GetTotProduto(), 10);
    EXPECT_EQ(lista->Get(0)->GetTotAcrescimo(), 2);
    EXPECT_TRUE(lista->Get(0)->GetCodigoFci().isEmpty());
    EXPECT_EQ(lista->Get(0)->GetProduto()->GetDescricao(), QStringLiteral("CAFE"));
    EXPECT_TRUE(lista->Get(0)->GetAbateuIcmsDesonerado());

    // The single-item read leaves the origin state's FCP out.
    auto um = dao.RetornaItem({});
    ASSERT_TRUE(um);
    esperarColunasIguais(item, *um, "NFSAIDI",
                         soLeitura + QStringList{QStringLiteral("VlrFCPUfOrig"), QStringLiteral("AliqFCPUfOrig")});
    EXPECT_EQ(um->GetVlrFCPUfOrig(), 0);
    EXPECT_EQ(um->GetAliqFCPUfOrig(), 0);
}

// A code of 35 characters is not stored, yet the insert goes through without an error. With 36
// characters between two blanks, 38 in all, the code is stored and keeps its blanks.
TEST_F(NfsaidiDao, CodigoFciSoComTrintaESeisCaracteres)
{
    struct Caso {
        QString codigo;
        QString gravado;
    } casos[] = {{QString(35, u'A'), QString()},
                 {QStringLiteral(" ") + QString(36, u'B') + QStringLiteral(" "),
                  QStringLiteral(" ") + QString(36, u'B') + QStringLiteral(" ")},
                 {QString(), QString()}};
    TNfsaidiDao dao(cn.get());
    int id = 0;
    for (const Caso& c : casos) {
        TNfsaidi i = novoItem(++id);
        i.SetCodigoFci(c.codigo);
        dao.Inserir(i);
        // NULL and empty text both read as an empty string here, so the check does not tell them
        // apart.
        EXPECT_EQ(banco.valor(QStringLiteral("SELECT CODIGOFCI FROM NFSAIDI WHERE ID_ITEM = %1").arg(id)).toString(), c.gravado)
            << c.codigo.toStdString();
    }
}

// The next number is the highest one plus 1, not the count of items: 7 and 2 give 8. Item 30
// belongs to another invoice and does not count, and an invoice without items starts at 1. The
// question is asked with "1" while the rows hold "01", so the search has to pad the series too.
TEST_F(NfsaidiDao, ProximoIdDoItem)
{
    TNfsaidiDao dao(cn.get());
    EXPECT_EQ(dao.RetornaProximoIdItem(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("1")), 1);
    item(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("01"), 7);
    item(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("01"), 2);
    item(QStringLiteral("01"), QStringLiteral("00000002"), QStringLiteral("01"), 30);
    EXPECT_EQ(dao.RetornaProximoIdItem(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("1")), 8);
}

TEST_F(NfsaidiDao, ItensDaNota)
{
    // The three rows share the number and differ in branch or series, so the count shows which
    // filters applied: one item with a series, two without, and branch 02 in neither.
    item(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("01"), 1);
    item(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("02"), 2);
    item(QStringLiteral("02"), QStringLiteral("00000001"), QStringLiteral("01"), 3);
    TNfsaidiDao dao(cn.get());
    TNfsaidc nota;
    nota.GetFilial()->SetCodempresa(QStringLiteral("01"));
    nota.SetTipopedido(QStringLiteral("51"));
    nota.SetNumnf(QStringLiteral("00000001"));

    nota.SetSerie(QStringLiteral("1"));
    auto daSerie = dao.RetornaItensDaNota(nota);
    ASSERT_TRUE(daSerie);
    ASSERT_EQ(daSerie->Count(), 1);
    EXPECT_EQ(daSerie->Get(0)->GetSerie(), QStringLiteral("01"));
    ASSERT_TRUE(daSerie->Get(0)->GetFilial());

    // A header without a series takes the items of every series.
    nota.SetSerie(QStringLiteral("  "));
    auto todas = dao.RetornaItensDaNota(nota);
    ASSERT_TRUE(todas);
    EXPECT_EQ(todas->Count(), 2);

    nota.SetNumnf(QStringLiteral("00000005"));
    // No items gives a null list, not an empty one, so test the pointer before counting.
    EXPECT_FALSE(dao.RetornaItensDaNota(nota));

    // Branch 02 is not registered: its item comes with no branch object.
    auto outra = dao.RetornaItem(TCondicaoSQL(QStringLiteral("CODEMPRESA = '02'")));
    ASSERT_TRUE(outra);
    EXPECT_FALSE(outra->GetFilial());
    EXPECT_TRUE(outra->GetProduto());
}

TEST_F(NfsaidiDao, FiltroDoItemComOuSemWhere)
{
    item(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("01"), 1);
    item(QStringLiteral("01"), QStringLiteral("00000002"), QStringLiteral("01"), 2);
    TNfsaidiDao dao(cn.get());
    // The condition may come with or without a leading "where", and the parameter is bound either
    // way.
    for (const QString& filtro : {QStringLiteral("NUMNF = :N"), QStringLiteral("where NUMNF = :N")}) {
        auto i = dao.RetornaItem(TCondicaoSQL(filtro, {{QStringLiteral("N"), QStringLiteral("00000002")}}));
        ASSERT_TRUE(i) << filtro.toStdString();
        EXPECT_EQ(i->GetIdItem(), 2);
    }
    EXPECT_FALSE(dao.RetornaItem(TCondicaoSQL(QStringLiteral("NUMNF = '9'"))));
    EXPECT_FALSE(dao.RetornaItens(TCondicaoSQL(QStringLiteral("NUMNF = '9'")), true));
}

// The last argument picks the path: false sums by invoice number and series, true by customer and
// order.
TEST_F(NfsaidiDao, IcmsDesoneradoDaNotaOuDoPedido)
{
    TNfsaidiDao dao(cn.get());
    const QString emp = QStringLiteral("01"), cli = QStringLiteral("00000001"), ped = QStringLiteral("00000009");
    EXPECT_EQ(dao.RetornaTotalIcmsDesonerado(emp, QStringLiteral("00000001"), QStringLiteral("1"), cli, ped, false), 0);
    // Invoice 1 adds up to 10.5 + 4 = 14.5. All three items carry the default order 00000009, so a
    // sum by order that counted the cancelled invoice would give 114.5.
    item(emp, QStringLiteral("00000001"), QStringLiteral("01"), 1, 10.5);
    item(emp, QStringLiteral("00000001"), QStringLiteral("01"), 2, 4);
    item(emp, QStringLiteral("00000002"), QStringLiteral("01"), 1, 100);
    // Customer and cancellation are set on the headers, not by item(), so the sum by order depends
    // on these two rows.
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CANCELADO) "
                   "VALUES ('01', '00000001', '01', '00000001', 'N')");
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CANCELADO) "
                   "VALUES ('01', '00000002', '01', '00000001', 'S')");
    EXPECT_DOUBLE_EQ(dao.RetornaTotalIcmsDesonerado(emp, QStringLiteral("00000001"), QStringLiteral("1"), {}, {}, false), 14.5);
    // By invoice number the cancellation plays no part: the full 100 comes back.
    EXPECT_DOUBLE_EQ(dao.RetornaTotalIcmsDesonerado(emp, QStringLiteral("00000002"), QStringLiteral("1"), {}, {}, false), 100);
    // By order: the cancelled invoice is left out.
    EXPECT_DOUBLE_EQ(dao.RetornaTotalIcmsDesonerado(emp, {}, {}, cli, ped, true), 14.5);
    // A customer's name with a quote is only a value.
    EXPECT_EQ(dao.RetornaTotalIcmsDesonerado(emp, {}, {}, QStringLiteral("1' OR '1"), ped, true), 0);
}

TEST_F(NfsaidiDao, FalhaAoInserirNomeiaODao)
{
    TNfsaidiDao dao(cn.get());
    TNfsaidi i = novoItem(1);
    dao.Inserir(i);
    try {
        dao.Inserir(i);
        // FAIL records the failure and returns without throwing, so the catch below cannot swallow
        // it.
        FAIL() << "the same item was written twice";
    } catch (const std::exception& e) {
        // Just the start is compared; the reason that follows "Motivo: " is left open.
        EXPECT_TRUE(MensagemDe(e).startsWith(
            QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TNfsaidiDao.\rMotivo: ")))
            << MensagemDe(e).toStdString();
    }
    // The model keeps the caller's series after a failed insert as well.
    EXPECT_EQ(i.GetSerie(), QStringLiteral("1"));
}

TEST_F(NfsaidiDao, ItemDeCsosn500NaNota)
{
    // This row holds the series as "1", the same text the lookups below pass.
    item(QStringLiteral("01"), QStringLiteral("00000010"), QStringLiteral("1"), 1);
    TNfsaidiDao dao(cn.get());
    EXPECT_FALSE(dao.ExisteItemCSOSN500(QStringLiteral("01"), QStringLiteral("00000010"), QStringLiteral("1")));
    // The item is the only row, so the UPDATE needs no WHERE. The lookup matches the four-digit
    // form "0500".
    banco.executar("UPDATE NFSAIDI SET CODCSOSN = '0500'");
    EXPECT_TRUE(dao.ExisteItemCSOSN500(QStringLiteral("01"), QStringLiteral("00000010"), QStringLiteral("1")));
    EXPECT_FALSE(dao.ExisteItemCSOSN500(QStringLiteral("01"), QStringLiteral("00000010"), QStringLiteral("2")));
}

}  // namespace teste_model_fiscal_notas_nfsaidi_dao_test
