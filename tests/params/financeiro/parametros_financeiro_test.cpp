/*
 * Exercises the DAOs for financial, billing and field-rule parameters against a test database,
 * comparing what they return with rows written by plain SQL or by the DAOs themselves. The fixture
 * gives each test its own connection, on which the DAOs are built, while banco runs set-up
 * statements and reads single values back. For the wide tables the columns come from the model's
 * meta-object: one helper lists them, another writes a value computed from the position in that
 * list, and a third recomputes the value to check the loaded model. That round trip holds only if
 * the same list, in the same order, reaches both sides. The other tests pin down the edges:
 * missing rows, nulls, absent columns, letter case, quotes and failing statements.
 */
#include "core/datas/datas.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "params/gerais/camposhabilitadosusuario.h"
#include "params/gerais/camposobrigatorios.h"
#include "params/faturamento/cdoperc.h"
#include "params/financeiro/forpgto.h"
#include "params/financeiro/paraban.h"
#include "params/financeiro/paractb.h"
#include "params/financeiro/pararec.h"
#include "params/faturamento/perfilimposto_config.h"
#include "support/banco_teste.h"

#include <QDateTime>
#include <QMetaProperty>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>

namespace teste_params_financeiro_parametros_financeiro_test {

namespace {

// Fixture shared by the tests here. It adds one open connection to the database support of its
// base; DAOs receive it as a raw pointer, so they must not be used once the connection has been
// replaced.
class ParametrosFinanceiro : public TesteComBanco {
protected:
    // Runs before each test body, so conexao is already open when the first DAO is built.
    void SetUp() override { conexao = banco.novaConexao(); }

    // Statements that change a table's structure run with no attachment of
    // ours holding it.
    void alterarEstrutura(const QString& Sql)
    {
        // The order matters: the old connection is closed first so that it cannot hold the table
        // while the statement runs, and a new one is opened afterwards. Raw pointers taken from
        // conexao before this call dangle, so callers must ask for conexao.get() again and build
        // new DAOs.
        conexao.reset();
        banco.executar(Sql);
        conexao = banco.novaConexao();
    }

