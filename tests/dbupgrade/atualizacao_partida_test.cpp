// An existing database brought up to date at the program's start: a database
// the new-database builder made, then taken back to what an older build left.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "dbupgrade/atualizacao_partida.h"
#include "dbupgrade/construtor_banco.h"
#include "support/banco_teste.h"
#include "support/consultas_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/logs_teste.h"
#include "retrato_esquema.h"

#include <QRegularExpression>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_dbupgrade_atualizacao_partida_test {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// The window of the upgrade, as the user would watch it.
class JanelaGravada : public IJanelaAtualizacaoBD {
public:

    void Abrir() override { eventos << QStringLiteral("abrir"); }
    void PMostraProgresso(const QString& Mensagem, int Painel) override
    {
        if (!Mensagem.isEmpty())
            progresso << QStringLiteral("%1:%2").arg(Painel).arg(Mensagem);
    }
    void PAdicionaErro(const QString& Funcao, const QString& Descricao) override
    {
        erros << Funcao + QStringLiteral(" | ") + Descricao;
    }
    void Concluir(bool HouveErro) override { eventos << (HouveErro ? QStringLiteral("erros") : QStringLiteral("ok")); }

    QStringList eventos, progresso, erros;

private:
    Registro<IJanelaAtualizacaoBD>::Substituicao registro_{this};
};

// Format versions and the names the engine draws for constraint indexes
// differ between a table made whole and one changed step by step.
QString semFormatos(QString r)
{
    return r.replace(QRegularExpression(QStringLiteral("^(\\S+ .*) \\d+$"), QRegularExpression::MultilineOption),
                     QStringLiteral("\\1"))
        .replace(QRegularExpression(QStringLiteral("INTEG_\\d+")), QStringLiteral("INTEG"));
}

using Resultado = atualizacaoPartida::Resultado;

class AtualizacaoNaPartida : public TesteComBanco {
protected:
    void SetUp() override { cn = banco.novaConexao(); }

    void sql(const QString& s) { consultaTeste::executar(cn.get(), s); }
    QVariant valor(const QString& s) { return consultaTeste::valor(cn.get(), s); }

    // What an older build left: without a table, a column, an index of the
    // dictionary and one of the SQL files, a generator with the trigger that
    // used it, and a procedure; and without the program's structure mark.
    void voltarAVersaoAnterior()
    {
        sql(QStringLiteral("DROP TABLE MOTIVO_DESONERACAO"));
        sql(QStringLiteral("ALTER TABLE FILIAIS DROP GERARETENCAOISS"));
        sql(QStringLiteral("DROP INDEX LOTES_IDX1"));
        sql(QStringLiteral("DROP INDEX PRODUTO_IDX_CODPROD_MAIUSC"));
        sql(QStringLiteral("DROP TRIGGER LOTES_ID"));
        sql(QStringLiteral("DROP SEQUENCE GEN_LOTES_ID"));
        sql(QStringLiteral("DROP PROCEDURE PKARDEX"));
        sql(QStringLiteral("DELETE FROM SCRIPTS WHERE SCRIPT STARTING WITH 'ESTRUTURA '"));
        sql(QStringLiteral("INSERT INTO SCRIPTS (SCRIPT) VALUES ('ESTRUTURA DE UMA VERSAO ANTERIOR')"));
    }

    // The older build's database brought up to date at start, without
    // errors, and connected to again.
    void atualizarDaVersaoAnterior()
    {
        voltarAVersaoAnterior();
        cn.reset();
        JanelaGravada janela;
        EXPECT_EQ(atualizacaoPartida::AtualizarEstruturaNaPartida(), Resultado::Atualizada);
        EXPECT_THAT(janela.erros, ElementsAre());
        cn = banco.novaConexao();
    }

    std::unique_ptr<TSQLConnection> cn;
};

