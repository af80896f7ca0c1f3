/*
 * Checks the DAO that answers questions about cash register openings: whether a user has one open,
 * which shift it belongs to, and which was the last of a shift. SetUp inserts six openings that
 * differ in day, closing, branch, fiscal printer flag or user, so an expected answer can be traced
 * to one row. The two queries on open registers differ on a closing date without a time:
 * ExisteCaixaAberto takes it as open, RetornaTurno as closed.
 */
#include "access/usuarios/aberturacaixa_dao.h"

#include "core/db/sql_connection.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <gtest/gtest.h>

namespace teste_access_usuarios_aberturacaixa_dao_test {

namespace {

class AberturasDeCaixa : public TesteComBanco {
protected:
    void SetUp() override
    {
        // ID 0: the database numbers the opening.
        abertura("0", "'JOAO'", "'2024-03-15'", "'08:00'", "NULL", "NULL", "'01'", "'01'", 1, 0);
        // Closed with date and time.
        abertura("0", "'JOAO'", "'2024-03-14'", "'08:00'", "'2024-03-14'", "'18:00'", "'01'", "'02'", 2, 0);
        // Closing date without time: open for the count, closed for the shift.
        abertura("0", "'JOAO'", "'2024-03-13'", "'08:00'", "'2024-03-13'", "NULL", "'01'", "'03'", 3, 0);
        // Another branch, the fiscal printer's cash, another user.
        abertura("0", "'JOAO'", "'2024-03-12'", "'08:00'", "NULL", "NULL", "'02'", "'01'", 1, 0);
        abertura("0", "'JOAO'", "'2024-03-11'", "'08:00'", "NULL", "NULL", "'01'", "'04'", 1, 1);
        abertura("0", "'MARIA'", "'2024-03-15'", "'09:00'", "NULL", "NULL", "'01'", "'01'", 1, 0);
        conexao = banco.novaConexao();
        dao = std::make_unique<TAberturacaixaDao>(conexao.get());
    }

    // The texts go into the SQL as they are, so a value brings its own quotes and NULL is passed
    // without them. The released amount 12.5 and ANA are the same in every row and are checked
    // when an opening is read back.
    void abertura(const char* id, const char* usuario, const char* data, const char* hora, const char* dtFecha,
                  const char* horaFecha, const char* filial, const char* turno, int caixa, int ecf)
    {
        // The call with nine texts fills %1 to %9 in one pass. %10 is then the only marker left,
        // and the second arg puts the fiscal printer flag there.
        banco.executar(QStringLiteral("INSERT INTO ABERTURACAIXA (ID, USUARIO, DT_ABERTURA, HORA_AB, DT_FECHA, HORA_FH, "
                                      "CODEMPRESA, CODTURNO, IDCAIXA, ABERTURAECF, VALORLIB, QLIBEROU) "
                                      "VALUES (%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, 12.5, 'ANA')")
                           .arg(QLatin1String(id), QLatin1String(usuario), QLatin1String(data), QLatin1String(hora),
                                QLatin1String(dtFecha), QLatin1String(horaFecha), QLatin1String(filial),
                                QLatin1String(turno), QString::number(caixa))
                           .arg(ecf));
    }

    // A day in March 2024 at half past the hour: dia(15) is 00:30 and dia(15, 10) is 10:30. The
    // time is never midnight, so a query that compared it with the bare date would find nothing.
    static QDateTime dia(int d, int h = 0) { return QDateTime(QDate(2024, 3, d), QTime(h, 30)); }

