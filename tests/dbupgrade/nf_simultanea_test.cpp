// The step that prepares simultaneous NF-e issuing: numbering per branch and
// series, the NFS-e generators per branch, and the step as a whole on a
// database of the older shape.

#include "utils_atualiza_bd_fixture.h"

#include "dbupgrade/nf_simultanea.h"

namespace teste_dbupgrade_nf_simultanea_test {

namespace {

// Builds branches, NF-e parameters and old counters in a real database, runs the upgrade step or
// one of its parts, and reads back the tables, generators and keys that result. Tests on this
// fixture call the numbering migration and the generator creation directly; those on
// PassoNFSimultanea first take the database back to its older shape and run the whole step. The
// source rows have to be written before the call, since the code under test derives its results
// from them. Failures are not thrown to the test but collected in erros, so a clean run is one
// that leaves that list empty.
class NFSimultanea : public UtilsAtualizaBDTeste {
protected:
    void SetUp() override
    {
        UtilsAtualizaBDTeste::SetUp();
        // The per-branch counter table of the older invoicing, as databases
        // upgraded from it have it: its numbers kept as text.
        if (existeTabela("NUMERNF"))
            sql("DROP TABLE NUMERNF");
        // NUMNF is text while NUMNFA is an integer, so a test can store "00000077" or "12X" and
        // make the migration do the conversion, or fail at it.
        sql("CREATE TABLE NUMERNF (CODEMPRESA VARCHAR(2) NOT NULL, NUMNF VARCHAR(8), NUMNFA INTEGER)");
    }

    void filial(const QString& codigo, const QVariant& serieIntegra = QVariant())
    {
        TSQLQuery q(conexao);
        // Branch "01" is already there in a new database, so a plain insert would clash with it.
        // Matching on CODEMPRESA updates that row and inserts the others; with no series passed,
        // SERIESINTEGRA becomes null.
        q.SQL() << "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, SERIESINTEGRA) VALUES (:C, :S) MATCHING (CODEMPRESA)";
        q.ParamByName("C").SetAsString(codigo);
        q.ParamByName("S").Value = serieIntegra;
        q.ExecSQL();
    }

    // The environment decides whether the branch takes part in the migration: the tests expect "1"
    // and "2" to be migrated, and "3" and an empty value to be passed over.
    void emiteNFe(const QString& codigo, const QString& ambiente)
    {
        TSQLQuery q(conexao);
        q.SQL() << "INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES (:C, :A)";
        q.ParamByName("C").SetAsString(codigo);
        q.ParamByName("A").SetAsString(ambiente);
        q.ExecSQL();
    }

    // Both numbers are variants so that a test can store null. NUMNF feeds the numbering per
    // series and NUMNFA the start of the branch's NFS-e generator.
    void numerNF(const QString& codigo, const QVariant& numNF, const QVariant& numNFA = QVariant())
    {
        TSQLQuery q(conexao);
        q.SQL() << "INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFA) VALUES (:C, :N, :A)";
        q.ParamByName("C").SetAsString(codigo);
        q.ParamByName("N").Value = numNF;
        q.ParamByName("A").Value = numNFA;
        q.ExecSQL();
    }

    // "branch/series=number" per numbering row.
    QStringList numeracao()
    {
        // The number is joined without padding, so 150 reads "01/01=150". Concatenating a null
        // gives null in SQL, so a row without a number would not show its branch either. The fixed
        // order lets whole lists be compared.
        return coluna(
            "SELECT TRIM(CODEMPRESA) || '/' || TRIM(SERIE) || '=' || NUMERO FROM NUMERACAOSERIENFE "
            "ORDER BY CODEMPRESA, SERIE");
    }

