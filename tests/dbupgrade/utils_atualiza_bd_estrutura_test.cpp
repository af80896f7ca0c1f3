// Schema changes, keys, indexes, generators, triggers and exceptions of
// TUtilsAtualizaBD: each brings the object to the wanted state, and a second
// run changes nothing.

#include "utils_atualiza_bd_fixture.h"

#include "core/funcoes/excecao.h"

namespace teste_dbupgrade_utils_atualiza_bd_estrutura_test {

namespace {

// The tests call the fb... methods that bring tables, fields, indexes, keys and triggers to a
// wanted state, then read the catalogue back. Idempotence is checked by taking estado() of a
// table, repeating the call and comparing. Failures come in two forms: a refusal returns false
// with one error row, while an engine error is reported and thrown again, so the tests look at the
// return value, the rows in erros and the open transaction.
class EstruturaUtilsAtualizaBD : public UtilsAtualizaBDTeste {
protected:
    void SetUp() override
    {
        UtilsAtualizaBDTeste::SetUp();
        // The field methods name a domain and never a raw type, so each type used by the tests
        // must exist as a domain first.
        dominio("TK_INTEIRO", "INTEGER");
        dominio("TK_VARCHAR10", "VARCHAR(10)");
        dominio("TK_VARCHAR20", "VARCHAR(20)");
        dominio("TK_CHAR2", "CHAR(2)");
    }

