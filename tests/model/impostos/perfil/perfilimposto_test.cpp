// Tax profiles: their tables and keys, their DAOs, and the choice of an
// item's profile among the default, classification, segment and combined
// taxations.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "model/impostos/perfil/perfilimposto.h"
#include "model/impostos/perfil/perfilimposto_condicoes.h"
#include "model/impostos/perfil/perfilimposto_controller.h"
#include "model/impostos/perfil/perfilimposto_dao.h"
#include "model/impostos/perfil/perfilimposto_filial_dao.h"
#include "model/impostos/perfil/perfilimposto_itens_dao.h"
#include "model/impostos/perfil/perfilimposto_operacao.h"
#include "model/impostos/perfil/perfilimposto_operacao_dao.h"
#include "model/impostos/perfil/perfilimposto_tributacao.h"
#include "model/impostos/perfil/perfilimposto_tributacao_dao.h"
#include "model/impostos/perfil/perfilimposto_tributacao_uf_dao.h"
#include "model/produto/cadastro/produto.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/falha.h"

#include <gtest/gtest.h>

namespace teste_model_impostos_perfil_perfilimposto_test {

using perfilImposto::TBusca;
using perfilImposto::TConfiguracaoEscolha;

namespace {

// Profile 1, active, for branch 01 and operation 001, linked to product
// 000001, with four taxations told apart by the CFOP of their per-state
// row: 10 default (5102), 11 classification 0001 (5101), 12 segment 002
// (5405), 13 both (5403). Profile 2 lists the same branch, operation and
// product but is inactive.
class PerfisDeImposto : public TesteComBanco {
protected:
    // The order matters: the parameter connection and the session's branch 01 come first, then the
    // rows, then the sequence restarts, and cn is fetched last. Both profiles get the same branch,
    // operation and product links, so a query that ignored ATIVO would find two candidates.
    void SetUp() override
    {
        parametros = std::make_unique<ConexaoDosParametros>();
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'PARAFUSO')");
        for (int perfil : {1, 2}) {
            // The first arg fills both places marked %1, so the key also ends up in the
            // description, as in PERFIL 1. The second gives ATIVO 1 to profile 1 and 0 to profile
            // 2.
            banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO (ID, ATIVO, DESCRICAO) VALUES (%1, %2, 'PERFIL %1')")
                               .arg(perfil)
                               .arg(perfil == 1 ? 1 : 0));
            banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_FILIAL (ID_PERFILIMPOSTO, CODEMPRESA) VALUES (%1, '01')").arg(perfil));
            banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_OPERACAO (ID_PERFILIMPOSTO, CODOPER, CFOP) VALUES (%1, '001', '5102')").arg(perfil));
            banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_ITENS (ID_PERFILIMPOSTO, CODPROD) VALUES (%1, '000001')").arg(perfil));
        }
        // The two null codes and PADRAO 1 mark a default taxation. Number 20 hangs on the inactive
        // profile with a CFOP of its own, 6102, so picking it by mistake would show. It is also
        // the fifth per-state row that later tests count on.
        tributacao(10, 1, 1, nullptr, nullptr, "5102");
        tributacao(11, 1, 0, "0001", nullptr, "5101");
        tributacao(12, 1, 0, nullptr, "002", "5405");
        tributacao(13, 1, 0, "0001", "002", "5403");
        tributacao(20, 2, 1, nullptr, nullptr, "6102");
        // The rows above chose their keys: new ones come after them.
        banco.executar("ALTER SEQUENCE G_PERFILIMPOSTO RESTART WITH 100");
        banco.executar("ALTER SEQUENCE G_PERFILIMPOSTO_TRIBUTACAO RESTART WITH 100");
        // A plain pointer borrowed from the connection singleton. A test that destroys TConexao
        // must not use cn afterwards.
        cn = TConexao::getInstancia()->GetConexao();
    }
    // The session and the connection are singletons that would outlive the test, so they are
    // destroyed here and the next SetUp starts with fresh ones. The parameter connection is
    // released before both.
    void TearDown() override
    {
        parametros.reset();
        TSessao::destruirInstancia();
        TConexao::destruirInstancia();
    }