    // Owns the connection; the DAOs and queries only borrow it through get().
    std::unique_ptr<TSQLConnection> conexao;
};

// A value of the property's type that differs from its neighbours' and fits
// every column (one character for texts).
QVariant valorDistinto(const QMetaProperty& p, int i)
{
    // The value depends only on the type and on i, which lets the check recompute it instead of
    // storing it. For i = 0 the results are "a", 1, 0.25 and 1 January 2024; for i = 27 they are
    // "b", 28, 27.25 and 28 January 2024. Texts repeat after 26 positions, and booleans are true
    // at every position, so two swapped boolean columns would go unnoticed. Numbers start above
    // zero, which keeps them apart from a column that was read as null. An unlisted type gives an
    // invalid QVariant.
    switch (p.metaType().id()) {
    case QMetaType::QString:
        return QString(QChar(u'a' + i % 26));
    case QMetaType::Int:
        return i + 1;
    case QMetaType::Double:
        return i + 0.25;
    case QMetaType::QDateTime:
        return QDateTime(QDate(2024, 1, 1).addDays(i), QTime(0, 0));
    case QMetaType::Bool:
        return true;
    default:
        return {};
    }
}

// The columns of the model's own properties, except those left out.
QList<QMetaProperty> colunasDoModelo(const QMetaObject& Classe, const QSet<QString>& Fora = {})
{
    // Starting at propertyOffset skips properties inherited from a base class. Names are put in
    // upper case before the lookup, so the entries of Fora must be in upper case too or they
    // exclude nothing.
    QList<QMetaProperty> lista;
    for (int i = Classe.propertyOffset(); i < Classe.propertyCount(); ++i) {
        if (!Fora.contains(QString::fromLatin1(Classe.property(i).name()).toUpper()))
            lista << Classe.property(i);
    }
    return lista;
}

// Writes valorDistinto into every column of the single-row table.
void preencherLinha(TSQLConnection* Conexao, const QString& Tabela, const QList<QMetaProperty>& Colunas)
{
    // Each property name serves both as column and as parameter name, since arg replaces both
    // marks: a property Abc becomes "ABC = :ABC". This works only while the model's property names
    // match the column names apart from case.
    QStringList atribuicoes;
    for (const QMetaProperty& p : Colunas)
        atribuicoes << QStringLiteral("%1 = :%1").arg(QString::fromLatin1(p.name()).toUpper());
    TSQLQuery q(Conexao);
    // There is no WHERE, so the statement would overwrite all rows of a larger table; it is meant
    // for tables that hold one row.
    q.SQL() << QStringLiteral("UPDATE %1 SET %2").arg(Tabela, atribuicoes.join(QStringLiteral(", ")));
    // The position in Colunas selects the value, so conferirLinha has to be given this same list,
    // unfiltered and in the same order.
    for (int i = 0; i < Colunas.size(); ++i)
        q.ParamByName(QString::fromLatin1(Colunas[i].name()).toUpper()).Value = valorDistinto(Colunas[i], i);
    q.ExecSQL();
}

// Recomputes each expected value from its position and compares it with the property read through
// the meta-object. Modelo is untyped, so it must point to an object of the very class the
// properties were listed from. EXPECT rather than ASSERT lets one run report all the columns that
// differ, each by name.
void conferirLinha(const void* Modelo, const QList<QMetaProperty>& Colunas)
{
    for (int i = 0; i < Colunas.size(); ++i)
        EXPECT_EQ(Colunas[i].readOnGadget(Modelo), valorDistinto(Colunas[i], i)) << Colunas[i].name();
}

// Columns of PARAREC whose getters return an object found by its code, or null, rather than the
// stored text. A generated letter would not compare with that, so the generic round trip leaves
// them out and a test of their own covers them.
const QSet<QString> kCodigosCartao = {QStringLiteral("OPLIQOPERCARTAO"), QStringLiteral("FORPGTOOPERCARTAO"),
                                      QStringLiteral("OPANTOPERCARTAO")};

// ---- the single-row tables: PARAREC, PARABAN, PARACTB ----------------------

TEST_F(ParametrosFinanceiro, UmBancoNovoTrazOsPadroesDoDicionario)
{
    // The DAO is a temporary that is gone after this statement, while the model it returned is
    // used to the end of the test.
    const auto rec = TPararecDao(conexao.get()).Busca();
    // ASSERT ends the test here when there is no row, before the lines below dereference a null
    // pointer. The same guard precedes the reads in the other tests.
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->GetTipodiasjuros(), QStringLiteral("0"));
    EXPECT_EQ(rec->GetViasreciboliqch(), 1);
    EXPECT_EQ(rec->GetContacxretdefault(), QStringLiteral("0201061"));
    EXPECT_EQ(rec->GetCentrocustoretdefault(), QStringLiteral("0000001"));
    EXPECT_EQ(rec->GetTpdocdefault(), QStringLiteral("FI,DB,CR,CE"));
    EXPECT_EQ(rec->GetDecimaisvaloresrelatorios(), 2);
    EXPECT_EQ(rec->GetEstornoagrupdocgerente(), QStringLiteral("N"));
    EXPECT_EQ(rec->GetPermiteReimpRecibo(), QStringLiteral("0"));
    EXPECT_EQ(rec->GetImprimecpfcnpjduplicatarecibo(), QStringLiteral("S"));
    EXPECT_EQ(rec->GetSolicsenhaajustautodif(), QStringLiteral("S"));
    EXPECT_EQ(rec->GetLIQLOTEGERAFINANCORIGEM(), QStringLiteral("S"));
    EXPECT_EQ(rec->GetExibeContratoInexistente(), 1);
    EXPECT_EQ(rec->GetImprimefichadecaixanoboleto(), 1);
    EXPECT_EQ(rec->GetLIQBANCOLANCAVULSO(), 1);
    // An unset date is recognised through ehDataZero, the project's own notion of an empty date,
    // and not by comparing with a null QDateTime.
    EXPECT_TRUE(datas::ehDataZero(rec->GetUtdataproc()));
    // With no usable card code in the new row, these getters give null instead of an empty object,
    // so callers have to test the pointer.
    EXPECT_EQ(rec->GetOpliqopercartao(), nullptr);
    EXPECT_EQ(rec->GetForpgtoopercartao(), nullptr);
    EXPECT_EQ(rec->GetOpantopercartao(), nullptr);

    const auto ban = TParabanDAO(conexao.get()).Busca();
    ASSERT_TRUE(ban);
    EXPECT_EQ(ban->GetBloqcgcinvchq(), QStringLiteral("S"));
    EXPECT_EQ(ban->GetHabilitacontacxmovban(), QStringLiteral("S"));
    EXPECT_EQ(ban->GetModelocopiach(), QStringLiteral("1"));
    EXPECT_EQ(ban->GetRecriaregconciliacao(), QStringLiteral("N"));
    EXPECT_EQ(ban->GetTiposenhaestorno(), QStringLiteral("A"));
    EXPECT_EQ(ban->GetGravadespesasbancarias(), QStringLiteral("S"));
    EXPECT_EQ(ban->GetBaixaChequeFactoring(), 1);
    EXPECT_EQ(ban->GetExcluirLancAddConcBancaria(), 0);

