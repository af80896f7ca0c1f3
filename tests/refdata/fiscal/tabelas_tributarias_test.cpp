// The tax reference tables over a real database: CST-CFOP links, IPI
// situation codes, CEST codes and the branches' special regimes.
#include "core/db/sql_connection.h"
#include "refdata/fiscal/codcest_dao.h"
#include "refdata/fiscal/cst_cfop_dao.h"
#include "refdata/fiscal/cst_ipi_dao.h"
#include "refdata/fiscal/regime_especial_dao.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <QDate>
#include <gtest/gtest.h>

namespace teste_refdata_fiscal_tabelas_tributarias_test {

namespace {

class TabelasTributarias : public TesteComConexao {};

TEST_F(TabelasTributarias, CfopDoParPermitidoPeloCst)
{
    banco.executar("INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('5202', 'DEVOLUCAO')");
    banco.executar("INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('6202', 'DEVOLUCAO FORA')");
    // The links cover each outcome tried below: 010 has only the second CFOP of the pair, 000 has
    // both, 060 has only one outside the pair, and 090 has none. The row for 041 has a CFOP of the
    // pair under a CST that is never asked for, so it must not leak into the answers.
    banco.executar("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('010', '6202')");
    banco.executar("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('000', '5202')");
    banco.executar("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('000', '6202')");
    banco.executar("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('060', '5405')");
    banco.executar("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('041', '5202')");

    TCst_cfopDao dao(cn.get());
    struct Caso {
        const char* cst;
        const char* esperado;
    };
    // With the pair 5202/6202, CST 010 gives 6202 because 5202 is not linked to it. CST 000 is
    // linked to both and gives 5202, the first of the pair, although both would be allowed. CSTs
    // 060 and 090 match neither and give an empty text.
    for (const Caso& c : {Caso{"010", "6202"}, Caso{"000", "5202"}, Caso{"060", ""}, Caso{"090", ""}}) {
        // The output starts with junk so that a call leaving it untouched would show up, above all
        // where an empty result is expected.
        QString cfop = QStringLiteral("lixo");
        dao.RetornaCfop(QString::fromLatin1(c.cst), QStringLiteral("5202/6202"), cfop);
        EXPECT_EQ(cfop, QString::fromLatin1(c.esperado)) << c.cst;
    }

    const std::unique_ptr<TColCst_cfop> todos = dao.Lista();
    ASSERT_TRUE(todos);
    // Exactly the five links inserted above, so the table must start out empty.
    EXPECT_EQ(todos->Count(), 5);
    const std::unique_ptr<TColCst_cfop> do000 =
        dao.Lista(TCondicaoSQL(QStringLiteral("CODTRIBUT = :CST"), {{QStringLiteral("CST"), QStringLiteral("000")}}));
    ASSERT_TRUE(do000);
    EXPECT_EQ(do000->Count(), 2);
    // A filter that matches nothing gives null and not an empty collection, so callers must test
    // the pointer before using it.
    EXPECT_EQ(dao.Lista(TCondicaoSQL(QStringLiteral("CODTRIBUT = :CST"), {{QStringLiteral("CST"), QStringLiteral("999")}})),
              nullptr);
}

TEST_F(TabelasTributarias, BancoNovoTrazOsCstIpiDaNFe)
{
    // Nothing is inserted first: the codes come with a newly created test database. Joining them
    // into one text checks the content and the ascending order at once.
    const auto lista = TCst_ipiDaoImpl(cn.get()).Lista();
    ASSERT_TRUE(lista);
    QStringList codigos;
    for (const TCst_ipi* cst : lista->Itens())
        codigos << cst->GetCodcstipi();
    EXPECT_EQ(codigos.join(u' '), QStringLiteral("00 01 02 03 04 05 49 50 51 52 53 54 55 99"));
}

TEST_F(TabelasTributarias, CstIpiListaEBusca)
{
    banco.executar("DELETE FROM CST_IPI");  // the test's own codes only
    TCst_ipiDaoImpl dao(cn.get());
    // An empty table gives a null list, the same convention as in the CST-CFOP DAO.
    EXPECT_EQ(dao.Lista(), nullptr);
    banco.executar("INSERT INTO CST_IPI (CODCSTIPI, DESCRICAO) VALUES ('50', 'SAIDA TRIBUTADA')");
    banco.executar("INSERT INTO CST_IPI (CODCSTIPI, DESCRICAO) VALUES ('00', 'ENTRADA COM CREDITO')");
    ASSERT_TRUE(dao.Lista());
    EXPECT_EQ(dao.Lista()->Count(), 2);
    const std::unique_ptr<TCst_ipi> cst = dao.Busca(QStringLiteral("50"));
    ASSERT_TRUE(cst);
    EXPECT_EQ(cst->GetDescricao(), QStringLiteral("SAIDA TRIBUTADA"));
    EXPECT_EQ(dao.Busca(QStringLiteral("99")), nullptr);
}

// The steps build on each other: the row inserted first is edited, then moved to a new code, then
// used to provoke a duplicate, and finally deleted. Reordering them changes what the later checks
// see.
TEST_F(TabelasTributarias, CestInclusaoAlteracaoComENovoCodigoExclusao)
{
    TCodcestDao dao(cn.get());
    TCodcest cest;
    cest.SetCodigo(QStringLiteral("0100100"));
    cest.SetDescricao(QStringLiteral("Catalisadores em colmeia cerâmica ou metálica para conversão catalítica"));
    cest.SetIdCESTJava(7);
    cest.SetVersion(QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)));
    EXPECT_TRUE(dao.Insere(cest));