    // Writes one taxation and exactly one per-state row for it, for SP. The pair shares the Id, so
    // the CFOP read back later identifies the taxation. The fixed figures, ALIQPIS 1.65 and
    // MVAICMSST 40, are compared by the tests, so changing them here breaks those checks.
    void tributacao(int Id, int Perfil, int Padrao, const char* Clasf, const char* Seg, const char* Cfop)
    {
        // The quotes are added here because %4 and %5 stand bare in the statement: "0001" becomes
        // '0001', while a null pointer becomes the word NULL and not a quoted string.
        auto texto = [](const char* v) { return v ? QStringLiteral("'%1'").arg(QLatin1String(v)) : QStringLiteral("NULL"); };
        banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_TRIBUTACAO (ID, ID_PERFILIMPOSTO, PADRAO, "
                                      "CODCLASSIFICACAOFISCAL, CODSEGMENTO, ALIQPIS, STPIS) VALUES (%1, %2, %3, %4, %5, 1.65, 1)")
                           .arg(Id)
                           .arg(Perfil)
                           .arg(Padrao)
                           .arg(texto(Clasf), texto(Seg)));
        // The placeholders change places from the statement above: here %1 is the profile and %2
        // the taxation.
        banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_TRIBUTACAO_UF (ID_PERFILIMPOSTO, ID_PERFILIMPOSTO_TRIBUTACAO, "
                                      "UF, CST, CSOSN, CFOP, ALIQICMS, MVAICMSST) VALUES (%1, %2, 'SP', '000', '0102', '%3', 18, 40)")
                           .arg(Perfil)
                           .arg(Id)
                           .arg(QLatin1String(Cfop)));
    }
    // Replaces the two switches and the two priority numbers, so it can be called again within a
    // test. Call it before asking for a profile, because SetUp writes none of these rows.
    void configurar(bool UsaClasf, bool UsaSeg, int OrdemClasf, int OrdemSeg)
    {
        banco.executar("DELETE FROM PERFILIMPOSTO_CONFIG");
        banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_CONFIG (USACLASSIFICACAOFISCAL, USASEGMENTO) VALUES (%1, %2)")
                           .arg(UsaClasf)
                           .arg(UsaSeg));
        banco.executar("DELETE FROM PARADIV WHERE ID_DESCRICAO IN ('ORDEM_CLASFISCAL_PERFIL', 'ORDEM_SEGMENTO_PERFIL')");
        banco.executar(QStringLiteral("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES ('ORDEM_CLASFISCAL_PERFIL', 'I', %1)").arg(OrdemClasf));
        banco.executar(QStringLiteral("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES ('ORDEM_SEGMENTO_PERFIL', 'I', %1)").arg(OrdemSeg));
        // The parameter singleton is dropped so that numbers it may hold from an earlier case are
        // not used for the next one.
        TParametrosBO::destruirInstancia();
    }
    // The CFOP of the chosen taxation's per-state row; "-" for no profile.
    QString escolha(const char* Clasf, const char* Seg, bool ST = false)
    {
        // Product 000001, branch 01 and operation 001 are fixed; the caller varies the two codes
        // and whether the ST lookup is used.
        auto* c = TPerfilImpostoController::getInstancia();
        auto p = ST ? c->RetornaPerfilImpostoST(QStringLiteral("000001"), QStringLiteral("01"), QStringLiteral("001"),
                                                QLatin1String(Clasf), QLatin1String(Seg))
                    : c->RetornaPerfilImposto(QStringLiteral("000001"), QStringLiteral("01"), QStringLiteral("001"),
                                              QLatin1String(Clasf), QLatin1String(Seg));
        if (!p)
            return QStringLiteral("-");
        // Profile 2 has the same links, so this catches a lookup that returned the inactive one.
        // As an EXPECT it records the failure and still lets the CFOP be returned.
        EXPECT_EQ(p->GetId(), 1);
        EXPECT_EQ(p->GetOperacao()->GetCodoper(), QStringLiteral("001"));
        // Guards GetItem(0) below: with no row, or more than one, no single CFOP can stand for the
        // taxation, and "?" tells that apart from "-".
        if (p->GetTributacoesUF()->Count() != 1)
            return QStringLiteral("?");
        // The per-state rows must belong to the taxation that was chosen. Without this check, a
        // profile pairing taxation 10 with the row of 11 would pass as 5101.
        EXPECT_EQ(p->GetTributacoesUF()->GetItem(0)->GetId_perfilimposto_tributacao(), p->GetTributacao()->GetId());
        return p->GetTributacoesUF()->GetItem(0)->GetCfop();
    }

    std::unique_ptr<ConexaoDosParametros> parametros;
    TSQLConnection* cn = nullptr;
};

}  // namespace