    // Looks for an exact label anywhere in the list, for the tests where the number and order of
    // the error rows are not the point.
    bool temErro(const QString& rotulo) const
    {
        for (const auto& e : erros)
            if (e.first == rotulo)
                return true;
        return false;
    }
};

TEST_F(EstruturaUtilsAtualizaBD, CampoCriaTabelaAdicionaCampoEhIdempotente)
{
    // The arguments are table, field, domain, NULL clause, default, table description and field
    // description. As TK_PROD does not exist, this call creates it with CODPROD as its first
    // column.
    ASSERT_TRUE(utils->fbAtualizaEstruturaCampoPadrao("TK_PROD", "CODPROD", "TK_INTEIRO", "NOT NULL", "", "Produtos",
                                                      "Código"));
    EXPECT_TRUE(existeTabela("TK_PROD"));
    // A new table gets no descriptions on the call that creates it.
    EXPECT_TRUE(valor("SELECT RDB$DESCRIPTION FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'TK_PROD'").isNull());
    EXPECT_TRUE(utils->FVerificaExistencia("CODPROD", "TK_PROD", 8));
    EXPECT_TRUE(progresso.contains("1:Campo: CODPROD Tabela: TK_PROD"));

    // Two rows exist before the NOT NULL field arrives, so the next call has to fill them for the
    // flag to hold.
    sql("INSERT INTO TK_PROD (CODPROD) VALUES (1)");
    sql("INSERT INTO TK_PROD (CODPROD) VALUES (2)");
    // The default ends in a quote, which must be doubled in the SQL, and has two characters, so
    // CHAR(2) adds no blank to the values read back.
    ASSERT_TRUE(utils->fbAtualizaEstruturaCampoPadrao("TK_PROD", "ATIVO", "TK_CHAR2", "NOT NULL", "S'", "Produtos",
                                                      "Produto ativo"));
    EXPECT_EQ(coluna("SELECT ATIVO FROM TK_PROD"), QStringList({"S'", "S'"}));
    EXPECT_TRUE(utils->FVerificaExistencia("", "TK_PROD", 11, "Produtos"));
    EXPECT_TRUE(utils->FVerificaExistencia("ATIVO", "TK_PROD", 12, "Produto ativo"));

    // A blank after the field's name and a lower-case clause are accepted for the same field. The
    // snapshot is taken after this call, so only the next one has to leave the table untouched.
    ASSERT_TRUE(utils->fbAtualizaEstruturaCampoPadrao("TK_PROD", "ATIVO ", "TK_CHAR2", "not null", "S'", "Produtos",
                                                      "Produto ativo"));
    const QString antes = estado("TK_PROD");
    // Emptied so that the check below sees only the messages of the last call.
    progresso.clear();
    ASSERT_TRUE(utils->fbAtualizaEstruturaCampoPadrao("TK_PROD", "ATIVO", "TK_CHAR2", "NOT NULL", "S'", "Produtos",
                                                      "Produto ativo"));
    EXPECT_EQ(estado("TK_PROD"), antes);
    // Nothing changed, so no data statement ran either.
    EXPECT_FALSE(progresso.contains("1:Atualizando Dados na Tabela TK_PROD"));
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(EstruturaUtilsAtualizaBD, DominioNovoNumaChamadaNotNullNaSeguinte)
{
    sql("CREATE TABLE TK_CLI (CODIGO TK_INTEIRO, NOME TK_VARCHAR10)");
    sql("INSERT INTO TK_CLI VALUES (1, 'ANA')");
    sql("INSERT INTO TK_CLI VALUES (2, NULL)");

    // The field needs two changes, a wider domain and NOT NULL. One call makes the first and fills
    // the NULL row, but leaves the flag for the next call, as the checks below show.
    ASSERT_TRUE(utils->fbAtualizaEstruturaCampoPadrao("TK_CLI", "NOME", "TK_VARCHAR20", "NOT NULL", "SEM NOME", "", ""));
    QString dom;
    utils->FRetornaDominioCampo("TK_CLI", "NOME", "", dom);
    EXPECT_EQ(dom, "TK_VARCHAR20");
    EXPECT_FALSE(utils->FVerificaExistencia("NOME", "TK_CLI", 8));
    // The change filled the NULL rows with the default.
    EXPECT_EQ(coluna("SELECT NOME FROM TK_CLI ORDER BY CODIGO"), QStringList({"ANA", "SEM NOME"}));

    // The NULL is put back so that the second call has to fill the row again before it can set the
    // flag.
    sql("UPDATE TK_CLI SET NOME = NULL WHERE CODIGO = 2");
    ASSERT_TRUE(utils->fbAtualizaEstruturaCampoPadrao("TK_CLI", "NOME", "TK_VARCHAR20", "NOT NULL", "SEM NOME", "", ""));
    EXPECT_TRUE(utils->FVerificaExistencia("NOME", "TK_CLI", 8));
    EXPECT_EQ(coluna("SELECT NOME FROM TK_CLI ORDER BY CODIGO"), QStringList({"ANA", "SEM NOME"}));

    // AjustaNotNull false leaves a wrong state alone and reports nothing.
    ASSERT_TRUE(utils->fbAtualizaEstruturaCampo("TK_CLI", "NOME", "TK_VARCHAR20", "", "", false, "", ""));
    EXPECT_TRUE(utils->FVerificaExistencia("NOME", "TK_CLI", 8));

    // With an empty clause this method removes NOT NULL, while the call above, with its sixth
    // argument false, did not. The insert of a NULL below proves that the engine accepts it.
    ASSERT_TRUE(utils->fbAtualizaEstruturaCampoPadrao("TK_CLI", "NOME", "TK_VARCHAR20", "", "", "", ""));
    EXPECT_FALSE(utils->FVerificaExistencia("NOME", "TK_CLI", 8));
    sql("INSERT INTO TK_CLI VALUES (3, NULL)");
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(EstruturaUtilsAtualizaBD, PadraoEmBrancoPreencheSemClausulaDefault)
{
    sql("CREATE TABLE TK_CLI (CODIGO TK_INTEIRO)");
    sql("INSERT INTO TK_CLI VALUES (1)");
    // A single blank is a default of its own kind: the existing rows receive it, but the column is
    // declared without a DEFAULT.
    ASSERT_TRUE(utils->fbAtualizaEstruturaCampoPadrao("TK_CLI", "OBS", "TK_VARCHAR10", "", " ", "", ""));
    EXPECT_TRUE(valor("SELECT RDB$DEFAULT_SOURCE FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'TK_CLI' "
                      "AND RDB$FIELD_NAME = 'OBS'")
                    .isNull());
    // The brackets make the blank visible; a row left NULL would turn the whole concatenation into
    // NULL.
    EXPECT_EQ(valor("SELECT '[' || OBS || ']' FROM TK_CLI").toString(), "[ ]");
}

// A narrower text domain: the rows' values and the field's place, NOT NULL
// state and description stay; a field whose values do not fit, or that
// something uses, keeps its width with an error row, and its rows are left
// as they are.
TEST_F(EstruturaUtilsAtualizaBD, CampoEstreitadoSemPerderValores)
{
    // Six characters is the limit under test: '123456' just fits, '1234567' is one too long.
    dominio("TK_VARCHAR6", "VARCHAR(6)");
    sql("CREATE TABLE TK_LOTE (CODIGO TK_INTEIRO, FORNEC TK_VARCHAR10 NOT NULL, DOC TK_VARCHAR10, FIM TK_INTEIRO)");
    // Gives DOC a second reason to be refused, which shows once its long value is corrected.
    sql("CREATE INDEX TK_LOTE_DOC ON TK_LOTE (DOC)");
    sql("INSERT INTO TK_LOTE VALUES (1, 'ABC', '1234567', 9)");
    sql("INSERT INTO TK_LOTE VALUES (2, '123456', NULL, 8)");

    ASSERT_TRUE(utils->fbAtualizaEstruturaCampoPadrao("TK_LOTE", "FORNEC", "TK_VARCHAR6", "NOT NULL", "", "",
                                                      "Fornecedor"));
    // value(0) gives an empty pair when there is no error, so the message can be built in either
    // case.
    EXPECT_TRUE(erros.isEmpty()) << erros.value(0).second.toStdString();
    QString dom;
    utils->FRetornaDominioCampo("TK_LOTE", "FORNEC", "", dom);
    EXPECT_EQ(dom, "TK_VARCHAR6");
    EXPECT_TRUE(utils->FVerificaExistencia("FORNEC", "TK_LOTE", 8));
    EXPECT_TRUE(utils->FVerificaExistencia("FORNEC", "TK_LOTE", 12, "Fornecedor"));
    // FORNEC must stay second: inserts without a column list, like the ones in this test, depend
    // on the order of the columns.
    EXPECT_EQ(coluna("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'TK_LOTE' "
                     "ORDER BY RDB$FIELD_POSITION"),
              QStringList({"CODIGO", "FORNEC", "DOC", "FIM"}));
    EXPECT_EQ(coluna("SELECT CODIGO || ':' || FORNEC || ':' || FIM FROM TK_LOTE ORDER BY CODIGO"),
              QStringList({"1:ABC:9", "2:123456:8"}));
    // Done once: the next call finds nothing to change.
    const QString feito = estado("TK_LOTE");
    ASSERT_TRUE(utils->fbAtualizaEstruturaCampoPadrao("TK_LOTE", "FORNEC", "TK_VARCHAR6", "NOT NULL", "", "",
                                                      "Fornecedor"));
    EXPECT_EQ(estado("TK_LOTE"), feito);

    // DOC has a value of 7 characters and an index over it: refused, every
    // row kept.
    const QString antes = estado("TK_LOTE");
    // Both reasons hold here, but only the values are reported, so they are checked before the
    // uses of the field. The count is 1 because the NULL in row 2 is not too long.
    EXPECT_FALSE(utils->fbAtualizaEstruturaCampoPadrao("TK_LOTE", "DOC", "TK_VARCHAR6", "", "", "", ""));
    ASSERT_EQ(erros.size(), 1);
    EXPECT_EQ(erros[0].first, "fbAtualizaEstruturaCampo TAB:TK_LOTE CAMP:DOC");
    EXPECT_EQ(erros[0].second, "Exceção: 1 registro(s) da tabela TK_LOTE com mais de 6 caracteres no campo DOC: o "
                               "campo mantém o tamanho atual até que sejam corrigidos.");
    EXPECT_EQ(estado("TK_LOTE"), antes);
    EXPECT_EQ(valor("SELECT DOC FROM TK_LOTE WHERE CODIGO = 1").toString(), "1234567");

    // Five characters fit in six, which leaves the index as the only obstacle.
    sql("UPDATE TK_LOTE SET DOC = '12345' WHERE CODIGO = 1");
    erros.clear();
    EXPECT_FALSE(utils->fbAtualizaEstruturaCampoPadrao("TK_LOTE", "DOC", "TK_VARCHAR6", "", "", "", ""));
    ASSERT_EQ(erros.size(), 1);
    EXPECT_EQ(erros[0].second, "Exceção: o campo DOC da tabela TK_LOTE não pode ser reduzido a 6 caracteres "
                               "enquanto é usado por: TK_LOTE_DOC.");
    // The snapshot dates from before the UPDATE and still matches, so estado() speaks of the
    // table's structure and not of its row values.
    EXPECT_EQ(estado("TK_LOTE"), antes);
    // A refusal must not leave its transaction open for the next step.
    EXPECT_FALSE(conexao->InTransaction());
}

// An integer switch becoming a one-character text (the engine refuses a
// text narrower than the widest integer): copied into the new column, each
// value as its text; a value that does not fit keeps the field as it is.
TEST_F(EstruturaUtilsAtualizaBD, InteiroViraTextoCurtoPelaCopia)
{
    dominio("TK_VARCHAR1", "VARCHAR(1)");
    // ENVIA stands between two other columns and has a default of the old type, so the test also
    // sees whether its place is kept and the default is replaced.
    sql("CREATE TABLE TK_CONTATO (CODIGO TK_INTEIRO, ENVIA TK_INTEIRO DEFAULT 0, FIM TK_INTEIRO)");
    sql("INSERT INTO TK_CONTATO VALUES (1, 1, 9)");
    sql("INSERT INTO TK_CONTATO VALUES (2, 0, 8)");
    sql("INSERT INTO TK_CONTATO VALUES (3, NULL, 7)");
    // The new default "N" also reaches the row that had no value: row 3 goes from NULL to "3:N:7",
    // while 1 and 0 become the texts '1' and '0'.
    ASSERT_TRUE(utils->fbAtualizaEstruturaCampoPadrao("TK_CONTATO", "ENVIA", "TK_VARCHAR1", "", "N", "", ""));
    EXPECT_TRUE(erros.isEmpty()) << erros.value(0).second.toStdString();
    QString dom;
    utils->FRetornaDominioCampo("TK_CONTATO", "ENVIA", "", dom);
    EXPECT_EQ(dom, "TK_VARCHAR1");
    EXPECT_EQ(coluna("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'TK_CONTATO' "
                     "ORDER BY RDB$FIELD_POSITION"),
              QStringList({"CODIGO", "ENVIA", "FIM"}));
    EXPECT_EQ(coluna("SELECT CODIGO || ':' || ENVIA || ':' || FIM FROM TK_CONTATO ORDER BY CODIGO"),
              QStringList({"1:1:9", "2:0:8", "3:N:7"}));

    sql("CREATE TABLE TK_CONTATO2 (CODIGO TK_INTEIRO, ENVIA TK_INTEIRO)");
    // 10 needs two characters and the domain holds one, so the call is refused and the column
    // stays an integer with its value.
    sql("INSERT INTO TK_CONTATO2 VALUES (1, 10)");
    EXPECT_FALSE(utils->fbAtualizaEstruturaCampoPadrao("TK_CONTATO2", "ENVIA", "TK_VARCHAR1", "", "", "", ""));
    EXPECT_EQ(valor("SELECT ENVIA FROM TK_CONTATO2").toInt(), 10);
}

// NOT NULL on a field whose rows hold no value: with a default the rows take
// it; without one the rows stay as they are, the field stays nullable and
// the rows are reported. The same for a NOT NULL field added to a table that
// has rows.
TEST_F(EstruturaUtilsAtualizaBD, NotNullSoSobreLinhasComValor)
{
    sql("CREATE TABLE TK_LOTE (CODIGO TK_INTEIRO, TIPO TK_CHAR2, FILIAL TK_CHAR2)");
    sql("INSERT INTO TK_LOTE VALUES (1, '01', '01')");
    // Row 2 lacks both values. FILIAL is then asked for with a default and TIPO without one, which
    // separates the two outcomes.
    sql("INSERT INTO TK_LOTE VALUES (2, NULL, NULL)");

    ASSERT_TRUE(utils->fbAtualizaEstruturaCampoPadrao("TK_LOTE", "FILIAL", "TK_CHAR2", "NOT NULL", "01", "", ""));
    EXPECT_TRUE(utils->FVerificaExistencia("FILIAL", "TK_LOTE", 8));
    EXPECT_EQ(coluna("SELECT FILIAL FROM TK_LOTE ORDER BY CODIGO"), QStringList({"01", "01"}));

    // Without a default there is nothing to fill row 2 with. The call returns false, the row is
    // counted in the message and the column goes on accepting NULL.
    EXPECT_FALSE(utils->fbAtualizaEstruturaCampoPadrao("TK_LOTE", "TIPO", "TK_CHAR2", "NOT NULL", "", "", ""));
    ASSERT_EQ(erros.size(), 1);
    EXPECT_EQ(erros[0].first, "fbAtualizaEstruturaCampo TAB:TK_LOTE CAMP:TIPO");
    EXPECT_EQ(erros[0].second, "Exceção: 1 registro(s) da tabela TK_LOTE sem valor no campo TIPO: o campo continua "
                               "aceitando valores nulos até que sejam preenchidos.");
    EXPECT_FALSE(utils->FVerificaExistencia("TIPO", "TK_LOTE", 8));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM TK_LOTE WHERE TIPO IS NULL").toInt(), 1);

    erros.clear();
    // PROD is new, so both rows are without a value and the message counts 2. The column is still
    // added, only without the flag, and a later call can finish the work.
    EXPECT_FALSE(utils->fbAtualizaEstruturaCampoPadrao("TK_LOTE", "PROD", "TK_VARCHAR10", "NOT NULL", "", "", ""));
    ASSERT_EQ(erros.size(), 1);
    EXPECT_EQ(erros[0].second, "Exceção: 2 registro(s) da tabela TK_LOTE sem valor no campo PROD: o campo continua "
                               "aceitando valores nulos até que sejam preenchidos.");
    EXPECT_TRUE(utils->FVerificaExistencia("PROD", "TK_LOTE", 2));
    EXPECT_FALSE(utils->FVerificaExistencia("PROD", "TK_LOTE", 8));
    // A blank default fills the rows before the flag is set.
    erros.clear();
    ASSERT_TRUE(utils->fbAtualizaEstruturaCampoPadrao("TK_LOTE", "OBS", "TK_VARCHAR10", "NOT NULL", " ", "", ""));
    EXPECT_TRUE(utils->FVerificaExistencia("OBS", "TK_LOTE", 8));
    EXPECT_EQ(coluna("SELECT '[' || OBS || ']' FROM TK_LOTE"), QStringList({"[ ]", "[ ]"}));

    // Once the rows are filled the next call sets the flag.
    sql("UPDATE TK_LOTE SET TIPO = '02' WHERE TIPO IS NULL");
    // Row 2 now has '02', so the call that was refused before succeeds with the same arguments.
    ASSERT_TRUE(utils->fbAtualizaEstruturaCampoPadrao("TK_LOTE", "TIPO", "TK_CHAR2", "NOT NULL", "", "", ""));
    EXPECT_TRUE(utils->FVerificaExistencia("TIPO", "TK_LOTE", 8));
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(EstruturaUtilsAtualizaBD, DominioDesconhecidoEhRecusado)
{
    sql("CREATE TABLE TK_CLI (CODIGO TK_INTEIRO)");
    // A missing domain is found before any change: the call returns false instead of throwing, and
    // the label of its error row names neither table nor field.
    EXPECT_FALSE(utils->fbAtualizaEstruturaCampoPadrao("TK_CLI", "OBS", "TK_NAOHA", "", "", "", ""));
    EXPECT_TRUE(progresso.contains(QStringLiteral("1:Dominio Não Existe \"TK_NAOHA\". Atualizações serão canceladas")));
    ASSERT_EQ(erros.size(), 1);
    EXPECT_EQ(erros[0].first, "fbAtualizaEstruturaCampo");
    EXPECT_EQ(erros[0].second, QStringLiteral("Exceção: Dominio não existe TK_NAOHA"));
    EXPECT_TRUE(utils->FHouveErro());
    EXPECT_FALSE(utils->FVerificaExistencia("OBS", "TK_CLI", 2));
}

TEST_F(EstruturaUtilsAtualizaBD, FalhaDeCampoReportaNosDoisNiveis)
{
    sql("CREATE TABLE TK_CLI (CODIGO TK_INTEIRO, NOME TK_VARCHAR10)");
    sql("INSERT INTO TK_CLI VALUES (1, 'ANA')");
    // The engine converts no text field into a number.
    EXPECT_THROW(utils->fbAtualizaEstruturaCampoPadrao("TK_CLI", "NOME", "TK_INTEIRO", "", "", "", ""), EMovanta);
    ASSERT_EQ(erros.size(), 2);
    EXPECT_EQ(erros[0].first, "fbAtualizaEstruturaCampo TAB:TK_CLI CAMP:NOME");
    EXPECT_EQ(erros[1].first, "AtualizaEstruturaCampo:TK_CLI|NOME");
    EXPECT_TRUE(erros[1].second.startsWith(QStringLiteral("Exceção: ")));
    EXPECT_FALSE(conexao->InTransaction());
}

TEST_F(EstruturaUtilsAtualizaBD, TabelaExistenteFalhaSemRelatorio)
{
    sql("CREATE TABLE TK_CLI (CODIGO TK_INTEIRO)");
    // A table that already exists throws without an error row, so the caller must report it. The
    // unknown domain two lines below gives both the exception and one row.
    EXPECT_THROW(utils->fbAtualizaEstruturaTabela("TK_CLI", "CODIGO", "TK_INTEIRO", ""), EMovanta);
    EXPECT_TRUE(erros.isEmpty());
    EXPECT_THROW(utils->fbAtualizaEstruturaTabela("TK_CLI2", "CODIGO", "TK_NAOHA", ""), EMovanta);
    ASSERT_EQ(erros.size(), 1);
    EXPECT_EQ(erros[0].first, "fbAtualizaEstruturaTabela TAB:TK_CLI2 CAMP:CODIGO");
}

TEST_F(EstruturaUtilsAtualizaBD, NomesQueNaoSaoIdentificadoresSaoRecusados)
{
    sql("CREATE TABLE TK_CLI (CODIGO TK_INTEIRO)");
    const QString antes = estado("TK_CLI");
    // A text with a comma would declare two columns if it went into the statement as a name. It is
    // refused with an exception, and the equal snapshots show that the table was not touched.
    EXPECT_THROW(utils->fbAtualizaEstruturaCampoPadrao("TK_CLI", "X INTEGER, Y", "TK_INTEIRO", "", "", "", ""),
                 EMovanta);
    EXPECT_THROW(utils->fbAtualizaEstruturaIndex("TK_IDX", "TK_CLI", "CODIGO); DROP TABLE TK_CLI; --", false, false),
                 EMovanta);
    EXPECT_EQ(estado("TK_CLI"), antes);
    // Mixed case is a plain identifier that the engine folds to upper case.
    EXPECT_TRUE(utils->fbAtualizaEstruturaCampoPadrao("PermissaoUsuarioTroca", "Codigo", "TK_INTEIRO", "", "", "", ""));
    EXPECT_TRUE(existeTabela("PERMISSAOUSUARIOTROCA"));
}

TEST_F(EstruturaUtilsAtualizaBD, DescricoesEscritasSoQuandoDiferem)
{
    sql("CREATE TABLE TK_CLI (CODIGO TK_INTEIRO)");
    // The quote in the text has to survive both the writing and the comparison, or the second
    // round below would write it again.
    utils->VerificaDescricaoTabela("TK_CLI", "Clientes d'água");
    utils->VerificaDescricaoCampo("CODIGO", "TK_CLI", "Código do cliente");
    EXPECT_TRUE(utils->FVerificaExistencia("", "TK_CLI", 11, "Clientes d'água"));
    EXPECT_TRUE(utils->FVerificaExistencia("CODIGO", "TK_CLI", 12, "Código do cliente"));
    const QString antes = estado("TK_CLI");
    utils->VerificaDescricaoTabela("TK_CLI", "Clientes d'água");
    utils->VerificaDescricaoCampo("CODIGO", "TK_CLI", "Código do cliente");
    // An empty description means nothing to write; it does not erase the one already there.
    utils->VerificaDescricaoCampo("CODIGO", "TK_CLI", "");
    EXPECT_EQ(estado("TK_CLI"), antes);

    // This method replaces a different description. For a field that does not exist it returns
    // false, without an exception or an error row.
    EXPECT_TRUE(utils->fbAtualizaDescricaoCampo("CODIGO", "TK_CLI", "Outra"));
    EXPECT_TRUE(utils->FVerificaExistencia("CODIGO", "TK_CLI", 12, "Outra"));
    EXPECT_FALSE(utils->fbAtualizaDescricaoCampo("NAOHA", "TK_CLI", "Outra"));
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(EstruturaUtilsAtualizaBD, ExcluiCampoQuandoExiste)
{
    sql("CREATE TABLE TK_CLI (CODIGO TK_INTEIRO, OBS TK_VARCHAR10)");
    utils->fbExcluiCampo("TK_CLI", "OBS");
    EXPECT_FALSE(utils->FVerificaExistencia("OBS", "TK_CLI", 2));
    // The field is already gone: a second removal must pass quietly.
    utils->fbExcluiCampo("TK_CLI", "OBS");
}

TEST_F(EstruturaUtilsAtualizaBD, IndiceCriadoRecriadoOuMantido)
{
    sql("CREATE TABLE TK_CLI (A TK_INTEIRO, B TK_INTEIRO, C TK_INTEIRO)");
    // Reads an index as "type/unique": "1/1" is descending and unique, "0/0" is neither. COALESCE
    // is needed because the catalogue may hold NULL in place of 0.
    auto tipoIndice = [&](const char* nome) {
        return valor(QStringLiteral("SELECT COALESCE(RDB$INDEX_TYPE, 0) || '/' || COALESCE(RDB$UNIQUE_FLAG, 0) FROM "
                                    "RDB$INDICES WHERE RDB$INDEX_NAME = '%1'")
                         .arg(QLatin1String(nome)))
            .toString();
    };
    ASSERT_TRUE(utils->fbAtualizaEstruturaIndex("TK_CLI_IDX1", "TK_CLI", "A,B", false, true));
    EXPECT_EQ(tipoIndice("TK_CLI_IDX1"), "0/0");  // descending needs unique
    ASSERT_TRUE(utils->fbAtualizaEstruturaIndex("TK_CLI_IDX2", "TK_CLI", "C", true, true));
    EXPECT_EQ(tipoIndice("TK_CLI_IDX2"), "1/1");

    const QString antes = estado("TK_CLI");
    // The blank after the comma does not count as a different column list. The descending request
    // that was ignored at creation is no reason to build the index again either.
    ASSERT_TRUE(utils->fbAtualizaEstruturaIndex("TK_CLI_IDX1", "TK_CLI", "A, B", false, true));
    ASSERT_TRUE(utils->fbAtualizaEstruturaIndex("TK_CLI_IDX2", "TK_CLI", "C", true, true));
    EXPECT_EQ(estado("TK_CLI"), antes);

    // A different column list makes the method drop the index and create it again.
    ASSERT_TRUE(utils->fbAtualizaEstruturaIndex("TK_CLI_IDX2", "TK_CLI", "B,C", true, true));
    EXPECT_EQ(utils->FRetornaCamposIndice("TK_CLI_IDX2"), QStringList({"B", "C"}));
    EXPECT_EQ(tipoIndice("TK_CLI_IDX2"), "0/1");  // re-created without the descending order
    EXPECT_TRUE(progresso.contains("1:Alterando Indice TK_CLI_IDX2 da tabela TK_CLI"));
    utils->ReCalculaIndice("TK_CLI");
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(EstruturaUtilsAtualizaBD, GeneratorNuncaDiminui)
{
    // The first call creates the generator. GEN_ID with a step of 0 reads the value without moving
    // it.
    ASSERT_TRUE(utils->fbAtualizaGenerator("TK_GEN", 0));
    EXPECT_EQ(valor("SELECT GEN_ID(TK_GEN, 0) FROM RDB$DATABASE").toLongLong(), 0);
    ASSERT_TRUE(utils->fbAtualizaGenerator("TK_GEN", 50));
    EXPECT_EQ(valor("SELECT GEN_ID(TK_GEN, 0) FROM RDB$DATABASE").toLongLong(), 50);
    // Both values are below the current 50: the calls still return true, but the generator stays
    // where it is, so numbers already handed out are not repeated.
    ASSERT_TRUE(utils->fbAtualizaGenerator("TK_GEN", 10));
    ASSERT_TRUE(utils->fbAjustaValorGenerator("TK_GEN", 20));
    EXPECT_EQ(valor("SELECT GEN_ID(TK_GEN, 0) FROM RDB$DATABASE").toLongLong(), 50);
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(EstruturaUtilsAtualizaBD, ExcecaoCriadaEAlterada)
{
    // The first call creates the exception, the second one below only replaces its message.
    utils->fbAtualizaException("TK_EXC", "Pedido já existe");
    EXPECT_EQ(valor("SELECT RDB$MESSAGE FROM RDB$EXCEPTIONS WHERE RDB$EXCEPTION_NAME = 'TK_EXC'").toString(),
              QStringLiteral("Pedido já existe"));
    utils->fbAtualizaException("TK_EXC", "Outro cliente d'agora");
    EXPECT_EQ(valor("SELECT RDB$MESSAGE FROM RDB$EXCEPTIONS WHERE RDB$EXCEPTION_NAME = 'TK_EXC'").toString(),
              QStringLiteral("Outro cliente d'agora"));
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(EstruturaUtilsAtualizaBD, DominioCriadoSoQuandoFalta)
{
    ASSERT_TRUE(utils->fbAtualizaEstruturaDominio("TK_VARCHAR13", "VARCHAR(13)", ""));
    // The domain exists, so neither the new length nor NOT NULL is applied; the catalogue still
    // says 13.
    ASSERT_TRUE(utils->fbAtualizaEstruturaDominio("TK_VARCHAR13", "VARCHAR(99)", "NOT NULL"));
    EXPECT_EQ(valor("SELECT RDB$FIELD_LENGTH FROM RDB$FIELDS WHERE RDB$FIELD_NAME = 'TK_VARCHAR13'").toInt(), 13);
    // As with a field, the failure is thrown and leaves two rows, one from each level.
    EXPECT_THROW(utils->fbAtualizaEstruturaDominio("TK_RUIM", "TIPO_QUE_NAO_HA", ""), EMovanta);
    ASSERT_EQ(erros.size(), 2);
    EXPECT_EQ(erros[0].first, "fbAtualizaEstruturaDominio DOM:TK_RUIM");
    EXPECT_EQ(erros[1].first, "fbAtualizaEstruturaDominio:TK_RUIM");
}

// ---- keys ----------------------------------------------------------------------------

TEST_F(EstruturaUtilsAtualizaBD, ChavePrimariaCriadaMantidaERecriada)
{
    sql("CREATE TABLE TK_PED (CODEMPRESA TK_CHAR2, CODPEDIDO TK_INTEIRO, ITEM TK_INTEIRO)");
    sql("INSERT INTO TK_PED VALUES ('01', 1, 1)");
    // The arguments are kind, constraint name, its columns, table, and then the columns and table
    // referred to, which only a foreign key fills.
    ASSERT_TRUE(utils->fbAtualizaEstruturaConstraint("PK", "PK_TK_PED", "CODEMPRESA,CODPEDIDO", "TK_PED", "", ""));
    // The key's columns were made NOT NULL first.
    EXPECT_TRUE(utils->FVerificaExistencia("CODEMPRESA", "TK_PED", 8));
    EXPECT_TRUE(utils->FComparaCamposPK("PK_TK_PED", "CODEMPRESA,CODPEDIDO"));
    EXPECT_TRUE(progresso.contains("1:Alterando Indice PK_TK_PED da tabela TK_PED"));

    const QString antes = estado("TK_PED");
    // Only the blank after the comma differs, so the key is taken as equal and is not built again.
    ASSERT_TRUE(utils->fbAtualizaEstruturaConstraint("PK", "PK_TK_PED", "CODEMPRESA, CODPEDIDO", "TK_PED", "", ""));
    EXPECT_EQ(estado("TK_PED"), antes);

    // One more column makes it a different key: the old one is removed and the new one takes the
    // same name. ITEM was nullable until now, so it has to receive NOT NULL as well.
    ASSERT_TRUE(utils->fbAtualizaEstruturaConstraint("PK", "PK_TK_PED", "CODEMPRESA,CODPEDIDO,ITEM", "TK_PED", "", ""));
    EXPECT_TRUE(utils->FComparaCamposPK("PK_TK_PED", "CODEMPRESA,CODPEDIDO,ITEM"));
    EXPECT_EQ(utils->FRetornaNomePK("TK_PED").trimmed(), "PK_TK_PED");
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(EstruturaUtilsAtualizaBD, ChavePrimariaComDuplicadosExplicaOErro)
{
    sql("CREATE TABLE TK_PED (CODPEDIDO TK_INTEIRO NOT NULL)");
    sql("INSERT INTO TK_PED VALUES (1)");
    sql("INSERT INTO TK_PED VALUES (1)");
    // The two equal rows make the engine refuse the key. The error row explains this in words
    // about the table instead of showing the engine's own message.
    EXPECT_THROW(utils->fbAtualizaEstruturaConstraint("PK", "PK_TK_PED", "CODPEDIDO", "TK_PED", "", ""), EMovanta);
    ASSERT_EQ(erros.size(), 1);
    EXPECT_EQ(erros[0].first, "fbAtualizaEstruturaConstraint TAB:TK_PED CAMP:PK_TK_PED");
    EXPECT_EQ(erros[0].second,
              QStringLiteral("Exceção: Existem registros duplicados em relação a chave primaria da tabela TK_PED"));

    erros.clear();
    // The same failure with the last argument false: the exception still comes, but nobody is told
    // through erros.
    EXPECT_THROW(utils->fbAtualizaConstraint("PK", "PK_TK_PED", "CODPEDIDO", "TK_PED", "", "", false), EMovanta);
    EXPECT_TRUE(erros.isEmpty());
    EXPECT_FALSE(conexao->InTransaction());
}

TEST_F(EstruturaUtilsAtualizaBD, ChavePrimariaComOutroNomeEhRemovidaPorPexcluirpk)
{
    sql("CREATE TABLE TK_PED (CODPEDIDO TK_INTEIRO NOT NULL)");
    sql("ALTER TABLE TK_PED ADD CONSTRAINT TK_PED_CHAVE PRIMARY KEY (CODPEDIDO)");
    // A table can have only one primary key. The existing one has another name, so it is not
    // recognised as PK_TK_PED and adding the new key fails.
    EXPECT_THROW(utils->fbAtualizaEstruturaConstraint("PK", "PK_TK_PED", "CODPEDIDO", "TK_PED", "", ""), EMovanta);
    EXPECT_TRUE(temErro("fbAtualizaEstruturaConstraint TAB:TK_PED CAMP:PK_TK_PED"));
    // Removes the primary key when its name is not PK_ followed by the table's name; after that
    // the right one can be created.
    utils->pexcluirpk("TK_PED");
    EXPECT_EQ(utils->FRetornaNomePK("TK_PED"), "");
    ASSERT_TRUE(utils->fbAtualizaEstruturaConstraint("PK", "PK_TK_PED", "CODPEDIDO", "TK_PED", "", ""));
    utils->pexcluirpk("tk_ped");  // the right name is kept
    EXPECT_EQ(utils->FRetornaNomePK("TK_PED").trimmed(), "PK_TK_PED");
}

TEST_F(EstruturaUtilsAtualizaBD, UnicaEEstrangeira)
{
    sql("CREATE TABLE TK_UF (UF TK_CHAR2 NOT NULL, NOME TK_VARCHAR20)");
    sql("ALTER TABLE TK_UF ADD CONSTRAINT PK_TK_UF PRIMARY KEY (UF)");
    // Neither key below is compared with the wanted columns once it exists, unlike a primary key:
    // only the name decides.
    sql("CREATE TABLE TK_CLI (CODIGO TK_INTEIRO NOT NULL, UF TK_CHAR2)");

    ASSERT_TRUE(utils->fbAtualizaEstruturaConstraint("UNQ", "UNQ_TK_UF", "NOME", "TK_UF", "", ""));
    const QString antes = estado("TK_UF");
    // An existing unique key is never compared or re-created.
    ASSERT_TRUE(utils->fbAtualizaEstruturaConstraint("UNQ", "UNQ_TK_UF", "NOME,UF", "TK_UF", "", ""));
    EXPECT_EQ(estado("TK_UF"), antes);

    // After criar(true) the foreign key call returns true and creates nothing; after criar(false)
    // the same call creates the key.
    criar(true);
    ASSERT_TRUE(utils->fbAtualizaEstruturaConstraint("FK", "FK_TK_CLI_UF", "UF", "TK_CLI", "UF", "TK_UF"));
    EXPECT_FALSE(utils->FVerificaExistencia("FK_TK_CLI_UF", "TK_CLI", 4));

    criar(false);
    ASSERT_TRUE(utils->fbAtualizaEstruturaConstraint("FK", "FK_TK_CLI_UF", "UF", "TK_CLI", "UF", "TK_UF"));
    EXPECT_TRUE(utils->FVerificaExistencia("FK_TK_CLI_UF", "TK_CLI", 4));
    const QString comFk = estado("TK_CLI");
    // CODIGO differs from the column in the existing key, yet the call succeeds and leaves the key
    // over UF.
    ASSERT_TRUE(utils->fbAtualizaEstruturaConstraint("FK", "FK_TK_CLI_UF", "CODIGO", "TK_CLI", "UF", "TK_UF"));
    EXPECT_EQ(estado("TK_CLI"), comFk);

    utils->fbExcluiConstraint("FK_TK_CLI_UF", "TK_CLI");
    EXPECT_FALSE(utils->FVerificaExistencia("FK_TK_CLI_UF", "TK_CLI", 4));
    // fbExcluiConstraint accepts a constraint that is already gone. PExcluiConstraint, called
    // below for the same name, throws and adds an error row.
    utils->fbExcluiConstraint("FK_TK_CLI_UF", "TK_CLI");
    EXPECT_TRUE(erros.isEmpty());

    EXPECT_THROW(utils->PExcluiConstraint("TK_CLI", "FK_TK_CLI_UF"), EMovanta);
    ASSERT_EQ(erros.size(), 1);
    EXPECT_EQ(erros[0].first, "PExcluiConstraint Tabela:TK_CLI Nome Indice:FK_TK_CLI_UF");
}

// ---- triggers ---------------------------------------------------------------------------

TEST_F(EstruturaUtilsAtualizaBD, TriggerCriadoAlteradoEExcluido)
{
    sql("CREATE TABLE TK_CLI (CODIGO TK_INTEIRO, OBS TK_VARCHAR10)");
    // The bodies separate their lines with a bare carriage return, and corpo2 also writes :NEW
    // with a colon. Both have to compile, and the inserts below run them.
    const QString corpo1 = QStringLiteral("BEGIN\r  NEW.OBS = 'um';\rEND");
    const QString corpo2 = QStringLiteral("BEGIN\r  IF (:NEW.CODIGO = 0) THEN NEW.OBS = 'dois';\r  NEW.OBS = 'dois';\rEND");
    ASSERT_TRUE(utils->fbAtualizaTrigger("TK_CLI", "TK_CLI_BI0", ttBeforeInsert, corpo1));
    sql("INSERT INTO TK_CLI (CODIGO) VALUES (1)");
    EXPECT_EQ(valor("SELECT OBS FROM TK_CLI WHERE CODIGO = 1").toString(), "um");

    // Switched off before the change, so the value written by the next insert also proves that the
    // method leaves the trigger active.
    sql("ALTER TRIGGER TK_CLI_BI0 INACTIVE");
    ASSERT_TRUE(utils->fbAtualizaTrigger("TK_CLI", "TK_CLI_BI0", ttBeforeInsert, corpo2));
    // CODIGO is 2, so the IF does not apply and 'dois' comes from the plain assignment after it.
    sql("INSERT INTO TK_CLI (CODIGO) VALUES (2)");
    EXPECT_EQ(valor("SELECT OBS FROM TK_CLI WHERE CODIGO = 2").toString(), "dois");  // active again
    EXPECT_TRUE(utils->FVerificaExistencia("TK_CLI_BI0", "TK_CLI", 6));

    // ttDrop removes the trigger and needs no body; repeating it on a missing trigger still
    // returns true.
    ASSERT_TRUE(utils->fbAtualizaTrigger("TK_CLI", "TK_CLI_BI0", ttDrop, ""));
    EXPECT_FALSE(utils->FVerificaExistencia("TK_CLI_BI0", "TK_CLI", 6));
    ASSERT_TRUE(utils->fbAtualizaTrigger("TK_CLI", "TK_CLI_BI0", ttDrop, ""));

    // A body that does not compile is an engine error: exception, and a row from each of the two
    // levels.
    EXPECT_THROW(utils->fbAtualizaTrigger("TK_CLI", "TK_CLI_BI1", ttBeforeInsert, "BEGIN NAO COMPILA END"), EMovanta);
    ASSERT_EQ(erros.size(), 2);
    EXPECT_EQ(erros[0].first, "fbAtualizaTrigger TAB:TK_CLI TRIGGER:TK_CLI_BI1");
    EXPECT_EQ(erros[1].first, "fbAtualizaTrigger:TK_CLI|TK_CLI_BI1");
}

TEST_F(EstruturaUtilsAtualizaBD, AtivaTriggersDaTabela)
{
    // The CHECK is there on purpose: the engine keeps it with triggers of its own on the same
    // table, which must not be switched off with the others.
    sql("CREATE TABLE TK_CLI (CODIGO TK_INTEIRO CHECK (CODIGO > 0), OBS TK_VARCHAR10)");
    utils->fbAtualizaTrigger("TK_CLI", "TK_CLI_BI0", ttBeforeInsert, "BEGIN NEW.OBS = 'x'; END");
    utils->fbAtualizaTrigger("TK_CLI", "TK_CLI_BU0", ttBeforeUpdate, "BEGIN NEW.OBS = 'y'; END");
    // The test on RDB$SYSTEM_FLAG leaves out the triggers behind the CHECK, so 2 means exactly the
    // two created above.
    const char* inativos = "SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$RELATION_NAME = 'TK_CLI' "
                           "AND RDB$SYSTEM_FLAG = 0 AND RDB$TRIGGER_INACTIVE = 1";
    utils->PAtivaTriggers("tk_cli", false);
    EXPECT_EQ(valor(inativos).toInt(), 2);
    utils->PAtivaTriggers("TK_CLI", true);
    EXPECT_EQ(valor(inativos).toInt(), 0);
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(EstruturaUtilsAtualizaBD, TriggersDeIntegracaoSeguemANovaChave)
{
    // Stands for the journal, with only three of the ten key columns, enough to show two filled
    // keys and an empty third.
    sql("CREATE TABLE TK_MVINTEG (OPERACAO CHAR(1), TABELA VARCHAR(31), CHAVE0 VARCHAR(20), CHAVE1 VARCHAR(20), "
        "CHAVE2 VARCHAR(20))");
    sql("CREATE TABLE TK_ITEM (CODEMPRESA TK_CHAR2 NOT NULL, CODITEM TK_INTEIRO NOT NULL)");
    // Journal procedure with the twelve arguments of the integration triggers,
    // in place of the database's own one, recording into TK_MVINTEG.
    sql("CREATE OR ALTER PROCEDURE PGRAVA_MVINTEGGERAL (OP CHAR(1), TAB VARCHAR(31), C0 VARCHAR(20), C1 VARCHAR(20), "
        "C2 VARCHAR(20), C3 VARCHAR(20), C4 VARCHAR(20), C5 VARCHAR(20), C6 VARCHAR(20), C7 VARCHAR(20), "
        "C8 VARCHAR(20), C9 VARCHAR(20)) AS BEGIN INSERT INTO TK_MVINTEG VALUES (:OP, :TAB, :C0, :C1, :C2); END");
    // The operation, the table and ten empty keys make up the twelve arguments. Both triggers
    // start with this same text, 'I' even in the delete one, so the 'E' expected at the end can
    // only come from a rebuilt body.
    const QString vazio = QStringLiteral("BEGIN\r  EXECUTE PROCEDURE PGRAVA_MVINTEGGERAL('I', 'TK_ITEM', '', '', '', "
                                         "'', '', '', '', '', '', '');\rEND");
    utils->fbAtualizaTrigger("TK_ITEM", "TK_ITEM_INC", ttAfterInsert, vazio);
    utils->fbAtualizaTrigger("TK_ITEM", "TK_ITEM_EXC", ttAfterDelete, vazio);

    // Creating the key also rewrites the journal triggers that exist, so that they pass the values
    // of the key's columns.
    ASSERT_TRUE(utils->fbAtualizaEstruturaConstraint("PK", "PK_TK_ITEM", "CODEMPRESA,CODITEM", "TK_ITEM", "", ""));
    EXPECT_FALSE(utils->FVerificaExistencia("TK_ITEM_ALT", "TK_ITEM", 6));  // a missing one is not created

    sql("INSERT INTO TK_ITEM VALUES ('01', 7)");
    sql("DELETE FROM TK_ITEM");
    // Descending order puts the 'I' row before the 'E' row. "ITK_ITEM|01|7|" is the operation
    // joined to the table, the two key values and an empty third key.
    EXPECT_EQ(coluna("SELECT OPERACAO || TABELA || '|' || CHAVE0 || '|' || CHAVE1 || '|' || CHAVE2 FROM TK_MVINTEG "
                     "ORDER BY OPERACAO DESC"),
              QStringList({"ITK_ITEM|01|7|", "ETK_ITEM|01|7|"}));
    EXPECT_TRUE(erros.isEmpty());
}

// ---- data statements ------------------------------------------------------------------------

class DadosUtilsAtualizaBD : public EstruturaUtilsAtualizaBD {
protected:
    // Each test starts with exactly one row in PARATLM and the switch INTEGGERAL at 0. The DELETE
    // is needed because a table that came with the database may already hold rows.
    void SetUp() override
    {
        EstruturaUtilsAtualizaBD::SetUp();
        if (!existeTabela("PARATLM"))
            sql("CREATE TABLE PARATLM (INTEGGERAL INTEGER, CONTESTOQUELOCAL INTEGER)");
        sql("DELETE FROM PARATLM");
        sql("INSERT INTO PARATLM (INTEGGERAL, CONTESTOQUELOCAL) VALUES (0, 1)");
        sql("CREATE TABLE TK_CLI (CODIGO INTEGER, NOME VARCHAR(20), INTEG INTEGER)");
        // Records the integration switch seen by each insert.
        sql("CREATE TRIGGER TK_CLI_BI0 FOR TK_CLI ACTIVE BEFORE INSERT POSITION 0 AS "
            "BEGIN NEW.INTEG = (SELECT MAX(INTEGGERAL) FROM PARATLM); END");
        // Marks each updated row with -1, a value the insert trigger does not give here, so a test
        // can tell whether an update ran with the triggers on.
        sql("CREATE TRIGGER TK_CLI_BU0 FOR TK_CLI ACTIVE BEFORE UPDATE POSITION 0 AS "
            "BEGIN NEW.INTEG = -1; END");
    }
};

TEST_F(DadosUtilsAtualizaBD, AtualizaDadosMontaCadaOperacao)
{
    // "I" takes the columns in the third argument and the values in the fourth.
    ASSERT_TRUE(utils->fbAtualizaDados("I", "TK_CLI", "CODIGO, NOME", "1, 'ANA'"));
    // The insert trigger saw 1, while the switch is 0 before and after: the method turns it on for
    // its own statement and then restores it.
    EXPECT_EQ(valor("SELECT INTEG FROM TK_CLI WHERE CODIGO = 1").toInt(), 1);
    EXPECT_EQ(valor("SELECT INTEGGERAL FROM PARATLM").toInt(), 0);
    EXPECT_TRUE(progresso.contains("1:Atualizando Dados na Tabela TK_CLI"));

    // A fourth argument that begins with SELECT becomes the source of the insert; the one row is
    // copied with CODIGO 2.
    ASSERT_TRUE(utils->fbAtualizaDados("I", "TK_CLI", "CODIGO, NOME", "SELECT CODIGO + 1, NOME FROM TK_CLI"));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM TK_CLI").toInt(), 2);
    // Only SELECT in upper case at the very start is a query; anything else goes into VALUES.
    EXPECT_THROW(utils->fbAtualizaDados("I", "TK_CLI", "CODIGO, NOME", " SELECT 9, 'X' FROM RDB$DATABASE"), EMovanta);
    ASSERT_EQ(erros.size(), 2);
    EXPECT_EQ(erros[0].first, "fbAtualizaDados/INSERT TAB:TK_CLI");
    EXPECT_EQ(erros[1].first, "fbAtualizaDados:TK_CLI");
    // The switch must be back at 0 after a failure too, or every later statement would run with it
    // on.
    EXPECT_EQ(valor("SELECT INTEGGERAL FROM PARATLM").toInt(), 0);
    erros.clear();

    // The update runs with the table's triggers off, and they are on again after it.
    ASSERT_TRUE(utils->fbAtualizaDados("A", "TK_CLI", "NOME = 'BIA'", ""));
    // INTEG kept the 1 from the inserts. Had the update trigger fired, the text would be "BIA-1".
    EXPECT_EQ(coluna("SELECT NOME || INTEG FROM TK_CLI ORDER BY CODIGO"), QStringList({"BIA1", "BIA1"}));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$RELATION_NAME = 'TK_CLI' AND RDB$TRIGGER_INACTIVE = 1")
                  .toInt(),
              0);
    EXPECT_THROW(utils->fbAtualizaDados("A", "TK_CLI", "NAOHA = 1", ""), EMovanta);
    EXPECT_EQ(erros.value(0).first, "fbAtualizaDados/UPDATE TAB:TK_CLI");
    // The triggers are switched on again even when the update fails; otherwise the table would
    // silently lose its rules from then on.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$RELATION_NAME = 'TK_CLI' AND RDB$TRIGGER_INACTIVE = 1")
                  .toInt(),
              0);

    // "D" takes its condition in the fourth argument. An empty one, as in the second call, deletes
    // every remaining row.
    ASSERT_TRUE(utils->fbAtualizaDados("D", "TK_CLI", "", "CODIGO = 1"));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM TK_CLI").toInt(), 1);
    ASSERT_TRUE(utils->fbAtualizaDados("D", "TK_CLI", "", ""));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM TK_CLI").toInt(), 0);
    EXPECT_TRUE(utils->FControlaEstoqueLocal());
}

TEST_F(DadosUtilsAtualizaBD, SemIntegGeralNaoTocaParatlm)
{
    // This trigger reads INTEGGERAL, and the engine does not drop a column that something still
    // uses.
    sql("DROP TRIGGER TK_CLI_BI0");
    // The integration journal's procedure reads the switch: a database
    // without the switch has no journal either.
    if (utils->FVerificaExistencia("PGRAVA_MVINTEGGERAL", "", 5))
        sql("DROP PROCEDURE PGRAVA_MVINTEGGERAL");
    sql("ALTER TABLE PARATLM DROP INTEGGERAL");
    // With the column missing, the method has to leave the switch out and run only the insert.
    ASSERT_TRUE(utils->fbAtualizaDados("I", "TK_CLI", "CODIGO", "1"));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM TK_CLI").toInt(), 1);
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(DadosUtilsAtualizaBD, ParametrosDiversosEVarCoRel)
{
    if (!existeTabela("PARADIV"))
        sql("CREATE TABLE PARADIV (ID_DESCRICAO VARCHAR(60), TIPO CHAR(1), CAMPOSTRING VARCHAR(200), "
            "CAMPOCHAR CHAR(1), CAMPODATE DATE, CAMPOFLOAT DOUBLE PRECISION, CAMPOINTEGER INTEGER, "
            "CAMPOBLOB BLOB SUB_TYPE 1)");
    utils->PGravaParametroDiverso("CHAVE'S", "S", "valor 'um'", false);
    // The last argument tells whether an existing parameter may be overwritten: with false the
    // first value stays, with true, as in the next call, it is replaced.
    utils->PGravaParametroDiverso("CHAVE'S", "S", "outro", false);
    EXPECT_EQ(valor("SELECT CAMPOSTRING FROM PARADIV WHERE ID_DESCRICAO = 'CHAVE''S'").toString(), "valor 'um'");
    utils->PAtualizaParaDiv("CHAVE'S", "S", "outro", true);
    EXPECT_EQ(valor("SELECT CAMPOSTRING FROM PARADIV WHERE ID_DESCRICAO = 'CHAVE''S'").toString(), "outro");
    utils->PAtualizaParaDiv("NUMERO", "I", "42", false);
    EXPECT_EQ(valor("SELECT CAMPOINTEGER FROM PARADIV WHERE ID_DESCRICAO = 'NUMERO'").toInt(), 42);
    // The text is day, month, year: 02.07.2018 is the second of July.
    utils->PAtualizaParaDiv("DATA_NFE_4.0", "D", "02.07.2018", false);
    EXPECT_EQ(valor("SELECT CAMPODATE FROM PARADIV WHERE ID_DESCRICAO = 'DATA_NFE_4.0'").toDateTime().date(),
              QDate(2018, 7, 2));
    EXPECT_THROW(utils->PAtualizaParaDiv("X", "Z", "1", false), EMovanta);

    if (!existeTabela("VARCOREL"))
        sql("CREATE TABLE VARCOREL (ORDPAD INTEGER, TABELA VARCHAR(31), CAMPO VARCHAR(31), NOMEFORM VARCHAR(60), "
            "DESCRICAO VARCHAR(60), ORDEM INTEGER, PADRAO CHAR(1), SELECIONADO CHAR(1), TAMANHO INTEGER, "
            "MASCARA VARCHAR(30), CALCULADO CHAR(1), FORMULA VARCHAR(200), TOTALCOL CHAR(1))");
    // Returns true when the row is inserted and false when an existing one is updated, so the
    // false of the second call is no failure.
    EXPECT_TRUE(utils->fbAtualizaVarCoRel("PEDIDOC", "TOTAL", "frmPedidos", "Total", 10, "#,##0.00", false, "", true));
    // Puts other values in the columns that the method takes no argument for, to see whether the
    // next call keeps them.
    sql("UPDATE VARCOREL SET ORDPAD = 3, ORDEM = 4, PADRAO = 'S', SELECIONADO = 'S'");
    // The form's name differs only in case and still finds the same row, whose NOMEFORM then takes
    // the new spelling.
    EXPECT_FALSE(utils->fbAtualizaVarCoRel("PEDIDOC", "TOTAL", "FRMPEDIDOS", "Total 'geral'", 12, "0.00", true,
                                           "A+B", false));
    // "34SS" is the four columns set by hand, kept. "120.00SA+BN" is the width 12, the mask 0.00,
    // S for calculated, the formula A+B and N for no total.
    EXPECT_EQ(coluna("SELECT ORDPAD || ORDEM || PADRAO || SELECIONADO || '|' || NOMEFORM || '|' || DESCRICAO || '|' "
                     "|| TAMANHO || MASCARA || CALCULADO || FORMULA || TOTALCOL FROM VARCOREL"),
              QStringList({"34SS|FRMPEDIDOS|Total 'geral'|120.00SA+BN"}));
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(DadosUtilsAtualizaBD, LinhasDeWebServiceEVideoUmaVez)
{
    if (!existeTabela("PARANFEWS"))
        sql("CREATE TABLE PARANFEWS (UFWS CHAR(2), TIPOWS VARCHAR(5), TIPOAMB CHAR(1), URLWS VARCHAR(200), "
            "VERSAOXML VARCHAR(10))");
    if (!existeTabela("VIDEOS_TREINAMENTO"))
        sql("CREATE TABLE VIDEOS_TREINAMENTO (NOME_FORM VARCHAR(60) NOT NULL PRIMARY KEY, URL_VIDEO VARCHAR(200))");
    // The second pass uses the same keys with another address: each table must end with one row
    // holding the later address, which excludes both a duplicate and an ignored update.
    for (int i = 0; i < 2; ++i) {
        utils->PAlterarWebService("MG", "1", "2", QStringLiteral("https://exemplo/ws%1").arg(i), "4.00");
        utils->PAtualizaVideoTreinamento("TFrmPedido", QStringLiteral("https://exemplo/video'%1").arg(i));
    }
    EXPECT_EQ(coluna("SELECT URLWS FROM PARANFEWS"), QStringList({"https://exemplo/ws1"}));
    EXPECT_EQ(coluna("SELECT URL_VIDEO FROM VIDEOS_TREINAMENTO"), QStringList({"https://exemplo/video'1"}));
    EXPECT_TRUE(progresso.contains(QStringLiteral("1:Atualizando Vídeos Treinamento TFrmPedido")));
    EXPECT_TRUE(erros.isEmpty());
}

}  // namespace

// Changing a primary key means removing the old one first, so a refusal has to leave the table
// with the key it had. The test asks for a wider key on a table whose journal triggers cannot be
// adapted.
TEST_F(EstruturaUtilsAtualizaBD, ChaveDeTabelaJornalizadaNaoMudaSemAjusteDoDiario)
{
    // A table journaled for the integration keeps its key until the journal
    // can be adapted to the new columns.
    sql("CREATE TABLE TK_PED (CODEMPRESA TK_INTEIRO NOT NULL, CODPEDIDO TK_INTEIRO NOT NULL)");
    sql("ALTER TABLE TK_PED ADD CONSTRAINT PK_TK_PED PRIMARY KEY (CODPEDIDO)");
    // The three names are those of the journal triggers, but their bodies are empty and hold no
    // call that could receive the new key columns.
    for (const char* t : {"TK_PED_INC", "TK_PED_ALT", "TK_PED_EXC"})
        sql(QStringLiteral("CREATE TRIGGER %1 FOR TK_PED ACTIVE AFTER INSERT POSITION 0 AS BEGIN END").arg(QLatin1String(t)));
    EXPECT_THROW(utils->fbAtualizaEstruturaConstraint("PK", "PK_TK_PED", "CODEMPRESA,CODPEDIDO", "TK_PED", "", ""),
                 EMovanta);
    // The key still has its single original column, so the failure did not leave the table without
    // a primary key.
    EXPECT_TRUE(utils->FComparaCamposPK("PK_TK_PED", "CODPEDIDO"));
    EXPECT_TRUE(temErro("fbAtualizaEstruturaConstraint TAB:TK_PED CAMP:PK_TK_PED"));
}

}  // namespace teste_dbupgrade_utils_atualiza_bd_estrutura_test
