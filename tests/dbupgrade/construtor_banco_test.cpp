// The builder of new databases, over small dictionaries of the tests' own.
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/seguranca/hash_senha.h"
#include "dbupgrade/construtor_banco.h"
#include "support/consultas_teste.h"
#include "support/pasta_temporaria.h"
#include "utils_atualiza_bd_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace teste_dbupgrade_construtor_banco_test {

namespace {

// Builds whole databases from small XML dictionaries, then compares their catalogue and seed rows
// with what the dictionary asked for. construir starts from the program's own schema, swaps in a
// test's tables, SQL files and step names, and has ConstruirBancoNovo write the result into a
// temporary folder. Queries open the finished file afterwards, so a test builds first and asks
// later. Other tests cover refused names, what is left on disk after a failure, the structure
// mark, and the splitting of an SQL file into statements.
const char* const kTabelas = R"XML(
<Tabela Nome="PARAXPTO" Descricao="ParaXpto">
  <Campos>
    <Campo Nome="USACOR" Dominio="VARCHAR1" Obrigatorio="S" Valor_Defaut="N" Descricao="Usa cor"/>
    <Campo Nome="LIMITE" Dominio="NUMERICO" Obrigatorio="N" Valor_Defaut="1.5"/>
    <Campo Nome="QTDE" Dominio="INTEIRO" Obrigatorio="N" Valor_Defaut=""/>
    <Campo Nome="MASCARA" Dominio="VARCHAR20" Obrigatorio="N" Valor_Defaut="####0.00"/>
    <Campo Nome="INICIO" Dominio="DATA" Obrigatorio="N" Valor_Defaut=""/>
  </Campos>
</Tabela>
<Tabela Nome="PARAPORFILIAL" Descricao="ParaPorFilial">
  <Campos><Campo Nome="CODEMPRESA" Dominio="CHAR2" Obrigatorio="S" Valor_Defaut=""/></Campos>
  <PK><Campo Nome="CODEMPRESA"/></PK>
</Tabela>
<Tabela Nome="PARAEXIGENTE" Descricao="ParaExigente">
  <Campos><Campo Nome="TIPO" Dominio="CHAR1" Obrigatorio="N" Valor_Defaut=""/></Campos>
</Tabela>
<Tabela Nome="FILIAIS" Descricao="Filiais">
  <Campos><Campo Nome="CODEMPRESA" Dominio="CHAR2" Obrigatorio="S" Valor_Defaut=""/></Campos>
  <PK><Campo Nome="CODEMPRESA"/></PK>
</Tabela>
<Tabela Nome="CADUSUA" Descricao="Cadusua">
  <Campos>
    <Campo Nome="USUARIO" Dominio="VARCHAR10" Obrigatorio="N" Valor_Defaut=""/>
    <Campo Nome="SENHA" Dominio="VARCHAR100" Obrigatorio="N" Valor_Defaut=""/>
  </Campos>
  <PK><Campo Nome="USUARIO"/></PK>
</Tabela>
<Tabela Nome="MOVTO" Descricao="Movimento">
  <Campos>
    <Campo Nome="CODEMPRESA" Dominio="CHAR2" Obrigatorio="S" Valor_Defaut=""/>
    <Campo Nome="NUMERO" Dominio="INTEIRO" Obrigatorio="S" Valor_Defaut=""/>
    <Campo Nome="CHAVE" Dominio="VARCHAR44" Obrigatorio="N" Valor_Defaut=""/>
    <Campo Nome="GRADE" Dominio="GRADE" Obrigatorio="N" Valor_Defaut="0000"/>
  </Campos>
  <UNQS><UNQ Nome="UNQ1_MOVTO" Campos="CHAVE"/></UNQS>
  <Indices><Indice Nome="IDX_MOVTO_GRADE" Campos="GRADE, NUMERO"/></Indices>
  <PK><Campo Nome="CODEMPRESA,NUMERO"/></PK>
</Tabela>
<Tabela Nome="SCRIPTS" Descricao="Scripts">
  <Campos><Campo Nome="SCRIPT" Dominio="VARCHAR100" Obrigatorio="S" Valor_Defaut=""/></Campos>
</Tabela>
)XML";

