// The integration journal's triggers rebuilt on a real database: the journal
// rows already written get the new key column, and the new triggers feed
// MVINTEGGERAL through PGRAVA_MVINTEGGERAL.
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/esquema/constraint_dao.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_core_esquema_constraint_dao_offline_test {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Each test gives a table the old journal triggers through journalizar, has TConstraintDao rebuild
// them, then changes rows and compares the journal or the trigger source. Setup and checks go
// through banco or a fresh connection, while the rebuild runs on conexao, so what the tests see is
// what the DAO has committed.
class TriggersOffline : public TesteComBanco {
protected:
    void SetUp() override
    {
        conexao = banco.novaConexao();
        dao = std::make_unique<TConstraintDao>(conexao.get());
    }

    // Journal triggers of the table with the key given as trigger arguments
    // (the old triggers, before a key change).
    void journalizar(const QString& tabela, const QString& novos, const QString& velhos)
    {
        // Nine empty values follow the single key given by the caller, filling the ten key slots
        // CHAVE0 to CHAVE9 that the procedure takes. Passing two keys in novos or velhos would
        // give one argument too many.
        const QString vazios = ", '', '', '', '', '', '', '', '', ''";
        banco.executar(QStringLiteral("CREATE TRIGGER %1_INC FOR %1 ACTIVE AFTER INSERT POSITION 0 AS BEGIN "
                                      "EXECUTE PROCEDURE PGRAVA_MVINTEGGERAL('I', '%1', %2%3); END")
                           .arg(tabela, novos, vazios));
        banco.executar(QStringLiteral("CREATE TRIGGER %1_ALT FOR %1 ACTIVE AFTER UPDATE POSITION 0 AS BEGIN "
                                      "EXECUTE PROCEDURE PGRAVA_MVINTEGGERAL('A', '%1', %2%3); END")
                           .arg(tabela, novos, vazios));
        // A delete has no NEW row, so this trigger takes its key from OLD.
        banco.executar(QStringLiteral("CREATE TRIGGER %1_EXC FOR %1 ACTIVE AFTER DELETE POSITION 0 AS BEGIN "
                                      "EXECUTE PROCEDURE PGRAVA_MVINTEGGERAL('E', '%1', %2%3); END")
                           .arg(tabela, velhos, vazios));
    }
    // The journal of the table in order: action and the first key values.
    QStringList jornal(const QString& tabela, int chaves = 2)
    {
        // A connection opened for each call sees what is committed at that moment and does not
        // depend on any transaction of conexao.
        auto c = banco.novaConexao();
        TSQLQuery q(c.get());
        QStringList colunas;
        // Without the COALESCE one NULL key would turn the whole joined line into NULL. With it,
        // NULL prints as <nulo> and an empty slot as nothing, so "I 01 " with its last space means
        // that CHAVE1 is empty.
        for (int i = 0; i < chaves; ++i)
            colunas << QStringLiteral("COALESCE(CHAVE%1, '<nulo>')").arg(i);
        // ORDEM grows with each journal row, so the list comes in the order the events happened.
        q.SQL() << "SELECT ACAO || ' ' || " + colunas.join(" || ' ' || ") + " AS L FROM MVINTEGGERAL WHERE TABELA = :T ORDER BY ORDEM";
        q.ParamByName("T").SetAsString(tabela);
        QStringList r;
        for (q.Open(); !q.Eof(); q.Next())
            r << q.FieldByName("L").AsString();
        return r;
    }
    // The name is compared as it stands with the catalogue, so it must be given in upper case.
    QString fonte(const QString& trigger)
    {
        return banco.valor(QStringLiteral("SELECT RDB$TRIGGER_SOURCE FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = '%1'").arg(trigger))
            .toString();
    }

    std::unique_ptr<TSQLConnection> conexao;
    // Declared after conexao so that it is destroyed first: the DAO was given that connection's
    // raw pointer.
    std::unique_ptr<TConstraintDao> dao;
};

TEST_F(TriggersOffline, BancoNovoNaoTemTabelaJornalizada)
{
    // A new database journals nothing: no table has the three triggers, and
    // the rebuild leaves such a table alone.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND "
                          "(RDB$TRIGGER_NAME LIKE '%\\_INC' ESCAPE '\\' OR RDB$TRIGGER_NAME LIKE '%\\_ALT' ESCAPE '\\' "
                          "OR RDB$TRIGGER_NAME LIKE '%\\_EXC' ESCAPE '\\')")
                  .toInt(),
              0);
    EXPECT_FALSE(dao->ExisteTrigger("pedidoc_inc", "pedidoc"));
    dao->AtualizarTriggersOffline("PEDIDOC", "CODEMPRESA,TIPOPEDIDO,CODPEDIDO,CODCLIENTE");
    EXPECT_FALSE(dao->ExisteTrigger("PEDIDOC_INC", "PEDIDOC"));
    // The insert proves the same by effect: with no trigger to fire, the journal stays empty.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES ('01', '51', '000001', '1')");
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MVINTEGGERAL").toInt(), 0);
}