// Needs no database: the function turns the configuration and the two codes into a list of
// searches. In each row the default comes last, so there is something to fall back on. The
// combined search needs both switches on and both codes not empty.
TEST(OrdemDasBuscas, TabelaDeCasos)
{
    using B = TBusca;
    // The two numbers rank the single searches: 1/2 puts classification first and 2/1 puts segment
    // first. A tie, 3/3, goes to classification, and so does 5/-1, so the smaller number does not
    // win in all cases.
    struct Caso {
        bool usaC, usaS;
        int ordemC, ordemS;
        const char *clasf, *seg;
        QList<TBusca> ordem;
    } casos[] = {
        {false, false, 0, 0, "0001", "002", {B::Padrao}},
        {true, false, 0, 0, "0001", "002", {B::Classificacao, B::Padrao}},
        {true, false, 0, 0, "   ", "002", {B::Padrao}},
        {false, true, 0, 0, "0001", "002", {B::Segmento, B::Padrao}},
        {true, true, 1, 2, "0001", "002", {B::Ambos, B::Classificacao, B::Segmento, B::Padrao}},
        {true, true, 2, 1, "0001", "002", {B::Ambos, B::Segmento, B::Classificacao, B::Padrao}},
        {true, true, 3, 3, "0001", "002", {B::Ambos, B::Classificacao, B::Segmento, B::Padrao}},
        {true, true, 5, -1, "0001", "002", {B::Ambos, B::Classificacao, B::Segmento, B::Padrao}},
        {true, true, 2, 1, "0001", "", {B::Classificacao, B::Padrao}},
        {true, true, 2, 1, "", "002", {B::Segmento, B::Padrao}},
        // Blank but not empty: the combined lookup is asked, the single one not.
        {true, true, 2, 1, "0001", " ", {B::Ambos, B::Classificacao, B::Padrao}},
    };
    for (const Caso& c : casos) {
        // Filled by position, so the order must stay: use classification, use segment,
        // classification number, segment number. Swapping two of the same type would still
        // compile.
        TConfiguracaoEscolha config{c.usaC, c.usaS, c.ordemC, c.ordemS};
        EXPECT_EQ(perfilImposto::OrdemDasBuscas(config, QLatin1String(c.clasf), QLatin1String(c.seg)), c.ordem)
            << c.usaC << c.usaS << " " << c.ordemC << "/" << c.ordemS << " '" << c.clasf << "' '" << c.seg << "'";
    }
}

// Runs the same ordering against the tables, where the first search that finds a taxation decides.
// With 2/1, 0001 and 002, the combined search finds taxation 13 and gives 5403. Once 13 is moved
// to another segment that search finds nothing, the segment search comes next, and taxation 12
// gives 5405.
TEST_F(PerfisDeImposto, EscolhaDoPerfilTabelaDeCasos)
{
    // comAmbos says whether a taxation for the pair 0001 and 002 exists during the case.
    struct Caso {
        bool usaC, usaS;
        int ordemC, ordemS;
        bool comAmbos;
        const char *clasf, *seg, *cfop;
    } casos[] = {
        {false, false, 0, 0, true, "0001", "002", "5102"},  // switches off: the default taxation
        {true, false, 0, 0, true, "0001", "002", "5101"},
        {true, false, 0, 0, true, "    ", "002", "5102"},  // a blank classification
        {true, false, 0, 0, true, "0009", "002", "5102"},  // no taxation for it
        {false, true, 0, 0, true, "0001", "002", "5405"},
        {true, true, 2, 1, true, "0001", "002", "5403"},  // both codes win
        {true, true, 2, 1, false, "0001", "002", "5405"},  // segment has priority
        {true, true, 1, 2, false, "0001", "002", "5101"},
        {true, true, 0, 0, false, "0001", "002", "5101"},  // a tie: classification
        {true, true, 1, 2, false, "0009", "002", "5405"},
    };
    for (const Caso& c : casos) {
        configurar(c.usaC, c.usaS, c.ordemC, c.ordemS);
        // Taxation 13 keeps classification 0001 but now has a segment nobody asks for. The case
        // expecting 5101 therefore also shows that the classification search passes over a row
        // that names a segment and takes 11.
        if (!c.comAmbos)
            banco.executar("UPDATE PERFILIMPOSTO_TRIBUTACAO SET CODSEGMENTO = 'XXX' WHERE ID = 13");
        EXPECT_EQ(escolha(c.clasf, c.seg), QLatin1String(c.cfop))
            << c.usaC << c.usaS << " " << c.ordemC << "/" << c.ordemS << " " << c.comAmbos << " '" << c.clasf
            << "' '" << c.seg << "'";
        // Undone after each case, changed or not, so the cases don't depend on their order. The
        // check above is an EXPECT, so this line runs even when it fails.
        banco.executar("UPDATE PERFILIMPOSTO_TRIBUTACAO SET CODSEGMENTO = '002' WHERE ID = 13");
    }
}