// gtest makes a new object for each test, so each starts with its own folder and path and without
// a connection.
class ConstrutorBanco : public ::testing::Test, protected ConsultasNaConexao {
protected:
    // Call it before the first query: the connection, once open, is kept and not renewed by
    // another build. When the build throws, marca keeps its former value.
    void construir(const QString& tabelas, const QStringList& passos = {},
                   const QList<QPair<QString, QByteArray>>& outrosArquivos = {})
    {
        // The domains stay those of the program's schema, so a Dominio in a test's dictionary has
        // to name one of them.
        EsquemaBanco e = EsquemaBanco::doPrograma();
        e.dicionario = dicionarioDe(tabelas);
        e.arquivos.clear();
        // The trigger's body contains semicolons, so SET TERM makes ^ the terminator around it and
        // gives the semicolon back afterwards.
        e.arquivos.append({QStringLiteral("10_geradores.sql"),
                           "CREATE GENERATOR GEN_MOVTO_ID;\n"
                           "SET TERM ^ ;\n"
                           "CREATE TRIGGER MOVTO_BI0 FOR MOVTO ACTIVE BEFORE INSERT POSITION 0 "
                           "AS\n"
                           "DECLARE VARIABLE N INTEGER;\n"
                           "BEGIN\n"
                           "  N = GEN_ID(GEN_MOVTO_ID, 1);\n"
                           "  IF (NEW.NUMERO IS NULL OR NEW.NUMERO = 0) THEN NEW.NUMERO = :N;\n"
                           "END^\n"
                           "SET TERM ; ^\n"});
        e.arquivos += outrosArquivos;
        e.passos = passos;
        ConstruirBancoNovo(caminho, e);
        // Taken from the same schema object that was built, so tests can look for this very text
        // in SCRIPTS.
        marca = e.marca();
    }
    // The new database, opened on first use.
    TCustomConnection* conexaoDasConsultas() override
    {
        // The file does not exist until construir has run, so the connection cannot be made while
        // the fixture is being set up.
        if (!conexao)
            conexao = consultaTeste::conectar(caminho);
        return conexao.get();
    }
    // An invalid or null QVariant converts to 0, the same as a stored zero.
    int contar(const QString& sql) { return valor(sql).toInt(); }
    // Files of the folder that bear the database's name.
    QStringList arquivosDoBanco() const
    {
        // The pattern also catches names that go on after NOVO.FDB, hidden files included, so a
        // leftover with a suffix shows up too.
        return QDir(pasta.caminho()).entryList({QStringLiteral("NOVO.FDB*")}, QDir::Files | QDir::Hidden);
    }

    // Must stay declared before caminho, which is initialised from it. Members are destroyed in
    // reverse order, so conexao closes the database before the folder object goes.
    PastaProgramaTemporaria pasta;
    // The structure mark of the schema last built.
    QString marca;
    QString caminho = pasta.arquivo(QStringLiteral("NOVO.FDB"));
    std::unique_ptr<TSQLConnection> conexao;
};