    bool existeGenerator(const QString& nome)
    {
        // The comparison is exact and unquoted names are stored in upper case, so the name has to
        // be passed in upper case.
        return valor(QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = '%1'").arg(nome))
                   .toInt()
               > 0;
    }

    qint64 generator(const QString& nome)
    {
        // A step of 0 reads the generator without advancing it, so checking a value does not
        // change what later checks see. The name is put into the text because an identifier cannot
        // be a query parameter.
        return valor(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(nome)).toLongLong();
    }

    QStringList titulosDosErros() const
    {
        QStringList r;
        for (const auto& e : erros)
            r << e.first;
        return r;
    }
};

TEST(SerieNFeDaFilial, VemDaSerieDoSintegra)
{
    // The series has two digits: "1" is padded to "01", "123" keeps its last two digits and gives
    // "23", and blanks around " 7 " are dropped. Text that is not a positive number, such as "A1",
    // "-1" or nothing, falls back to "01".
    const struct {
        QVariant serieIntegra;
        const char* serie;
    } casos[] = {
        {"1", "01"},  {"12", "12"}, {"123", "23"}, {" 7 ", "07"},
        {"A1", "01"}, {"", "01"},   {"-1", "01"},  {QVariant(), "01"},
    };
    // A null variant turns into an empty string here, so the null case and the "" case reach the
    // function as the same input.
    for (const auto& c : casos)
        EXPECT_EQ(SerieNFeDaSerieIntegra(c.serieIntegra.toString()), QLatin1String(c.serie))
            << c.serieIntegra.toString().toStdString();
}

TEST_F(NFSimultanea, NumeracaoDeDuasFiliaisMigraUmaVez)
{
    filial("01", "1");
    filial("02", "123");
    emiteNFe("01", "1");
    emiteNFe("02", "2");
    numerNF("01", "150");
    numerNF("02", "00000077");

    MigraNumeracaoNFe(*utils);
    // Series "1" became "01" and "123" became "23", and the text "00000077" arrived as the number
    // 77. The two branches have different environments, and both were migrated.
    EXPECT_EQ(numeracao(), QStringList({"01/01=150", "02/23=77"}));
    // The identity trigger numbered the rows.
    EXPECT_EQ(valor("SELECT COUNT(DISTINCT ID) FROM NUMERACAOSERIENFE WHERE ID > 0").toInt(), 2);

    // The ID is part of the snapshot, so a second run that deleted the rows and wrote them again
    // would be noticed even with equal numbers.
    const QStringList linhas = coluna("SELECT ID || ':' || CODEMPRESA || SERIE || NUMERO FROM NUMERACAOSERIENFE");
    // The old counter is changed between the runs. If the second run copied it again, 999 would
    // replace 150 and 77.
    sql("UPDATE NUMERNF SET NUMNF = '999'");
    MigraNumeracaoNFe(*utils);
    EXPECT_EQ(coluna("SELECT ID || ':' || CODEMPRESA || SERIE || NUMERO FROM NUMERACAOSERIENFE"), linhas);
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(NFSimultanea, FiliaisForaDoPadraoNaMigracao)
{
    filial("03", "A1");  // series not a number
    filial("04", "");    // no series
    emiteNFe("03", "1");
    emiteNFe("04", "1");
    emiteNFe("05", "2");  // no FILIAIS row and no NUMERNF row
    emiteNFe("06", "3");  // does not issue NF-e
    emiteNFe("07", "");
    emiteNFe("08", "1");  // already numbers by series
    numerNF("03", "10");
    numerNF("04", QVariant());
    numerNF("06", "60");
    numerNF("08", "80");
    sql("INSERT INTO NUMERACAOSERIENFE (CODEMPRESA, SERIE, NUMERO) VALUES ('08', '05', 5)");

    MigraNumeracaoNFe(*utils);
    // Branch "03" falls back to series "01" and keeps its 10. "04" has a null number and "05" no
    // counter row, so both start at 0. "06" and "07" are left out, and "08" keeps its series "05"
    // at 5 without taking over the 80.
    EXPECT_EQ(numeracao(), QStringList({"03/01=10", "04/01=0", "05/01=0", "08/05=5"}));
    EXPECT_TRUE(erros.isEmpty());
}

// Branch "01" has a number that can be converted and "02" has not. The empty numbering afterwards
// shows that the branches are migrated as one unit, so a failure in one leaves no row of the other
// behind.
TEST_F(NFSimultanea, FalhaNaMigracaoDesfazTodasAsFiliais)
{
    filial("02", "2");
    emiteNFe("01", "1");
    emiteNFe("02", "1");
    numerNF("01", "15");
    numerNF("02", "12X");

    MigraNumeracaoNFe(*utils);  // reports, raises nothing
    EXPECT_TRUE(numeracao().isEmpty());
    ASSERT_EQ(erros.size(), 1);
    EXPECT_EQ(erros[0].first, "Script 21.08 MigraNumeracaoNFe");
    EXPECT_TRUE(erros[0].second.startsWith("Exceção: ")) << erros[0].second.toStdString();
    // The message has to carry the rejected value, which is what lets a user find the counter row
    // to correct.
    EXPECT_TRUE(erros[0].second.contains("12X")) << erros[0].second.toStdString();
}

TEST_F(NFSimultanea, UmGeneratorNFSePorFilial)
{
    filial("02");
    filial("03");
    filial("04");
    numerNF("01", "1", 40);  // "01" already has its generator: left at 0
    numerNF("02", "1", 25);
    numerNF("04", "1", QVariant());

    // A new generator starts from NUMNFA: 25 for "02", and 0 for "03", which has no counter row,
    // and for "04", whose value is null. The 40 of "01" is ignored because its generator exists.
    CriaGeneratorsNFSE(*utils);
    EXPECT_EQ(generator("GEN_NUMERONFSE01"), 0);
    EXPECT_EQ(generator("GEN_NUMERONFSE02"), 25);
    EXPECT_EQ(generator("GEN_NUMERONFSE03"), 0);
    EXPECT_EQ(generator("GEN_NUMERONFSE04"), 0);

    // Numbers handed out since are kept by a second run.
    valor("SELECT GEN_ID(GEN_NUMERONFSE02, 5) FROM RDB$DATABASE");
    // The generator of "02" now stands at 25 + 5 = 30 while its column says 90. A run that set
    // existing generators again would show 90, and numbers already handed out would no longer
    // match.
    sql("UPDATE NUMERNF SET NUMNFA = 90");
    const int quantos =
        valor("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME STARTING WITH 'GEN_NUMERONFSE'").toInt();
    CriaGeneratorsNFSE(*utils);
    EXPECT_EQ(generator("GEN_NUMERONFSE02"), 30);
    EXPECT_EQ(generator("GEN_NUMERONFSE04"), 0);
    EXPECT_EQ(
        valor("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME STARTING WITH 'GEN_NUMERONFSE'").toInt(),
        quantos);
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(NFSimultanea, CodigoDeFilialQueNaoFormaNomeNaoViraGenerator)
{
    // The quote gets into FILIAIS through a parameter without trouble, but it cannot be part of a
    // plain generator name.
    filial("0'");

    CriaGeneratorsNFSE(*utils);  // reports, raises nothing
    ASSERT_EQ(erros.size(), 1);
    EXPECT_EQ(erros[0].first, "Script 21.08 CriaGeneratorsNFSE");
    EXPECT_TRUE(erros[0].second.startsWith("Exceção: "));
    // The one match is GEN_NUMERONFSE01, which the new database already has, so the bad code added
    // none.
    EXPECT_EQ(
        valor("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME STARTING WITH 'GEN_NUMERONFSE0'").toInt(),
        1);
}

TEST_F(NFSimultanea, BancoNovoNumeraPorSerieDesdeOInicio)
{
    // Branch "01", which every new database starts with, has its NFS-e numbering.
    EXPECT_TRUE(existeGenerator("GEN_NUMERONFSE01"));
    sql("INSERT INTO NUMERACAOSERIENFE (ID, CODEMPRESA, SERIE, NUMERO) VALUES (50, '01', '01', 3)");
    sql("INSERT INTO NUMERACAOSERIENFE (CODEMPRESA, SERIE) VALUES ('01', '02')");
    // The ID 50 given in the insert was replaced by 1, and the row without a number took 0 as its
    // NUMERO.
    EXPECT_EQ(coluna("SELECT ID || ':' || SERIE || '=' || NUMERO FROM NUMERACAOSERIENFE ORDER BY ID"),
              QStringList({"1:01=3", "2:02=0"}));
    // Series "02" of branch "01" exists by now, and a second row for the same pair has to be
    // refused.
    EXPECT_ANY_THROW(sql("INSERT INTO NUMERACAOSERIENFE (CODEMPRESA, SERIE) VALUES ('01', '02')"));
}

// A database as it was before the step: none of the new tables, NFECERT
// keyed by branch only and without the A3 flag, FINANCIAMENTO keyed by
// branch and sale only.
class PassoNFSimultanea : public NFSimultanea {
protected:
    void SetUp() override
    {
        NFSimultanea::SetUp();
        for (const char* t : {"SERIESNFMAQUINA", "NUMERACAOSERIENFE", "ENCEFATVARIOSPEDIDOS", "PEDIDOSSELNFVARPED",
                              "CONVENCEFATVARPED"})
            sql(QStringLiteral("DROP TABLE ") + QLatin1String(t));
        // The sequences go after the tables because dropping a table removes its triggers too, and
        // Firebird refuses to drop a sequence that a trigger still uses.
        for (const char* g : {"G_SERIESNFMAQUINA", "G_NUMERACAOSERIENFE", "G_PEDIDOSSELNFVARPED", "GEN_NUMERONFSE01"})
            sql(QStringLiteral("DROP SEQUENCE ") + QLatin1String(g));
        // One certificate per branch, before the workstation's disk joined the key.
        sql("ALTER TABLE NFECERT DROP CONSTRAINT PK_NFECERT");
        // SERIALHD is part of the current key, so the constraint has to be dropped before the
        // column can go.
        sql("ALTER TABLE NFECERT DROP CERTIFICADOA3, DROP SERIALHD");
        sql("ALTER TABLE NFECERT ADD CONSTRAINT PK_NFECERT PRIMARY KEY (CODEMPRESA)");
        // When the table has to be created here, its key lacks TIPOVENDA and CODVENDA holds 8
        // characters, so the step has both a key and a column to change.
        if (!existeTabela("FINANCIAMENTO"))
            sql("CREATE TABLE FINANCIAMENTO (CODEMPRESA VARCHAR(2) NOT NULL, CODVENDA VARCHAR(8) NOT NULL, "
                "TIPOVENDA VARCHAR(2) NOT NULL, VALORFINANCIADO DOUBLE PRECISION, "
                "CONSTRAINT PK_FINANCIAMENTO PRIMARY KEY (CODEMPRESA, CODVENDA))");
    }

    void executarPasso(bool grava = true)
    {
        pAtualizaScriptNFSimultanea2110(*utils, NomePassoNFSimultanea2110(), grava);
    }
};

TEST_F(PassoNFSimultanea, PreparaOBancoEMigraANumeracao)
{
    filial("01", "3");
    emiteNFe("01", "1");
    numerNF("01", "321", 12);
    // The A3 flag reaches NFECERT from two sources: branch "01" has it in PARANFE, "02" and "03"
    // in PARANFSE. The certificates below are inserted without it, as their table does not have
    // the column yet.
    sql("UPDATE PARANFE SET CERTIFICADOA3 = 'S' WHERE CODEMPRESA = '01'");
    sql("INSERT INTO PARANFSE (CODEMPRESA, CERTIFICADOA3) VALUES ('02', 'S')");
    sql("INSERT INTO PARANFSE (CODEMPRESA, CERTIFICADOA3) VALUES ('03', 'N')");
    for (const char* f : {"01", "02", "03"})
        sql(QStringLiteral("INSERT INTO NFECERT (CODEMPRESA) VALUES ('%1')").arg(QLatin1String(f)));

    executarPasso();
    EXPECT_TRUE(erros.isEmpty()) << (erros.isEmpty() ? "" : (erros[0].first + " " + erros[0].second).toStdString());
    EXPECT_FALSE(utils->FScriptPendente(NomePassoNFSimultanea2110()));

    EXPECT_EQ(numeracao(), QStringList({"01/03=321"}));
    // SetUp dropped this generator, so the step creates it and starts it at the 12 from NUMNFA,
    // unlike an existing one, which is left alone.
    EXPECT_EQ(generator("GEN_NUMERONFSE01"), 12);
    EXPECT_EQ(coluna("SELECT CODEMPRESA || CERTIFICADOA3 FROM NFECERT ORDER BY CODEMPRESA"),
              QStringList({"01S", "02S", "03N"}));
    EXPECT_TRUE(utils->FComparaCamposPK("PK_NFECERT", "CODEMPRESA,SERIALHD"));
    // Certificates from before the step have no disk serial, but a key column cannot be null, so
    // they are given "0".
    EXPECT_EQ(coluna("SELECT DISTINCT SERIALHD FROM NFECERT"), QStringList({"0"}));
    EXPECT_TRUE(utils->FComparaCamposPK("PK_FINANCIAMENTO", "CODEMPRESA,CODVENDA,TIPOVENDA"));
    EXPECT_TRUE(utils->FComparaCamposPK("PK_COMPLNF", "CODEMPRESA,NUMNF,SERIE"));
    EXPECT_TRUE(utils->FComparaCamposPK("PK_CONVENCEFATVARPED", "CODEMPRESA,NUMERONFE,SERIENFE,CONVENIO,MATRICULA"));
    EXPECT_TRUE(utils->FComparaCamposPK("PK_ENCEFATVARIOSPEDIDOS", "CODEMPRESA,NUMERONFE,SERIENFE"));
    EXPECT_TRUE(utils->FVerificaExistencia("UNQ_SERIESNFMAQUINA", "SERIESNFMAQUINA", 4));
    EXPECT_TRUE(utils->FVerificaExistencia("UNQ_NUMERACAOSERIENFE", "NUMERACAOSERIENFE", 4));
    QString dominio;
    utils->FRetornaDominioCampo("FINANCIAMENTO", "CODVENDA", QString(), dominio);
    EXPECT_EQ(dominio, "VARCHAR12");
    for (const char* c : {"FLAGMULTISERIES", "SERIENFREMESSAPRODUTO"})
        EXPECT_TRUE(utils->FVerificaExistencia(QLatin1String(c), "NFSAIDC", 2)) << c;
    EXPECT_TRUE(utils->FVerificaExistencia("SERIENFORIGEM", "PEDIDOC", 2));
    EXPECT_TRUE(utils->FVerificaExistencia("SERIENFORIGEM", "COMPLNFE", 2));

    // Identity rows take the generator's value, whatever ID the insert gave.
    sql("INSERT INTO PEDIDOSSELNFVARPED (ID, CODEMPRESA, TIPOPEDIDO, CODPEDIDO, DATASELECAO, USUARIO) "
        "VALUES (999, '01', '55', '00000001', 'NOW', 'ADMIN')");
    // The sequences were dropped in SetUp and made again by the step, so the first row of each
    // table gets 1 in place of the 999 or 7 in the insert.
    EXPECT_EQ(valor("SELECT ID FROM PEDIDOSSELNFVARPED").toInt(), 1);
    sql("INSERT INTO SERIESNFMAQUINA (ID, CODEMPRESA, SERIE, NOMEMAQUINA, SERIALHD) VALUES (7, '01', '02', 'CX1', "
        "'A')");
    EXPECT_EQ(valor("SELECT ID FROM SERIESNFMAQUINA").toInt(), 1);
}

TEST_F(PassoNFSimultanea, SegundaExecucaoNaoMudaNada)
{
    filial("01", "1");
    emiteNFe("01", "1");
    numerNF("01", "5", 9);
    sql("UPDATE PARANFE SET CERTIFICADOA3 = 'S'");
    sql("INSERT INTO NFECERT (CODEMPRESA) VALUES ('01')");
    executarPasso();
    ASSERT_TRUE(erros.isEmpty()) << (erros[0].first + " " + erros[0].second).toStdString();

    // The flag set per workstation since then must survive.
    sql("UPDATE NFECERT SET CERTIFICADOA3 = 'N'");
    // The identity triggers are written again by every run (the same body;
    // only the case of the keyword before it differs between a creation and
    // an alteration), so the states are compared without regard to case.
    const char* const tabelas[] = {"SERIESNFMAQUINA",
                                   "NUMERACAOSERIENFE",
                                   "ENCEFATVARIOSPEDIDOS",
                                   "PEDIDOSSELNFVARPED",
                                   "CONVENCEFATVARPED",
                                   "NFECERT",
                                   "COMPLNF"};
    // The snapshots are taken in the order of tabelas, since the loop after the second run pairs
    // table and snapshot by index.
    QStringList antes;
    for (const char* t : tabelas)
        antes << estado(QLatin1String(t)).toUpper();
    const QStringList linhas = coluna("SELECT ID || CODEMPRESA || SERIE || NUMERO FROM NUMERACAOSERIENFE");

    executarPasso(false);
    EXPECT_TRUE(erros.isEmpty()) << (erros.isEmpty() ? "" : (erros[0].first + " " + erros[0].second).toStdString());
    for (int i = 0; i < antes.size(); ++i)
        EXPECT_EQ(estado(QLatin1String(tabelas[i])).toUpper().toStdString(), antes[i].toStdString());
    EXPECT_EQ(coluna("SELECT ID || CODEMPRESA || SERIE || NUMERO FROM NUMERACAOSERIENFE"), linhas);
    // PARANFE still says 'S', so a second run that copied the flag again would have overwritten
    // this 'N'.
    EXPECT_EQ(valor("SELECT CERTIFICADOA3 FROM NFECERT").toString(), "N");
    EXPECT_EQ(generator("GEN_NUMERONFSE01"), 9);
    EXPECT_TRUE(utils->FComparaCamposPK("PK_FINANCIAMENTO", "CODEMPRESA,CODVENDA,TIPOVENDA"));
}

TEST_F(PassoNFSimultanea, FalhaNoInicioAindaRegistraOPasso)
{
    // A leftover SERIESNFMAQUINA with a row: its new NOT NULL columns cannot
    // be added, so the first action fails.
    sql("CREATE TABLE SERIESNFMAQUINA (ID INTEGER)");
    sql("INSERT INTO SERIESNFMAQUINA (ID) VALUES (NULL)");
    // This branch has no NFS-e generator, so a step that carried on after the failure would create
    // one, and the check at the end would see it.
    filial("02");
    emiteNFe("01", "1");
    numerNF("01", "5");

    executarPasso();
    ASSERT_FALSE(erros.isEmpty());
    // The last entry is the one checked, since the step reports under its own title after anything
    // its actions have reported.
    EXPECT_EQ(erros.last().first, "Script 21.08 NF SIMULTANEA");
    EXPECT_TRUE(erros.last().second.startsWith("Exceção: "));
    // The step counts as done even though it failed, so it is no longer pending and a later start
    // has no reason to run it again.
    EXPECT_FALSE(utils->FScriptPendente(NomePassoNFSimultanea2110()));
    // What comes after the failing action did not run.
    EXPECT_FALSE(existeTabela("NUMERACAOSERIENFE"));
    EXPECT_FALSE(existeGenerator("GEN_NUMERONFSE02"));
    EXPECT_FALSE(utils->FVerificaExistencia("CERTIFICADOA3", "NFECERT", 2));
}

}  // namespace

}  // namespace teste_dbupgrade_nf_simultanea_test
