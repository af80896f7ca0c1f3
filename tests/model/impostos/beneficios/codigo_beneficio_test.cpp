// Benefit codes (cBenef): which code an NF-e item carries, and the saves of
// the benefit-code registers.
#include "model/impostos/beneficios/codigo_beneficio_controller.h"

#include "core/conexao/conexao.h"
#include "model/impostos/beneficios/codigobeneficio_dao.h"
#include "support/filial_tributaria_teste.h"

#include <gtest/gtest.h>

namespace teste_model_impostos_beneficios_codigo_beneficio_test {

namespace {

// Looks up the benefit code of an item and saves, replaces and deletes rows of the two registers,
// all through the shared controller. The tests seed rows with plain SQL, set the logged-in branch
// and the state lists, call the controller and read the tables back, so that a save is not judged
// by the controller's own reads. The two keys name those lists: the states that demand a code, and
// the states where certain items without a code carry the text SEM CBENEF.
const QString kObriga = QStringLiteral("UF_OBRIGA_CBENEF");
const QString kSemCbenef = QStringLiteral("UF_INFO_SEM_CBENEF");

class CodigoBeneficio : public TesteFilialTributaria {
protected:
    // The controller is a shared instance and would otherwise pass from one test to the next.
    void liberar() override
    {
        TesteFilialTributaria::liberar();
        TCodigoBeneficioController::destruirInstancia();
    }
    TCodigoBeneficioController* controller() { return TCodigoBeneficioController::get(); }