    std::unique_ptr<TCodcest> lido = dao.Busca(QStringLiteral("0100100"));
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->GetDescricao(), cest.GetDescricao());
    EXPECT_EQ(lido->GetIdCESTJava(), 7);
    EXPECT_EQ(lido->GetVersion(), cest.GetVersion());

    cest.SetDescricao(QStringLiteral("Catalisadores"));
    EXPECT_TRUE(dao.Altera(cest));  // in place
    EXPECT_EQ(dao.Busca(QStringLiteral("0100100"))->GetDescricao(), QStringLiteral("Catalisadores"));
    // The object still carries 0100100, which tells which row to change; the second argument is
    // the code that row ends up with.
    EXPECT_TRUE(dao.Altera(cest, QStringLiteral("0100200")));  // moves to the new code
    EXPECT_EQ(dao.Busca(QStringLiteral("0100100")), nullptr);
    ASSERT_TRUE(dao.Busca(QStringLiteral("0100200")));
    // A count of one shows that the row was moved, not copied under the new code.
    EXPECT_EQ(dao.Lista()->Count(), 1);

    // Collides with 0100200, the code the row was just moved to, so this insert has to raise.
    TCodcest duplicado;
    duplicado.SetCodigo(QStringLiteral("0100200"));
    duplicado.SetDescricao(QStringLiteral("x"));
    const QString erro = falha([&] { dao.Insere(duplicado); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TCodcestDao.\rMotivo: ")))
        << erro.toStdString();

    EXPECT_TRUE(dao.Exclui(QStringLiteral("0100200")));
    // The refused duplicate left nothing behind, so deleting the one row empties the table and the
    // list is null again.
    EXPECT_EQ(dao.Lista(), nullptr);
}

// FRecusaCSTIPI returns the reason for refusing a typed code, and an empty text means it was
// accepted. The text is passed by reference and may be rewritten: a single digit 5 becomes 05, and
// a refused code is cleared.
TEST_F(TabelasTributarias, CstIpiDigitadoCompletadoEConferido)
{
    banco.executar("DELETE FROM CST_IPI");  // the test's own codes only
    banco.executar("INSERT INTO CST_IPI (CODCSTIPI, DESCRICAO) VALUES ('05', 'ENTRADA COM SUSPENSAO')");
    QString texto = QStringLiteral("5");
    EXPECT_EQ(FRecusaCSTIPI(cn.get(), texto), QString());
    EXPECT_EQ(texto, QStringLiteral("05"));
    // A blank entry is accepted even though no such code exists, so the field may be left
    // unfilled.
    texto = QStringLiteral(" ");
    EXPECT_EQ(FRecusaCSTIPI(cn.get(), texto), QString());
    // Only 05 is registered, so 7 is refused whether or not it is padded first.
    texto = QStringLiteral("7");
    EXPECT_EQ(FRecusaCSTIPI(cn.get(), texto), QStringLiteral("Código de CST IPI não cadastrado."));
    EXPECT_TRUE(texto.isEmpty());
}

class RegimeEspecial : public TabelasTributarias {
protected:
    // Derives the texts from the Id so that a row can be recognised when read back: Id 5 gives
    // RE-5, Regime 5 and Art. 5. Both ends of the period are stored at midnight.
    TRegimeEspecial regime(int Id, const char* Empresa, int Tipo, QDate Inicio, QDate Fim)
    {
        TRegimeEspecial r;
        r.SetId(Id);
        r.SetCodEmpresa(QString::fromLatin1(Empresa));
        r.SetCodRegimeEspecial(QStringLiteral("RE-%1").arg(Id));
        r.SetDescricao(QStringLiteral("Regime %1").arg(Id));
        r.SetTipo(Tipo);
        r.SetPeriodoInicial(QDateTime(Inicio, QTime(0, 0)));
        r.SetPeriodoFinal(QDateTime(Fim, QTime(0, 0)));
        r.SetEmbasamentoFiscal(QStringLiteral("Art. %1").arg(Id));
        return r;
    }
};

TEST_F(RegimeEspecial, VigenteSoDeEstornoDeCreditoNoPeriodoComAsPontas)
{
    TRegimeEspecialDao dao(cn.get());
    EXPECT_TRUE(dao.Insere(regime(1, "01", 1, QDate(2024, 3, 1), QDate(2024, 3, 31))));
    // Type 0 and valid for the whole year, so it overlaps regime 1. If the search ignored the
    // type, 01/04/2024 and 15/06/2024 would return it instead of nothing.
    EXPECT_TRUE(dao.Insere(regime(2, "01", 0, QDate(2024, 1, 1), QDate(2024, 12, 31))));

    struct Caso {
        const char* data;
        int esperado;  // 0: none
    };
    // The first and last day of March both count, and 1 April is already outside. An empty date
    // and an unfilled date mask still find regime 1, so a missing date does not shut out a period
    // that has ended. Text trailing a date must lead to regime 1 as well.
    for (const Caso& c : {Caso{"01/03/2024", 1}, Caso{"31/03/2024", 1}, Caso{"01/04/2024", 0}, Caso{"15/06/2024", 0},
                          Caso{"", 1}, Caso{"  /  /    ", 1}, Caso{"15/03/2024' OR '1'='1", 1}}) {
        const std::unique_ptr<TRegimeEspecial> r = dao.BuscaVigente(QStringLiteral("01"), QString::fromLatin1(c.data));
        EXPECT_EQ(r ? r->GetId() : 0, c.esperado) << c.data;
    }
    // The date fits regime 1, but the regime belongs to branch 01.
    EXPECT_EQ(dao.BuscaVigente(QStringLiteral("02"), QStringLiteral("15/03/2024")), nullptr);

    const std::unique_ptr<TRegimeEspecial> lido = dao.BuscaPorId(1);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->GetPeriodoFinal().date(), QDate(2024, 3, 31));
    EXPECT_EQ(lido->GetEmbasamentoFiscal(), QStringLiteral("Art. 1"));
}

