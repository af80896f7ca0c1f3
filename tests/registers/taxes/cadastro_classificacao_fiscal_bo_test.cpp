// The fiscal classifications register without its window: the code an
// inclusion shows and the code a save draws, the typed code made whole, the
// field checks, and the writes, each whole or not at all with its
// integration row.
#include "core/conexao/conexao.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "registers/taxes/cadastro_classificacao_fiscal_bo.h"
#include "support/banco_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_taxes_cadastro_classificacao_fiscal_bo_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Fixture for writes that touch two tables, the classification itself in CLASFISC and its
// integration row in MVINTEG; the helpers below read both back as text.
class CadastroClassificacaoFiscal : public TesteComBanco {
protected:
    // These values are global to the process and have to be in place before a test writes through
    // the BO.
    void SetUp() override
    {
        conexao = TConexao::getInstancia()->GetConexao();
        ValoresLogin().DataMovimento = QStringLiteral("10/03/2026");
        ValoresSistema().UsaIntegracao = true;
    }
    // Puts the globals back to their defaults, so that later tests do not run with this date or
    // with integration on.
    void TearDown() override
    {
        ValoresSistema() = TValoresSistema{};
        ValoresLogin() = TValoresLogin{};
    }
    // Reads through a new connection, which sees what the BO has committed and nothing still
    // pending in its transaction.
    QStringList integracoes() const
    {
        auto cn = banco.novaConexao();
        // Declared after the connection, so it is destroyed first, while the connection it uses
        // still exists.
        TSQLQuery q(cn.get());
        // Sorted by the whole text, not by time of writing: an alteration, "A", is listed before
        // the inclusion, "I", of the same code.
        q.SQL() << QStringLiteral("SELECT TRIM(TABELA) || ' ' || TRIM(CHAVE) || ' ' || TRIM(ACAO) AS L FROM MVINTEG "
                                  "ORDER BY 1");
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next())
            r << q.FieldByName(QStringLiteral("L")).AsString();
        return r;
    }
    QString linhas() const
    {
        // Shows code=NBM/IPI/NCM/PISCONFRETIDO/CODNATRECEITA. The nullable columns go through
        // COALESCE because joining a null would turn the whole entry into null, and LIST would
        // then leave the row out.
        return banco.valor("SELECT LIST(TRIM(CODCLASFIS) || '=' || COALESCE(TRIM(CODNBM), '') || '/' || ALIQIPI || '/' "
                           "|| TRIM(CODIGONCM) || '/' || PISCONFRETIDO || '/' || COALESCE(TRIM(CODNATRECEITA), ''), ' ') "
                           "FROM (SELECT * FROM CLASFISC ORDER BY CODCLASFIS)")
            .toString();
    }
    // Leaves the code unset: an inclusion draws its own, and an alteration has to set it before
    // the call.
    static TClasfisc classificacao(const char* Nbm, int Ipi, const char* Ncm)
    {
        TClasfisc c;
        c.SetCodnbm(QLatin1String(Nbm));
        c.SetAliqipi(Ipi);
        c.SetCodigoncm(QLatin1String(Ncm));
        c.SetPisconfretido(QStringLiteral("1"));
        return c;
    }

    // Belongs to TConexao; the tests only borrow it.
    TSQLConnection* conexao = nullptr;
};

}  // namespace

// Takes one code from forecast to inclusion, alteration and finally the removal of another row,
// checking both tables at the end.
TEST_F(CadastroClassificacaoFiscal, InclusaoSaltaCodigosUsadosEGravaOCodigoSorteadoNaIntegracao)
{
    // Written directly to the table, so the BO has to discover for itself that 0001 and 0002 are
    // taken.
    banco.executar("INSERT INTO CLASFISC (CODCLASFIS, CODNBM, CODIGONCM, ALIQIPI, PISCONFRETIDO) VALUES "
                   "('0001', '22', '22021000', 0, '1')");
    banco.executar("INSERT INTO CLASFISC (CODCLASFIS, CODNBM, CODIGONCM, ALIQIPI, PISCONFRETIDO) VALUES "
                   "('0002', '22', '22021000', 0, '1')");
    TCadastroClassificacaoFiscalBO bo(conexao);
    EXPECT_EQ(bo.CodigoPrevisto(), QStringLiteral("0003"));
    EXPECT_EQ(bo.CodigoPrevisto(), QStringLiteral("0003"));  // showing it does not use it up

    // Another station takes the code shown: the save draws the next free one,
    // and the integration row names the code stored.
    banco.executar("INSERT INTO CLASFISC (CODCLASFIS, CODNBM, CODIGONCM, ALIQIPI, PISCONFRETIDO) VALUES "
                   "('0003', '22', '22021000', 0, '1')");
    // The returned code is the one stored and can differ from the one shown earlier: 0003 was
    // forecast, 0004 was saved. Callers should go on with the returned value.
    EXPECT_EQ(bo.Inclui(classificacao("8471", 5, "84713012")), QStringLiteral("0004"));
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("CLASFISC 0004 I")));
    EXPECT_EQ(bo.CodigoPrevisto(), QStringLiteral("0005"));

    // The alteration keeps the columns the register does not edit.
    banco.executar("UPDATE CLASFISC SET CODNATRECEITA = '101' WHERE CODCLASFIS = '0004'");
    // The NBM is blanked and IPI, NCM and PISCONFRETIDO change, so that the edited columns can be
    // told from the untouched one.
    TClasfisc alterada = classificacao("", 7, "84713019");
    alterada.SetCodclasfis(QStringLiteral("0004"));
    alterada.SetPisconfretido(QStringLiteral("2"));
    bo.Altera(alterada);
    bo.Exclui(QStringLiteral("0001"));
    // 0001 is gone, and 0004 has the new values with an empty NBM while its 101 survived the
    // alteration.
    EXPECT_EQ(linhas(), QStringLiteral("0002=22/0/22021000/1/ 0003=22/0/22021000/1/ 0004=/7/84713019/2/101"));
    // Three writes through the BO left three rows; 0002 and 0003, inserted by SQL, left none.
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("CLASFISC 0001 E"), QStringLiteral("CLASFISC 0004 A"),
                                           QStringLiteral("CLASFISC 0004 I")));
}

