// The DAV preparation against real databases: a new database, one that lacks
// part of what the preparation makes, and failures part-way.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "dbupgrade/dav_prepara_banco.h"
#include "support/banco_teste.h"
#include "support/consultas_teste.h"
#include "support/falha.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace teste_dbupgrade_dav_prepara_banco_test {

namespace {

// Triggers that a schema file installs in a later version than the one the
// preparation makes when they are missing.
const QStringList kTriggersLoteDeOutraVersao = {QStringLiteral("RESERVALOTE_AI0"),
                                                QStringLiteral("REMOVERESERVA_AD0")};

class DavPreparaBanco : public TesteComBanco, protected ConsultasNaConexao {
protected:
    void SetUp() override
    {
        conexao = TConexao::getInstancia()->GetConexao();
        completarChaves();
    }
    void TearDown() override { EXPECT_FALSE(conexao->InTransaction()); }

    // An installed database's item and movement tables have primary keys
    // that end in the item id; the ones the dictionary leaves without a key
    // get such a key here.
    void completarChaves()
    {
        const struct {
            const char* tabela;
            const char* campos;
        } chaves[] = {
            {"PEDIDOI", "CODEMPRESA,TIPOPEDIDO,CODPEDIDO,CODCLIENTE,CODPROD,CODGRADE,ID_ITEM"},
            {"MVGERAL", "CODEMPRESA,CODPROD,CODGRADE,DT_MOVIMENTO,TIPOAGENTE,CODIGOAGENTE,TIPOMOV,DOCUMENTO,"
                        "SEQUENCIA,ID_ITEM"},
            {"NFSAIDI", "CODEMPRESA,NUMNF,CODPROD,ID_ITEM"},
            {"LOTEMOVBAIXA", "CODEMPRESA,TIPOMOV,DOCUMENTO,CODPROD,CODLOTE,ID_ITEM"},
        };
        for (const auto& c : chaves) {
            const QString tabela = QString::fromLatin1(c.tabela);
            if (!chavePrimaria(tabela).isEmpty())
                continue;
            definirChave(tabela, QStringLiteral("PK_") + tabela, QString::fromLatin1(c.campos));
        }
    }

    // Makes the columns NOT NULL and adds the key.
    void definirChave(const QString& tabela, const QString& nome, const QString& campos)
    {
        for (const QString& campo : campos.split(QLatin1Char(',')))
            if (valor(QStringLiteral("SELECT COALESCE(RDB$NULL_FLAG, 0) FROM RDB$RELATION_FIELDS WHERE "
                                     "RDB$RELATION_NAME = '%1' AND RDB$FIELD_NAME = '%2'")
                          .arg(tabela, campo))
                    .toInt()
                != 1)
                sql(QStringLiteral("ALTER TABLE %1 ALTER %2 SET NOT NULL").arg(tabela, campo));
        sql(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 PRIMARY KEY (%3)").arg(tabela, nome, campos));
    }

    TCustomConnection* conexaoDasConsultas() override { return conexao; }

    // The name and the columns, in key order, of the table's primary key.
    QString chavePrimaria(const QString& tabela)
    {
        const QStringList linhas = coluna(
            QStringLiteral("SELECT TRIM(RC.RDB$CONSTRAINT_NAME) || ':' || TRIM(S.RDB$FIELD_NAME) FROM "
                           "RDB$RELATION_CONSTRAINTS RC JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = "
                           "RC.RDB$INDEX_NAME WHERE RC.RDB$RELATION_NAME = '%1' AND RC.RDB$CONSTRAINT_TYPE = "
                           "'PRIMARY KEY' ORDER BY S.RDB$FIELD_POSITION")
                .arg(tabela));
        if (linhas.isEmpty())
            return QString();
        QStringList campos;
        for (const QString& l : linhas)
            campos << l.section(QLatin1Char(':'), 1);
        return linhas.first().section(QLatin1Char(':'), 0, 0) + QLatin1Char('(') + campos.join(QLatin1Char(','))
               + QLatin1Char(')');
    }

    bool existe(const QString& sqlContagem) { return valor(sqlContagem).toInt() > 0; }

    bool existeCampo(const QString& tabela, const QString& campo)
    {
        return existe(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = '%1' AND "
                                     "RDB$FIELD_NAME = '%2'")
                          .arg(tabela, campo));
    }