// The first three calls each change one key, the product, the branch or the operation, so each of
// them is shown to be enough to rule the profile out.
TEST_F(PerfisDeImposto, PerfilQueNaoSeAplica)
{
    configurar(false, false, 0, 0);
    auto* c = TPerfilImpostoController::getInstancia();
    EXPECT_FALSE(c->RetornaPerfilImposto(QStringLiteral("000002"), QStringLiteral("01"), QStringLiteral("001"), {}, {}));
    EXPECT_FALSE(c->RetornaPerfilImposto(QStringLiteral("000001"), QStringLiteral("02"), QStringLiteral("001"), {}, {}));
    EXPECT_FALSE(c->RetornaPerfilImposto(QStringLiteral("000001"), QStringLiteral("01"), QStringLiteral("002"), {}, {}));

    // Without any per-state row the profile is never found.
    banco.executar("DELETE FROM PERFILIMPOSTO_TRIBUTACAO_UF WHERE ID_PERFILIMPOSTO = 1");
    // All four per-state rows of profile 1 are gone while its taxations remain. The default
    // taxation 10 still exists, yet no profile comes back.
    EXPECT_EQ(escolha("", ""), QStringLiteral("-"));
    // Adds a taxation that is not the default. The next lookup finds the profile through its row
    // but still chooses taxation 10, whose count of zero rows makes the helper answer "?".
    tributacao(14, 1, 0, "0002", nullptr, "5949");
    // A per-state row of any taxation lets the join find it; the default
    // taxation then has no rows of its own.
    EXPECT_EQ(escolha("", ""), QStringLiteral("?"));

    // The only classification row also names a segment: nothing for the
    // classification alone.
    configurar(true, false, 0, 0);
    banco.executar("UPDATE PERFILIMPOSTO_TRIBUTACAO SET CODSEGMENTO = '002' WHERE ID = 14");
    // Asked directly and not through escolha, which would answer "?" here because taxation 10 no
    // longer has a per-state row.
    auto p = c->RetornaPerfilImposto(QStringLiteral("000001"), QStringLiteral("01"), QStringLiteral("001"),
                                     QStringLiteral("0002"), {});
    ASSERT_TRUE(p);  // the default taxation stays
    // Number 10 is the default from SetUp. Taxation 14 matches classification 0002 but was passed
    // over because of its segment.
    EXPECT_EQ(p->GetTributacao()->GetId(), 10);
    EXPECT_TRUE(p->GetTributacao()->GetPadrao());
    EXPECT_DOUBLE_EQ(p->GetTributacao()->GetAliqpis(), 1.65);
}

// The ST lookup treats its searches differently: the default taxation depends on an ST code
// somewhere in the profile, while the classification search does not. SetUp gives each row CSOSN
// 0102, so the test starts with no ST code at all.
TEST_F(PerfisDeImposto, EscolhaParaSubstituicaoTributaria)
{
    configurar(true, false, 0, 0);
    // No state carries a Simples Nacional ST code: no default for ST.
    EXPECT_EQ(escolha("", "", true), QStringLiteral("-"));
    // The classification taxation is looked up as usual.
    EXPECT_EQ(escolha("0001", "", true), QStringLiteral("5101"));
    // One row with 0202 anywhere in the profile admits its default taxation,
    // whose own rows are not filtered.
    banco.executar("UPDATE PERFILIMPOSTO_TRIBUTACAO_UF SET CSOSN = '0202' WHERE ID_PERFILIMPOSTO_TRIBUTACAO = 12");
    // The changed row belongs to taxation 12, yet the answer is 5102, from taxation 10, whose own
    // row still holds 0102.
    EXPECT_EQ(escolha("", "", true), QStringLiteral("5102"));
    // A classification of blanks behaves like an empty one and goes straight to the default, even
    // with the classification switch on.
    EXPECT_EQ(escolha("  ", "", true), QStringLiteral("5102"));
}