    const auto ctb = TParactbDao(conexao.get()).Busca();
    ASSERT_TRUE(ctb);
    EXPECT_EQ(ctb->GetNAOUTILIZARLANCPARTIDASDOBRADAS(), QStringLiteral("N"));
    EXPECT_EQ(ctb->GetExportaalterdata(), QStringLiteral("N"));
    EXPECT_EQ(ctb->GetIntegracaoContabil(), QStringLiteral("M"));
    EXPECT_TRUE(datas::ehDataZero(ctb->GetPerabdtini()));
    EXPECT_TRUE(datas::ehDataZero(ctb->GetPerlndtfim()));
}

// Gives neighbouring columns different values and reads them back, so a getter fed from the wrong
// column, or a column that is never read, shows up as a mismatch under its own name.
TEST_F(ParametrosFinanceiro, CadaColunaChegaASuaPropriedade)
{
    const struct {
        const char* tabela;
        const QMetaObject* classe;
        QSet<QString> fora;
        // The three models have different classes, so the result is held as shared_ptr<void>. It
        // still destroys the object as its real type, because the deleter is fixed when the
        // pointer is created.
        std::function<std::shared_ptr<void>(TSQLConnection*)> busca;
    } tabelas[] = {
        {"PARAREC", &TPararec::staticMetaObject, kCodigosCartao,
         [](TSQLConnection* c) { return std::shared_ptr<void>(TPararecDao(c).Busca()); }},
        {"PARABAN", &TParabanco::staticMetaObject, {},
         [](TSQLConnection* c) { return std::shared_ptr<void>(TParabanDAO(c).Busca()); }},
        {"PARACTB", &TParactb::staticMetaObject, {},
         [](TSQLConnection* c) { return std::shared_ptr<void>(TParactbDao(c).Busca()); }},
    };
    for (const auto& t : tabelas) {
        SCOPED_TRACE(t.tabela);
        // One list serves both the write and the check, which keeps the positions, and so the
        // expected values, in step.
        const QList<QMetaProperty> colunas = colunasDoModelo(*t.classe, t.fora);
        preencherLinha(conexao.get(), QString::fromLatin1(t.tabela), colunas);
        const auto modelo = t.busca(conexao.get());
        ASSERT_TRUE(modelo);
        conferirLinha(modelo.get(), colunas);
    }
}

// With no row at all, Busca returns null and does not throw, nor does it hand out a model filled
// with defaults.
TEST_F(ParametrosFinanceiro, TabelaVaziaNaoDaModelo)
{
    banco.executar(QStringLiteral("DELETE FROM PARAREC"));
    banco.executar(QStringLiteral("DELETE FROM PARABAN"));
    banco.executar(QStringLiteral("DELETE FROM PARACTB"));
    EXPECT_EQ(TPararecDao(conexao.get()).Busca(), nullptr);
    EXPECT_EQ(TParabanDAO(conexao.get()).Busca(), nullptr);
    EXPECT_EQ(TParactbDao(conexao.get()).Busca(), nullptr);
}

TEST_F(ParametrosFinanceiro, NulosViramVazioZeroEDataZero)
{
    // Covers a null in two decimals, an integer and a text. They come back as 0.0, 0 and an empty
    // string, so a caller cannot tell a null from a stored zero or blank.
    banco.executar(QStringLiteral("UPDATE PARABAN SET CARENCIAJUROS = NULL, TAXAJUROS = NULL, INTEGRACONTABIL = NULL, "
                                  "TIPOJUROS = NULL"));
    const auto ban = TParabanDAO(conexao.get()).Busca();
    ASSERT_TRUE(ban);
    EXPECT_EQ(ban->GetCarenciajuros(), 0.0);
    EXPECT_EQ(ban->GetTaxajuros(), 0.0);
    EXPECT_EQ(ban->GetIntegracontabil(), 0);
    EXPECT_EQ(ban->GetTipojuros(), QString());

    // The default for VIASRECIBOLIQCH is 1, yet a null in an existing row reads as 0: the default
    // belongs to the new row and is not applied again on reading.
    banco.executar(QStringLiteral("UPDATE PARAREC SET UTDATAPROC = NULL, VIASRECIBOLIQCH = NULL"));
    const auto rec = TPararecDao(conexao.get()).Busca();
    ASSERT_TRUE(rec);
    EXPECT_TRUE(datas::ehDataZero(rec->GetUtdataproc()));
    EXPECT_EQ(rec->GetViasreciboliqch(), 0);
}

TEST_F(ParametrosFinanceiro, PararecLeAsColunasNovasSoOndeExistem)
{
    // TPDOCDEFAULT is changed from its default as well, so that after the two columns are dropped
    // the last check can prove the rest of the row is still read.
    banco.executar(QStringLiteral("UPDATE PARAREC SET URLWSBOLETOCREDISIS = 'https://boletos.exemplo/ws', "
                                  "EMAILALTERARCONTRATOCM = 'contratos@exemplo.com.br', TPDOCDEFAULT = 'FI'"));
    auto rec = TPararecDao(conexao.get()).Busca();
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->GetURLWSBOLETOCREDISIS(), QStringLiteral("https://boletos.exemplo/ws"));
    EXPECT_EQ(rec->GetEmailalterarcontratocm(), QStringLiteral("contratos@exemplo.com.br"));

