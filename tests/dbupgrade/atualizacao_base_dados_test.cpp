// The dictionary pass of the metadata-driven upgrader.
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "dbupgrade/atualizacao_base_dados.h"
#include "dbupgrade/construtor_banco.h"
#include "support/banco_teste.h"
#include "support/consultas_teste.h"
#include "support/pasta_temporaria.h"
#include "retrato_esquema.h"
#include "utils_atualiza_bd_fixture.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>

namespace teste_dbupgrade_atualizacao_base_dados_test {

namespace {

// Builds Firebird databases from a dictionary, runs the upgrader's dictionary pass over them and
// checks both its reports and the resulting schema. Passe gathers the reports, while retrato
// snapshots and direct queries on the system tables show what the pass did to the database. The
// tests cover a database already in line, one that lost a column and an index, an unknown domain
// the pass steps over, and failures that end it. This fragment has two top-level elements, so it
// goes through dicionarioDe before use.
const char* const kMovto = R"XML(
<Tabela Nome="MOVTO" Descricao="Movimento">
  <Campos>
    <Campo Nome="CODEMPRESA" Dominio="CHAR2" Obrigatorio="S" Valor_Defaut="" Descricao="Filial"/>
    <Campo Nome="NUMERO" Dominio="INTEIRO" Obrigatorio="S" Valor_Defaut=""/>
    <Campo Nome="CHAVE" Dominio="VARCHAR44" Obrigatorio="N" Valor_Defaut=""/>
    <Campo Nome="GRADE" Dominio="GRADE" Obrigatorio="N" Valor_Defaut="0000"/>
    <Campo Nome="SITUACAO" Dominio="VARCHAR1" Obrigatorio="S" Valor_Defaut="A" Descricao="Situação"/>
    <Campo Nome="EMISSAO" Dominio="DATA" Obrigatorio="N" Valor_Defaut=""/>
  </Campos>
  <PK><Campo Nome="CODEMPRESA"/><Campo Nome="NUMERO"/></PK>
  <UNQS><UNQ Nome="UNQ1_MOVTO" Campos="CHAVE"/></UNQS>
  <Indices><Indice Nome="IDX_MOVTO_GRADE" Campos="GRADE,NUMERO"/></Indices>
</Tabela>
<Tabela Nome="PARAMOVTO" Descricao="ParaMovto">
  <Campos><Campo Nome="ULTIMO" Dominio="INTEIRO" Obrigatorio="N" Valor_Defaut="0"/></Campos>
</Tabela>
)XML";

// One run of the pass with its reports collected.
struct Passe {
    // The connection is borrowed as a raw pointer and must stay open while the pass runs. Both
    // callbacks capture this, so a Passe has to stay where it was constructed. Progress is stored
    // as panel, colon, message, so text "Validando" on panel 0 becomes "0:Validando"; errors are
    // stored as title, " | ", description.
    explicit Passe(TSQLConnection* c, const QByteArray& dic = {})
        : upgrader(
              c, [this](const QString& m, int n) { progresso << QStringLiteral("%1:%2").arg(n).arg(m); },
              [this](const QString& t, const QString& d) { erros << t + QStringLiteral(" | ") + d; }, true)
    {
        // Without a dictionary argument the upgrader keeps the one it finds by itself, which is
        // what the test of the program's own database relies on.
        if (!dic.isEmpty())
            upgrader.DefinirDicionario(dic);
    }
    void rodar() { upgrader.PAtualizaEstruturaDicionario(); }