// Shows that the object remembers answers by their arguments, so repeated questions within one
// calculation give the same profile object.
TEST_F(PerfisDeImposto, OCalculoLeCadaPerfilUmaVez)
{
    configurar(true, false, 0, 0);
    TPerfisImpostoDoCalculo perfis;
    // The object keeps the profile and hands out a plain pointer, so the caller must not delete it
    // or use it after perfis is gone.
    const TPerfilimposto* a = perfis.Perfil(QStringLiteral("000001"), QStringLiteral("01"), QStringLiteral("001"),
                                            QStringLiteral("0001"), {});
    ASSERT_TRUE(a);
    EXPECT_EQ(a->GetTributacao()->GetId(), 11);
    // Changes made during the calculation are not seen: the answer is kept.
    banco.executar("DELETE FROM PERFILIMPOSTO_ITENS");
    // The product link has been deleted, so a new query would find nothing. Getting the same
    // address back proves that the kept answer was used.
    EXPECT_EQ(perfis.Perfil(QStringLiteral("000001"), QStringLiteral("01"), QStringLiteral("001"),
                            QStringLiteral("0001"), {}),
              a);
    // Without the classification it is a different question, so the kept answer does not serve. It
    // goes to the database, where the product link is gone.
    EXPECT_FALSE(perfis.Perfil(QStringLiteral("000001"), QStringLiteral("01"), QStringLiteral("001"), {}, {}));
}

TEST_F(PerfisDeImposto, FalhaDaEscolha)
{
    configurar(false, false, 0, 0);
    // Closed before the DROP, since an open connection may still hold the table in use and make
    // the database refuse to drop it. The controller then has to obtain a new connection.
    TConexao::destruirInstancia();
    banco.executar("DROP TABLE PERFILIMPOSTO_ITENS");
    const QString texto = falha([] {
        TPerfilImpostoController::getInstancia()->RetornaPerfilImposto(QStringLiteral("000001"), QStringLiteral("01"),
                                                                       QStringLiteral("001"), {}, {});
    });
    // Just the opening sentence is compared; the text after it is left free, as it can vary with
    // the database error.
    EXPECT_TRUE(texto.startsWith(QStringLiteral("Falha ao retornar dados do Perfil de Imposto para NF. "))) << texto.toStdString();
}

TEST_F(PerfisDeImposto, ChavesDadasPeloBanco)
{
    // No key is set before the first insert, so the database has to supply one. The second insert
    // reuses the same object with key 500, which must be kept as given.
    TPerfilimposto_filialDAO filiais(cn);
    TPerfilimposto_filial f;
    f.SetId_perfilimposto(1);
    f.SetCodempresa(QStringLiteral("02"));
    filiais.Inserir(f);
    f.SetId(500);
    filiais.Inserir(f);
    auto lista = filiais.Listar(perfilImposto::DoPerfil(1));
    ASSERT_TRUE(lista);
    // The three rows are the one from SetUp, the one with a generated key and the one with key
    // 500. The checks below also rely on the list coming in that order.
    ASSERT_EQ(lista->Count(), 3);
    EXPECT_GT(lista->GetItem(1)->GetId(), lista->GetItem(0)->GetId());
    EXPECT_EQ(lista->GetItem(2)->GetId(), 500);

    TPerfilimpostoDAO perfis(cn);
    TPerfilimposto novo;
    novo.SetDescricao(QStringLiteral("NOVO"));
    novo.SetAtivo(true);
    // The new key is written back into the object passed in, which is why novo can be used for the
    // query below.
    ASSERT_TRUE(perfis.Inserir(novo));
    EXPECT_GT(novo.GetId(), 0);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT ATIVO FROM PERFILIMPOSTO WHERE ID = %1").arg(novo.GetId())).toInt(), 1);

    // A key that comes back 0 is refused.
    banco.executar("ALTER SEQUENCE G_PERFILIMPOSTO RESTART WITH -1");
    // Stepping on from -1 gives 0, a value the DAO does not accept as a key, so the insert must
    // fail instead of leaving a profile without a usable number.
    TPerfilimposto zero;
    EXPECT_EQ(falha([&] { perfis.Inserir(zero); }),
              QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TPerfilimpostoDAO.\rMotivo: "
                             "Não foi possível gravar o Perfil de Imposto."));
}

