// The history of product descriptions for the SPED 0205 register, on a real
// database: which change opens rows and which stretches the month's, the
// rows per grade, the day a description began, and a run that joins the
// product save's transaction.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/relogio.h"
#include "params/parametros_bo.h"
#include "registers/taxes/registro_0205_bo.h"
#include "registers/taxes/registro_0205_dao.h"
#include "support/banco_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_taxes_registro_0205_bo_test {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// Runs the history step against the real tables with a fixed clock and compares the whole of
// REGISTRO_0205 as one text. The base product is 000123, registered on 10 March 2026 and without
// grade; tests move the day, call altera and read linhas.
class Registro0205 : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The parameters live in a single shared instance. Dropping it before the row goes in
        // makes the next use read this test's PARATLM instead of what an earlier test left.
        TParametrosBO::destruirInstancia();
        banco.executar("INSERT INTO PARATLM (CONCATENAR_PRODUTO_GRADE) VALUES (0)");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, DT_CADASTRO, GRADE) VALUES "
                       "('000123', 'CAMISA POLO', '2026-03-10', 0)");
    }
    void TearDown() override
    {
        // The clock is shared as well, so the fixed day is taken off here and does not reach the
        // next test.
        relogio::fixar({});
        TParametrosBO::destruirInstancia();
    }
    static void hoje(int Ano, int Mes, int Dia) { relogio::fixar(QDateTime(QDate(Ano, Mes, Dia), QTime(10, 0))); }
    // Mind the order: the product code is the middle argument of GravaRegistro0205 but the last
    // one here. The default "123" has no leading zeros while the tables hold 000123, so each call
    // also relies on the code being padded. The result is true when a row was opened or stretched.
    static bool altera(const QString& Carregada, const QString& Nova, const QString& CodProd = QStringLiteral("123"))
    {
        return TRegistro0205BO().GravaRegistro0205(Carregada, CodProd, Nova);
    }
    // "CODPROD CODGRADE|DESCR_ANT_ITEM|DT_INI|DT_FIM" of every row, by ID.
    QString linhas() const
    {
        // Without rows LIST gives NULL, which becomes an empty text, so comparing with "" means an
        // empty table. The description and the dates have no COALESCE: a NULL in one of them would
        // make the whole line NULL and drop that row from the list. The end date is shown without
        // its year, and the last field is ULTIMOMESANOENVIO.
        return banco
            .valor("SELECT LIST(L, ' ; ') FROM (SELECT CODPROD || ' ' || COALESCE(CODGRADE, '') || '|' || "
                   "DESCR_ANT_ITEM || '|' || EXTRACT(DAY FROM DT_INI) || '/' || EXTRACT(MONTH FROM DT_INI) || '/' "
                   "|| EXTRACT(YEAR FROM DT_INI) || '|' || EXTRACT(DAY FROM DT_FIM) || '/' || "
                   "EXTRACT(MONTH FROM DT_FIM) || '|' || COALESCE(ULTIMOMESANOENVIO, '') AS L "
                   "FROM REGISTRO_0205 ORDER BY ID)")
            .toString();
    }
    // Call it before the first altera of a test, or drop the TParametrosBO instance afterwards,
    // because parameters already read do not follow the UPDATE. The grade is set on all rows of
    // PRODUTO.
    void concatenaGrade(int Grade)
    {
        banco.executar("UPDATE PARATLM SET CONCATENAR_PRODUTO_GRADE = 1");
        banco.executar(QStringLiteral("UPDATE PRODUTO SET GRADE = %1").arg(Grade));
    }
};