TEST_F(CadastroClassificacaoFiscal, IntegracaoQueFalhaDesfazAGravacaoInteira)
{
    banco.executar(QStringLiteral("CREATE EXCEPTION FALHA_TESTE 'integração fora do ar'"));
    // Makes any insert into MVINTEG fail. The exception has to be created first, because the
    // trigger refers to it by name.
    banco.executar(QStringLiteral("CREATE TRIGGER MVINTEG_FALHA FOR MVINTEG BEFORE INSERT AS BEGIN "
                                  "EXCEPTION FALHA_TESTE; END"));
    TCadastroClassificacaoFiscalBO bo(conexao);
    EXPECT_THROW(bo.Inclui(classificacao("8471", 5, "84713012")), std::exception);
    // No classification remains, so both inserts stand or fall in the same transaction.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM CLASFISC").toInt(), 0);
}

// Checks return a result whose Recusa holds the message for the user; in the tables below an empty
// text means the value is accepted.
TEST_F(CadastroClassificacaoFiscal, CodigoDigitadoEChecagensDosCampos)
{
    banco.executar("INSERT INTO CLASFISC (CODCLASFIS, CODNBM, CODIGONCM, ALIQIPI, PISCONFRETIDO) VALUES "
                   "('0012', '22', '22021000', 0, '1')");
    TCadastroClassificacaoFiscalBO bo(conexao);
    // A number is filled with zeros up to four digits; other text is just trimmed, so "AB "
    // becomes "AB".
    EXPECT_EQ(TCadastroClassificacaoFiscalBO::CodigoCompleto(QStringLiteral("12")), QStringLiteral("0012"));
    EXPECT_EQ(TCadastroClassificacaoFiscalBO::CodigoCompleto(QStringLiteral("AB ")), QStringLiteral("AB"));
    // The second argument says which answer is wanted: false needs the code to exist, true needs
    // it to be free. "12" is completed to 0012 before the lookup, so the same row passes one check
    // and fails the other.
    EXPECT_TRUE(bo.ConfereCodigo(QStringLiteral("12"), false).Aceito());
    EXPECT_EQ(bo.ConfereCodigo(QStringLiteral("12"), true).Recusa, QStringLiteral("Código já cadastrado!"));
    EXPECT_EQ(bo.ConfereCodigo(QStringLiteral("13"), false).Recusa, QStringLiteral("Código não cadastrado!"));
    EXPECT_EQ(bo.ConfereCodigo(QStringLiteral(" "), false).Recusa, QStringLiteral("Código não pode ficar em branco!"));

    // The NBM may be blank only in Mato Grosso.
    const struct {
        const char* nbm;
        const char* estado;
        const char* recusa;
    } nbms[] = {{"", "MT", ""},
                {"", "SP", "Código NBM não pode ficar em branco!"},
                {"1", "MT", "Código NBM deve estar entre 2 e 10 dígitos."},
                {"12", "SP", ""},
                {"12345678901", "SP", "Código NBM deve estar entre 2 e 10 dígitos."}};
    // Lengths 2 to 10 pass, so "1" and the eleven digits are refused. The exemption for MT covers
    // a blank code and not one that is too short.
    for (const auto& c : nbms)
        EXPECT_EQ(TCadastroClassificacaoFiscalBO::ConfereNbm(QLatin1String(c.nbm), QLatin1String(c.estado)).Recusa,
                  QString::fromUtf8(c.recusa))
            << c.nbm << " " << c.estado;

    // Passed to all the NCM checks below; none of these values may switch it on.
    bool avisado = false;
    const struct {
        const char* ncm;
        const char* recusa;
    } ncms[] = {{"", "Código NCM não pode ficar em branco."},
                {"1", "Código NCM deve estar entre 2 e 8 dígitos."},
                {"8.471-30", ""},
                {"22021000", ""}};
    // Punctuation does not get a code refused: "8.471-30" is accepted as typed.
    for (const auto& c : ncms)
        EXPECT_EQ(TCadastroClassificacaoFiscalBO::ConfereNcm(QLatin1String(c.ncm), avisado).Recusa,
                  QString::fromUtf8(c.recusa))
            << c.ncm;
    EXPECT_FALSE(avisado);

    // An empty code passes, as does one in the given list. Anything else is refused with the text
    // the caller supplied as third argument, here "x".
    const QStringList codigos{QStringLiteral("810902")};
    EXPECT_TRUE(TCadastroClassificacaoFiscalBO::ConfereDctf(QString(), codigos, QStringLiteral("x")).Aceito());
    EXPECT_TRUE(TCadastroClassificacaoFiscalBO::ConfereDctf(QStringLiteral("810902"), codigos, QStringLiteral("x"))
                    .Aceito());
    EXPECT_EQ(TCadastroClassificacaoFiscalBO::ConfereDctf(QStringLiteral("123"), codigos, QStringLiteral("x")).Recusa,
              QStringLiteral("x"));
}

}  // namespace teste_registers_taxes_cadastro_classificacao_fiscal_bo_test