    // Declared before dao because members are destroyed in reverse order: the DAO holds a pointer
    // to this connection and has to go first.
    std::unique_ptr<TSQLConnection> conexao;
    std::unique_ptr<TAberturacaixaDao> dao;
};

TEST_F(AberturasDeCaixa, CaixaAbertoPorDiaCaixaFilialEImpressoraFiscal)
{
    const QString u = QStringLiteral("JOAO");
    const QString f01 = QStringLiteral("01");
    struct Caso {
        QString filial;
        int ecf;
        QDateTime data;
        int caixa;
        bool aberto;
    };
    // A null date and register 0 mean no filter. Register 2 on the 15th is false because its only
    // row is from the 14th, and the fiscal printer flag must match exactly: the row of the 11th
    // counts only with 1, those of the 15th only with 0.
    const Caso casos[] = {
        {f01, 0, QDateTime(), 0, true},   // any day, any register
        {f01, 0, dia(15, 10), 0, true},   // the time of the date is not looked at
        {f01, 0, dia(15), 2, false},
        {f01, 0, dia(15), 1, true},
        {f01, 0, dia(14), 0, false},      // closed
        {f01, 0, dia(13), 3, true},       // closing date without a closing time
        {f01, 0, dia(12), 0, false},      // open only in branch 02
        {QStringLiteral("02"), 0, dia(12), 0, true},
        {f01, 1, dia(11), 0, true},
        {f01, 1, dia(15), 0, false},
        {f01, 0, dia(10), 0, false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(dao->ExisteCaixaAberto(c.filial, u, c.ecf, c.data, c.caixa), c.aberto)
            << c.filial.toStdString() << " ecf=" << c.ecf << " " << c.data.toString().toStdString() << " caixa=" << c.caixa;
    // Date and register are left unfiltered, so only the user name can make this false.
    EXPECT_FALSE(dao->ExisteCaixaAberto(f01, QStringLiteral("PEDRO"), 0, QDateTime(), 0));
}

TEST_F(AberturasDeCaixa, TurnoDoCaixaAbertoNoDia)
{
    // Starts with a value no shift has, to show that the call overwrites it.
    QString turno = QStringLiteral("xx");
    EXPECT_EQ(dao->RetornaTurno(QStringLiteral("01"), QStringLiteral("JOAO"), 0, dia(15), turno), QStringLiteral("01"));
    EXPECT_EQ(turno, QStringLiteral("01"));
    // A cash with a closing date counts as closed here.
    EXPECT_EQ(dao->RetornaTurno(QStringLiteral("01"), QStringLiteral("JOAO"), 0, dia(13), turno), QString());
    // The output parameter is emptied as well, so the 01 from the call above does not pass for an
    // answer.
    EXPECT_TRUE(turno.isEmpty());
    EXPECT_EQ(dao->RetornaTurno(QStringLiteral("01"), QStringLiteral("JOAO"), 1, dia(11), turno), QStringLiteral("04"));
    // Day 11 has an opening only for the fiscal printer, so the same question with flag 0 finds no
    // shift.
    EXPECT_EQ(dao->RetornaTurno(QStringLiteral("01"), QStringLiteral("JOAO"), 0, dia(11), turno), QString());
}

TEST_F(AberturasDeCaixa, UltimaAberturaDoTurnoAbertaOuFechada)
{
    // A newer opening in shift 01, already closed and on register 5. It must win over the open one
    // of the 15th on register 1, so neither closing nor register narrows the search.
    abertura("0", "'JOAO'", "'2024-03-16'", "'07:00'", "'2024-03-16'", "'12:00'", "'01'", "'01'", 5, 0);
    // The database numbers the rows, so the expected ID is read back instead of written here.
    const int ultimoId = banco.valor(QStringLiteral("SELECT MAX(ID) FROM ABERTURACAIXA")).toInt();

    auto a = dao->BuscaUltimaAbertura(QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("JOAO"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetId(), ultimoId);
    EXPECT_GT(a->GetId(), 1);
    EXPECT_EQ(a->GetUsuario().trimmed(), QStringLiteral("JOAO"));
    EXPECT_EQ(a->GetDt_abertura().date(), QDate(2024, 3, 16));
    EXPECT_EQ(a->GetHora_ab(), QStringLiteral("07:00"));
    EXPECT_EQ(a->GetDt_fecha().date(), QDate(2024, 3, 16));
    EXPECT_EQ(a->GetHora_fh(), QStringLiteral("12:00"));
    EXPECT_DOUBLE_EQ(a->GetValorlib(), 12.5);
    EXPECT_EQ(a->GetQliberou(), QStringLiteral("ANA"));
    EXPECT_EQ(a->GetCodempresa(), QStringLiteral("01"));
    EXPECT_EQ(a->GetCodturno(), QStringLiteral("01"));
    EXPECT_EQ(a->GetIdcaixa(), 5);
    EXPECT_EQ(a->GetAberturaecf(), 0);

    // A shift with no openings gives null, not an error.
    EXPECT_EQ(dao->BuscaUltimaAbertura(QStringLiteral("01"), QStringLiteral("09"), QStringLiteral("JOAO")), nullptr);
}

TEST_F(AberturasDeCaixa, FalhaDaConsulta)
{
    // The DAO goes before the connection it points to, and both go before the column is dropped,
    // so the table is altered without this connection open. They are built again afterwards for
    // the failing queries.
    dao.reset();
    conexao.reset();
    banco.executar(QStringLiteral("ALTER TABLE ABERTURACAIXA DROP CODTURNO"));
    conexao = banco.novaConexao();
    dao = std::make_unique<TAberturacaixaDao>(conexao.get());

    // Both queries report through the same prefix. The reason after it comes from the database and
    // is not compared.
    const QString prefixo = QStringLiteral("Ocorreu um erro ao tentar consulta os dados da TAberturacaixaDao.\rMotivo: ");
    QString turno;
    EXPECT_TRUE(falha([&] { dao->RetornaTurno(QStringLiteral("01"), QStringLiteral("JOAO"), 0, dia(15), turno); })
                    .startsWith(prefixo));
    EXPECT_TRUE(falha([&] { dao->BuscaUltimaAbertura(QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("JOAO")); })
                    .startsWith(prefixo));
}

}  // namespace

}  // namespace teste_access_usuarios_aberturacaixa_dao_test
