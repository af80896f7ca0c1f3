// Received-invoice headers and items read back: every column of a header,
// the first of several, the newer columns absent from an older table, the
// flags that hold only 1, and items by key, by condition and by list.
#include "access/sessao/sessao.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "model/fiscal/notas/entrada/nfentrc.h"
#include "model/fiscal/notas/entrada/nfentrc_dao.h"
#include "model/fiscal/notas/entrada/nfentri.h"
#include "model/fiscal/notas/entrada/nfentri_dao.h"
#include "model/produto/cadastro/produto.h"
#include "support/conexao_parametros.h"
#include "../../notas_entrada_teste.h"

#include <gtest/gtest.h>

namespace teste_model_fiscal_notas_entrada_nfentrc_dao_test {

namespace {

// Every test starts with two invoices of branch 01, numbers 00000001 and 00000002, and no items; a
// test that needs items adds them itself.
class NotasEntrada : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // The branch is set on a process-wide object, not on the fixture, so it would otherwise
        // last beyond the test.
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        notas_entrada::fornecedores(banco);
        notas_entrada::produto(banco, QStringLiteral("000010"));
        notas_entrada::nota(banco, QStringLiteral("00000001"), QStringLiteral("5501"));
        notas_entrada::nota(banco, QStringLiteral("00000002"), QStringLiteral("5502"), QStringLiteral("2"));
    }
    void TearDown() override { notas_entrada::liberaSingletons(); }

    ConexaoDosParametros conexaoParametros;
};