    bool campoNotNull(const QString& tabela, const QString& campo)
    {
        return valor(QStringLiteral("SELECT COALESCE(RDB$NULL_FLAG, 0) FROM RDB$RELATION_FIELDS WHERE "
                                    "RDB$RELATION_NAME = '%1' AND RDB$FIELD_NAME = '%2'")
                         .arg(tabela, campo))
                   .toInt()
               == 1;
    }

    int triggersInativas()
    {
        return valor("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                     "AND RDB$TRIGGER_INACTIVE = 1")
            .toInt();
    }

    // The user schema as the catalogue holds it: every table's format
    // version and columns, keys, indexes, triggers and generators.
    QString estado()
    {
        QStringList partes;
        partes << coluna("SELECT TRIM(RDB$RELATION_NAME) || '|' || RDB$FORMAT FROM RDB$RELATIONS "
                         "WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1");
        partes << coluna("SELECT TRIM(F.RDB$RELATION_NAME) || '|' || TRIM(F.RDB$FIELD_NAME) || '|' || "
                         "TRIM(F.RDB$FIELD_SOURCE) || '|' || COALESCE(F.RDB$NULL_FLAG, 0) || '|' || "
                         "COALESCE(F.RDB$DEFAULT_SOURCE, '') FROM RDB$RELATION_FIELDS F JOIN RDB$RELATIONS R ON "
                         "R.RDB$RELATION_NAME = F.RDB$RELATION_NAME WHERE R.RDB$SYSTEM_FLAG = 0 ORDER BY 1");
        partes << coluna("SELECT TRIM(C.RDB$RELATION_NAME) || '|' || TRIM(C.RDB$CONSTRAINT_NAME) || '|' || "
                         "TRIM(C.RDB$CONSTRAINT_TYPE) || '|' || S.RDB$FIELD_POSITION || '|' || TRIM(S.RDB$FIELD_NAME) "
                         "FROM RDB$RELATION_CONSTRAINTS C JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = "
                         "C.RDB$INDEX_NAME ORDER BY 1");
        partes << coluna("SELECT TRIM(I.RDB$RELATION_NAME) || '|' || TRIM(I.RDB$INDEX_NAME) || '|' || "
                         "COALESCE(I.RDB$UNIQUE_FLAG, 0) || '|' || COALESCE(I.RDB$INDEX_INACTIVE, 0) || '|' || "
                         "S.RDB$FIELD_POSITION || '|' || TRIM(S.RDB$FIELD_NAME) FROM RDB$INDICES I JOIN "
                         "RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
                         "WHERE COALESCE(I.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1");
        partes << coluna("SELECT TRIM(RDB$RELATION_NAME) || '|' || TRIM(RDB$TRIGGER_NAME) || '|' || "
                         "RDB$TRIGGER_TYPE || '|' || COALESCE(RDB$TRIGGER_INACTIVE, 0) || '|' || "
                         "RDB$TRIGGER_SOURCE FROM RDB$TRIGGERS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                         "AND RDB$TRIGGER_NAME NOT IN ('RESERVALOTE_AI0', 'REMOVERESERVA_AD0') ORDER BY 1");
        partes << coluna("SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                         "ORDER BY 1");
        // Sorted here: a line that holds a source text is a blob, and the
        // engine orders blobs by their ids, which a rewrite renews.
        partes.sort();
        return partes.join(QLatin1Char('\n'));
    }

    // The preparation as its upgrade step runs it: the whole of it in the
    // business layer's transaction, then the PARAMDAV columns in a second one.
    void preparar()
    {
        TConexao* c = TConexao::getInstancia();
        TDAVPreparaBanco prepara(conexao);
        try {
            c->IniciarTransacao(1);
            prepara.Executar();
            c->ConfirmarTransacao(1);
            c->IniciarTransacao(1);
            EXPECT_TRUE(prepara.VerificarCamposParamDav());
            c->ConfirmarTransacao(1);
        } catch (...) {
            c->CancelarTransacao(1);
            throw;
        }
    }

    // Executar alone; the failure's message, or empty.
    QString falhaDoExecutar()
    {
        TDAVPreparaBanco prepara(conexao);
        return falha([&] { prepara.Executar(); });
    }

    TSQLConnection* conexao = nullptr;
};

// ---------------------------------------------------------------- idempotence

TEST_F(DavPreparaBanco, BancoNovoJaTemTudoEUmaSegundaExecucaoNadaMuda)
{
    const QString antes = estado();
    preparar();
    EXPECT_EQ(estado(), antes);
    // The reservation triggers of the lot movements exist, in one version or
    // the other, and are active.
    for (const QString& t : kTriggersLoteDeOutraVersao)
        EXPECT_TRUE(existe(QStringLiteral("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = '%1' AND "
                                          "RDB$RELATION_NAME = 'LOTEMOVBAIXA' AND RDB$TRIGGER_INACTIVE = 0")
                               .arg(t)))
            << t.toStdString();

    preparar();
    EXPECT_EQ(estado(), antes);
}

// ---------------------------------------------------------------- rebuilding what is missing

TEST_F(DavPreparaBanco, RecriaOQueFaltaEPreservaOsDados)
{
    // Rows in the tables being restructured.
    sql("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE) "
        "VALUES ('01', '01', 'F1', 'NF1', '000001', 'L1', 10)");
    sql("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES ('01', '55', '00000001', 'C1')");

    // A trigger that fails any update of LOTES: filling the new column of
    // the existing lot must not fire it.
    sql("CREATE EXCEPTION E_DAV_TESTE 'disparou'");
    sql("CREATE TRIGGER LOTES_BU_TESTE FOR LOTES ACTIVE BEFORE UPDATE POSITION 9 AS BEGIN EXCEPTION E_DAV_TESTE; END");

    // A table, columns, an index, generators and a trigger removed.
    sql("DROP TABLE KITITEM");
    sql("ALTER TABLE LOTES DROP PRECOVENDA3");
    sql("DROP INDEX PEDIDOC_IDX_ID_DAVPV");
    sql("ALTER TABLE PEDIDOC DROP ID_DAVPV");
    sql("DROP SEQUENCE GEN_IDITEM");
    sql("DROP SEQUENCE GEN_DAV01");
    sql("DROP TRIGGER AUTORIZACAOREMOTAC_AU0");

    // Narrower keys holding rows: LOTEMOVBAIXA without its item id (movements
    // of a product without lots, which leave LOTES alone), RESERVASI
    // without its sequence and under a key name of its own.
    sql("ALTER TABLE LOTEMOVBAIXA DROP CONSTRAINT PK_LOTEMOVBAIXA");
    sql("ALTER TABLE LOTEMOVBAIXA DROP ID_ITEM");
    definirChave("LOTEMOVBAIXA", "PK_LOTEMOVBAIXA", "CODEMPRESA,TIPOMOV,DOCUMENTO,CODPROD,CODLOTE");
    for (const char* doc : {"D1", "D2"})
        sql(QStringLiteral("INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE) "
                           "VALUES ('01', '51', '%1', '000009', 'L9', 1)")
                .arg(QString::fromLatin1(doc)));
    sql("ALTER TABLE RESERVASI DROP CONSTRAINT PK_RESERVASI");
    sql("ALTER TABLE RESERVASI DROP SEQUENCIA");
    definirChave("RESERVASI", "RESERVASI_CHAVE", "CODRESERVA,CODPROD,CODGRADE");
    sql("INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, QUANTIDADE) VALUES (7, '000001', '0000', 3)");

    // A payment table without a key and without its branch column, and one
    // dropped altogether.
    sql("ALTER TABLE DAVPV_DINHEIRO DROP CONSTRAINT PK_DAVPV_DINHEIRO");
    sql("ALTER TABLE DAVPV_DINHEIRO DROP CODEMPRESA");
    sql("DROP TABLE DAVPV_CHEQUE");

    // Three branches.
    sql("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'FILIAL 02')");
    sql("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('03', 'FILIAL 03')");

    preparar();

    EXPECT_EQ(chavePrimaria("KITITEM"), "PK_KITITEM(ID_KIT,CODPROD,CODGRADE)");
    EXPECT_TRUE(existeCampo("KITITEM", "MPDOBEM"));
    EXPECT_FALSE(campoNotNull("KITITEM", "MPDOBEM"));

    EXPECT_EQ(valor("SELECT PRECOVENDA3 FROM LOTES").toDouble(), 0.0);
    EXPECT_EQ(valor("SELECT QUANTIDADE FROM LOTES").toDouble(), 10.0);

    EXPECT_TRUE(campoNotNull("PEDIDOC", "ID_DAVPV"));
    EXPECT_EQ(valor("SELECT ID_DAVPV FROM PEDIDOC").toString(), " ");
    EXPECT_EQ(coluna("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$INDEX_SEGMENTS WHERE RDB$INDEX_NAME = "
                     "'PEDIDOC_IDX_ID_DAVPV'"),
              QStringList{"ID_DAVPV"});

    EXPECT_EQ(chavePrimaria("LOTEMOVBAIXA"), "PK_LOTEMOVBAIXA(CODEMPRESA,TIPOMOV,DOCUMENTO,CODPROD,CODLOTE,ID_ITEM)");
    EXPECT_EQ(coluna("SELECT DOCUMENTO || ':' || ID_ITEM FROM LOTEMOVBAIXA ORDER BY DOCUMENTO"),
              (QStringList{"D1:0", "D2:0"}));
    EXPECT_EQ(chavePrimaria("RESERVASI"), "PK_RESERVASI(CODRESERVA,CODPROD,CODGRADE,SEQUENCIA)");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME = 'RESERVASI_CHAVE'")
                  .toInt(),
              0);
    EXPECT_EQ(valor("SELECT CAST(QUANTIDADE AS INTEGER) || ':' || SEQUENCIA FROM RESERVASI").toString(), "3:0");

    // DAVPV_CHEQUE as the preparation creates it: its own key, then the
    // branch and the DAV id appended.
    EXPECT_EQ(chavePrimaria("DAVPV_CHEQUE"),
              "PK_DAVPV_CHEQUE(CODBANCO,CODAGENCIA,CONTA,NUMCHEQUE,CODEMPRESA,ID_DAVPV)");
    EXPECT_EQ(chavePrimaria("DAVPV_DINHEIRO"), "PK_DAVPV_DINHEIRO(CODEMPRESA,ID_DAVPV)");
    EXPECT_TRUE(campoNotNull("DAVPV_DINHEIRO", "CODEMPRESA"));

    // The per-branch numbering generators (the closing rows' generator is
    // the schema's own, not a branch's).
    EXPECT_EQ(coluna("SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE (RDB$GENERATOR_NAME STARTING WITH "
                     "'GEN_DAV' OR RDB$GENERATOR_NAME STARTING WITH 'GEN_PREVENDA') "
                     "AND RDB$GENERATOR_NAME <> 'GEN_DAV_ENCERRAMENTO' ORDER BY 1"),
              (QStringList{"GEN_DAV01", "GEN_DAV02", "GEN_DAV03", "GEN_PREVENDA01", "GEN_PREVENDA02",
                           "GEN_PREVENDA03"}));
    // The order numbers and the pre-sale order codes of every branch too.
    EXPECT_EQ(coluna("SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME STARTING WITH "
                     "'GEN_PEDIDO' OR RDB$GENERATOR_NAME STARTING WITH 'GENPREVENDA' ORDER BY 1"),
              (QStringList{"GENPREVENDA01", "GENPREVENDA02", "GENPREVENDA03", "GEN_PEDIDO01", "GEN_PEDIDO02",
                           "GEN_PEDIDO03"}));
    EXPECT_TRUE(existe("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'GEN_IDITEM'"));
    EXPECT_TRUE(existe("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'AUTORIZACAOREMOTAC_AU0'"));

    // Every trigger is on again, the test's own included.
    EXPECT_EQ(triggersInativas(), 0);
    EXPECT_THROW(sql("UPDATE LOTES SET QUANTIDADE = 11"), std::exception);

    // Nothing is left for a second run to do.
    const QString depois = estado();
    preparar();
    EXPECT_EQ(estado(), depois);
}

// ---------------------------------------------------------------- failures part-way

// A run that stops part-way has switched the triggers of the tables it had
// restructured on again (the test's own trigger on PEDIDOI among them).
TEST_F(DavPreparaBanco, TabelaSemChavePrimariaParaAPreparacaoEReativaAsTriggers)
{
    sql("ALTER TABLE NFSAIDI DROP CONSTRAINT PK_NFSAIDI");
    sql("CREATE TRIGGER PEDIDOI_BU_TESTE FOR PEDIDOI ACTIVE BEFORE UPDATE POSITION 9 AS BEGIN END");

    const QString mensagem = falhaDoExecutar();
    EXPECT_EQ(mensagem, QStringLiteral("Não foi possível atualizar a tabela nfSaidI.\rATENÇÃO: A tabela nfSaidI está "
                                       "sem chave primária definida. Acione o suporte URGENTEMENTE para solucionar o "
                                       "problema."));
    EXPECT_EQ(triggersInativas(), 0);
}

TEST_F(DavPreparaBanco, ComandoRecusadoParaAPreparacaoEReativaAsTriggers)
{
    // A branch column NOT NULL without a default cannot be added to a
    // payment table that holds rows.
    sql("ALTER TABLE DAVPV_DINHEIRO DROP CONSTRAINT PK_DAVPV_DINHEIRO");
    sql("ALTER TABLE DAVPV_DINHEIRO DROP CODEMPRESA");
    sql("INSERT INTO DAVPV_DINHEIRO (ID_DAVPV, VALOR) VALUES ('0000000000001', 12.5)");
    sql("CREATE TRIGGER DAVPV_DINHEIRO_BU_TESTE FOR DAVPV_DINHEIRO ACTIVE BEFORE UPDATE POSITION 9 AS BEGIN END");
    sql("CREATE TRIGGER PEDIDOI_BU_TESTE FOR PEDIDOI ACTIVE BEFORE UPDATE POSITION 9 AS BEGIN END");

    const QString mensagem = falhaDoExecutar();
    EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Não foi possível atualizar a tabela DAVPV_DINHEIRO.\rNão foi "
                                                   "possível adicionar CODEMPRESA a chave da tabela "
                                                   "DAVPV_DINHEIRO.\r")))
        << mensagem.toStdString();
    EXPECT_EQ(triggersInativas(), 0);
    EXPECT_EQ(valor("SELECT VALOR FROM DAVPV_DINHEIRO").toDouble(), 12.5);
    // The payment tables before it in the run were done.
    EXPECT_EQ(chavePrimaria("DAVPV_CHEQUE"),
              "PK_DAVPV_CHEQUE(ID_DAVPV,CODEMPRESA,CODBANCO,CODAGENCIA,CONTA,NUMCHEQUE)");
}

