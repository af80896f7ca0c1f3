// The invoice numbering tables (workstation series, numbering per series,
// the older counters) and the ISS-base deduction and ICMS-ST refund rows of
// an issued invoice.
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "model/fiscal/notas/numeracao/numeracao_nf_dao.h"
#include "model/impostos/ressarcimento/nfsaidiressarcimentost.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_fiscal_notas_numeracao_numeracao_nf_test {

namespace {

// Takes each data object through writing and reading back, on the connection the base class
// supplies. The searches shown here answer null when nothing matches, so results are tested before
// use. For workstation series the id is given by the insert but not copied back into the model, so
// a row has to be read before it can be updated.
class NumeracaoNf : public TesteComConexao {};

}  // namespace

TEST_F(NumeracaoNf, SerieDaEstacaoPeloNomeExatoESerialSemCaixa)
{
    TSeriesnfmaquinaDao dao(cn.get());
    TSeriesnfmaquina s;
    s.SetCodempresa(QStringLiteral("01"));
    s.SetSerie(QStringLiteral("02"));
    s.SetNomemaquina(QStringLiteral("CAIXA1"));
    s.SetSerialHD(QStringLiteral("ABC123"));
    ASSERT_TRUE(dao.Inserir(s));
    EXPECT_EQ(s.GetId(), 0);

    // Blanks around both values are ignored. Case counts for the name, so "caixa1" finds nothing
    // further down, but not for the serial, where "abc123 " matches "ABC123".
    auto achada = dao.Busca(QStringLiteral("01"), QStringLiteral("  CAIXA1 "), QStringLiteral("abc123 "));
    ASSERT_TRUE(achada);
    EXPECT_GT(achada->GetId(), 0);
    EXPECT_EQ(achada->GetSerie(), QStringLiteral("02"));
    EXPECT_FALSE(dao.Busca(QStringLiteral("01"), QStringLiteral("caixa1"), QStringLiteral("ABC123")));

    // The model not read again keeps Id 0: its update reaches no row.
    s.SetSerie(QStringLiteral("03"));
    // The call still answers true although no row changed, so its result does not prove that
    // anything was written.
    ASSERT_TRUE(dao.Atualizar(s));
    EXPECT_EQ(dao.Busca(QStringLiteral("01"), QStringLiteral("CAIXA1"), QStringLiteral("ABC123"))->GetSerie(),
              QStringLiteral("02"));
    // achada came from the search and holds the real id, so this update reaches the row.
    achada->SetSerie(QStringLiteral("03"));
    ASSERT_TRUE(dao.Atualizar(*achada));
    EXPECT_EQ(dao.Busca(QStringLiteral("01"), QStringLiteral("CAIXA1"), QStringLiteral("ABC123"))->GetSerie(),
              QStringLiteral("03"));

    EXPECT_FALSE(dao.Listar(TCondicaoSQL(QStringLiteral("CODEMPRESA = '09'"))));
    auto todas = dao.Listar();
    ASSERT_TRUE(todas);
    EXPECT_EQ(todas->Count(), 1);
}