TEST_F(Registro0205, OExemploDeMarcoAJunho)
{
    // Registered on 10 March, changed on 5 May, 20 May and 2 June.
    hoje(2026, 5, 5);
    EXPECT_TRUE(altera("CAMISA POLO", "CAMISA POLO AZUL"));
    EXPECT_EQ(linhas(), "000123 |CAMISA POLO|10/3/2026|5/5|");
    hoje(2026, 5, 20);
    // The open row ended on 5 May, the same month, so only its end moves to 20 May. It keeps the
    // text CAMISA POLO, and CAMISA POLO AZUL, which lasted from the 5th to the 20th, gets no row
    // at all.
    EXPECT_TRUE(altera("CAMISA POLO AZUL", "CAMISA POLO MARINHO"));
    EXPECT_EQ(linhas(), "000123 |CAMISA POLO|10/3/2026|20/5|");
    hoje(2026, 6, 2);
    // A new month opens a second row. It starts on 20 May, where the first one ended, and carries
    // the text passed in as loaded; PRODUTO itself still says CAMISA POLO throughout this test.
    EXPECT_TRUE(altera("CAMISA POLO MARINHO", "CAMISA POLO ROYAL"));
    EXPECT_EQ(linhas(), "000123 |CAMISA POLO|10/3/2026|20/5| ; 000123 |CAMISA POLO MARINHO|20/5/2026|2/6|");
    // The database draws the IDs, whatever the record carried.
    EXPECT_EQ(banco.valor("SELECT LIST(ID) FROM (SELECT ID FROM REGISTRO_0205 ORDER BY ID)").toString(), "1,2");
}

TEST_F(Registro0205, MudancasQueNaoEscrevemNada)
{
    struct Caso {
        const char* nome;
        QDate hoje;
        const char* nova;
    };
    // The first case differs only by outer blanks, which do not count as a change. The other two
    // have a really different text but fall on the last day of a month: 31 May, and 28 February
    // because 2026 is not a leap year.
    for (const Caso& c : {Caso{"só brancos em volta", QDate(2026, 5, 5), "  CAMISA POLO "},
                          Caso{"último dia do mês", QDate(2026, 5, 31), "OUTRA"},
                          Caso{"último dia de fevereiro", QDate(2026, 2, 28), "OUTRA"}}) {
        SCOPED_TRACE(c.nome);
        relogio::fixar(QDateTime(c.hoje, QTime(9, 0)));
        EXPECT_FALSE(altera("CAMISA POLO", QString::fromUtf8(c.nova)));
        EXPECT_EQ(linhas(), "");
    }
    // A product registered this month has no row to stretch.
    hoje(2026, 3, 20);
    EXPECT_FALSE(altera("CAMISA POLO", "CAMISA"));
    EXPECT_EQ(linhas(), "");
}

TEST_F(Registro0205, MudancaNoMesDaUltimaEsticaALinha)
{
    banco.executar("INSERT INTO REGISTRO_0205 (ID, CODPROD, DESCR_ANT_ITEM, DT_INI, DT_FIM) VALUES "
                   "(0, '000123', 'CAMISA', '2026-01-02', '2026-03-12')");
    // A second product with the same dates, to show that the stretching is limited to the product
    // being saved: its end must stay at 12 March.
    banco.executar("INSERT INTO REGISTRO_0205 (ID, CODPROD, DESCR_ANT_ITEM, DT_INI, DT_FIM) VALUES "
                   "(0, '000999', 'OUTRO', '2026-01-02', '2026-03-12')");
    // The 30th and not the 31st, since a change on the last day of the month writes nothing. The
    // row's end goes from 12 to 30 March while its text stays CAMISA.
    hoje(2026, 3, 30);
    EXPECT_TRUE(altera("CAMISA POLO", "CAMISA POLO AZUL"));
    EXPECT_EQ(linhas(), "000123 |CAMISA|2/1/2026|30/3| ; 000999 |OUTRO|2/1/2026|12/3|");
}