    // An older database: neither column.
    alterarEstrutura(QStringLiteral("ALTER TABLE PARAREC DROP URLWSBOLETOCREDISIS, DROP EMAILALTERARCONTRATOCM"));
    // Needs a new DAO, since alterarEstrutura has replaced the connection the previous one was
    // using.
    rec = TPararecDao(conexao.get()).Busca();
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->GetURLWSBOLETOCREDISIS(), QString());
    EXPECT_EQ(rec->GetEmailalterarcontratocm(), QString());
    EXPECT_EQ(rec->GetTpdocdefault(), QStringLiteral("FI"));
}

// The counterpart of the optional columns: when one of these is absent the read must throw, not
// return a model with a quiet zero or blank in its place.
TEST_F(ParametrosFinanceiro, SemUmaColunaObrigatoriaALeituraFalha)
{
    const struct {
        const char* tabela;
        const char* coluna;
        std::function<void(TSQLConnection*)> busca;
    } casos[] = {
        {"PARAREC", "ABREVIANUMEROSOBSERVACAO", [](TSQLConnection* c) { TPararecDao(c).Busca(); }},
        {"PARABAN", "EXCLUIRLANCADDCONCBANCARIA", [](TSQLConnection* c) { TParabanDAO(c).Busca(); }},
        {"PARACTB", "INTEGRACAOCONTABIL", [](TSQLConnection* c) { TParactbDao(c).Busca(); }},
    };
    // Each case drops a column from a different table, so the earlier drops do not affect the
    // later cases. The connection is fetched inside the loop because every pass replaces it.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tabela);
        alterarEstrutura(
            QStringLiteral("ALTER TABLE %1 DROP %2").arg(QLatin1String(c.tabela), QLatin1String(c.coluna)));
        try {
            // ADD_FAILURE is reached only if Busca returns normally. An exception of a type other
            // than EMovanta is not caught here and fails the test as well.
            c.busca(conexao.get());
            ADD_FAILURE() << "leu sem a coluna " << c.coluna;
        } catch (const EMovanta& e) {
            // The message has to name the missing column; its letter case is left open.
            EXPECT_TRUE(e.Message().contains(QLatin1String(c.coluna), Qt::CaseInsensitive))
                << e.Message().toStdString();
        }
    }
}

// ---- PARAREC's card operations -----------------------------------------------

TEST_F(ParametrosFinanceiro, PararecBuscaAsOperacoesEAFormaDoCartao)
{
    // These three rows are the ones the cases expect to find. The accented descriptions also show
    // that text outside ASCII survives the trip.
    banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO) VALUES ('10', 'Liquidação de cartões')"));
    banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO) VALUES ('05', 'Antecipação de cartões')"));
    banco.executar(QStringLiteral("INSERT INTO FORPGTO (CODFORMA, DESCFORMA) VALUES ('CC', 'Cartão de crédito')"));

    const struct {
        QVariant liquidacao, forma, antecipacao;
        const char *esperadaLiquidacao, *esperadaForma, *esperadaAntecipacao;  // nullptr: none
    } casos[] = {
        {QStringLiteral("10"), QStringLiteral("CC"), QStringLiteral("05"), "10", "CC", "05"},
        // The anticipation code is looked up without its blanks; the others as stored.
        {QStringLiteral(" 10"), QStringLiteral("CC"), QStringLiteral(" 05"), nullptr, "CC", "05"},
        // A code that names nothing gives no object, and no failure.
        {QStringLiteral("99"), QStringLiteral("ZZ"), QStringLiteral("77"), nullptr, nullptr, nullptr},
        {QStringLiteral("   "), QStringLiteral("  "), QStringLiteral("   "), nullptr, nullptr, nullptr},
        {QVariant(), QVariant(), QVariant(), nullptr, nullptr, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.liquidacao.toString().toStdString() + "|" + c.forma.toString().toStdString() + "|"
                     + c.antecipacao.toString().toStdString());
        // The query lives for one pass only. Codes are bound as parameters, so a leading blank
        // reaches the column as given, and an invalid QVariant stands for null.
        TSQLQuery q(conexao.get());
        q.SQL() << QStringLiteral("UPDATE PARAREC SET OPLIQOPERCARTAO = :L, FORPGTOOPERCARTAO = :F, "
                                  "OPANTOPERCARTAO = :A");
        q.ParamByName(QStringLiteral("L")).Value = c.liquidacao;
        q.ParamByName(QStringLiteral("F")).Value = c.forma;
        q.ParamByName(QStringLiteral("A")).Value = c.antecipacao;
        q.ExecSQL();

        const auto rec = TPararecDao(conexao.get()).Busca();
        ASSERT_TRUE(rec);
        // Both lambdas turn "no object" into the same text, "(nenhum)", so one comparison covers
        // found and missing alike. In the second case liquidation " 10" finds nothing and gives
        // "(nenhum)" on both sides, while anticipation " 05" gives "05" on both.
        const auto codigo = [](const auto* objeto, auto leitor) {
            return objeto ? (objeto->*leitor)().toStdString() : std::string("(nenhum)");
        };
        const auto esperado = [](const char* c) { return c ? std::string(c) : std::string("(nenhum)"); };
        EXPECT_EQ(codigo(rec->GetOpliqopercartao(), &TCdoperc::GetCodoper), esperado(c.esperadaLiquidacao));
        EXPECT_EQ(codigo(rec->GetForpgtoopercartao(), &TForpgto::GetCodforma), esperado(c.esperadaForma));
        EXPECT_EQ(codigo(rec->GetOpantopercartao(), &TCdoperc::GetCodoper), esperado(c.esperadaAntecipacao));
        // Checking the description shows that the object was loaded from its row and not merely
        // built around the code.
        if (rec->GetOpliqopercartao()) {
            EXPECT_EQ(rec->GetOpliqopercartao()->GetDescricao(), QStringLiteral("Liquidação de cartões"));
        }
        if (rec->GetForpgtoopercartao()) {
            EXPECT_EQ(rec->GetForpgtoopercartao()->GetDescforma(), QStringLiteral("Cartão de crédito"));
        }
    }
}