TEST_F(AtualizacaoNaPartida, BancoDeVersaoAnteriorVoltaInteiroComTodasAsLinhasEASegundaPartidaNaoMudaNada)
{
    const QString estrutura = retrato(cn.get()) + retratoObjetos(cn.get());
    // Rows the users wrote: lots numbered by the identity trigger, a changed
    // seed row that the upgrade must leave as it is.
    for (const char* lote : {"A1", "A2", "A3"})
        sql(QStringLiteral("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODPROD, CODLOTE, DOCUMENTO, CODFORNEC) "
                           "VALUES ('01', '01', '000001', '%1', '123', '000009')")
                .arg(QLatin1String(lote)));
    sql(QStringLiteral("UPDATE CSOSN SET DESCRICAO = 'MINHA' WHERE CODCSOSN = '0900'"));
    sql(QStringLiteral("UPDATE FILIAIS SET GERARETENCAOISS = 0"));
    const QString linhas = contagens(cn.get());
    voltarAVersaoAnterior();
    cn.reset();

    JanelaGravada janela;
    EXPECT_EQ(atualizacaoPartida::AtualizarEstruturaNaPartida(), Resultado::Atualizada);
    EXPECT_THAT(janela.erros, ElementsAre());
    EXPECT_THAT(janela.eventos, ElementsAre("abrir", "ok"));
    EXPECT_TRUE(janela.progresso.contains("0:Criando Tabela MOTIVO_DESONERACAO"));
    EXPECT_TRUE(janela.progresso.contains("0:Validando Estrutura: LOTES"));

    cn = banco.novaConexao();
    // Everything is back as a new database has it.
    EXPECT_EQ(diferencas(semFormatos(estrutura), semFormatos(retrato(cn.get()) + retratoObjetos(cn.get()))).toStdString(), "");
    // Every row is still there; the table comes back with its seed rows,
    // PARADIV keeps the upgrade's running mark (cleared) and SCRIPTS the
    // program's structure mark beside the older one.
    const QString depois = contagens(cn.get());
    EXPECT_EQ(diferencas(linhas, depois).toStdString(), "+ PARADIV 5\n+ SCRIPTS 2\n- PARADIV 3\n- SCRIPTS 1");
    EXPECT_THAT(depois.toStdString(), HasSubstr("MOTIVO_DESONERACAO 13"));
    EXPECT_EQ(valor(QStringLiteral("SELECT DESCRICAO FROM CSOSN WHERE CODCSOSN = '0900'")).toString(), "MINHA");
    // The column comes back with its default; the lots go on numbering
    // after the highest one in use.
    EXPECT_EQ(valor(QStringLiteral("SELECT GERARETENCAOISS FROM FILIAIS WHERE CODEMPRESA = '01'")).toInt(), 1);
    sql(QStringLiteral("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODPROD, CODLOTE) VALUES ('01', '01', '000001', "
                       "'A4')"));
    EXPECT_EQ(valor(QStringLiteral("SELECT ID FROM LOTES WHERE CODLOTE = 'A4'")).toInt(), 4);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = '%1'")
                        .arg(EsquemaBanco::doPrograma().marca()))
                  .toInt(),
              1);
    EXPECT_EQ(valor(QStringLiteral("SELECT CAMPOINTEGER FROM PARADIV WHERE ID_DESCRICAO = 'ATUALIZANDO_BD'")).toInt(),
              0);
    // The log says what changed and how long it took.
    const QString log = textoDosLogs();
    EXPECT_THAT(log.toStdString(), HasSubstr("é anterior à do programa"));
    EXPECT_THAT(log.toStdString(), HasSubstr("Alteração: CREATE TABLE MOTIVO_DESONERACAO"));
    EXPECT_THAT(log.toStdString(), HasSubstr("Alteração: CREATE INDEX LOTES_IDX1 ON LOTES(CODEMPRESA,CODPROD,CODLOTE)"));
    EXPECT_THAT(log.toStdString(), HasSubstr("Alteração: CREATE OR ALTER PROCEDURE PKARDEX"));
    EXPECT_THAT(log.toStdString(), HasSubstr("Atualização da estrutura do banco de dados concluída em"));
    sql(QStringLiteral("DELETE FROM LOTES WHERE CODLOTE = 'A4'"));

    // A second start finds the mark and changes nothing.
    const QString antes = retrato(cn.get()) + retratoObjetos(cn.get()) + contagens(cn.get());
    cn.reset();
    JanelaGravada segunda;
    EXPECT_EQ(atualizacaoPartida::AtualizarEstruturaNaPartida(), Resultado::EmDia);
    EXPECT_THAT(segunda.eventos, ElementsAre());
    cn = banco.novaConexao();
    EXPECT_EQ(diferencas(antes, retrato(cn.get()) + retratoObjetos(cn.get()) + contagens(cn.get())).toStdString(), "");
}