TEST_F(ConstrutorBanco, CriaDominiosTabelasChavesIndicesArquivosESementes)
{
    // Has to be written before the build, which stores ADMIN's password. The mixed case is
    // deliberate: the check at the end of the test uses INI#2024.
    pasta.escrever(QStringLiteral("MovantaInstalacao.ini"),
                   QStringLiteral("[Instalacao]\nSenhaInicialAdministrador=Ini#2024\n"));
    construir(QString::fromUtf8(kTabelas),
              {QStringLiteral("ATUALIZANDO BANCO 17.07 CELULA CORRECOES"), QStringLiteral("ATUALIZA PRETORNANUMNF")});

    // MON$DATABASE has a single row, so the count is 1 when the dialect matches and 0 when it does
    // not.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM MON$DATABASE WHERE MON$SQL_DIALECT = 1"), 1);
    EXPECT_EQ(valor("SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE").toString(), "WIN1252");
    // Every domain of the schema file, with the steps' clauses.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RDB$FIELDS WHERE RDB$FIELD_NAME NOT "
                     "STARTING WITH 'RDB$' "
                     "AND RDB$FIELD_NAME NOT STARTING WITH 'MON$' AND "
                     "RDB$FIELD_NAME NOT STARTING WITH 'SEC$' "
                     "AND RDB$SYSTEM_FLAG = 0"),
              65);
    // Here NOT NULL belongs to the domain itself, so it binds a CHAR1 column even where the
    // dictionary says Obrigatorio="N", as for PARAEXIGENTE.TIPO.
    EXPECT_EQ(contar("SELECT RDB$NULL_FLAG FROM RDB$FIELDS WHERE RDB$FIELD_NAME "
                     "= 'CHAR1'"),
              1);
    EXPECT_EQ(valor("SELECT TRIM(CAST(RDB$DEFAULT_SOURCE AS VARCHAR(40))) FROM "
                    "RDB$FIELDS "
                    "WHERE RDB$FIELD_NAME = 'INTEIRO'")
                  .toString(),
              "DEFAULT 0");

    // Columns with their domains, NOT NULL and defaults; one format per table.
    EXPECT_EQ(valor("SELECT TRIM(RDB$FIELD_SOURCE) FROM RDB$RELATION_FIELDS "
                    "WHERE RDB$RELATION_NAME = 'MOVTO' AND RDB$FIELD_NAME = 'GRADE'")
                  .toString(),
              "GRADE");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE "
                     "RDB$RELATION_NAME = 'MOVTO'"),
              4);
    // The engine gives a table a new format when its record layout is altered, so a highest format
    // of 1 means the columns came with the table and were not added one by one.
    EXPECT_EQ(contar("SELECT MAX(RDB$FORMAT) FROM RDB$FORMATS F JOIN RDB$RELATIONS R "
                     "ON R.RDB$RELATION_ID = F.RDB$RELATION_ID WHERE "
                     "R.RDB$RELATION_NAME = 'MOVTO'"),
              1);
    // USACOR is Obrigatorio="S" in the dictionary, and its domain VARCHAR1 is named without any
    // NOT NULL there.
    EXPECT_EQ(contar("SELECT COALESCE(RDB$NULL_FLAG, 0) FROM RDB$RELATION_FIELDS "
                     "WHERE RDB$RELATION_NAME = 'PARAXPTO' AND RDB$FIELD_NAME = 'USACOR'"),
              1);
    // A key column is NOT NULL even when the dictionary does not say so.
    EXPECT_EQ(contar("SELECT COALESCE(RDB$NULL_FLAG, 0) FROM RDB$RELATION_FIELDS "
                     "WHERE RDB$RELATION_NAME = 'CADUSUA' AND RDB$FIELD_NAME = 'USUARIO'"),
              1);
    EXPECT_EQ(valor("SELECT CAST(RDB$DESCRIPTION AS VARCHAR(40)) FROM "
                    "RDB$RELATION_FIELDS "
                    "WHERE RDB$RELATION_NAME = 'PARAXPTO' AND RDB$FIELD_NAME = 'USACOR'")
                  .toString(),
              "Usa cor");
    EXPECT_EQ(valor("SELECT CAST(RDB$DESCRIPTION AS VARCHAR(40)) FROM RDB$RELATIONS "
                    "WHERE RDB$RELATION_NAME = 'MOVTO'")
                  .toString(),
              "Movimento");

    // Keys under the upgrader's names, and the index with its columns in order.
    EXPECT_EQ(valor("SELECT TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS "
                    "WHERE RDB$RELATION_NAME = 'MOVTO' AND RDB$CONSTRAINT_TYPE = "
                    "'PRIMARY KEY'")
                  .toString(),
              "PK_MOVTO");
    // The dictionary calls this key UNQ1_MOVTO; the database has it under a name made of UNQ_ and
    // the table's name.
    EXPECT_EQ(valor("SELECT TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS "
                    "WHERE RDB$RELATION_NAME = 'MOVTO' AND RDB$CONSTRAINT_TYPE = "
                    "'UNIQUE'")
                  .toString(),
              "UNQ_MOVTO");
    // The inner query sorts by position before LIST joins the names. The dictionary writes "GRADE,
    // NUMERO" with a blank after the comma, which must not end up in the column name.
    EXPECT_EQ(valor("SELECT LIST(TRIM(RDB$FIELD_NAME)) FROM (SELECT "
                    "RDB$FIELD_NAME FROM RDB$INDEX_SEGMENTS "
                    "WHERE RDB$INDEX_NAME = 'IDX_MOVTO_GRADE' ORDER BY "
                    "RDB$FIELD_POSITION)")
                  .toString(),
              "GRADE,NUMERO");
    // Firebird records NOT NULL columns as constraints too, and USACOR is one, so they are left
    // out of the count. What remains would be a key, and PARAXPTO has none.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE "
                     "RDB$RELATION_NAME = 'PARAXPTO' "
                     "AND RDB$CONSTRAINT_TYPE <> 'NOT NULL'"),
              0);

    // The SQL files ran, procedure text and all.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = "
                     "'MOVTO_BI0'"),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RDB$GENERATORS WHERE "
                     "RDB$GENERATOR_NAME = 'GEN_MOVTO_ID'"),
              1);

    // Seeds: the single-row parameter table only, with its defaults.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PARAXPTO"), 1);
    EXPECT_EQ(valor("SELECT USACOR FROM PARAXPTO").toString(), "N");
    // The default is text in the XML and has to arrive as the number 1.5, decimal point and all.
    EXPECT_DOUBLE_EQ(valor("SELECT LIMITE FROM PARAXPTO").toDouble(), 1.5);
    EXPECT_EQ(valor("SELECT MASCARA FROM PARAXPTO").toString(), "####0.00");
    // QTDE has no default of its own; its domain INTEIRO carries the DEFAULT 0 checked above.
    EXPECT_EQ(contar("SELECT QTDE FROM PARAXPTO"), 0);
    // Unlike PARAXPTO, this table has a primary key, CODEMPRESA, so it can hold a row per code and
    // gets no seed.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PARAPORFILIAL"), 0);
    // TIPO takes NOT NULL from CHAR1 and the dictionary gives it no default, so there is no value
    // to seed a row with.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PARAEXIGENTE"), 0);
    EXPECT_EQ(valor("SELECT LIST(CODEMPRESA) FROM FILIAIS").toString(), "01");
    // Sorted, the steps come out in another order than they were given: the blank after ATUALIZA
    // sorts before the N of ATUALIZANDO. The mark begins with ESTRUTURA and so comes last.
    EXPECT_EQ(valor("SELECT LIST(SCRIPT, '|') FROM (SELECT SCRIPT FROM SCRIPTS "
                    "ORDER BY SCRIPT)")
                  .toString(),
              "ATUALIZA PRETORNANUMNF|ATUALIZANDO BANCO 17.07 CELULA CORRECOES|" + marca);

    // ADMIN's password only as a hash.
    const QString guardada = valor("SELECT SENHA FROM CADUSUA WHERE USUARIO = 'ADMIN'").toString();
    // Ignoring case rules out both spellings, the one in the ini file and the upper-case one.
    EXPECT_FALSE(guardada.contains(QStringLiteral("INI#2024"), Qt::CaseInsensitive));
    // The login's password field is upper case: the initial password is
    // stored as the user will type it there.
    EXPECT_TRUE(senha::conferirSenha(QStringLiteral("INI#2024"), guardada));
}