    // Inserts directly, bypassing the controller's save. A tipo of 0 is CST and 1 is CSOSN. The
    // first arg call fills %1 to %3 together, and the two after it fill %4 and %5 in turn.
    void codigo(const char* uf, const char* produto, const char* tributario, const char* beneficio, int tipo = 0)
    {
        banco.executar(QStringLiteral("INSERT INTO CODIGOBENEFICIO (UF, CODPROD, CODIGOTRIBUTARIO, TIPOCODTRIBUTARIO, "
                                      "CODIGOBENEFICIO) VALUES ('%1', '%2', '%3', %4, '%5')")
                           .arg(QLatin1String(uf), QLatin1String(produto), QLatin1String(tributario))
                           .arg(tipo)
                           .arg(QLatin1String(beneficio)));
    }
    // Answers a null QVariant when no row matches. As toString() turns that into an empty text
    // too, a test that must tell a missing row from an empty code has to use isNull() or count the
    // rows.
    QVariant codigoGuardado(const char* uf, const char* produto, const char* tributario) const
    {
        return banco.valor(QStringLiteral("SELECT CODIGOBENEFICIO FROM CODIGOBENEFICIO WHERE UF = '%1' AND "
                                          "CODPROD = '%2' AND CODIGOTRIBUTARIO = '%3'")
                               .arg(QLatin1String(uf), QLatin1String(produto), QLatin1String(tributario)));
    }
    // Builds a row in memory without saving it. The previous code, anterior, matters to a save
    // with the replace flag on, which compares it with the code stored.
    static std::unique_ptr<TCodigobeneficio> linha(const char* uf, const char* produto, const char* tributario,
                                                   const char* beneficio, const char* anterior = "")
    {
        auto c = std::make_unique<TCodigobeneficio>();
        c->SetUf(QLatin1String(uf));
        c->SetCodprod(QLatin1String(produto));
        c->SetCodigotributario(QLatin1String(tributario));
        c->SetCodigobeneficio(QLatin1String(beneficio));
        c->SetCodigobeneficioAnterior(QLatin1String(anterior));
        return c;
    }
};

struct CasoBeneficio {
    // Names the case in a failure message and takes no part in the check.
    const char* caso;
    const char* estadoFilial;
    const char* regime;
    const char* crt;
    const char* obriga;
    // States may be separated by a semicolon, as in "RS;PR", as well as by a comma.
    const char* semCbenef;
    const char* produto;
    // The origin digit comes first and is dropped for the lookup: "040" and " 240 " both look for
    // 40, and "0102" looks for 102.
    const char* icms;
    TTipoCodigoTributario tipo;
    const char* esperado;
};

// Against the three codes seeded in the test, PR with "000123" and "040" finds the row for 40 and
// gives PR810001. With "090" there is no row, so the second list decides: SEM CBENEF if PR is in
// it, else empty. CST 40 without a code stays empty even in a listed state. One Simples mark
// alone, regime S or CRT 1, changes nothing, but both together leave the last case empty although
// PR is in both lists.
const CasoBeneficio kCasos[] = {
    {"estado que não exige", "SP", "N", "3", "PR,RJ,RS", "SP", "000123", "040", TTipoCodigoTributario::CST, ""},
    {"CST 40 com código", "PR", "N", "3", "PR,RJ,RS", "", "000123", "040", TTipoCodigoTributario::CST, "PR810001"},
    {"produto e CST com brancos", "PR", "N", "3", "PR,RJ,RS", "", " 000123 ", " 240 ", TTipoCodigoTributario::CST,
     "PR810001"},
    {"CST 41 sem código", "PR", "N", "3", "PR,RJ,RS", "", "000123", "041", TTipoCodigoTributario::CST, ""},
    {"outro produto", "PR", "N", "3", "PR,RJ,RS", "", "000124", "040", TTipoCodigoTributario::CST, ""},
    {"CSOSN", "PR", "N", "3", "PR", "", "000123", "0102", TTipoCodigoTributario::CSOSN, "PR800102"},
    {"CST 90 sem código, estado que informa", "PR", "N", "3", "PR,RJ,RS", "RS;PR", "000123", "090",
     TTipoCodigoTributario::CST, "SEM CBENEF"},
    {"CST 90 sem código, estado que não informa", "PR", "N", "3", "PR,RJ,RS", "RS", "000123", "090",
     TTipoCodigoTributario::CST, ""},
    {"CST 40 sem código, estado que informa", "RJ", "N", "3", "PR,RJ,RS", "RJ", "000123", "040",
     TTipoCodigoTributario::CST, ""},
    {"regime Simples com CRT normal", "PR", "S", "3", "PR", "", "000123", "040", TTipoCodigoTributario::CST,
     "PR810001"},
    {"CRT Simples com regime normal", "PR", "N", "1", "PR", "", "000123", "040", TTipoCodigoTributario::CST,
     "PR810001"},
    {"filial do Simples", "PR", "S", "1", "PR", "PR", "000123", "090", TTipoCodigoTributario::CST, ""},
};

TEST_F(CodigoBeneficio, RetornaCodigoBeneficio)
{
    codigo("PR", "000123", "40", "PR810001");
    // SP has a code for this very item, so the empty answer of the first case comes from the state
    // being off the list, not from a missing row.
    codigo("SP", "000123", "40", "SP000001");
    codigo("PR", "000123", "102", "PR800102", 1);
    for (const CasoBeneficio& c : kCasos) {
        SCOPED_TRACE(c.caso);
        // Branch and both parameters are set anew in each round, so no case depends on the one
        // before it.
        filial(QLatin1String(c.estadoFilial), QLatin1String(c.regime), QLatin1String(c.crt));
        parametro(kObriga, QLatin1String(c.obriga));
        parametro(kSemCbenef, QLatin1String(c.semCbenef));
        EXPECT_EQ(controller()->RetornaCodigoBeneficio(QLatin1String(c.produto), QLatin1String(c.icms), c.tipo),
                  QLatin1String(c.esperado));
    }
}

// A new database lists the states of the NF-e rule, Espírito Santo included.
TEST_F(CodigoBeneficio, UmBancoNovoExigeNosEstadosDaRegra)
{
    // The parameter is read before any test code writes it, so this is the value the database was
    // created with.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CAMPOSTRING FROM PARADIV WHERE ID_DESCRICAO = 'UF_OBRIGA_CBENEF'"))
                  .toString(),
              QStringLiteral("PR,RJ,RS,ES"));
    codigo("ES", "000123", "40", "ES123456");
    filial(QStringLiteral("ES"));
    EXPECT_EQ(controller()->RetornaCodigoBeneficio(QStringLiteral("000123"), QStringLiteral("040"),
                                                   TTipoCodigoTributario::CST),
              QStringLiteral("ES123456"));
    // ES demands a code from the start, but the SEM CBENEF text needs its own list to name the
    // state.
    parametro(kSemCbenef, QStringLiteral("ES"));
    EXPECT_EQ(controller()->RetornaCodigoBeneficio(QStringLiteral("000123"), QStringLiteral("090"),
                                                   TTipoCodigoTributario::CST),
              QStringLiteral("SEM CBENEF"));
}

TEST_F(CodigoBeneficio, LeiturasEConsultas)
{
    codigo("PR", "000123", "40", "PR810001");
    codigo("PR", "000123", "102", "PR800102", 1);
    codigo("SC", "000123", "40", "SC000001");
    // Both types of the product count, 40 and 102. The SC row stays out.
    auto lista = controller()->RetornaCodigosProduto(QStringLiteral("PR"), QStringLiteral("000123"));
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->Count(), 2);
    // With no row the answer is empty itself, not a list of zero items, so a caller must test it
    // before use.
    EXPECT_FALSE(controller()->RetornaCodigosProduto(QStringLiteral("PR"), QStringLiteral("000999")));
    // No type is passed here. The row found tells it: 102 was stored with type 1.
    auto um = controller()->RetornaCodigo(QStringLiteral("PR"), QStringLiteral("000123"), QStringLiteral("102"));
    ASSERT_TRUE(um);
    EXPECT_EQ(um->GetTipocodtributario(), 1);
    EXPECT_EQ(um->GetCodigobeneficio(), QStringLiteral("PR800102"));