// A generator the program draws keys from in its own code, made by the
// upgrade over tables that already have rows, starts after the highest key
// in use, so the next row drawn does not take a key that is there.
TEST_F(AtualizacaoNaPartida, GeradorNovoDeChaveTiradaPeloProgramaComecaDepoisDaMaiorChave)
{
    sql(QStringLiteral("INSERT INTO CONSIGNACAO (IDCONSIGNACAO, CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, CODPROD, "
                       "QUANTIDADE, SITUACAO) VALUES (41, '01', 'C', '000001', '000001', 1, 'A')"));
    sql(QStringLiteral("INSERT INTO MVCONSIGNACAO (IDMVCONSIGNACAO, IDCONSIGNACAO, TIPOMOV, DATAMOVIMENTO, "
                       "QUANTIDADE) VALUES (7, 41, 'S', '2026-12-01', 1)"));
    sql(QStringLiteral("INSERT INTO LOGPRECOSPRODUTO (ID, CODPROD, TIPOPRECO) VALUES (12, '000001', '1')"));
    const struct {
        const char* gerador;
        qint64 depois;
    } casos[] = {{"GEN_IDCONSIGNACAO", 41}, {"GEN_IDMVCONSIGNACAO", 7}, {"GEN_LOGPRECOSPRODUTO", 12},
                 // A table without rows leaves its generator at zero.
                 {"GEN_CREDITO_FORNECEDOR_ID", 0}};
    for (const auto& c : casos)
        sql(QStringLiteral("DROP SEQUENCE ") + QLatin1String(c.gerador));
    atualizarDaVersaoAnterior();
    for (const auto& c : casos)
        EXPECT_EQ(valor(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(QLatin1String(c.gerador)))
                      .toLongLong(),
                  c.depois)
            << c.gerador;
}