TEST_F(DavPreparaBanco, CodigoDeFilialQueNaoFormaUmNomeERecusado)
{
    sql("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('0;', 'FILIAL')");
    const QString mensagem = falhaDoExecutar();
    EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Erro ao criar generator´s DAV.\r"))) << mensagem.toStdString();
    EXPECT_EQ(triggersInativas(), 0);
}

// ---------------------------------------------------------------- the triggers it makes

TEST_F(DavPreparaBanco, ReservaDoLoteAcompanhaOsMovimentos)
{
    // The preparation's own version of the reservation triggers.
    for (const QString& t : kTriggersLoteDeOutraVersao)
        if (existe(QStringLiteral("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = '%1'").arg(t)))
            sql(QStringLiteral("DROP TRIGGER %1").arg(t));
    preparar();

    const char* entradas[][3] = {{"01", "L1", "NF1"}, {"01", "L1", "NF2"}, {"01", "L2", "NF3"}, {"02", "L1", "NF4"}};
    for (const auto& e : entradas)
        sql(QStringLiteral("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, "
                           "DT_ENTRADA, QUANTIDADE, QTDERESERVADA) VALUES ('%1', '01', 'F1', '%3', '000001', '%2', "
                           "'01.03.2026', 10, NULL)")
                .arg(QString::fromLatin1(e[0]), QString::fromLatin1(e[1]), QString::fromLatin1(e[2])));
    const auto reservas = [&] {
        return coluna("SELECT DOCUMENTO || ':' || CAST(COALESCE(QTDERESERVADA, 0) AS INTEGER) FROM LOTES "
                      "ORDER BY DOCUMENTO");
    };
    const auto movimento = [&](const char* doc, const char* quant) {
        sql(QStringLiteral("INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, ID_LOTE, "
                           "QUANTIDADE, QUANTRESERVADA) VALUES ('01', '55', '%1', '000001', 'L1', 0, 0, %2)")
                .arg(QString::fromLatin1(doc), QString::fromLatin1(quant)));
    };

    movimento("V0", "0");
    EXPECT_EQ(reservas(), (QStringList{"NF1:0", "NF2:0", "NF3:0", "NF4:0"}));
    movimento("V2", "2");
    EXPECT_EQ(reservas(), (QStringList{"NF1:2", "NF2:2", "NF3:0", "NF4:0"}));
    sql("DELETE FROM LOTEMOVBAIXA WHERE DOCUMENTO = 'V2'");
    EXPECT_EQ(reservas(), (QStringList{"NF1:0", "NF2:0", "NF3:0", "NF4:0"}));
    sql("DELETE FROM LOTEMOVBAIXA WHERE DOCUMENTO = 'V0'");
    EXPECT_EQ(reservas(), (QStringList{"NF1:0", "NF2:0", "NF3:0", "NF4:0"}));
}