// ---- CDOPERC -------------------------------------------------------------------

TEST_F(ParametrosFinanceiro, TipoDeOperacaoNovoComecaComSeusValoresIniciaisOLidoComOsDaLinha)
{
    // A type built in memory starts with 1 and 2 in these two fields. The rows below hold 0 and
    // null there, and both must read as 0, so the starting values may not leak into a type loaded
    // from the database.
    const TCdoperc novo;
    EXPECT_EQ(novo.GetPisCofinsIncideICMS(), 1);
    EXPECT_EQ(novo.GetOrigemProcessoC111(), 2);
    EXPECT_EQ(novo.GetClienteEmpresaNFe(), 0);
    EXPECT_EQ(novo.GetAtivo(), QString());

    banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, PISCOFINSINCIDEICMS, ORIGEMPROCESSOC111) "
                                  "VALUES ('001', 0, 0)"));
    banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, PISCOFINSINCIDEICMS, ORIGEMPROCESSOC111) "
                                  "VALUES ('002', NULL, NULL)"));
    TCdopercDaoImpl dao(conexao.get());
    for (const char* codigo : {"001", "002"}) {
        SCOPED_TRACE(codigo);
        const auto lido = dao.BuscaPorCodigo(QString::fromLatin1(codigo));
        ASSERT_TRUE(lido);
        EXPECT_EQ(lido->GetPisCofinsIncideICMS(), 0);
        EXPECT_EQ(lido->GetOrigemProcessoC111(), 0);
    }

    // A list filled by its caller leaves the types to the caller.
    TCdoperc a, b;
    {
        // The list is destroyed at the end of this block while a and b live on the stack. If it
        // deleted its items, that would corrupt memory; reading b afterwards checks that it is
        // still intact. Add returns the index of the new item, counted from 0.
        TColCdoperc lista;
        EXPECT_EQ(lista.Add(&a), 0);
        EXPECT_EQ(lista.Add(&b), 1);
        EXPECT_EQ(lista.GetItem(1), &b);
    }
    EXPECT_EQ(b.GetOrigemProcessoC111(), 2);
}

TEST_F(ParametrosFinanceiro, TipoDeOperacaoGravadoVoltaComTodasAsColunas)
{
    // Every column, through the generic DAO and back; texts in lower case
    // stay as they are, and the code holds a quote. USASUSNF only some
    // databases have, and a new one does not.
    const QList<QMetaProperty> colunas =
        colunasDoModelo(TCdoperc::staticMetaObject, {QStringLiteral("CODOPER"), QStringLiteral("USASUSNF")});
    TCdoperc tipo;
    // CODOPER is kept out of the generated values because the test needs a known key to find the
    // row again, here one with a quote that would break SQL put together by plain concatenation.
    tipo.SetCodoper(QStringLiteral("1'2"));
    for (int i = 0; i < colunas.size(); ++i)
        colunas[i].writeOnGadget(&tipo, valorDistinto(colunas[i], i));
    TCdopercDaoImpl dao(conexao.get());
    ASSERT_TRUE(dao.Inserir(&tipo));

    const auto lido = dao.BuscaPorCodigo(QStringLiteral("1'2"));
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->GetCodoper(), QStringLiteral("1'2"));
    conferirLinha(lido.get(), colunas);
    // Reads the column by plain SQL, past the DAO, so an error that writing and reading had in
    // common could not hide.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT NOTACOMPLEMENTODIFAL FROM CDOPERC")).toInt(), 1);

    tipo.SetObservacao(QStringLiteral("Devolução à ordem, 1ª via"));
    // The condition names :CODOPER but passes no value for it, unlike the Lista calls below, so
    // the value has to come from the model being written.
    ASSERT_TRUE(dao.Atualizar(&tipo, TCondicaoSQL(QStringLiteral("CODOPER = :CODOPER"))));
    EXPECT_EQ(dao.BuscaPorCodigo(QStringLiteral("1'2"))->GetObservacao(), QStringLiteral("Devolução à ordem, 1ª via"));
}