// Consignments an older build wrote, when their lots had no keys of their
// own and the movement date was DATA: the upgrade gives every lot a key,
// the next lot drawn comes after them, and the movements keep their dates.
TEST_F(AtualizacaoNaPartida, LotesDeConsignacaoGanhamChaveEMovimentosGuardamAData)
{
    sql(QStringLiteral("ALTER TABLE CONSIGNACAOLOTE DROP IDCONSIGNACAOLOTE"));
    sql(QStringLiteral("ALTER TABLE MVCONSIGNACAOLOTE DROP IDMVCONSIGNACAOLOTE"));
    sql(QStringLiteral("ALTER TABLE MVCONSIGNACAO DROP DATAMOVIMENTO"));
    sql(QStringLiteral("ALTER TABLE MVCONSIGNACAO ADD DATA DATE"));
    sql(QStringLiteral("DROP SEQUENCE GEN_IDCONSIGNACAOLOTE"));
    sql(QStringLiteral("DROP SEQUENCE GEN_IDMVCONSIGNACAOLOTE"));
    sql(QStringLiteral("INSERT INTO MVCONSIGNACAO (IDMVCONSIGNACAO, IDCONSIGNACAO, TIPOMOV, DATA, QUANTIDADE) "
                       "VALUES (7, 41, '01', '2026-12-01', 3)"));
    for (const char* lote : {"L1", "L2"}) {
        sql(QStringLiteral("INSERT INTO CONSIGNACAOLOTE (IDCONSIGNACAO, CODLOTE, QUANTIDADE) VALUES (41, '%1', 1)")
                .arg(QLatin1String(lote)));
        sql(QStringLiteral("INSERT INTO MVCONSIGNACAOLOTE (IDMVCONSIGNACAO, CODLOTE, QUANTIDADE) VALUES (7, '%1', 1)")
                .arg(QLatin1String(lote)));
    }
    atualizarDaVersaoAnterior();
    for (const auto& [tabela, coluna, gerador] :
         {std::tuple{"CONSIGNACAOLOTE", "IDCONSIGNACAOLOTE", "GEN_IDCONSIGNACAOLOTE"},
          std::tuple{"MVCONSIGNACAOLOTE", "IDMVCONSIGNACAOLOTE", "GEN_IDMVCONSIGNACAOLOTE"}}) {
        EXPECT_EQ(valor(QStringLiteral("SELECT LIST(%1, ',') FROM (SELECT %1 FROM %2 ORDER BY %1)")
                            .arg(QLatin1String(coluna), QLatin1String(tabela)))
                      .toString(),
                  QStringLiteral("1,2"))
            << tabela;
        EXPECT_EQ(valor(QStringLiteral("SELECT GEN_ID(%1, 1) FROM RDB$DATABASE").arg(QLatin1String(gerador))).toInt(), 3)
            << gerador;
    }
    EXPECT_EQ(valor(QStringLiteral("SELECT DATAMOVIMENTO FROM MVCONSIGNACAO WHERE IDMVCONSIGNACAO = 7")).toDate(),
              QDate(2026, 12, 1));
}

// The customer contacts of a build whose NF-e, quotation and counter-sale
// switches were integers, keyed by the contact number alone: the switches
// become the texts "1"/"0" (the readers take "1" as on), the key takes the
// customer, and a new contact is numbered within its customer.
TEST_F(AtualizacaoNaPartida, ContatosComChavesInteirasViramTextoSemPerderValores)
{
    sql(QStringLiteral("DROP TRIGGER CLIENTECONTATOS_BI0"));
    sql(QStringLiteral("DROP TABLE CLIENTECONTATOS"));
    sql(QStringLiteral("CREATE TABLE CLIENTECONTATOS (CODCLIENTECONTATOS INTEIRO NOT NULL, CODCLIENTE VARCHAR8 NOT "
                       "NULL, CONTATO VARCHAR50, DEPARTAMENTO VARCHAR20, TELEFONE VARCHAR20, EMAIL VARCHAR50, FAX "
                       "VARCHAR15, ENVIAREMAILNFE INTEIRO DEFAULT 0, ENVIAREMAILORCAMENTO INTEIRO DEFAULT 0, "
                       "ENVIAREMAILPDV INTEIRO DEFAULT 0, ENVIAREMAILBOLETO INTEIRO DEFAULT 0, CONSTRAINT "
                       "PK_CLIENTECONTATOS PRIMARY KEY (CODCLIENTECONTATOS))"));
    sql(QStringLiteral("INSERT INTO CLIENTECONTATOS (CODCLIENTECONTATOS, CODCLIENTE, CONTATO, EMAIL, ENVIAREMAILNFE, "
                       "ENVIAREMAILORCAMENTO, ENVIAREMAILPDV, ENVIAREMAILBOLETO) VALUES (7, '00000001', 'ANA', "
                       "'ana@exemplo.com', 1, 0, 1, 1)"));
    sql(QStringLiteral("INSERT INTO CLIENTECONTATOS (CODCLIENTECONTATOS, CODCLIENTE, CONTATO, EMAIL, ENVIAREMAILNFE, "
                       "ENVIAREMAILORCAMENTO, ENVIAREMAILPDV, ENVIAREMAILBOLETO) VALUES (9, '00000002', 'BIA', "
                       "'bia@exemplo.com', 0, 1, 0, 0)"));
    atualizarDaVersaoAnterior();
    EXPECT_EQ(valor(QStringLiteral("SELECT LIST(L, ' | ') FROM (SELECT CODCLIENTECONTATOS || ' ' || CONTATO || ' ' "
                                   "|| ENVIAREMAILNFE || ENVIAREMAILORCAMENTO || ENVIAREMAILPDV || ENVIAREMAILBOLETO "
                                   "|| ENVIAREMAILOS AS L FROM CLIENTECONTATOS ORDER BY CODCLIENTECONTATOS)"))
                  .toString(),
              QStringLiteral("7 ANA 10110 | 9 BIA 01000"));
    sql(QStringLiteral("INSERT INTO CLIENTECONTATOS (CODCLIENTE, CONTATO) VALUES ('00000002', 'CAIO')"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CODCLIENTECONTATOS || ENVIAREMAILNFE || ENVIAREMAILORCAMENTO FROM "
                                   "CLIENTECONTATOS WHERE CONTATO = 'CAIO'"))
                  .toString(),
              QStringLiteral("10NS"));
    EXPECT_EQ(valor(QStringLiteral("SELECT LIST(F, ',') FROM (SELECT TRIM(S.RDB$FIELD_NAME) AS F FROM "
                                   "RDB$RELATION_CONSTRAINTS C JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = "
                                   "C.RDB$INDEX_NAME WHERE C.RDB$RELATION_NAME = 'CLIENTECONTATOS' AND "
                                   "C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' ORDER BY S.RDB$FIELD_POSITION)"))
                  .toString(),
              QStringLiteral("CODCLIENTE,CODCLIENTECONTATOS"));
}