TEST_F(Registro0205, UmaLinhaPorGradeComOTextoDaGrade)
{
    concatenaGrade(1);
    for (const char* g : {"0001", "0002", "0003"})
        banco.executar(QStringLiteral("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000123', '%1')").arg(g));
    // Only the first two of the three codes get a description, which leaves 0003 for the case
    // without one.
    banco.executar("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', 'P')");
    banco.executar("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0002', 'M')");
    hoje(2026, 5, 5);
    EXPECT_TRUE(altera("CAMISA POLO", "CAMISA"));
    // A grade code without a GRADE row keeps the description alone.
    EXPECT_EQ(linhas(), "000123 0001|CAMISA POLO - P|10/3/2026|5/5| ; 000123 0002|CAMISA POLO - M|10/3/2026|5/5| ; "
                        "000123 0003|CAMISA POLO|10/3/2026|5/5|");
}

TEST_F(Registro0205, GradeCompostaPelasDuasSubgrades)
{
    // With grade 3 the code is read in two halves: 0102 is subgrade 01 of division 1 plus subgrade
    // 02 of division 2. The texts are long on purpose: 50 + 3 + 20 + 3 + 20 makes 96 characters,
    // which must arrive uncut.
    concatenaGrade(3);
    const QString longa(50, QLatin1Char('D'));
    banco.executar(QStringLiteral("UPDATE PRODUTO SET DESCRICAO = '%1'").arg(longa));
    banco.executar("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000123', '0102')");
    banco.executar("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000123', '0103')");
    banco.executar(QStringLiteral("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', '%1', 1)")
                       .arg(QString(20, QLatin1Char('A'))));
    banco.executar(QStringLiteral("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('02', '%1', 2)")
                       .arg(QString(20, QLatin1Char('B'))));
    // "03" exists only in the first division: the description stays alone.
    banco.executar("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('03', 'X', 1)");
    hoje(2026, 5, 5);
    EXPECT_TRUE(altera(longa, "CURTA"));
    EXPECT_EQ(linhas(), QStringLiteral("000123 0102|%1 - %2 - %3|10/3/2026|5/5| ; 000123 0103|%1|10/3/2026|5/5|")
                            .arg(longa, QString(20, QLatin1Char('A')), QString(20, QLatin1Char('B'))));
}

TEST_F(Registro0205, ProdutoComGradeSemLinhasDeGradeNaoEscreve)
{
    // Grades 1, 2 and 3 all write one row per PRODGRADE line, and here there are none, so nothing
    // is written and the result is false.
    for (int grade : {1, 2, 3}) {
        SCOPED_TRACE(grade);
        concatenaGrade(grade);
        hoje(2026, 5, 5);
        EXPECT_FALSE(altera("CAMISA POLO", "CAMISA"));
        EXPECT_EQ(linhas(), "");
    }
    // Without joining the grade, a graded product gets its one row.
    banco.executar("UPDATE PARATLM SET CONCATENAR_PRODUTO_GRADE = 0");
    // The loop has already read the parameter as 1; without dropping the instance the UPDATE above
    // would go unnoticed. The product still has grade 3 here.
    TParametrosBO::destruirInstancia();
    EXPECT_TRUE(altera("CAMISA POLO", "CAMISA"));
    EXPECT_EQ(linhas(), "000123 |CAMISA POLO|10/3/2026|5/5|");
}