// The structure mark names one schema: any change of its parts gives
// another name, and the same parts always the same one.
TEST(MarcaEstrutura, MudaComQualquerParteDoEsquema)
{
    const EsquemaBanco base = EsquemaBanco::doPrograma();
    const QString marca = base.marca();
    EXPECT_TRUE(marca.startsWith(QStringLiteral("ESTRUTURA ")));
    // A longer mark would not fit the column, which is VARCHAR100 in the dictionary above.
    EXPECT_LE(marca.size(), 100);  // SCRIPTS.SCRIPT
    // A schema loaded a second time gives the same mark, so the mark depends on the content and
    // not on the object.
    EXPECT_EQ(EsquemaBanco::doPrograma().marca(), marca);
    // Each change touches one part only, some by a single character. The ones that use last or
    // removeLast need the program's schema to have at least one SQL file.
    const std::function<void(EsquemaBanco&)> mudancas[] = {
        [](EsquemaBanco& e) { e.dicionario.append(' '); },
        [](EsquemaBanco& e) { e.dominios.append('\n'); },
        [](EsquemaBanco& e) { e.arquivos.last().second.append(' '); },
        [](EsquemaBanco& e) { e.arquivos.last().first += QLatin1Char('x'); },
        [](EsquemaBanco& e) { e.arquivos.removeLast(); },
        [](EsquemaBanco& e) { e.passos << QStringLiteral("ATUALIZANDO BANCO 99.01"); },
    };
    for (const auto& mudar : mudancas) {
        // A fresh copy each time keeps the changes from adding up, so each one must alter the mark
        // by itself.
        EsquemaBanco e = base;
        mudar(e);
        EXPECT_NE(e.marca(), marca);
    }
}