TEST_F(ParametrosFinanceiro, TipoDeOperacaoPorCodigoDescricaoELista)
{
    banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST) VALUES ('100', 'Venda', 'S')"));
    banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST) VALUES ('200', 'Remessa', 's')"));
    banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST) VALUES ('300', NULL, 'S')"));
    TCdopercDaoImpl dao(conexao.get());

    EXPECT_EQ(dao.BuscaPorCodigo(QStringLiteral("999")), nullptr);
    EXPECT_EQ(dao.RetornaDescricao(QStringLiteral("100")), QStringLiteral("Venda"));
    // A null description and an unknown code both give an empty string, so RetornaDescricao cannot
    // be used to find out whether a code exists.
    EXPECT_EQ(dao.RetornaDescricao(QStringLiteral("300")), QString());
    EXPECT_EQ(dao.RetornaDescricao(QStringLiteral("999")), QString());

    // "s" is not "S".
    const auto atualizam = dao.Lista(TCondicaoSQL(QStringLiteral("ATUALEST = :ATUALEST ORDER BY CODOPER"),
                                                  {{QStringLiteral("ATUALEST"), QStringLiteral("S")}}));
    ASSERT_TRUE(atualizam);
    // The count must be exact before items 0 and 1 are read. Codes 100 and 300 match, while 200
    // holds a lower case "s". The condition given to this DAO starts at the column, without the
    // word WHERE, and may carry an ORDER BY.
    ASSERT_EQ(atualizam->Count(), 2);
    EXPECT_EQ(atualizam->GetItem(0)->GetCodoper(), QStringLiteral("100"));
    EXPECT_EQ(atualizam->GetItem(1)->GetCodoper(), QStringLiteral("300"));
    // A search without matches returns null and not an empty list, so the pointer has to be tested
    // before Count is called.
    EXPECT_EQ(dao.Lista(TCondicaoSQL(QStringLiteral("ATUALEST = :ATUALEST"),
                                     {{QStringLiteral("ATUALEST"), QStringLiteral("X")}})),
              nullptr);
}

// ---- FORPGTO -------------------------------------------------------------------

TEST_F(ParametrosFinanceiro, FormaDePagamentoPorCodigo)
{
    banco.executar(QStringLiteral("INSERT INTO FORPGTO (CODFORMA, DESCFORMA, ORIGDEST, TIPOLANPAG, TIPOLANREC, "
                                  "CONTACXAREC, CONTACXAPAG, TIPOPAGTO) "
                                  "VALUES ('CC', 'Cartão de crédito', 'R', 'CPG', 'CRC', '0101001', '0201001', 3)"));
    // Leaves the description out and sets the type to null, to check that a sparse row still gives
    // an object, with an empty text and a 0.
    banco.executar(QStringLiteral("INSERT INTO FORPGTO (CODFORMA, TIPOPAGTO) VALUES ('DN', NULL)"));
    TForpgtoDao dao(conexao.get());

    const auto cartao = dao.Busca(QStringLiteral("CC"));
    ASSERT_TRUE(cartao);
    EXPECT_EQ(cartao->GetCodforma(), QStringLiteral("CC"));
    EXPECT_EQ(cartao->GetDescforma(), QStringLiteral("Cartão de crédito"));
    EXPECT_EQ(cartao->GetOrigdest(), QStringLiteral("R"));
    EXPECT_EQ(cartao->GetTipolanpag(), QStringLiteral("CPG"));
    EXPECT_EQ(cartao->GetTipolanrec(), QStringLiteral("CRC"));
    EXPECT_EQ(cartao->GetContacxarec(), QStringLiteral("0101001"));
    EXPECT_EQ(cartao->GetContacxapag(), QStringLiteral("0201001"));
    EXPECT_EQ(cartao->GetTipopagto(), 3);

    const auto dinheiro = dao.Busca(QStringLiteral("DN"));
    ASSERT_TRUE(dinheiro);
    EXPECT_EQ(dinheiro->GetDescforma(), QString());
    EXPECT_EQ(dinheiro->GetTipopagto(), 0);

    EXPECT_EQ(dao.Busca(QStringLiteral("XX")), nullptr);
}

// ---- field rules ---------------------------------------------------------------