TEST_F(Registro0205, DiaEmQueADescricaoComecou)
{
    banco.executar("UPDATE PRODUTO SET DT_CADASTRO = NULL");
    hoje(2026, 5, 5);
    TRegistro_0205Dao dao(TConexao::getInstancia()->GetConexao());
    // No movement at all: "no date", and the step takes the new-month way.
    EXPECT_FALSE(dao.RetornaDataUltimaAlteracao("000123").isValid());
    EXPECT_TRUE(altera("CAMISA POLO", "CAMISA"));
    // A missing date is written as 30/12/1899, the day zero of Delphi-style dates, and not as
    // NULL.
    EXPECT_EQ(linhas(), "000123 |CAMISA POLO|30/12/1899|5/5|");
    // This row ends on 5 May 2026 and would answer the lookups below before the sources they are
    // about.
    banco.executar("DELETE FROM REGISTRO_0205");

    const char* movimento = "INSERT INTO MVGERAL (CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODPROD, CODGRADE, "
                            "DT_MOVIMENTO, TIPOMOV, QUANTIDADE) VALUES ('01', 'C', '0001', '%1', '%2', '0000', '%3', "
                            "'51', 1)";
    // Both movements belong to another product. The sources are then added from the weakest to the
    // strongest, and each step must change the answer: first movement of any product, first
    // movement of this one, registration day, end of the last row.
    banco.executar(QString::fromLatin1(movimento).arg("D1", "000777", "2025-11-03"));
    banco.executar(QString::fromLatin1(movimento).arg("D2", "000777", "2025-12-01"));
    EXPECT_EQ(dao.RetornaDataUltimaAlteracao("000123"), QDate(2025, 11, 3));  // every product's first movement
    banco.executar(QString::fromLatin1(movimento).arg("D3", "000123", "2026-01-15"));
    EXPECT_EQ(dao.RetornaDataUltimaAlteracao("000123"), QDate(2026, 1, 15));
    banco.executar("UPDATE PRODUTO SET DT_CADASTRO = '2025-12-20'");
    EXPECT_EQ(dao.RetornaDataUltimaAlteracao("000123"), QDate(2025, 12, 20));
    // The answer becomes the row's end, 12 February, and not its start on 2 January, even though
    // the registration day and the movements are still there.
    banco.executar("INSERT INTO REGISTRO_0205 (ID, CODPROD, DESCR_ANT_ITEM, DT_INI, DT_FIM) VALUES "
                   "(0, '000123', 'A', '2026-01-02', '2026-02-12')");
    EXPECT_EQ(dao.RetornaDataUltimaAlteracao("000123"), QDate(2026, 2, 12));
}

TEST_F(Registro0205, EntraNaTransacaoDaGravacaoDoProduto)
{
    hoje(2026, 5, 5);
    TConexao* conexao = TConexao::getInstancia();
    conexao->IniciarTransacao();
    EXPECT_TRUE(altera("CAMISA POLO", "CAMISA"));
    EXPECT_TRUE(conexao->GetConexao()->InTransaction());  // left to the save
    // Undoing the product save must take the history row with it. Had the step committed on its
    // own, the row would still be there in the next check.
    conexao->CancelarTransacao();
    EXPECT_EQ(linhas(), "");

    conexao->IniciarTransacao();
    EXPECT_TRUE(altera("CAMISA POLO", "CAMISA"));
    conexao->ConfirmarTransacao();
    EXPECT_EQ(linhas(), "000123 |CAMISA POLO|10/3/2026|5/5|");
}

TEST_F(Registro0205, FalhaLevaOTextoEAClasse)
{
    hoje(2026, 5, 5);
    banco.executar("CREATE EXCEPTION SEM_HISTORICO 'historico fechado'");
    // Makes each insert into the history table fail with a known text, so the message can be
    // followed from the database up to the caller.
    banco.executar("CREATE TRIGGER REGISTRO_0205_BLOQUEIO FOR REGISTRO_0205 BEFORE INSERT POSITION 10 AS "
                   "BEGIN EXCEPTION SEM_HISTORICO; END");
    try {
        altera("CAMISA POLO", "CAMISA");
        // Reached only if nothing was thrown; otherwise the test would pass without having checked
        // a message.
        FAIL() << "no failure";
    } catch (const std::exception& e) {
        const QString texto = MensagemDe(e);
        // The message is built in layers: a fixed opening with the DAO's class name, the
        // database's reason, and the exception's class on the last line. The reason is looked for
        // as a part only, as the database may put its own words around it.
        EXPECT_THAT(texto.toStdString(), StartsWith("Ocorreu um erro ao tentar inserir os dados da TRegistro_0205Dao."
                                                    "\rMotivo: "));
        EXPECT_THAT(texto.toStdString(), HasSubstr("historico fechado"));
        EXPECT_THAT(texto.toStdString(), EndsWith("\rException"));
    }
    EXPECT_EQ(linhas(), "");
}

}  // namespace

}  // namespace teste_registers_taxes_registro_0205_bo_test