TEST_F(ConstrutorBanco, SemSenhaInicialAdminNaoTemSenhaUtilizavel)
{
    // No ini file is written here, so the build finds no initial password.
    construir(QString::fromUtf8(kTabelas));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CADUSUA WHERE USUARIO = 'ADMIN'"), 1);
    // COALESCE makes a null and an empty SENHA look alike; either one means that no password is
    // stored.
    const QString guardada = valor("SELECT COALESCE(SENHA, '') FROM CADUSUA WHERE USUARIO = 'ADMIN'").toString();
    EXPECT_TRUE(guardada.isEmpty());
    // An empty password must not match an empty stored value, or ADMIN could log in with the field
    // left blank.
    EXPECT_FALSE(senha::conferirSenha(QString(), guardada));
    // With no step name, SCRIPTS holds the structure mark alone.
    EXPECT_EQ(valor("SELECT LIST(SCRIPT, '|') FROM SCRIPTS").toString(), marca);
}

TEST_F(ConstrutorBanco, NomeQueNaoEhIdentificadorSimplesEhRecusadoSemDeixarArquivo)
{
    // Each dictionary has its bad name in another place: the table, a column, a domain, and the
    // column list of an index.
    for (const char* tabela : {
             R"(<Tabela Nome="T; DROP TABLE X"><Campos><Campo Nome="A" Dominio="INTEIRO"/></Campos></Tabela>)",
             R"(<Tabela Nome="T"><Campos><Campo Nome="A B" Dominio="INTEIRO"/></Campos></Tabela>)",
             R"(<Tabela Nome="T"><Campos><Campo Nome="A" Dominio="INTEIRO DEFAULT 1"/></Campos></Tabela>)",
             R"(<Tabela Nome="T"><Campos><Campo Nome="A" Dominio="INTEIRO"/></Campos>
                <Indices><Indice Nome="IX" Campos="A) ; --"/></Indices></Tabela>)",
         }) {
        EXPECT_THROW(construir(QString::fromUtf8(tabela)), Exception) << tabela;
        // All rounds share one path. A file left by one round would make the next build fail for
        // being in the way, whatever its names were.
        EXPECT_FALSE(QFile::exists(caminho));
    }
}

TEST_F(ConstrutorBanco, DominioDesconhecidoFalhaERemoveOBancoIncompleto)
{
    // NAOEXISTE is a well-formed identifier, unlike the names in the test above; what fails is
    // that no such domain exists.
    EXPECT_THROW(construir(QStringLiteral("<Tabela Nome=\"T\"><Campos><Campo Nome=\"A\" "
                                          "Dominio=\"NAOEXISTE\"/></Campos></Tabela>")),
                 EMovanta);
    EXPECT_TRUE(arquivosDoBanco().isEmpty());
}