// A new database starts with the register screens' fields, only the
// customer's e-mail mandatory, and numbers the rows it is given without an ID.
TEST_F(ParametrosFinanceiro, CamposObrigatoriosDeUmBancoNovo)
{
    TCamposobrigatoriosDAO dao(conexao.get());
    // The result is dereferenced without a guard because this DAO returns an object even when
    // there is no matching row, as the next test shows.
    EXPECT_EQ(dao.Busca(QStringLiteral("CLIENTE"), QStringLiteral("EMAIL"))->GetObrigatorio(), 1);
    EXPECT_EQ(dao.Busca(QStringLiteral("CLIENTE"), QStringLiteral("LIMITECREDITO"))->GetObrigatorio(), 0);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM CAMPOSOBRIGATORIOS WHERE ROTINA = 'PRODUTO'").toInt(), 7);
    banco.executar(QStringLiteral("INSERT INTO CAMPOSOBRIGATORIOS (ROTINA, CAMPO, OBRIGATORIO) "
                                  "VALUES ('PRODUTO', 'NCM', 1)"));
    // The row was inserted without an ID, so the database had to supply one, and it must lie above
    // 16.
    EXPECT_GT(dao.Busca(QStringLiteral("PRODUTO"), QStringLiteral("NCM"))->GetId(), 16);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM CADASTROCAMPOSROTINA WHERE ROTINA = 'CLIENTES' AND "
                          "CAMPO = 'TIPO DE VENDA' AND ID > 0")
                  .toInt(),
              1);
}

TEST_F(ParametrosFinanceiro, CampoObrigatorioSemLinhaNaoEhObrigatorio)
{
    // Clears the rows a new database brings, so that the single row with ID 7 is the only possible
    // source of the values checked below.
    banco.executar(QStringLiteral("DELETE FROM CAMPOSOBRIGATORIOS"));
    banco.executar(QStringLiteral("INSERT INTO CAMPOSOBRIGATORIOS (ID, ROTINA, CAMPO, OBRIGATORIO) "
                                  "VALUES (7, 'CLIENTE', 'EMAIL', 1)"));
    TCamposobrigatoriosDAO dao(conexao.get());

    const auto email = dao.Busca(QStringLiteral("CLIENTE"), QStringLiteral("EMAIL"));
    ASSERT_TRUE(email);
    EXPECT_EQ(email->GetId(), 7);
    EXPECT_EQ(email->GetRotina(), QStringLiteral("CLIENTE"));
    EXPECT_EQ(email->GetCampo(), QStringLiteral("EMAIL"));
    EXPECT_EQ(email->GetObrigatorio(), 1);

    // The words go as given: another spelling is another field.
    for (const auto& campo : {QStringLiteral("TELEFONE"), QStringLiteral("email")}) {
        // No row means "not mandatory": the caller gets a blank object with ID 0, not null. Its
        // field name is empty too, so it does not echo the name that was asked for.
        const auto semLinha = dao.Busca(QStringLiteral("CLIENTE"), campo);
        ASSERT_TRUE(semLinha);
        EXPECT_EQ(semLinha->GetObrigatorio(), 0);
        EXPECT_EQ(semLinha->GetId(), 0);
        EXPECT_EQ(semLinha->GetCampo(), QString());
    }
}