TEST_F(DavPreparaBanco, RespostaDaAutorizacaoRemotaLiberaOuRetemOPedido)
{
    // Both versions: the new database's, and the preparation's own.
    for (bool recriada : {false, true}) {
        SCOPED_TRACE(recriada ? "criada pela preparação" : "banco novo");
        if (recriada) {
            sql("DROP TRIGGER AUTORIZACAOREMOTAC_AU0");
            preparar();
        }
        sql("DELETE FROM AUTORIZACAOREMOTAC");
        sql("DELETE FROM PEDIDOC");
        sql("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, STATUSPEDIDO) "
            "VALUES ('01', '55', '00000009', 'C1', 'XX')");
        // Another order of the same code and another type stays as it is.
        sql("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, STATUSPEDIDO) "
            "VALUES ('01', '56', '00000009', 'C1', 'XX')");
        sql("INSERT INTO AUTORIZACAOREMOTAC (CODLIBERACAO, CODEMPRESA, DATADOCTO, CODDOCTO, TIPO, STATUS) "
            "VALUES ('L1', '01', '01.03.2026', '00000009', '55', 0)");
        const struct {
            const char* status;
            const char* esperado;
        } casos[] = {{"2", "88"}, {"1", ""}, {"NULL", "88"}, {"1", ""}, {"0", "88"}};
        for (const auto& c : casos) {
            sql(QStringLiteral("UPDATE AUTORIZACAOREMOTAC SET STATUS = %1").arg(QString::fromLatin1(c.status)));
            EXPECT_EQ(valor("SELECT STATUSPEDIDO FROM PEDIDOC WHERE TIPOPEDIDO = '55'").toString(),
                      QString::fromLatin1(c.esperado))
                << c.status;
        }
        EXPECT_EQ(valor("SELECT STATUSPEDIDO FROM PEDIDOC WHERE TIPOPEDIDO = '56'").toString(), "XX");
    }
}

