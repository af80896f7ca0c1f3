/*
 * Writes entries to the movement log in a test database, reads them back from MOVLOG with plain
 * SQL, and asks the same object whether an entry exists. The logger takes the user, the system
 * code and the time from global state, so the fixture registers a session, sets ValoresLogin and
 * fixes the clock before each test. That makes the stored values predictable enough to compare
 * literally. The globals outlive the fixture and have to be reset after each test.
 */
#include "refdata/auditoria/log_bo.h"
#include "rotinas/diarios/movlog_dao.h"

#include "core/funcoes/relogio.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <gtest/gtest.h>

namespace teste_refdata_auditoria_log_bo_test {

namespace {

// A logged-in user as the shared routines see it.
class SessaoComUsuario : public ISessaoAtual {
public:
    QString CodigoFilial() override { return QStringLiteral("01"); }
    QString CnpjFilial() override { return {}; }
    QString NomeFilial() override { return {}; }
    QString NomeUsuario() override { return QStringLiteral("MARIA"); }
    int NivelAcesso(const QString&) override { return 3; }
    QString NomeComputador() override { return QStringLiteral("PC"); }
};

class LogBO : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The registry gets the address of a fixture member, so TearDown has to withdraw it before
        // the fixture is destroyed.
        Registro<ISessaoAtual>::registrar(&sessao);
        ValoresLogin().CodigoSistema = QStringLiteral("KWF");
        relogio::fixar(QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)));
    }
    void TearDown() override
    {
        Registro<ISessaoAtual>::registrar(nullptr);
        ValoresLogin() = TValoresLogin();
        relogio::fixar(QDateTime());
    }
    SessaoComUsuario sessao;
};

TEST_F(LogBO, GravaALinhaComOsCortesDasColunas)
{
    // Both texts exceed what is kept: 55 characters against 50 for the key, 300 against 250 for
    // the note. The row is cut, not refused.
    const QString chave = QString(55, QLatin1Char('k'));
    const QString obs = QString(300, QLatin1Char('o'));
    EXPECT_TRUE(TLogBO::getInstancia()->RegistraLog(QStringLiteral("pedidoc"), chave, obs, 11));
    // Action 15 lies past the last described one, 14, yet the row is still written. The 40-letter
    // table name is stored as 30 capitals.
    EXPECT_TRUE(TLogBO::get()->RegistraLog(QString(40, QLatin1Char('t')), QStringLiteral("1"), QStringLiteral("x"), 15));

    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM MOVLOG")).toInt(), 2);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT ACAO FROM MOVLOG WHERE NOMETAB = 'PEDIDOC'")).toString(),
              QStringLiteral("Reimpressao"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CHAVE FROM MOVLOG WHERE NOMETAB = 'PEDIDOC'")).toString(), chave.left(50));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT OBSERVACAO FROM MOVLOG WHERE NOMETAB = 'PEDIDOC'")).toString(), obs.left(250));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT USUARIO || '|' || SISTEMA || '|' || HORA FROM MOVLOG WHERE NOMETAB = 'PEDIDOC'")).toString(),
              QStringLiteral("MARIA|KWF|10:20:30"));
    EXPECT_FALSE(banco.valor(QStringLiteral("SELECT DATA FROM MOVLOG WHERE NOMETAB = 'PEDIDOC'")).isNull());
    // COALESCE lets a null ACAO pass as empty; without it one null would make the whole
    // concatenation null.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COALESCE(ACAO, '') || '|' || NOMETAB FROM MOVLOG WHERE CHAVE = '1'")).toString(),
              QStringLiteral("|") + QString(30, QLatin1Char('T')));
}

TEST_F(LogBO, DescricaoDasAcoes)
{
    EXPECT_EQ(TLogBO::DescricaoAcao(0), QStringLiteral("Inclusão"));
    EXPECT_EQ(TLogBO::DescricaoAcao(7), QStringLiteral("Transferência"));
    EXPECT_EQ(TLogBO::DescricaoAcao(14), QStringLiteral("Conferência Cega"));
    // The described range ends at 14, so its neighbour 15 and the negative code give an empty text
    // instead of failing.
    EXPECT_TRUE(TLogBO::DescricaoAcao(15).isEmpty());
    EXPECT_TRUE(TLogBO::DescricaoAcao(-1).isEmpty());
}

TEST_F(LogBO, SemUsuarioLogadoFalhaENaoGrava)
{
    Registro<ISessaoAtual>::registrar(nullptr);
    // The prefix alone is compared, which leaves the cause after the carriage return free to vary.
    EXPECT_TRUE(falha([] { TLogBO::get()->RegistraLog(QStringLiteral("X"), QStringLiteral("1"), {}, 0); })
                    .startsWith(QStringLiteral("Falha ao registrar Log da movimentação.\r")));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM MOVLOG")).toInt(), 0);
}

TEST_F(LogBO, ExisteLogAposGravar)
{
    const TCondicaoSQL filtro(QStringLiteral("Nometab = :NOMETAB"), {{QStringLiteral("NOMETAB"), QStringLiteral("NT2019001")}});
    EXPECT_FALSE(TLogBO::get()->ExisteLog(filtro));
    TLogBO::get()->RegistraLog(QStringLiteral("NT2019001"), QStringLiteral("aviso"), {}, 0);
    EXPECT_TRUE(TLogBO::get()->ExisteLog(filtro));
    // An empty condition answers false even though the table now holds a row.
    EXPECT_FALSE(TLogBO::get()->ExisteLog(TCondicaoSQL()));
    // A condition the database rejects must surface as a failure, not pass for "no log found".
    EXPECT_TRUE(falha([] { TLogBO::get()->ExisteLog(TCondicaoSQL(QStringLiteral("NAOEXISTE = 1"))); })
                    .startsWith(QStringLiteral("Falha ao verificar existência de Log.\r")));
}

}  // namespace

}  // namespace teste_refdata_auditoria_log_bo_test