// Checks the whole tree of a profile, then what it costs to read, then that copying a taxation is
// deep. The last part uses p from the first read, so p must stay alive to the end.
TEST_F(PerfisDeImposto, PerfilCompletoEmPoucasConsultas)
{
    TPerfilimpostoDAO dao(cn);
    auto p = dao.RetornarCompleto(1);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->GetAtivo());
    EXPECT_EQ(p->GetFiliais()->Count(), 1);
    EXPECT_EQ(p->GetOperacoes()->Count(), 1);
    // Taxations 10 to 13; number 20 belongs to profile 2 and must not appear.
    ASSERT_EQ(p->GetTributacoes()->Count(), 4);
    for (TPerfilimposto_tributacao* t : p->GetTributacoes()->Itens()) {
        ASSERT_EQ(t->GetTributacoesUF()->Count(), 1);
        // The per-state rows are read together for the whole profile, so this checks that each one
        // was handed to its own taxation.
        EXPECT_EQ(t->GetTributacoesUF()->GetItem(0)->GetId_perfilimposto_tributacao(), t->GetId());
        EXPECT_DOUBLE_EQ(t->GetTributacoesUF()->GetItem(0)->GetMvaicmsst(), 40);
    }
    EXPECT_FALSE(dao.RetornarCompleto(99));
    // Five queries however many taxation rows there are; the per-state rows
    // of the profile (four of the table's five) read through its index.
    const int antes = leiturasDaTabela(cn, QStringLiteral("PERFILIMPOSTO_TRIBUTACAO_UF"));
    // Taken after the read counter, which works on the same connection and could add commands of
    // its own. For the same reason the command count is checked before the counter is read again.
    const quint64 comandos = cn->ComandosExecutados();
    dao.RetornarCompleto(1);
    EXPECT_EQ(cn->ComandosExecutados() - comandos, 5u);
    // A scan of the whole table would also read the row of taxation 20 and give 5.
    EXPECT_EQ(leiturasDaTabela(cn, QStringLiteral("PERFILIMPOSTO_TRIBUTACAO_UF")) - antes, 4);

    // A copied taxation row brings copies of its per-state rows.
    TPerfilimposto_tributacao copia(*p->GetTributacoes()->GetItem(1));
    EXPECT_EQ(copia.GetCodClassificacaoFiscal(), QStringLiteral("0001"));
    ASSERT_TRUE(copia.GetTributacoesUF());
    // Different addresses mean the copy has rows of its own, so changing or freeing one taxation
    // leaves the other intact.
    EXPECT_NE(copia.GetTributacoesUF()->GetItem(0), p->GetTributacoes()->GetItem(1)->GetTributacoesUF()->GetItem(0));
    EXPECT_EQ(copia.GetTributacoesUF()->GetItem(0)->GetCfop(), QStringLiteral("5101"));
}