TEST_F(TriggersOffline, NovaColunaDaChavePreencheOJornalERecriaOsTriggers)
{
    // C is the column that will join the key. Its lower-case default shows both where a filled
    // value comes from and that it is put in upper case.
    banco.executar("CREATE TABLE TK (A VARCHAR(2) NOT NULL, B VARCHAR(10), C VARCHAR(5) DEFAULT 'n', "
                   "CONSTRAINT PK_TK PRIMARY KEY (A))");
    journalizar("TK", "NEW.A", "OLD.A");
    EXPECT_TRUE(dao->ExisteTrigger("tk_alt", "tk"));
    // The doubled quote is SQL for o'k, which the fill must turn into OK.
    banco.executar("INSERT INTO TK (A, B, C) VALUES ('01', 'x', 'o''k')");
    banco.executar("INSERT INTO TK (A, B, C) VALUES ('02', 'y', 'zz')");
    // Once this row is gone, its two journal lines have nowhere to read C from and must fall back
    // on the default.
    banco.executar("DELETE FROM TK WHERE A = '02'");
    // A journal row whose new key slot already holds a value keeps it.
    banco.executar("INSERT INTO MVINTEGGERAL (ORDEM, ACAO, TABELA, CHAVE0, CHAVE1) "
                   "VALUES (GEN_ID(G_ORDEMINTEG, 1), 'A', 'TK', '01', 'MANTEM')");
    ASSERT_THAT(jornal("TK"), ElementsAre("I 01 ", "I 02 ", "E 02 ", "A 01 MANTEM"));

    // The table in lower case and the space after the comma are both accepted. A is already
    // journaled in slot 0, so only C is new and goes to slot 1.
    dao->AtualizarTriggersOffline("tk", "A, C");
    // The row still in the table gives its value (upper case, without
    // quotes); the row that is gone gives the column's default.
    EXPECT_THAT(jornal("TK"), ElementsAre("I 01 OK", "I 02 N", "E 02 N", "A 01 MANTEM"));

    // Emptied so that the next check sees only what the rebuilt triggers write.
    banco.executar("DELETE FROM MVINTEGGERAL");
    banco.executar("INSERT INTO TK (A, B, C) VALUES ('03', 'w', 'abc')");
    banco.executar("UPDATE TK SET B = 'v' WHERE A = '03'");
    banco.executar("DELETE FROM TK WHERE A = '03'");
    // The triggers pass C as it is, so abc stays in lower case, unlike the values filled into old
    // rows. The third slot is still empty, hence the space at the end.
    EXPECT_THAT(jornal("TK", 3), ElementsAre("I 03 abc ", "A 03 abc ", "E 03 abc "));
    for (const char* t : {"TK_INC", "TK_ALT", "TK_EXC"}) {
        EXPECT_TRUE(dao->ExisteTrigger(t, "TK")) << t;
        // Zero in RDB$TRIGGER_INACTIVE means that the trigger is active.
        EXPECT_EQ(banco.valor(QStringLiteral("SELECT RDB$TRIGGER_INACTIVE FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = '%1'")
                                  .arg(t))
                      .toInt(),
                  0);
    }
}

TEST_F(TriggersOffline, ListaSemColunaNovaNaoMudaNada)
{
    banco.executar("CREATE TABLE TK (A VARCHAR(2) NOT NULL, B VARCHAR(10), CONSTRAINT PK_TK PRIMARY KEY (A))");
    journalizar("TK", "NEW.A", "OLD.A");
    const QString antes = fonte("TK_INC");
    // NAOEXISTE is not a column of TK, so nothing in the list is new and the triggers keep their
    // source. An empty list ends the same way.
    dao->AtualizarTriggersOffline("TK", "A, NAOEXISTE");
    dao->AtualizarTriggersOffline("TK", "");
    EXPECT_EQ(fonte("TK_INC"), antes);
    // Blank names are dropped, and with none left the rebuild returns false before it touches a
    // trigger.
    EXPECT_FALSE(dao->RecriarTriggersOffline("TK", {"", " "}));
    EXPECT_EQ(fonte("TK_INC"), antes);
}

TEST_F(TriggersOffline, PedidosJornalizamTrocaDeClienteEIgnoramAMarcaDaIntegracao)
{
    journalizar("PEDIDOC", "NEW.CODEMPRESA", "OLD.CODEMPRESA");
    ASSERT_TRUE(dao->RecriarTriggersOffline("PEDIDOC", {"CODEMPRESA", "TIPOPEDIDO", "CODPEDIDO"}));
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FLAGINTEGRACAO) "
                   "VALUES ('01', '51', '000001', '00000001', 'N')");
    banco.executar("UPDATE PEDIDOC SET OBSERVACAO = 'x'");
    // CODCLIENTE is not in the key, yet its change is journaled as a delete followed by an
    // insert-like 'A' line, so both lines print the same three keys.
    banco.executar("UPDATE PEDIDOC SET CODCLIENTE = '00000002'");
    // An update that sets the integration mark writes nothing, even though OBSERVACAO changes in
    // the same statement.
    banco.executar("UPDATE PEDIDOC SET FLAGINTEGRACAO = '%', OBSERVACAO = 'y'");
    banco.executar("UPDATE PEDIDOC SET OBSERVACAO = 'z'");  // marked before the change
    // The mark silences updates only. The five lines are the insert, the first update, the pair
    // for the change of customer, and this delete.
    banco.executar("DELETE FROM PEDIDOC");
    EXPECT_THAT(jornal("PEDIDOC", 3),
                ElementsAre("I 01 51 000001", "A 01 51 000001", "E 01 51 000001", "A 01 51 000001", "E 01 51 000001"));
}