// ---------------------------------------------------------------- PARAMDAV columns

TEST_F(DavPreparaBanco, CamposDaParamDavQueFaltamSaoCriadosComSeusPadroes)
{
    sql("INSERT INTO PARAMDAV (CODEMPRESA) VALUES ('02')");
    for (const char* c : {"IMAGEMIMPRESSANODAV", "FORMASPAGAMENTOATIVADAS", "USAVENDEDOR2", "MASCARAVALOR",
                          "DATAULTIMALIBRESERVAAUTOM", "PERCMAXDESCONTONODOCTO"})
        sql(QStringLiteral("ALTER TABLE PARAMDAV DROP %1").arg(QString::fromLatin1(c)));
    sql("ALTER TABLE KITITEM DROP MPDOBEM");

    TDAVPreparaBanco prepara(conexao);
    EXPECT_TRUE(prepara.VerificarCamposParamDav());

    const struct {
        const char* campo;
        const char* valor;  // of the existing row
    } casos[] = {
        {"IMAGEMIMPRESSANODAV", "0"}, {"FORMASPAGAMENTOATIVADAS", "0"}, {"USAVENDEDOR2", "N"},
        {"MASCARAVALOR", "####0.00"}, {"DATAULTIMALIBRESERVAAUTOM", ""}, {"PERCMAXDESCONTONODOCTO", ""},
    };
    for (const auto& c : casos) {
        const QString campo = QString::fromLatin1(c.campo);
        EXPECT_TRUE(existeCampo("PARAMDAV", campo)) << c.campo;
        EXPECT_FALSE(campoNotNull("PARAMDAV", campo)) << c.campo;
        EXPECT_EQ(valor(QStringLiteral("SELECT COALESCE(CAST(%1 AS VARCHAR(20)), '') FROM PARAMDAV WHERE "
                                       "CODEMPRESA = '02'")
                            .arg(campo))
                      .toString(),
                  QString::fromLatin1(c.valor))
            << c.campo;
    }
    EXPECT_TRUE(existeCampo("KITITEM", "MPDOBEM"));
    EXPECT_FALSE(campoNotNull("KITITEM", "MPDOBEM"));
}