TEST_F(ParametrosFinanceiro, CamposHabilitadosPorUsuario)
{
    // No column list is given, so the values depend on the table's column order: field ID, user,
    // permission. The rows cover granted, denied and null permissions, and one user with different
    // answers for two fields.
    banco.executar(QStringLiteral("INSERT INTO CAMPOSHABILITADOSUSUARIO VALUES (1, 'JOAO', 1)"));
    banco.executar(QStringLiteral("INSERT INTO CAMPOSHABILITADOSUSUARIO VALUES (1, 'MARIA', 0)"));
    banco.executar(QStringLiteral("INSERT INTO CAMPOSHABILITADOSUSUARIO VALUES (1, 'PEDRO', NULL)"));
    banco.executar(QStringLiteral("INSERT INTO CAMPOSHABILITADOSUSUARIO VALUES (2, 'JOAO', 0)"));
    TCamposhabilitadosusuarioDao dao(conexao.get());

    // Only a row holding 1 grants permission. The user name matches whatever its case, so "joao"
    // finds JOAO; a null, a 0 and a missing row all deny. "O'BRIEN" has no row and checks that a
    // quote in the name gives a plain refusal instead of a broken statement.
    const struct {
        int id;
        const char* usuario;
        bool permitido;
    } casos[] = {
        {1, "joao", true}, {1, "JOAO", true},  {1, "MARIA", false}, {1, "pedro", false},
        {1, "ANA", false}, {2, "JOAO", false}, {3, "JOAO", false},  {1, "O'BRIEN", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(dao.UsuarioPermitido(c.id, QString::fromLatin1(c.usuario)), c.permitido) << c.id << c.usuario;

    // A condition made only of blanks counts as no condition, so all four rows come back.
    const auto todos = dao.Lista(TCondicaoSQL(QStringLiteral("   ")));
    ASSERT_TRUE(todos);
    EXPECT_EQ(todos->Count(), 4);

    const auto liberados = dao.Lista(TCondicaoSQL(
        QStringLiteral("Where Id_CadastroCamposRotina = :ID And Permitido = 1"), {{QStringLiteral("ID"), 1}}));
    // Conditions for this DAO bring their own "Where", unlike those given to TCdopercDaoImpl. Of
    // the three rows for field 1 only JOAO's holds 1, since MARIA has 0 and PEDRO null.
    ASSERT_TRUE(liberados);
    ASSERT_EQ(liberados->Count(), 1);
    EXPECT_EQ(liberados->GetItem(0)->GetId_CadastroCamposRotina(), 1);
    EXPECT_EQ(liberados->GetItem(0)->GetUsuario(), QStringLiteral("JOAO"));
    EXPECT_EQ(liberados->GetItem(0)->GetPermitido(), 1);

    const auto pedro = dao.Lista(TCondicaoSQL(QStringLiteral("Where Usuario = :USUARIO"),
                                              {{QStringLiteral("USUARIO"), QStringLiteral("PEDRO")}}));
    ASSERT_TRUE(pedro);
    EXPECT_EQ(pedro->GetItem(0)->GetPermitido(), 0);

    EXPECT_EQ(
        dao.Lista(TCondicaoSQL(QStringLiteral("Where Id_CadastroCamposRotina = :ID"), {{QStringLiteral("ID"), 3}})),
        nullptr);
}

TEST_F(ParametrosFinanceiro, FalhaDaPermissaoLevaONomeDaClasse)
{
    // With the table gone, the permission query is certain to fail in the database.
    alterarEstrutura(QStringLiteral("DROP TABLE CAMPOSHABILITADOSUSUARIO"));
    try {
        TCamposhabilitadosusuarioDao(conexao.get()).UsuarioPermitido(1, QStringLiteral("JOAO"));
        ADD_FAILURE() << "nenhuma exceção";
    } catch (const db::EDatabaseError& e) {
        // The message must end with a carriage return and the class name, have some text before
        // that ending, and the exception must still carry a database error code other than zero.
        EXPECT_TRUE(e.Message().endsWith(QStringLiteral("\rEDatabaseError"))) << e.Message().toStdString();
        EXPECT_GT(e.Message().size(), QStringLiteral("\rEDatabaseError").size());
        EXPECT_NE(e.GdsCode(), 0);
    }
}

// ---- PERFILIMPOSTO_CONFIG ------------------------------------------------------

TEST_F(ParametrosFinanceiro, ConfiguracaoDoPerfilDeImpostoInsereEDepoisAtualizaAUnicaLinha)
{
    TPerfilimposto_configDAO dao(conexao.get());
    // A new database has no row in this table, so the first save has to be an Inserir; Atualizar
    // comes into play once the row exists.
    EXPECT_EQ(dao.Busca(), nullptr);

    TPerfilimposto_config config;
    config.SetObrigaPerfilImposto(true);
    config.SetUsasegmento(true);
    ASSERT_TRUE(dao.Inserir(config));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PERFILIMPOSTO_CONFIG")).toInt(), 1);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT OBRIGAPERFILIMPOSTO FROM PERFILIMPOSTO_CONFIG")).toInt(), 1);
    // This flag was never set on config, so it shows what an untouched option looks like in the
    // table.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT USACLASSIFICACAOFISCAL FROM PERFILIMPOSTO_CONFIG")).toInt(), 0);

    auto lida = dao.Busca();
    ASSERT_TRUE(lida);
    EXPECT_TRUE(lida->GetObrigaPerfilImposto());
    EXPECT_FALSE(lida->GetUsaclassificacaofiscal());
    EXPECT_TRUE(lida->GetUsasegmento());
    EXPECT_FALSE(lida->GetConsiderarCSOSNPerfil());

    // Only two flags change on the same object. Usasegmento keeps the true it was given before the
    // insert, and the read after the update checks that it was not lost.
    config.SetObrigaPerfilImposto(false);
    config.SetConsiderarCSOSNPerfil(true);
    // Atualizar is given no key or condition, as the table is meant to hold a single row; the
    // count below confirms that it changed that row and did not add a second one.
    ASSERT_TRUE(dao.Atualizar(config));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PERFILIMPOSTO_CONFIG")).toInt(), 1);
    lida = dao.Busca();
    ASSERT_TRUE(lida);
    EXPECT_FALSE(lida->GetObrigaPerfilImposto());
    EXPECT_TRUE(lida->GetUsasegmento());
    EXPECT_TRUE(lida->GetConsiderarCSOSNPerfil());
}

}  // namespace

}  // namespace teste_params_financeiro_parametros_financeiro_test