    // Both lists are declared before upgrader because members are built in declaration order and
    // destroyed in reverse: the lists its callbacks write to exist before it and outlive it.
    QStringList progresso;
    QStringList erros;
    TAtualizacaoBaseDados upgrader;
};

using consultaTeste::conectar;
using consultaTeste::executar;
using consultaTeste::valor;

class PasseDicionario : public TesteComBanco {};

// The program's own new database is already what its dictionary says.
TEST_F(PasseDicionario, BancoNovoDoConstrutorNaoMudaNemDaErro)
{
    // The snapshot is taken over a temporary connection that is gone by the end of the statement,
    // so it does not overlap the pass.
    const QString antes = retrato(banco.novaConexao().get());
    auto c = banco.novaConexao();
    Passe p(c.get());
    p.rodar();
    EXPECT_TRUE(p.erros.isEmpty()) << p.erros.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(p.upgrader.FHouveErro());
    EXPECT_TRUE(p.progresso.contains(QStringLiteral("0:Validando Estrutura: SCRIPTS")));
    // Closing the pass's connection first means the comparison below, made over a new one, sees
    // only what was committed.
    c.reset();
    EXPECT_EQ(retrato(banco.novaConexao().get()).toStdString(), antes.toStdString());
    EXPECT_FALSE(QFile::exists(TAtualizacaoBaseDados::ArquivoDicionario()));
}

TEST(PasseDicionarioProprio, RestauraCampoEIndiceRemovidosSemMudarOResto)
{
    // Declared first so that it is destroyed last, after the connections to the databases inside
    // it are closed.
    PastaProgramaTemporaria pasta;
    EsquemaBanco e = EsquemaBanco::doPrograma();
    e.dicionario = dicionarioDe(QString::fromUtf8(kMovto));
    // With the file list emptied, the small dictionary is not mixed with the program's SQL files.
    e.arquivos.clear();
    const QString original = pasta.arquivo(QStringLiteral("ORIGINAL.FDB"));
    ConstruirBancoNovo(original, e);
    const QString copia = pasta.arquivo(QStringLiteral("COPIA.FDB"));
    ASSERT_TRUE(QFile::copy(original, copia));
    // QFile::copy carries the source's permissions over, so the copy is explicitly made readable
    // and writable for its owner before it is opened.
    QFile::setPermissions(copia, QFile::ReadOwner | QFile::WriteOwner);

    // Lives outside the block because the snapshot is compared again after the first connection is
    // closed.
    QString antes;
    {
        auto c = conectar(copia);
        // The builder's database is already in line with this dictionary.
        antes = retrato(c.get());
        // This pass is the control: since it changes nothing, whatever the second pass does comes
        // from the two drops below.
        Passe p(c.get(), e.dicionario);
        p.rodar();
        EXPECT_TRUE(p.erros.isEmpty()) << p.erros.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(retrato(c.get()).toStdString(), antes.toStdString());

        // The row must exist before SITUACAO is dropped, so that the mandatory column is restored
        // over a table with data and has to be filled with 'A'.
        executar(c.get(), QStringLiteral("INSERT INTO MOVTO (CODEMPRESA, NUMERO, "
                                         "CHAVE) VALUES ('01', 1, 'K')"));
        // This index covers GRADE and NUMERO, not SITUACAO, so the two losses are independent and
        // each must be noticed on its own.
        executar(c.get(), QStringLiteral("DROP INDEX IDX_MOVTO_GRADE"));
        executar(c.get(), QStringLiteral("ALTER TABLE MOVTO DROP SITUACAO"));
    }
    auto c = conectar(copia);
    Passe p(c.get(), e.dicionario);
    p.rodar();
    EXPECT_TRUE(p.erros.isEmpty()) << p.erros.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(p.upgrader.FHouveErro());
    // The row that was there gets the default of the restored field.
    EXPECT_EQ(valor(c.get(), QStringLiteral("SELECT SITUACAO FROM MOVTO WHERE NUMERO = 1")).toString(), "A");
    const QString depois = retrato(c.get());
    // Same domain, NULL flag, default, description and index columns as
    // built; only the table's format count may differ (one drop, one add).
    auto semFormato = [](QString r) {
        // "MOVTO Movimento 3" becomes "MOVTO Movimento", while the count of PARAMOVTO is still
        // compared because its description differs. INTEG_12 becomes INTEG, since Firebird numbers
        // unnamed constraints itself and the restored NOT NULL column draws a new number.
        return r.replace(QRegularExpression(QStringLiteral("(MOVTO Movimento) \\d+")), QStringLiteral("\\1"))
            .replace(QRegularExpression(QStringLiteral("INTEG_\\d+")), QStringLiteral("INTEG"));
    };
    EXPECT_EQ(semFormato(depois).toStdString(), semFormato(antes).toStdString());
}

TEST(PasseDicionarioProprio, DominioDesconhecidoEhInformadoEOPasseContinua)
{
    PastaProgramaTemporaria pasta;
    EsquemaBanco e = EsquemaBanco::doPrograma();
    e.dicionario = dicionarioDe(QString::fromUtf8(kMovto));
    e.arquivos.clear();
    const QString caminho = pasta.arquivo(QStringLiteral("BANCO.FDB"));
    ConstruirBancoNovo(caminho, e);
    auto c = conectar(caminho);

    // The bad field B stands between two good ones, so finding C proves the pass went on within
    // the table, and OUTRA proves it went on to the next.
    Passe p(c.get(), dicionarioDe(QStringLiteral(R"XML(
<Tabela Nome="NOVA" Descricao="Nova">
  <Campos>
    <Campo Nome="A" Dominio="INTEIRO" Obrigatorio="N" Valor_Defaut=""/>
    <Campo Nome="B" Dominio="NAOEXISTE" Obrigatorio="N" Valor_Defaut=""/>
    <Campo Nome="C" Dominio="VARCHAR10" Obrigatorio="N" Valor_Defaut=""/>
  </Campos>
</Tabela>
<Tabela Nome="OUTRA" Descricao="Outra">
  <Campos><Campo Nome="X" Dominio="VARCHAR10" Obrigatorio="N" Valor_Defaut=""/></Campos>
  <PK><Campo Nome="X"/></PK>
</Tabela>)XML")));
    p.rodar();
    // The message is accepted on panel 0 or panel 1; the number before the colon is the panel.
    EXPECT_TRUE(
        p.progresso.contains(QStringLiteral("0:Dominio Não Existe \"NAOEXISTE\". "
                                            "Atualizações serão canceladas")) ||
        p.progresso.contains(QStringLiteral("1:Dominio Não Existe \"NAOEXISTE\". Atualizações serão canceladas")))
        << p.progresso.join(QLatin1Char('\n')).toStdString();
    // Equality with a one-element list also proves that the fields and the table after B reported
    // no error.
    EXPECT_EQ(p.erros, QStringList{QStringLiteral("fbAtualizaEstruturaCampo | Exceção: Dominio não existe NAOEXISTE")});
    EXPECT_TRUE(p.upgrader.FHouveErro());
    // The fields after it and the next table were done all the same.
    EXPECT_EQ(valor(c.get(), QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS "
                                            "WHERE RDB$RELATION_NAME = "
                                            "'NOVA' AND RDB$FIELD_NAME IN ('A', 'C')"))
                  .toInt(),
              2);
    // TRIM is needed because system names are stored padded with blanks. The dictionary gives the
    // key no name, so PK_OUTRA comes from the table's name.
    EXPECT_EQ(valor(c.get(), QStringLiteral("SELECT TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS "
                                            "WHERE RDB$RELATION_NAME = 'OUTRA' AND RDB$CONSTRAINT_TYPE = "
                                            "'PRIMARY KEY'"))
                  .toString(),
              "PK_OUTRA");
}

TEST(PasseDicionarioProprio, FalhaQueEscapaEncerraOPasseComOTituloDaValidacao)
{
    PastaProgramaTemporaria pasta;
    EsquemaBanco e = EsquemaBanco::doPrograma();
    e.dicionario = dicionarioDe(QString::fromUtf8(kMovto));
    e.arquivos.clear();
    const QString caminho = pasta.arquivo(QStringLiteral("BANCO.FDB"));
    ConstruirBancoNovo(caminho, e);
    auto c = conectar(caminho);

    // A read-only file left by an earlier run is replaced.
    pasta.escrever(QStringLiteral("METADATA.XML"), QStringLiteral("lixo"));
    QFile::setPermissions(TAtualizacaoBaseDados::ArquivoDicionario(), QFile::ReadOwner);

    // An index over a field that does not exist fails; the next table waits
    // for the next pass.
    Passe p(c.get(), dicionarioDe(QStringLiteral(R"XML(
<Tabela Nome="PRIMEIRA" Descricao="Primeira">
  <Campos><Campo Nome="A" Dominio="INTEIRO" Obrigatorio="N" Valor_Defaut=""/></Campos>
  <Indices><Indice Nome="IDX_PRIMEIRA" Campos="NAOHA"/></Indices>
</Tabela>
<Tabela Nome="SEGUNDA" Descricao="Segunda">
  <Campos><Campo Nome="A" Dominio="INTEIRO" Obrigatorio="N" Valor_Defaut=""/></Campos>
</Tabela>)XML")));
    p.rodar();
    // Stops the test here on an empty list, because last() must not be called on one.
    ASSERT_FALSE(p.erros.isEmpty());
    // Only the last report is fixed: others may come before it, but the one that ends the pass
    // closes the list.
    EXPECT_TRUE(p.erros.last().startsWith(QStringLiteral("Validação Estrutura | Falha na validação: ")))
        << p.erros.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(p.upgrader.FHouveErro());
    // The table created before its index failed stays, so the failure does not undo the work
    // already done.
    EXPECT_EQ(valor(c.get(), QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE "
                                            "RDB$RELATION_NAME = 'PRIMEIRA'"))
                  .toInt(),
              1);
    EXPECT_EQ(valor(c.get(), QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE "
                                            "RDB$RELATION_NAME = 'SEGUNDA'"))
                  .toInt(),
              0);
    // The dictionary file is gone after a failed pass too, although a read-only one stood there at
    // the start.
    EXPECT_FALSE(QFile::exists(TAtualizacaoBaseDados::ArquivoDicionario()));

    // A document that is not well-formed ends the pass the same way.
    Passe q(c.get(), "<?xml version=\"1.0\"?><DicionarioDeDados><Tabelas>");
    // The text skips dicionarioDe so its unclosed elements reach the upgrader as they are. It runs
    // on the same connection, which therefore has to remain usable after the failed pass.
    q.rodar();
    ASSERT_EQ(q.erros.size(), 1);
    EXPECT_TRUE(q.erros[0].startsWith(QStringLiteral("Validação Estrutura | Falha na validação: ")));
    EXPECT_FALSE(QFile::exists(TAtualizacaoBaseDados::ArquivoDicionario()));
}

}  // namespace

}  // namespace teste_dbupgrade_atualizacao_base_dados_test