// One user at a time: with another connection to the database the upgrade
// does not run and the user is told why; once alone, the next start runs it.
TEST_F(AtualizacaoNaPartida, ComOutroUsuarioConectadoNaoAtualizaEAvisa)
{
    voltarAVersaoAnterior();
    JanelaGravada janela;
    DialogosRoteirizados dialogos;
    EXPECT_EQ(atualizacaoPartida::AtualizarEstruturaNaPartida(), Resultado::OutrosUsuarios);
    EXPECT_THAT(janela.eventos, ElementsAre());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Outros usuários estão conectados ao banco de dados. Executar a atualização nesta "
                            "circunstância pode gerar danos ao banco de dados. É aconselhável solicitar aos usuários "
                            "que encerrem suas conexões antes de executar a atualização da base de dados.\r"
                            "A estrutura do banco de dados será atualizada quando o sistema for iniciado sem outros "
                            "usuários conectados."));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = "
                                   "'MOTIVO_DESONERACAO'"))
                  .toInt(),
              0);

    cn.reset();
    EXPECT_EQ(atualizacaoPartida::AtualizarEstruturaNaPartida(), Resultado::Atualizada);
    EXPECT_THAT(janela.eventos, ElementsAre("abrir", "ok"));
}

// The lots of an older database get the columns of the table: a shorter
// supplier code and document, the branch, kind and product mandatory. Rows
// that do not fit keep the old column and are told, in the window that stays
// open with its errors; everything else is done, but the mark waits, so the
// next start, once the rows are mended, finishes the table.
TEST_F(AtualizacaoNaPartida, LotesDeBancoAnteriorGanhamAsColunasDaTabelaSemPerderLinhas)
{
    voltarAVersaoAnterior();
    sql(QStringLiteral("ALTER TABLE LOTES ALTER COLUMN CODFORNEC TYPE VARCHAR8"));
    sql(QStringLiteral("ALTER TABLE LOTES ALTER COLUMN DOCUMENTO TYPE VARCHAR15"));
    for (const char* campo : {"CODEMPRESA", "TIPOMOV", "CODPROD"})
        sql(QStringLiteral("ALTER TABLE LOTES ALTER %1 DROP NOT NULL").arg(QLatin1String(campo)));
    sql(QStringLiteral("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE) "
                       "VALUES ('01', '01', '000009', '1234567890', '000001', 'L1', 10)"));
    sql(QStringLiteral("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE) "
                       "VALUES ('01', NULL, '000009', 'NF-123456789', '000001', 'L2', 5)"));
    const QString campos = QStringLiteral("SELECT LIST(TRIM(RDB$FIELD_NAME) || ' ' || TRIM(RDB$FIELD_SOURCE) || ' ' || "
                                          "COALESCE(RDB$NULL_FLAG, 0), ', ') FROM (SELECT * FROM RDB$RELATION_FIELDS "
                                          "WHERE RDB$RELATION_NAME = 'LOTES' AND RDB$FIELD_POSITION < 6 ORDER BY "
                                          "RDB$FIELD_POSITION)");
    const QString linhas = QStringLiteral("SELECT LIST(CODLOTE || ':' || COALESCE(TIPOMOV, '-') || ':' || DOCUMENTO "
                                          "|| ':' || CAST(QUANTIDADE AS INTEGER), ', ') FROM (SELECT * FROM LOTES ORDER BY CODLOTE)");
    const QString antes = valor(linhas).toString();
    cn.reset();

    JanelaGravada janela;
    EXPECT_EQ(atualizacaoPartida::AtualizarEstruturaNaPartida(), Resultado::ComErros);
    EXPECT_THAT(janela.eventos, ElementsAre("abrir", "erros"));
    EXPECT_TRUE(janela.erros.contains(
        "fbAtualizaEstruturaCampo TAB:LOTES CAMP:TIPOMOV | Exceção: 1 registro(s) da tabela LOTES sem valor no campo "
        "TIPOMOV: o campo continua aceitando valores nulos até que sejam preenchidos."))
        << janela.erros.join('\n').toStdString();
    EXPECT_TRUE(janela.erros.contains(
        "fbAtualizaEstruturaCampo TAB:LOTES CAMP:DOCUMENTO | Exceção: 1 registro(s) da tabela LOTES com mais de 10 "
        "caracteres no campo DOCUMENTO: o campo mantém o tamanho atual até que sejam corrigidos."));
    cn = banco.novaConexao();
    EXPECT_EQ(valor(campos).toString(),
              "CODEMPRESA VARCHAR2 1, TIPOMOV VARCHAR2 0, CODFORNEC VARCHAR6 0, DOCUMENTO VARCHAR15 0, "
              "CODPROD VARCHAR6 1, CODLOTE VARCHAR20 0");
    EXPECT_EQ(valor(linhas).toString(), antes);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MOTIVO_DESONERACAO")).toInt(), 13);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM SCRIPTS WHERE SCRIPT = '%1'")
                        .arg(EsquemaBanco::doPrograma().marca()))
                  .toInt(),
              0);

    // Mended, the next start finishes the table.
    sql(QStringLiteral("UPDATE LOTES SET TIPOMOV = '01', DOCUMENTO = '123456789' WHERE CODLOTE = 'L2'"));
    cn.reset();
    JanelaGravada segunda;
    EXPECT_EQ(atualizacaoPartida::AtualizarEstruturaNaPartida(), Resultado::Atualizada);
    EXPECT_THAT(segunda.erros, ElementsAre());
    cn = banco.novaConexao();
    EXPECT_EQ(valor(campos).toString(),
              "CODEMPRESA VARCHAR2 1, TIPOMOV VARCHAR2 1, CODFORNEC VARCHAR6 0, DOCUMENTO VARCHAR10 0, "
              "CODPROD VARCHAR6 1, CODLOTE VARCHAR20 0");
    EXPECT_EQ(valor(linhas).toString(), "L1:01:1234567890:10, L2:01:123456789:5");
}

}  // namespace

}  // namespace teste_dbupgrade_atualizacao_partida_test