TEST_F(NotasEntrada, CabecalhoLidoComSuasColunas)
{
    // Gives each kind of column a value unlike its default: decimals, text, a date, integers and a
    // flag. The twelfth installment is included to check the high-numbered columns as well as the
    // plain ones.
    banco.executar("UPDATE NFENTRC SET TOTALNF = 150.25, ICMSUBSTIT = 7.5, CHAVENFE = '3524', VENCPARC12 = "
                   "'2024-05-01', VLRPARC12 = 12.5, DOCTOFORNEC12 = 'D12', SITU_CONTABIL = 3, NUMORD = 77, "
                   "NOTAENERGIA = 1, PRE_ENTRADA = 2 WHERE NUMERONF = '00000001'");
    TNfentrcDao dao(cn.get());
    auto nota = dao.RetornaNota(QStringLiteral("01"), QStringLiteral("F00001"), QStringLiteral("00000001"));
    ASSERT_TRUE(nota);
    EXPECT_EQ(nota->GetNumeronforiginal(), QStringLiteral("5501"));
    EXPECT_EQ(nota->GetSerie(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(nota->GetTotalnf(), 150.25);
    EXPECT_DOUBLE_EQ(nota->GetIcmsubstit(), 7.5);
    EXPECT_EQ(nota->GetChavenfe(), QStringLiteral("3524"));
    EXPECT_EQ(nota->GetVencparc12().date(), QDate(2024, 5, 1));
    EXPECT_DOUBLE_EQ(nota->GetVlrparc12(), 12.5);
    EXPECT_EQ(nota->GetDoctofornec12(), QStringLiteral("D12"));
    EXPECT_EQ(nota->GetSitu_contabil(), 3);
    // The column is written as a number but the header exposes it as text.
    EXPECT_EQ(nota->GetNumord(), QStringLiteral("77"));
    EXPECT_EQ(nota->GetDt_emissao().date(), QDate(2024, 3, 10));
    EXPECT_TRUE(nota->GetNotaEnergia());
    EXPECT_EQ(nota->GetPre_Entrada(), 2);
    // The supplier is part of the key: the same branch and number under another supplier gives
    // null, not the nearest invoice.
    EXPECT_FALSE(dao.RetornaNota(QStringLiteral("01"), QStringLiteral("F00002"), QStringLiteral("00000001")));
    // a header comes with its own list of loose installments, empty
    ASSERT_TRUE(nota->GetParcelasavulsas());
    EXPECT_EQ(nota->GetParcelasavulsas()->Count(), 0);
    // The list owns its entries, so installments added to it are freed along with it.
    EXPECT_TRUE(nota->GetParcelasavulsas()->Dono());
    // A header built without the database has its list too, so callers need not check for null
    // before using it.
    EXPECT_EQ(TNfentrc().GetParcelasavulsas()->Count(), 0);
}

TEST_F(NotasEntrada, NotaEnergiaSoComUm)
{
    // Without a WHERE both invoices are changed, so it does not matter which of them the read
    // without a condition returns. The flag holding 2 must read false and the one holding 1 true,
    // whereas PRE_ENTRADA keeps its 2 as a number.
    banco.executar("UPDATE NFENTRC SET NOTAENERGIA = 2, ABATEICMSDESONERADO = 1");
    TNfentrcDao dao(cn.get());
    auto nota = dao.RetornaPrimeiraNota({});
    ASSERT_TRUE(nota);
    EXPECT_FALSE(nota->GetNotaEnergia());
    EXPECT_TRUE(nota->GetAbateICMSDesonerado());
}

TEST_F(NotasEntrada, ListasEPrimeiraNota)
{
    TNfentrcDao dao(cn.get());
    // An empty condition reads the whole table, here the two invoices of SetUp.
    auto todas = dao.RetornaNotas({});
    ASSERT_TRUE(todas);
    EXPECT_EQ(todas->Count(), 2);
    // No match gives a null list, not an empty one, so callers must test the pointer before
    // counting. This condition comes without the word WHERE and the next one with it; both forms
    // are accepted, and the values are bound by parameter name.
    EXPECT_FALSE(dao.RetornaNotas({QStringLiteral("SERIE = :S"), {{QStringLiteral("S"), QStringLiteral("9")}}}));
    auto primeira =
        dao.RetornaPrimeiraNota({QStringLiteral("WHERE CODEMPRESA = :E"), {{QStringLiteral("E"), QStringLiteral("01")}}});
    ASSERT_TRUE(primeira);
    EXPECT_EQ(primeira->GetCodempresa(), QStringLiteral("01"));
}

TEST_F(NotasEntrada, TabelaSemAsColunasNovasAindaLe)
{
    // Takes the table back to a form without two of the columns the header knows. The read must
    // skip them instead of failing.
    banco.executar("ALTER TABLE NFENTRC DROP PRE_ENTRADA");
    banco.executar("ALTER TABLE NFENTRC DROP FLAGEXCLUIUICMSPISCOFINS");
    banco.executar("UPDATE NFENTRC SET ORIGEM_NOTA_PRE_ENTRADA = 4");
    // Opened after the columns were dropped, so the read goes through a connection that has not
    // seen the earlier table.
    auto conexao = banco.novaConexao();
    TNfentrcDao dao(conexao.get());
    auto nota = dao.RetornaPrimeiraNota({});
    ASSERT_TRUE(nota);
    // A missing column leaves the field at zero, while a column that is still there is read
    // normally; the gap must not disturb its neighbours.
    EXPECT_EQ(nota->GetPre_Entrada(), 0);
    EXPECT_EQ(nota->GetOrigem_Nota_Pre_Entrada(), 4);
}

TEST_F(NotasEntrada, ItensPorChaveFiltroELista)
{
    // The doubled quote is SQL escaping, so the stored code is O'1. A code with an apostrophe
    // breaks any query that pastes the key into its text unescaped.
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('O''1', 'APOSTROFO')");
    notas_entrada::item(banco, QStringLiteral("00000001"), QStringLiteral("000010"), 1, 12, 120);
    // PRECONF is left out and so stays NULL, which the first read below relies on.
    banco.executar("INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, ID_ITEM, QUANTIDADE) "
                   "VALUES ('01', 'F00001', '00000001', 'O''1', 'G''1', 2, 3)");
    banco.executar("UPDATE NFENTRI SET CODTRIBUT = '051', PERCDIFERIM = 33.33, FATURAMENTODIRETOVEICULOS = 1 "
                   "WHERE ID_ITEM = 1");
    TNfentriDao dao(cn.get());

    // The last argument decides whether the product is loaded with the item. With false the item's
    // product is null even though O'1 exists in PRODUTO; the next read passes true and gets it.
    auto apostrofo = dao.RetornaItem(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("F00001"),
                                     QStringLiteral("O'1"), QStringLiteral("G'1"), 2, false);
    ASSERT_TRUE(apostrofo);
    EXPECT_DOUBLE_EQ(apostrofo->GetQuantidade(), 3);
    EXPECT_FALSE(apostrofo->GetProduto());
    EXPECT_DOUBLE_EQ(apostrofo->GetPreconf(), 0);  // NULL keeps the default

    auto item = dao.RetornaItem(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("F00001"),
                                QStringLiteral("000010"), QStringLiteral("0000"), 1, true);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->GetCodtribut(), QStringLiteral("051"));
    EXPECT_DOUBLE_EQ(item->GetPercDiferim(), 33.33);
    EXPECT_TRUE(item->GetFaturamentoDiretoVeiculos());
    ASSERT_TRUE(item->GetProduto());
    EXPECT_EQ(item->GetProduto()->GetCodprod(), QStringLiteral("000010"));

    // The same parameters serve both reads, which differ only in the leading "where", here in
    // lower case. One item has this product, so both must return item 1.
    const QList<QPair<QString, QVariant>> p{{QStringLiteral("P"), QStringLiteral("000010")}};
    auto comWhere = dao.RetornaItemPorFiltro({QStringLiteral("where CODPROD = :P"), p});
    auto semWhere = dao.RetornaItemPorFiltro({QStringLiteral("CODPROD = :P"), p});
    ASSERT_TRUE(comWhere && semWhere);
    EXPECT_EQ(comWhere->GetId_Item(), 1);
    EXPECT_EQ(semWhere->GetId_Item(), 1);

    // The condition may carry its own ORDER BY. Descending order puts item 2 at index 0, which
    // insertion order would not, so the check shows that the clause reached the query.
    auto lista = dao.RetornaItens({QStringLiteral("NUMERONF = '00000001' ORDER BY ID_ITEM DESC")});
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->Count(), 2);
    EXPECT_EQ(dao.ItemDaLista(*lista, 0)->GetId_Item(), 2);
    EXPECT_FALSE(dao.RetornaItens({QStringLiteral("NUMERONF = '99'")}));
}