TEST_F(NumeracaoNf, NumeracaoPorSerieESerieEletronica)
{
    TNumeracaoserienfeDao dao(cn.get());
    for (const char* serie : {"01", "02"}) {
        TNumeracaoserienfe n;
        // The id set here is not the one stored, as the check after the read shows.
        n.SetId(77);
        n.SetCodempresa(QStringLiteral("01"));
        n.SetSerie(QLatin1String(serie));
        n.SetNumero(10);
        // Both rows take the same electronic series and both inserts succeed, so that column may
        // repeat within a branch.
        n.SetSerieEletronica(QStringLiteral("901"));
        ASSERT_TRUE(dao.Inserir(n));
    }
    auto n = dao.Busca(QStringLiteral("01"), QStringLiteral("02"));
    ASSERT_TRUE(n);
    EXPECT_NE(n->GetId(), 77);
    n->SetNumero(11);
    ASSERT_TRUE(dao.Atualizar(*n));
    EXPECT_EQ(dao.Busca(QStringLiteral("01"), QStringLiteral("02"))->GetNumero(), 11);
    // The update of series 02 must leave the row of series 01 at its first number.
    EXPECT_EQ(dao.Busca(QStringLiteral("01"), QStringLiteral("01"))->GetNumero(), 10);
    EXPECT_TRUE(dao.BuscaPorFilial(QStringLiteral("01")));
    EXPECT_FALSE(dao.BuscaPorFilial(QStringLiteral("02")));
    EXPECT_TRUE(dao.ExisteSerieEletronica(QStringLiteral("901"), QStringLiteral("01")));
    EXPECT_FALSE(dao.ExisteSerieEletronica(QStringLiteral("902"), QStringLiteral("01")));

    // The unique key of branch and series.
    TNumeracaoserienfe repetida;
    // Branch and series alone repeat the first row of the loop, which is enough for the insert to
    // be refused.
    repetida.SetCodempresa(QStringLiteral("01"));
    repetida.SetSerie(QStringLiteral("01"));
    try {
        dao.Inserir(repetida);
        FAIL() << "a second numbering of series 01 was written";
    } catch (const std::exception& e) {
        EXPECT_TRUE(MensagemDe(e).startsWith(
            QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TNumeracaoserienfeDao.\rMotivo: ")));
    }
}

TEST_F(NumeracaoNf, ContadoresAntigosDaFilial)
{
    TNumernfDao dao(cn.get());
    EXPECT_FALSE(dao.Busca(QStringLiteral("01")));
    // The row is written with plain SQL, and each counter gets a different value, so a getter
    // reading the wrong column would show.
    banco.executar("INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFD, NUMNFA, SERIESCAN, NUMSCAN) VALUES ('01', 120, 7, 3, 900, 5)");
    auto n = dao.Busca(QStringLiteral("01"));
    ASSERT_TRUE(n);
    EXPECT_EQ(n->GetNumnf(), 120);
    EXPECT_EQ(n->GetNumscan(), 5);
}

TEST_F(NumeracaoNf, DeducaoDaBaseDoIss)
{
    TNfsaidcdeducaobaseissDAO dao(cn.get());
    EXPECT_FALSE(dao.RetornaLista());
    TNfsaidcdeducaobaseiss d;
    d.SetCodempresa(QStringLiteral("01"));
    d.SetNumnf(QStringLiteral("00000009"));
    d.SetSerie(QStringLiteral("01"));
    // This second number and series differ from the invoice's own, so the check for "02" below
    // would catch the two pairs being swapped.
    d.SetNumnfremessaproduto(QStringLiteral("00000005"));
    d.SetSerienfremessaproduto(QStringLiteral("02"));
    d.SetVlrdeducaobaseiss(150.75);
    ASSERT_TRUE(dao.Inserir(d));
    // The filter works with a leading blank or with WHERE, and :N is bound in both forms.
    for (const QString& filtro : {QStringLiteral(" NUMNF = :N"), QStringLiteral("WHERE NUMNF = :N")}) {
        auto lista = dao.RetornaLista(TCondicaoSQL(filtro, {{QStringLiteral("N"), QStringLiteral("00000009")}}));
        ASSERT_TRUE(lista) << filtro.toStdString();
        EXPECT_EQ(lista->Get(0)->GetVlrdeducaobaseiss(), 150.75);
        EXPECT_EQ(lista->Get(0)->GetSerienfremessaproduto(), QStringLiteral("02"));
    }
}

TEST_F(NumeracaoNf, RessarcimentoStComItensOuListaVazia)
{
    TNfsaidcressarcimentostDao dao(cn.get());
    TNfsaidcressarcimentost r;
    r.SetCodempresa(QStringLiteral("01"));
    r.SetNumnf(QStringLiteral("00000009"));
    r.SetSerie(QStringLiteral("01"));
    r.SetValoricmsst(12.5);
    ASSERT_TRUE(dao.Inserir(r));

    // A refund without items carries an empty item list, not a null one, whether read by key or
    // through RetornaLista. This differs from RetornaLista in the deduction test, which answers
    // null for an empty table.
    auto semItens = dao.Retorna(QStringLiteral("01"), QStringLiteral("00000009"), QStringLiteral("01"));
    ASSERT_TRUE(semItens && semItens->GetItens());
    EXPECT_EQ(semItens->GetItens()->Count(), 0);
    auto lista = dao.RetornaLista();
    ASSERT_TRUE(lista);
    ASSERT_TRUE(lista->GetItem(0)->GetItens());
    EXPECT_EQ(lista->GetItem(0)->GetItens()->Count(), 0);

    // The item belongs to the refund through the same branch, number and series that Retorna is
    // called with.
    banco.executar("INSERT INTO NFSAIDIRESSARCIMENTOST (ID, CODEMPRESA, NUMNF, SERIE, CODPROD, VALORICMSST) "
                   "VALUES (1, '01', '00000009', '01', '000123', 12.5)");
    // Read again, because semItens was loaded before the item existed.
    auto comItens = dao.Retorna(QStringLiteral("01"), QStringLiteral("00000009"), QStringLiteral("01"));
    ASSERT_TRUE(comItens && comItens->GetItens());
    EXPECT_EQ(comItens->GetItens()->Count(), 1);

    try {
        // r is already stored from the start of the test, so this insert must throw; reaching FAIL
        // means a duplicate was accepted.
        dao.Inserir(r);
        FAIL() << "the same refund was written twice";
    } catch (const std::exception& e) {
        EXPECT_TRUE(MensagemDe(e).startsWith(
            QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TNfsaidcressarcimentostDao.\rMotivo: ")));
    }
}

}  // namespace teste_model_fiscal_notas_numeracao_numeracao_nf_test