TEST_F(RegimeEspecial, AlteraExcluiPorEmpresaEGeraId)
{
    TRegimeEspecialDao dao(cn.get());
    TRegimeEspecial r = regime(5, "01", 1, QDate(2024, 1, 1), QDate(2024, 1, 31));
    dao.Insere(r);
    // Type 0, which BuscaVigente passes over; ListaPorEmpresa must still count it, giving two.
    dao.Insere(regime(6, "01", 0, QDate(2024, 1, 1), QDate(2024, 1, 31)));
    r.SetDescricao(QStringLiteral("Alterado"));
    EXPECT_TRUE(dao.Altera(r));
    EXPECT_EQ(dao.BuscaPorId(5)->GetDescricao(), QStringLiteral("Alterado"));
    // No row has Id 99: the update reports false instead of raising or inserting.
    EXPECT_FALSE(dao.Altera(regime(99, "01", 1, QDate(2024, 1, 1), QDate(2024, 1, 2))));
    ASSERT_TRUE(dao.ListaPorEmpresa(QStringLiteral("01")));
    EXPECT_EQ(dao.ListaPorEmpresa(QStringLiteral("01"))->Count(), 2);

    EXPECT_TRUE(dao.ExcluiPorEmpresa(QStringLiteral("01")));
    // The first call removed both rows, so the second finds nothing to delete and says so by
    // returning false.
    EXPECT_FALSE(dao.ExcluiPorEmpresa(QStringLiteral("01")));
    EXPECT_EQ(dao.ListaPorEmpresa(QStringLiteral("01")), nullptr);

    // The starting value is not assumed; only the step of one between consecutive calls matters.
    const int primeiro = dao.GeraId();
    EXPECT_EQ(dao.GeraId(), primeiro + 1);
}

TEST_F(RegimeEspecial, GeraIdCriaOGeradorQuandoFalta)
{
    // Without its sequence GeraId has to create it and carry on, so numbering restarts at 1 and
    // the second call must reuse what the first created.
    banco.executar("DROP SEQUENCE GEN_REGIMEESPECIAL");
    TRegimeEspecialDao dao(cn.get());
    EXPECT_EQ(dao.GeraId(), 1);
    EXPECT_EQ(dao.GeraId(), 2);
}

}  // namespace

}  // namespace teste_refdata_fiscal_tabelas_tributarias_test