TEST_F(DavPreparaBanco, CamposDaParamDavSemConexaoOuComFalha)
{
    TDAVPreparaBanco semConexao(nullptr);
    EXPECT_FALSE(semConexao.VerificarCamposParamDav());

    // KITITEM gone: its column cannot be added.
    sql("DROP TABLE KITITEM");
    TDAVPreparaBanco prepara(conexao);
    QString mensagem;
    try {
        prepara.VerificarCamposParamDav();
        ADD_FAILURE() << "nenhuma exceção";
    } catch (const EMovanta& e) {
        mensagem = e.Message();
    }
    EXPECT_TRUE(mensagem.startsWith(
        QStringLiteral("Houve um problema ao verificar se todos os campos da tabela PARAMDAV foram criados.\r")))
        << mensagem.toStdString();
    EXPECT_TRUE(mensagem.endsWith(QStringLiteral("\rEDatabaseError"))) << mensagem.toStdString();
}

// ---------------------------------------------------------------- the trigger list

TEST(ColTriggers, UmaEntradaPorNomeETabela)
{
    TColTriggers lista;
    EXPECT_TRUE(lista.Adicionar({"LOTES", "LOTES_ID"}));
    EXPECT_FALSE(lista.Adicionar({"LOTES", "LOTES_ID"}));
    EXPECT_TRUE(lista.Adicionar({"MVGERAL", "LOTES_ID"}));
    EXPECT_TRUE(lista.Adicionar({"LOTES", "LOTES_AU0"}));
    ASSERT_EQ(lista.Count(), 3);
    EXPECT_EQ(lista.Items(1).Tabela, "MVGERAL");
    EXPECT_EQ(lista.Items(2).Nome, "LOTES_AU0");
}

}  // namespace

}  // namespace teste_dbupgrade_dav_prepara_banco_test