TEST_F(PerfisDeImposto, LeiturasEExclusoesDasLinhas)
{
    // A second operation on profile 1, so that the lookups below have something to choose between.
    banco.executar("INSERT INTO PERFILIMPOSTO_OPERACAO (ID_PERFILIMPOSTO, CODOPER) VALUES (1, '005')");
    TPerfilimposto_operacaoDAO operacoes(cn);
    // An empty code does not filter: it gives the profile's first operation, 001. A code the
    // profile lacks gives nothing, as the third check shows.
    EXPECT_EQ(operacoes.RetornarPorPerfil(1, {})->GetCodoper(), QStringLiteral("001"));
    EXPECT_EQ(operacoes.RetornarPorPerfil(1, QStringLiteral("005"))->GetCodoper(), QStringLiteral("005"));
    EXPECT_FALSE(operacoes.RetornarPorPerfil(1, QStringLiteral("009")));
    // Profile 2 has the same operation and branch but is left out of the list.
    EXPECT_EQ(operacoes.RetornaIdsPerfis(QStringLiteral("001"), QStringLiteral("01")), QStringList{QStringLiteral("1")});
    EXPECT_FALSE(operacoes.RetornaIdsPerfis(QStringLiteral("001"), QStringLiteral("02")));

    TPerfilimposto_tributacao_ufDAO ufs(cn);
    ufs.Excluir(1, 11);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM PERFILIMPOSTO_TRIBUTACAO_UF WHERE ID_PERFILIMPOSTO = 1").toInt(), 3);
    // A taxation number of 0 removes the rows of all the profile's taxations. Passing 0 by
    // accident therefore empties the profile: the count goes from 3 to 0, while the row of profile
    // 2 stays.
    ufs.Excluir(1, 0);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM PERFILIMPOSTO_TRIBUTACAO_UF WHERE ID_PERFILIMPOSTO = 1").toInt(), 0);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM PERFILIMPOSTO_TRIBUTACAO_UF").toInt(), 1);

    TPerfilimposto_tributacaoDAO tributacoes(cn);
    tributacoes.Excluir(1, 12);
    EXPECT_FALSE(tributacoes.Retornar(1, TCondicaoSQL(QStringLiteral("ID = 12"))));
    EXPECT_TRUE(tributacoes.Retornar(1, TCondicaoSQL(QStringLiteral("ID = 13"))));

    TPerfilimpostoDAO perfis(cn);
    // Starts with a value so that the check can tell an emptied text from one left untouched. With
    // no neighbour the text must come back empty.
    QString texto = QStringLiteral("x");
    perfis.RetornaIdAnterior(1, texto);
    EXPECT_EQ(texto, QString());
    // Profile 2 is inactive and is still the next one: moving between records does not filter on
    // ATIVO.
    perfis.RetornaIdProximo(1, texto);
    EXPECT_EQ(texto, QStringLiteral("2"));
    perfis.RetornaIdProximo(2, texto);
    EXPECT_EQ(texto, QString());

    auto porClasf = perfis.RetornaPerfisPorClassificacao();
    ASSERT_TRUE(porClasf);
    // Taxations 11 and 13 both carry classification 0001, yet a single entry comes back.
    EXPECT_EQ(porClasf->Count(), 1);
    EXPECT_FALSE(perfis.RetornaPerfisPorSegmento() == nullptr);
}

TEST_F(PerfisDeImposto, PesquisaEVinculosDeProdutos)
{
    TPerfilimpostoDAO perfis(cn);
    // With no filter given, the inactive profile is listed as well.
    auto todos = perfis.Pesquisar({}, {}, {}, {}, {}, {});
    ASSERT_TRUE(todos);
    EXPECT_EQ(todos->Count(), 2);
    // Without a branch row profile 2 drops out of the search, although its description also
    // matches PERFIL and no branch is asked for.
    banco.executar("DELETE FROM PERFILIMPOSTO_FILIAL WHERE ID_PERFILIMPOSTO = 2");
    auto semFilial = perfis.Pesquisar(QStringLiteral("PERFIL"), {}, {}, {}, {}, {});
    ASSERT_TRUE(semFilial);
    ASSERT_EQ(semFilial->Count(), 1);
    EXPECT_EQ(semFilial->GetItem(0)->GetId(), 1);

    TPerfilimposto_itensDAO itens(cn);
    EXPECT_TRUE(itens.ExisteItem(1));
    EXPECT_TRUE(itens.ProdutoTemPerfil(QStringLiteral("000001")));
    EXPECT_FALSE(itens.ProdutoTemPerfil(QStringLiteral("000002")));
    // The second argument asks for the product of each link to be loaded too, which the checks
    // below read. The link to the inactive profile counts, hence two.
    auto vinculados = itens.Listar(perfilImposto::DoProduto(QStringLiteral("000001")), true);
    ASSERT_TRUE(vinculados);
    ASSERT_EQ(vinculados->Count(), 2);
    ASSERT_TRUE(vinculados->GetItem(0)->GetProduto());
    EXPECT_EQ(vinculados->GetItem(0)->GetProduto()->GetDescricao(), QStringLiteral("PARAFUSO"));
    EXPECT_TRUE(itens.RetornarVinculo(2, QStringLiteral("000001")));
    // Removes the link to one profile; the link of the same product to profile 1 must survive.
    // ExcluirPorProduto below then clears what is left for the product.
    itens.Desvincular(2, QStringLiteral("000001"));
    EXPECT_FALSE(itens.RetornarVinculo(2, QStringLiteral("000001")));
    EXPECT_TRUE(itens.RetornarVinculo(1, QStringLiteral("000001")));
    itens.ExcluirPorProduto(QStringLiteral("000001"));
    EXPECT_FALSE(itens.ExisteItem(1));
}

}  // namespace teste_model_impostos_perfil_perfilimposto_test
