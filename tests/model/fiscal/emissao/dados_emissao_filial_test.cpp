// What issuing asks of the branch's registers: its NF-e tax regime code and
// the register gaps an NFS-e would be rejected for.
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "model/fiscal/emissao/dados_emissao_filial.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_fiscal_emissao_dados_emissao_filial_test {

namespace {

// Drives two static queries on the branch registers, both given the connection and a branch code.
// Branch 01 already exists when a test starts, since the helpers update its FILIAIS row without
// inserting it; a test then changes rows and compares the returned text.
class DadosEmissaoFilial : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    }
    void TearDown() override { TSessao::destruirInstancia(); }

    QString crt(const QString& CodEmpresa) { return TDadosEmissaoFilial::FRetornaCRT(cn.get(), CodEmpresa); }
    // The default is "1" although the rows are keyed '01', so these tests also require the check
    // to accept the short form of the code.
    QString cadastros(const QString& CodEmpresa = QStringLiteral("1"))
    {
        return TDadosEmissaoFilial::FValidaCadastrosNFSe(cn.get(), CodEmpresa);
    }
    // A branch register with nothing missing.
    void filialCompleta(const char* Cnae = "4751201")
    {
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) "
                       "VALUES ('00010', 'CURITIBA', 'PR', '4106902')");
        banco.executar(QStringLiteral("UPDATE FILIAIS SET CODCIDADE = '00010', NUMERO = '120', CODCNAE = '%1' "
                                      "WHERE CODEMPRESA = '01'")
                           .arg(QLatin1String(Cnae)));
    }
    // This inserts without replacing, so a test that tries several values must clear PARANFSE
    // between them.
    void ambienteNfse(const char* Ambiente)
    {
        banco.executar(QStringLiteral("INSERT INTO PARANFSE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '%1')")
                           .arg(QLatin1String(Ambiente)));
    }
};

}  // namespace

TEST_F(DadosEmissaoFilial, CrtFollowsTheBranchRegime)
{
    // Branch 02 keeps regime 'S' and its own code '2' throughout; just the logged branch 01
    // changes from case to case.
    banco.executar("INSERT INTO FILIAIS (CODEMPRESA, REGIMETRIBUTARIO) VALUES ('02', 'S')");
    banco.executar("INSERT INTO PARANFE (CODEMPRESA, CODREGTRIBUT) VALUES ('02', '2')");
    struct Caso {
        const char* regime;
        const char* paranfe01;  // CODREGTRIBUT of the logged branch, nullptr for no row
        const char* crt01;
        const char* crt02;
    };
    // Values carry their own SQL quotes so that NULL can be passed as well. Regimes 'P' and 'R'
    // give "3" whatever the stored code is, while 'S' follows branch 01's code and falls back to
    // "1" without a row. Thus 'S' with '2' gives "2" for both branches.
    const Caso casos[] = {
        {"'S'", nullptr, "1", "1"},  // branch 02's own "2" is not asked: the logged branch issues
        {"'S'", "'2'", "2", "2"},
        {"'S'", "'1'", "1", "1"},
        {"'P'", "'1'", "3", "1"},
        {"'R'", nullptr, "3", "1"},
        {"NULL", "'2'", "2", "2"},   // no regime: the branch's own code as stored
        {"NULL", nullptr, "", "1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.regime);
        banco.executar(QStringLiteral("UPDATE FILIAIS SET REGIMETRIBUTARIO = %1 WHERE CODEMPRESA = '01'")
                           .arg(QLatin1String(c.regime)));
        // Without this, the previous case's row would remain and the cases meant to have no row
        // would read its code.
        banco.executar("DELETE FROM PARANFE WHERE CODEMPRESA = '01'");
        if (c.paranfe01)
            banco.executar(QStringLiteral("INSERT INTO PARANFE (CODEMPRESA, CODREGTRIBUT) VALUES ('01', %1)")
                               .arg(QLatin1String(c.paranfe01)));
        EXPECT_EQ(crt(QStringLiteral("01")), QLatin1String(c.crt01));
        EXPECT_EQ(crt(QStringLiteral("02")), QLatin1String(c.crt02));
    }
}

TEST_F(DadosEmissaoFilial, CompleteBranchHasNoGaps)
{
    filialCompleta();
    ambienteNfse("1");
    EXPECT_EQ(cadastros(), "");
}

TEST_F(DadosEmissaoFilial, GapsOfTheBranchRegister)
{
    // The untouched branch lacks city and number, so the quoted city code is empty. No CNAE gap is
    // listed because there is no PARANFSE row.
    EXPECT_EQ(cadastros(), " - Informar a cidade no cadastro de filiais;\r\n"
                           " - Informar código do município da filial no cadastro de cidades, código cidade '';\r\n"
                           " - Informar nome do município da filial no cadastro de cidades;\r\n"
                           " - Informar número do logradouro no cadastro de filiais.\r\n");

    // The city now exists with a name, so of the city gaps only the municipality code is left, and
    // the message quotes '00010'.
    filialCompleta();
    banco.executar("UPDATE CIDADES SET CODMUNICIPIO = NULL");
    banco.executar("UPDATE FILIAIS SET NUMERO = ''");
    EXPECT_EQ(cadastros(), " - Informar código do município da filial no cadastro de cidades, código cidade '00010';\r\n"
                           " - Informar número do logradouro no cadastro de filiais.\r\n");

    // An unknown branch does not stop the check: the other gaps follow on the same line. The first
    // 40 characters are enough to show both parts.
    EXPECT_EQ(cadastros(QStringLiteral("7")).left(40), " - Filial não cadastrada; - Informar a c");
}

TEST_F(DadosEmissaoFilial, CnaeIsAskedOnlyWhileTheNfseRuns)
{
    const char* kSemCnae = " - Informar código de Classificação Nacional de Atividades Econômicas(CNAE) no cadastro "
                           "de filiais.\r\n";
    const char* kTamanho = " - Código CNAE deverá ter 6 ou 7 caracteres, altere no cadastro de filiais.\r\n";
    struct Caso {
        const char* ambiente;  // nullptr: no PARANFSE row
        const char* cnae;
        const char* mensagem;
    };
    // TIPOAMBIENTE '1' and '2' make the CNAE required; '3' or no row does not. An empty code
    // reports just that it is missing, not its length. Six and seven digits pass, while the five
    // of "47512" give the length message.
    const Caso casos[] = {
        {nullptr, "", ""},        {"3", "", ""},           {"1", "", kSemCnae},     {"2", "", kSemCnae},
        {"2", "475120", ""},      {"2", "4751201", ""},    {"2", "47512", kTamanho},
    };
    filialCompleta();
    for (const Caso& c : casos) {
        // A null pointer must not reach std::string, so a case without a row is traced as "-".
        SCOPED_TRACE(std::string(c.ambiente ? c.ambiente : "-") + "/" + c.cnae);
        banco.executar("DELETE FROM PARANFSE");
        if (c.ambiente)
            ambienteNfse(c.ambiente);
        banco.executar(QStringLiteral("UPDATE FILIAIS SET CODCNAE = '%1'").arg(QLatin1String(c.cnae)));
        EXPECT_EQ(cadastros(), QString::fromUtf8(c.mensagem));
    }
}

}  // namespace teste_model_fiscal_emissao_dados_emissao_filial_test