// The pages of a new database are not written one by one to the disk, and
// the database has its name only once it is whole: the build runs under
// another name with forced writes off, which are on when it is done.
TEST_F(ConstrutorBanco, ConstroiSobOutroNomeSemEscritaForcadaQueFicaLigadaNoFim)
{
    // The extra SQL file runs inside the build and saves the engine's own view of that moment in a
    // table, which can still be read once the build is over.
    construir(QString::fromUtf8(kTabelas), {},
              {{QStringLiteral("90_durante.sql"),
                "CREATE TABLE DURANTE (ESCRITAFORCADA INTEGER, NOME VARCHAR(250));\n"
                "INSERT INTO DURANTE SELECT MON$FORCED_WRITES, MON$DATABASE_NAME FROM MON$DATABASE;\n"}});

    EXPECT_EQ(contar("SELECT ESCRITAFORCADA FROM DURANTE"), 0);
    // Only the file name is compared, so the form in which the engine reports the folder does not
    // matter.
    EXPECT_NE(QFileInfo(valor("SELECT TRIM(NOME) FROM DURANTE").toString()).fileName(), QStringLiteral("NOVO.FDB"));
    // Read from the finished database, in contrast to the value saved in DURANTE.
    EXPECT_EQ(contar("SELECT MON$FORCED_WRITES FROM MON$DATABASE"), 1);
    EXPECT_EQ(arquivosDoBanco(), QStringList{QStringLiteral("NOVO.FDB")});
}

TEST_F(ConstrutorBanco, ArquivoExistenteNoLugarEhRecusadoEFicaComoEstava)
{
    // A plain text file is enough: what counts is that the name is taken, not that a database is
    // there.
    pasta.escrever(QStringLiteral("NOVO.FDB"), QStringLiteral("outro arquivo"));
    EXPECT_THROW(construir(QString::fromUtf8(kTabelas)), Exception);
    QFile f(caminho);
    // Stops the test here if the file is gone or cannot be opened, since the comparison of its
    // content would then mean nothing.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "outro arquivo");
    EXPECT_EQ(arquivosDoBanco(), QStringList{QStringLiteral("NOVO.FDB")});
}

TEST(ArquivoSql, SeparaComandosETrocaDeTerminador)
{
    // The sample mixes CRLF line ends, a comment, an empty line, a semicolon inside quotes and a
    // lower-case set term.
    const QStringList c = ComandosDoArquivoSql(QStringLiteral("-- comentário\r\nCREATE DOMAIN A AS "
                                                              "INTEGER;\r\n\r\nCREATE EXCEPTION E\r\n  'x;y';\r\n"
                                                              "set term ^ ;\r\nCREATE PROCEDURE P AS\r\nBEGIN\r\n  "
                                                              "EXIT;\r\nEND^\r\nSET TERM ; ^\r\n"
                                                              "CREATE GENERATOR G;\r\n"));
    // ASSERT and not EXPECT, because the lines below index up to c[3]. The comment and both SET
    // TERM lines yield no statement of their own.
    ASSERT_EQ(c.size(), 4);
    EXPECT_EQ(c[0], "CREATE DOMAIN A AS INTEGER");
    // The semicolon in 'x;y' is quoted text and ends nothing; the line break inside the statement
    // stays, as LF alone.
    EXPECT_EQ(c[1], "CREATE EXCEPTION E\n  'x;y'");
    // While ^ is the terminator, the semicolon after EXIT is part of the body.
    EXPECT_EQ(c[2], "CREATE PROCEDURE P AS\nBEGIN\n  EXIT;\nEND");
    // Comes out as its own statement only if the second SET TERM has made the semicolon the
    // terminator again.
    EXPECT_EQ(c[3], "CREATE GENERATOR G");
}

}  // namespace

}  // namespace teste_dbupgrade_construtor_banco_test