    // The benefit code is compared without regard to case: "pr810001" matches PR810001.
    EXPECT_TRUE(controller()->ExisteCodigoBeneficio(QStringLiteral("PR"), QStringLiteral("000123"),
                                                    QStringLiteral("pr810001"), QStringLiteral("40")));
    EXPECT_FALSE(controller()->ExisteCodigoBeneficio(QStringLiteral("PR"), QStringLiteral("000123"),
                                                     QStringLiteral("PR810002"), QStringLiteral("40")));
    // The type is part of this lookup: 102 exists as CSOSN and not as CST.
    EXPECT_TRUE(controller()->ExisteCodigoParaTributario(QStringLiteral("PR"), QStringLiteral("102"),
                                                         TTipoCodigoTributario::CSOSN));
    EXPECT_FALSE(controller()->ExisteCodigoParaTributario(QStringLiteral("PR"), QStringLiteral("102"),
                                                          TTipoCodigoTributario::CST));

    EXPECT_EQ(TCodigoBeneficioController::RetornaDescricaoTipo(0), QStringLiteral("CST"));
    EXPECT_EQ(TCodigoBeneficioController::RetornaDescricaoTipo(1), QStringLiteral("CSOSN"));
    // A type other than 0 and 1 gives an empty text instead of an error.
    EXPECT_EQ(TCodigoBeneficioController::RetornaDescricaoTipo(2), QString());
}

TEST_F(CodigoBeneficio, SubstituirSomenteCodigosTocaApenasOsQueGuardamOAnterior)
{
    // Stored as "ABC" and given below as "abc": the previous code matches regardless of case.
    codigo("PR", "000123", "40", "ABC");
    codigo("PR", "000124", "40", "XYZ");
    TColCodigobeneficio lista;
    lista.Add(linha("PR", "000123", "40", "NOVO1", "abc"));
    lista.Add(linha("PR", "000124", "40", "NOVO2", "abc"));
    // This product has no stored row. With the flag on a row is updated or left out, not inserted,
    // hence the count of 2 at the end.
    lista.Add(linha("PR", "000125", "40", "NOVO3", "abc"));
    // A null entry in the list must be passed over without stopping the save.
    lista.Adicionar(nullptr);
    controller()->GravarCodigosBeneficio(&lista, true);

    EXPECT_EQ(codigoGuardado("PR", "000123", "40").toString(), QStringLiteral("NOVO1"));
    EXPECT_EQ(codigoGuardado("PR", "000124", "40").toString(), QStringLiteral("XYZ"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM CODIGOBENEFICIO")).toInt(), 2);
}

TEST_F(CodigoBeneficio, GravarSemOFlagApagaEInsereCadaLinha)
{
    codigo("PR", "000123", "40", "ABC");
    TColCodigobeneficio lista;
    // An empty benefit code is still a row to save. It replaces ABC, and the final count of 2
    // proves that the row exists.
    lista.Add(linha("PR", "000123", "40", ""));
    lista.Add(linha("PR", "000123", "41", "PR000041"));
    controller()->GravarCodigosBeneficio(&lista, false);
    EXPECT_EQ(codigoGuardado("PR", "000123", "40").toString(), QString());
    EXPECT_EQ(codigoGuardado("PR", "000123", "41").toString(), QStringLiteral("PR000041"));

    // A null list and an empty one both leave the table as it was.
    controller()->GravarCodigosBeneficio(nullptr, false);
    TColCodigobeneficio vazia;
    controller()->GravarCodigosBeneficio(&vazia, true);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM CODIGOBENEFICIO")).toInt(), 2);
}

// A row that fails undoes the whole save, the deletes before it included.
TEST_F(CodigoBeneficio, FalhaAoGravarDesfazTudoEDizPorQue)
{
    codigo("PR", "000123", "40", "ABC");
    TColCodigobeneficio lista;
    // This row is valid and comes first, so its delete and insert have already run when the next
    // one fails.
    lista.Add(linha("PR", "000123", "40", "NOVO"));
    // Nineteen characters, more than the column holds, so the insert itself raises the error.
    lista.Add(linha("PR", "000123", "41", "CODIGO-LONGO-DEMAIS"));
    try {
        controller()->GravarCodigosBeneficio(&lista, false);
        FAIL() << "o código excede a coluna";
    } catch (const std::exception& e) {
        // The message is nested: the controller's sentence, then the DAO's, then the database's
        // reason. The check stops before that last part, whose wording belongs to the database.
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(
            QStringLiteral("Falha ao gravar o cadastro de código de benefício. Motivo: \r"
                           "Ocorreu um erro ao tentar inserir os dados da TCodigobeneficioDAO.\rMotivo: ")))
            << e.what();
    }
    // ABC is back, so the delete was rolled back and not just the insert.
    EXPECT_EQ(codigoGuardado("PR", "000123", "40").toString(), QStringLiteral("ABC"));
    EXPECT_TRUE(codigoGuardado("PR", "000123", "41").isNull());
}

TEST_F(CodigoBeneficio, ExcluirSemCodigoTributarioApagaOsDoProdutoNoEstado)
{
    codigo("PR", "000123", "40", "A");
    codigo("PR", "000123", "41", "B");
    codigo("PR", "000124", "40", "C");
    codigo("SC", "000123", "40", "D");
    TColCodigobeneficio lista;
    // With no tributary code the row stands for the whole product in that state. A and B go, C
    // stays for its product and D for its state.
    lista.Add(linha("PR", "000123", "", ""));
    controller()->ExcluirCodigosBeneficio(&lista);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(CODIGOBENEFICIO) FROM (SELECT CODIGOBENEFICIO FROM "
                                         "CODIGOBENEFICIO ORDER BY CODIGOBENEFICIO)"))
                  .toString(),
              QStringLiteral("C,D"));
}