TEST_F(TriggersOffline, MovimentosDeEstoqueJornalizamTrocaDeAgenteMasNaoOReprocessamento)
{
    journalizar("MVGERAL", "NEW.CODEMPRESA", "OLD.CODEMPRESA");
    ASSERT_TRUE(dao->RecriarTriggersOffline("MVGERAL", {"CODEMPRESA", "CODPROD", "CODGRADE", "DT_MOVIMENTO", "TIPOAGENTE",
                                                        "CODIGOAGENTE", "TIPOMOV", "DOCUMENTO", "ID_ITEM"}));
    banco.executar("INSERT INTO PRODUTO (CODPROD, UNIDADESAIDA) VALUES ('000001', 'UN')");
    // The two places left open are the date, written day first, and the document. NF2 of 10 March
    // is recorded before NF1 of 1 March, which forces the stock to be reprocessed.
    const QString grava = "EXECUTE PROCEDURE PGRAVA_MVGERAL('01', '000001', '0000', '%1', 'C', '1', '01', '%2', 5, 0, 0, 0, "
                          "'', 'UN', 'N', 'N', 'I')";
    banco.executar(grava.arg("10.03.2026", "NF2"));
    // An earlier movement reprocesses the later one: those updates are the
    // stock's own and are not journaled.
    banco.executar(grava.arg("01.03.2026", "NF1"));
    // Changing the agent gives an E line with the old agent 1 and an A line with the new agent 2.
    // With the two inserts that makes four lines; a fifth would mean that the reprocessing had
    // been journaled.
    banco.executar("UPDATE MVGERAL SET CODIGOAGENTE = '2' WHERE DOCUMENTO = 'NF1'");
    const QStringList j = jornal("MVGERAL", 9);
    ASSERT_EQ(j.size(), 4) << j.join(" | ").toStdString();
    // Only the two ends of the line are compared, which leaves out the text of the date between
    // them.
    EXPECT_TRUE(j[0].startsWith("I 01 000001 0000 ")) << j[0].toStdString();
    EXPECT_TRUE(j[0].endsWith(" C 1 01 NF2 0")) << j[0].toStdString();
    EXPECT_TRUE(j[1].endsWith(" C 1 01 NF1 0"));
    EXPECT_TRUE(j[2].startsWith("E ") && j[2].endsWith(" C 1 01 NF1 0")) << j[2].toStdString();
    EXPECT_TRUE(j[3].startsWith("A ") && j[3].endsWith(" C 2 01 NF1 0")) << j[3].toStdString();
}

TEST_F(TriggersOffline, OnzeNomesUsamDezChavesEFalhaDeixaOsTriggersApagados)
{
    QStringList colunas, nomes;
    // K0 to K10 are eleven names, one more than the journal has key slots.
    for (int i = 0; i <= 10; ++i) {
        colunas << QStringLiteral("K%1 VARCHAR(3)").arg(i);
        nomes << QStringLiteral("K%1").arg(i);
    }
    banco.executar("CREATE TABLE TK11 (" + colunas.join(", ") + ")");
    journalizar("TK11", "NEW.K0", "OLD.K0");
    // Eleven new columns: more than the journal can take, nothing changes.
    const QString antes = fonte("TK11_INC");
    dao->AtualizarTriggersOffline("TK11", nomes.join(","));
    EXPECT_EQ(fonte("TK11_INC"), antes);

    // Called directly, the rebuild does not refuse the long list: it takes the first ten names, so
    // the arguments end at K9 and K10 is left out.
    ASSERT_TRUE(dao->RecriarTriggersOffline("TK11", nomes));
    EXPECT_THAT(fonte("TK11_INC").toStdString(), HasSubstr("NEW.K9);"));
    EXPECT_THAT(fonte("TK11_INC").toStdString(), Not(HasSubstr("K10")));
    EXPECT_THAT(fonte("TK11_EXC").toStdString(), HasSubstr("\"E\", \"TK11\", OLD.K0, OLD.K1,"));

    // The old triggers are dropped before the new ones are created, so when NAOEXISTE makes the
    // creation fail the table is left with none and journals nothing until a rebuild succeeds.
    const QString motivo = falha([&] { dao->RecriarTriggersOffline("TK11", {"K0", "NAOEXISTE"}); });
    EXPECT_TRUE(motivo.startsWith("Falha ao atualizar as triggers do offline para a tabela TK11:\r")) << motivo.toStdString();
    for (const char* t : {"TK11_INC", "TK11_ALT", "TK11_EXC"})
        EXPECT_FALSE(dao->ExisteTrigger(t, "TK11")) << t;
}

}  // namespace

}  // namespace teste_core_esquema_constraint_dao_offline_test