// A failed read of the items names the table as the generic reads do and
// stays a database error with its codes.
TEST_F(NotasEntrada, FalhaAoLerItensNomeiaATabela)
{
    TNfentriDao dao(cn.get());
    // The condition is well formed but names an unknown column, so the error comes from the
    // database itself when it resolves the names.
    const TCondicaoSQL errada(QStringLiteral("COLUNA_QUE_NAO_EXISTE = 1"));
    // The list read speaks of "os registros" and the single read of "o registro", so each case
    // needs its own prefix. The lambdas capture the DAO and the condition by reference; both are
    // declared earlier and outlive the table.
    const struct {
        const char* leitura;
        std::function<void()> ler;
        const char* prefixo;
    } casos[] = {
        {"lista", [&] { dao.RetornaItens(errada); }, "Não foi possível retornar os registros da tabela NFENTRI. "},
        {"filtro", [&] { dao.RetornaItemPorFiltro(errada); }, "Não foi possível retornar o registro da tabela NFENTRI. "},
    };
    for (const auto& c : casos) {
        try {
            // Catching this type is part of the check: had the read rethrown a plain exception, it
            // would escape the handler and fail the test.
            c.ler();
            ADD_FAILURE() << c.leitura << " did not fail";
        } catch (const db::EDatabaseError& e) {
            EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(c.prefixo))) << e.Message().toStdString();
            // The added prefix must not cost the error its code, since callers can tell failures
            // apart by it.
            EXPECT_TRUE(e.TemGds(db::gds::dsql_field_err)) << c.leitura;
        }
    }
}

}  // namespace

// What the received invoice's lines of one product and grade gave out, in
// exit units, whichever supplier they came from; 0 without lines.
TEST_F(NotasEntrada, QuantidadeDeSaidaDoProdutoNaNota)
{
    // The last argument is the quantity in exit units, 24 here and 12 on the next line, unlike the
    // received quantities 2 and 1. The expected 36 is 24 + 12; adding up the received quantities
    // would give 3.
    notas_entrada::item(banco, QStringLiteral("00000001"), QStringLiteral("000010"), 1, 2, 10, QStringLiteral("F00001"),
                        QStringLiteral("0000"), 24);
    notas_entrada::item(banco, QStringLiteral("00000001"), QStringLiteral("000010"), 2, 1, 10, QStringLiteral("F00001"),
                        QStringLiteral("0000"), 12);
    // Same product in another grade: its 5 units must stay out, or the sum would be 41.
    notas_entrada::item(banco, QStringLiteral("00000001"), QStringLiteral("000010"), 3, 5, 10, QStringLiteral("F00001"),
                        QStringLiteral("0001"), 5);
    TNfentriDao dao(cn.get());
    EXPECT_DOUBLE_EQ(dao.RetornaQuantidadeSaida(QStringLiteral("01"), QStringLiteral("00000001"),
                                                QStringLiteral("000010"), QStringLiteral("0000")),
                     36);
    // This invoice exists but has no items, so the sum over no lines must come back as zero rather
    // than as a failure.
    EXPECT_DOUBLE_EQ(dao.RetornaQuantidadeSaida(QStringLiteral("01"), QStringLiteral("00000002"),
                                                QStringLiteral("000010"), QStringLiteral("0000")),
                     0);
}

}  // namespace teste_model_fiscal_notas_entrada_nfentrc_dao_test