TEST_F(CodigoBeneficio, ConfiguracoesPorEstado)
{
    TColCodigobeneficio_config lista;
    // Given out of order so that the sort asked for below shows. 40 is enabled and mandatory, 10
    // is enabled only, and 90 is neither.
    for (const char* cst : {"40", "10", "90"}) {
        auto c = std::make_unique<TCodigobeneficio_config>();
        c->SetUF(QStringLiteral("PR"));
        c->SetCodigotributario(QLatin1String(cst));
        c->SetHabilitado(QLatin1String(cst) != QLatin1String("90"));
        c->SetObrigatorio(QLatin1String(cst) == QLatin1String("40"));
        lista.Add(std::move(c));
    }
    controller()->GravarConfiguracoes(&lista);
    controller()->GravarConfiguracoes(&lista);  // the same rows again replace themselves

    // The condition carries its own WHERE and binds UF by name. The second argument is the column
    // to sort by, which puts 10 before 40.
    auto habilitadas = controller()->RetornaConfiguracoes(
        TCondicaoSQL(QStringLiteral("WHERE UF = :UF AND HABILITADO = 1"), {{QStringLiteral("UF"), "PR"}}),
        QStringLiteral("CODIGOTRIBUTARIO"));
    ASSERT_TRUE(habilitadas);
    ASSERT_EQ(habilitadas->Count(), 2);
    EXPECT_EQ(habilitadas->GetItem(0)->GetCodigotributario(), QStringLiteral("10"));
    EXPECT_TRUE(habilitadas->GetItem(1)->GetObrigatorio());
    EXPECT_FALSE(habilitadas->GetItem(0)->GetObrigatorio());

    auto noventa = controller()->RetornaConfiguracao(QStringLiteral("PR"), QStringLiteral("90"));
    ASSERT_TRUE(noventa);
    // The new value is read back with SQL, which proves that it reached the table and not just the
    // object.
    controller()->AtualizarHabilitado(*noventa, true);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT HABILITADO FROM CODIGOBENEFICIO_CONFIG WHERE UF = 'PR' AND "
                                         "CODIGOTRIBUTARIO = '90'"))
                  .toInt(),
              1);
    // A state without that setting gives an empty answer, as a missing benefit code does.
    EXPECT_FALSE(controller()->RetornaConfiguracao(QStringLiteral("SC"), QStringLiteral("90")));
}

// A save inside a transaction the caller opened is the caller's to end.
TEST_F(CodigoBeneficio, TransacaoDoChamadorFicaComEle)
{
    TConexao* conexao = TConexao::getInstancia();
    conexao->IniciarTransacao();
    TColCodigobeneficio lista;
    lista.Add(linha("PR", "000123", "40", "NOVO"));
    // The save finds a transaction already open and must join it. Were it to commit, the rollback
    // below could not remove the row.
    controller()->GravarCodigosBeneficio(&lista, false);
    EXPECT_TRUE(conexao->GetConexao()->InTransaction());
    conexao->CancelarTransacao();
    EXPECT_TRUE(codigoGuardado("PR", "000123", "40").isNull());
}

}  // namespace

}  // namespace teste_model_impostos_beneficios_codigo_beneficio_test
