/*
 * Checks the parameter store at two levels: the DAOs of the key/value tables PARADIV and
 * PARADIVEMP, and the TParametrosBO facade, which converts typed values, keeps whole parameter
 * tables in memory and puts a prefix on read failures. Many tests write through one path and read
 * back through another, such as plain SQL on banco, so a wrong write cannot hide behind an equally
 * wrong read. For the kept tables the rows are changed with SQL behind the facade, which tells a
 * kept row from a fresh read. The facade is a shared instance holding state between calls, so the
 * fixture destroys it after each test.
 */
#include "params/parametros_bo.h"

#include "core/conexao/conexao.h"
#include "core/datas/datas.h"
#include "core/db/sql_connection.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/conversao_texto.h"
#include "params/gerais/camposobrigatorios.h"
#include "params/gerais/paradiv.h"
#include "params/gerais/paradivemp.h"
#include "params/faturamento/parafatemp.h"
#include "params/gerais/paralogin.h"
#include "params/vendas/paramtrocas.h"
#include "params/faturamento/paranfe.h"
#include "params/faturamento/paranfse.h"
#include "params/faturamento/perfilimposto_config.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/falha.h"

#include <gtest/gtest.h>

namespace teste_params_parametros_bo_test {

namespace {

// An unset date is this moment, not an invalid QDateTime: the rows answer it for a missing key and
// the tables store it, so the date checks compare with it.
const QDateTime kDataZero(QDate(1899, 12, 30), QTime(0, 0));

// Tests that pass conexao to a DAO or to the facade work on a connection of their own, while
// checks and setup go through banco. Calls to getInstancia without an argument use the connection
// registered for the program instead.
class ParametrosBO : public TesteComBanco {
protected:
    ConexaoDosParametros conexaoDosParametros;

    void SetUp() override { conexao = banco.novaConexao(); }
    void TearDown() override { TParametrosBO::destruirInstancia(); }

    // The stored columns of a PARADIV (or, with a branch, PARADIVEMP) row.
    QVariant coluna(const QString& Coluna, const QString& Chave, const QString& Filial = {}) const
    {
        // The column goes into the SQL bare, so an expression such as COUNT(*) works too. The key
        // goes between quotes and must not contain one. Giving both to a single arg call fills
        // them in one pass, so a percent sign in a value is not taken for a placeholder.
        if (Filial.isEmpty())
            return banco.valor(QStringLiteral("SELECT %1 FROM PARADIV WHERE ID_DESCRICAO = '%2'").arg(Coluna, Chave));
        // The branch is the second placeholder and the key the third, the reverse of the parameter
        // order of this function.
        return banco.valor(
            QStringLiteral("SELECT %1 FROM PARADIVEMP WHERE ID_CODEMPRESA = '%2' AND ID_DESCRICAO = '%3'")
                .arg(Coluna, Filial, Chave));
    }

    // Owned here; the DAOs and the facade get the bare pointer and must not outlive it. TearDown
    // runs before the fixture's members are destroyed, so the shared facade goes first.
    std::unique_ptr<TSQLConnection> conexao;
};

// --- Rows and DAOs ------------------------------------------------------------

TEST_F(ParametrosBO, ChaveMaiusculaSoEmParaDiv)
{
    // The PARADIV setter upper-cases the key and the PARADIVEMP setter does not, so utilizaDav and
    // UTILIZADAV are one key in the first table and two in the second. The facade upper-cases
    // branch keys itself; code that uses the branch DAO directly must do the same to find those
    // rows.
    TParaDiv div;
    div.SetId_Descricao(QStringLiteral("utilizaDav"));
    EXPECT_EQ(div.GetId_Descricao(), QStringLiteral("UTILIZADAV"));

    TParaDivEmp emp;
    emp.SetId_Descricao(QStringLiteral("utilizaDav"));
    EXPECT_EQ(emp.GetId_Descricao(), QStringLiteral("utilizaDav"));

    // The DAO keeps the branch key as given: it is found again only by it.
    emp.SetId_CodEmpresa(QStringLiteral("01"));
    TParaDivEmpDao dao(conexao.get());
    dao.Grava(emp);
    EXPECT_TRUE(dao.Busca(QStringLiteral("01"), QStringLiteral("utilizaDav")));
    EXPECT_FALSE(dao.Busca(QStringLiteral("01"), QStringLiteral("UTILIZADAV")));
}

// The two DAOs report a missing key differently. PARADIV answers a non-null row whose key is
// empty, so a null test tells nothing. PARADIVEMP answers a handle that is false and has a null
// Linha(), yet its arrow operator still reaches a row of empty values.
TEST_F(ParametrosBO, ChaveAusenteNoDao)
{
    // The key exists just for branch 01 of PARADIVEMP, with the value 7. A read that took the
    // wrong table or ignored the branch would bring back 7 where 0 is expected.
    banco.executar(QStringLiteral("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, CAMPOINTEGER) "
                                  "VALUES ('01', 'NAOEXISTE_AQUI', 7)"));

    const auto div = TParaDivDao(conexao.get()).Busca(QStringLiteral("NAOEXISTE_AQUI"));
    ASSERT_NE(div, nullptr);
    EXPECT_TRUE(div->GetId_Descricao().isEmpty());  // does not echo the key asked for
    EXPECT_TRUE(div->GetTipo().isEmpty());
    EXPECT_EQ(div->GetCampoInteger(), 0);
    EXPECT_EQ(div->GetCampoDate(), kDataZero);

    // The row of another branch is not this branch's.
    const TLinhaParaDivEmp emp =
        TParaDivEmpDao(conexao.get()).Busca(QStringLiteral("02"), QStringLiteral("NAOEXISTE_AQUI"));
    EXPECT_FALSE(emp);
    EXPECT_EQ(emp.Linha(), nullptr);
    EXPECT_EQ(emp->GetCampoInteger(), 0);
    EXPECT_EQ(emp->GetCampoFloat(), 0.0);
    EXPECT_TRUE(emp->GetCampoString().isEmpty());
    EXPECT_EQ(emp->GetCampoDate(), kDataZero);
}

TEST_F(ParametrosBO, DataZeroEHoraNasDuasTabelas)
{
    // An unset date is stored as the zero date in both tables.
    TParaDiv semData;
    semData.SetId_Descricao(QStringLiteral("SEM_DATA"));
    TParaDivDao(conexao.get()).Grava(semData);
    EXPECT_EQ(coluna(QStringLiteral("CAMPODATE"), QStringLiteral("SEM_DATA")).toDateTime(), kDataZero);

    // The time of day is kept in PARADIV and dropped in PARADIVEMP.
    const QDateTime momento(QDate(2024, 3, 15), QTime(14, 25, 36));
    TParaDiv div;
    div.SetId_Descricao(QStringLiteral("COM_HORA"));
    div.SetCampoDate(momento);
    TParaDivDao(conexao.get()).Grava(div);
    // The time is checked in the stored column and again through the DAO, so neither the write nor
    // the read may cut 14:25:36.
    EXPECT_EQ(coluna(QStringLiteral("CAMPODATE"), QStringLiteral("COM_HORA")).toDateTime(), momento);
    EXPECT_EQ(TParaDivDao(conexao.get()).Busca(QStringLiteral("COM_HORA"))->GetCampoDate(), momento);

    TParaDivEmp emp;
    emp.SetId_CodEmpresa(QStringLiteral("01"));
    emp.SetId_Descricao(QStringLiteral("COM_HORA"));
    emp.SetCampoDate(momento);
    TParaDivEmpDao(conexao.get()).Grava(emp);
    // 15 March 14:25:36 is already midnight of that day in the column itself, so the time is lost
    // by the time the row is stored, not when it is read.
    EXPECT_EQ(coluna(QStringLiteral("CAMPODATE"), QStringLiteral("COM_HORA"), QStringLiteral("01")).toDateTime(),
              QDateTime(QDate(2024, 3, 15), QTime(0, 0)));

    TParaDivEmp empSemData;
    empSemData.SetId_CodEmpresa(QStringLiteral("01"));
    empSemData.SetId_Descricao(QStringLiteral("SEM_DATA"));
    TParaDivEmpDao(conexao.get()).Grava(empSemData);
    EXPECT_EQ(coluna(QStringLiteral("CAMPODATE"), QStringLiteral("SEM_DATA"), QStringLiteral("01")).toDateTime(),
              kDataZero);
}

// Grava inserts or updates by key: the description alone in PARADIV, branch and description
// together in PARADIVEMP. The second save of 2 over 1 must leave a single row holding 2.
TEST_F(ParametrosBO, MesmaChaveDuasVezesAtualizaALinha)
{
    TParaDiv div;
    div.SetId_Descricao(QStringLiteral("REPETIDA"));
    div.SetTipo(QStringLiteral("I"));
    div.SetCampoInteger(1);
    TParaDivDao dao(conexao.get());
    EXPECT_TRUE(dao.Grava(div));
    div.SetCampoInteger(2);
    EXPECT_TRUE(dao.Grava(div));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PARADIV WHERE ID_DESCRICAO = 'REPETIDA'")).toInt(), 1);
    EXPECT_EQ(coluna(QStringLiteral("CAMPOINTEGER"), QStringLiteral("REPETIDA")).toInt(), 2);

    TParaDivEmp emp;
    emp.SetId_CodEmpresa(QStringLiteral("01"));
    emp.SetId_Descricao(QStringLiteral("REPETIDA"));
    emp.SetLegenda(QStringLiteral("Primeira"));
    TParaDivEmpDao daoEmp(conexao.get());
    EXPECT_TRUE(daoEmp.Grava(emp));
    emp.SetLegenda(QStringLiteral("Segunda"));
    emp.SetUtiliza_Painel_Regras(1);
    EXPECT_TRUE(daoEmp.Grava(emp));
    // Another branch with the same key is a row of its own.
    emp.SetId_CodEmpresa(QStringLiteral("02"));
    // The object is reused with just its branch changed, so three saves give two rows: branch 01
    // updated once and branch 02 inserted with the same caption and panel flag.
    EXPECT_TRUE(daoEmp.Grava(emp));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PARADIVEMP WHERE ID_DESCRICAO = 'REPETIDA'")).toInt(),
              2);
    const TLinhaParaDivEmp lida = daoEmp.Busca(QStringLiteral("01"), QStringLiteral("REPETIDA"));
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->GetLegenda(), QStringLiteral("Segunda"));
    EXPECT_EQ(lida->GetUtiliza_Painel_Regras(), 1);
}

// A value too wide for its column must raise the DAO's own message. The comparison stops after the
// word Motivo, since the cause that follows is not fixed by the test.
TEST_F(ParametrosBO, FalhaDeGravacaoDosDaos)
{
    // CAMPOCHAR holds one character.
    TParaDiv div;
    div.SetId_Descricao(QStringLiteral("LONGO"));
    div.SetCampoChar(QStringLiteral("AB"));
    EXPECT_TRUE(falha([&] { TParaDivDao(conexao.get()).Grava(div); })
                    .startsWith(QStringLiteral("Ocorreu um erro ao tentar inserir ou atualizar os dados da "
                                               "TParaDivDao.\rMotivo: ")));

    TParaDivEmp emp;
    emp.SetId_CodEmpresa(QStringLiteral("01"));
    emp.SetId_Descricao(QStringLiteral("LONGO"));
    emp.SetCampoChar(QStringLiteral("AB"));
    EXPECT_TRUE(falha([&] { TParaDivEmpDao(conexao.get()).Grava(emp); })
                    .startsWith(QStringLiteral("Ocorreu um erro ao tentar inserir ou atualizar os dados da "
                                               "TParaDivEmpDao.\rMotivo: ")));
    // The helper's column argument carries COUNT(*) here; zero turns into false, which shows that
    // the refused save left no row in PARADIV.
    EXPECT_FALSE(coluna(QStringLiteral("COUNT(*)"), QStringLiteral("LONGO")).toInt());
}

// A database of an older version, whose PARADIVEMP lacks the rules-panel
// columns: the read takes what there is, the write names both and fails.
TEST_F(ParametrosBO, ParaDivEmpSemAsColunasDoPainelDeRegras)
{
    // Both optional columns start out filled, so an empty caption or a zero flag below can come
    // just from the dropped column and not from missing data.
    banco.executar(QStringLiteral("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER, LEGENDA, "
                                  "UTILIZA_PAINEL_REGRAS) VALUES ('01', 'UTILIZADAV', 'I', 1, 'Usa DAV', 1)"));
    // The drops add up: the first pass lacks the caption alone, the second lacks both columns.
    // That is why the caption is empty in both passes while the flag reads 1 in the first and 0 in
    // the second.
    for (const char* removida : {"LEGENDA", "UTILIZA_PAINEL_REGRAS"}) {
        SCOPED_TRACE(removida);
        banco.executar(QStringLiteral("ALTER TABLE PARADIVEMP DROP %1").arg(QLatin1String(removida)));
        // The connection and DAO are made after the ALTER, so each pass starts from the table as
        // it now stands.
        auto cn = banco.novaConexao();
        TParaDivEmpDao dao(cn.get());
        const TLinhaParaDivEmp linha = dao.Busca(QStringLiteral("01"), QStringLiteral("UTILIZADAV"));
        ASSERT_TRUE(linha);
        EXPECT_EQ(linha->GetCampoInteger(), 1);
        EXPECT_EQ(linha->GetLegenda(), QString());
        if (QLatin1String(removida) == QLatin1String("LEGENDA"))
            EXPECT_EQ(linha->GetUtiliza_Painel_Regras(), 1);
        else
            EXPECT_EQ(linha->GetUtiliza_Painel_Regras(), 0);
        EXPECT_TRUE(falha([&] { dao.Grava(*linha); })
                        .startsWith(QStringLiteral("Ocorreu um erro ao tentar inserir ou atualizar os dados da "
                                                   "TParaDivEmpDao.\rMotivo: ")));
    }
}

// --- Typed key/value writes and reads -------------------------------------------

struct CasoTipo {
    // Becomes the end of the generated test name, so it must be unique in the list and hold no
    // blanks or punctuation.
    const char* nome;
    const char* tipo;          // as the caller passes it
    // A QVariant lets one type letter be tried with text as well as with a native value, such as a
    // QDate or its written form.
    QVariant valor;
    const char* tipoGravado;   // TIPO stored
    // From here down are the expected contents of the value columns. Both table tests use them;
    // the branch test first cuts campoDate to its day.
    QString campoString;
    QString campoChar;
    QDateTime campoDate;
    int campoInteger;
    double campoFloat;
    QString campoBlob;
};

// One list of cases drives both tests below. Its ten cases against two tests give twenty runs,
// each with its own fixture, so the fixed key chave_teste can serve them all.
class ParametrosBOTipos : public ParametrosBO, public ::testing::WithParamInterface<CasoTipo> {};

// Every value column of the row is written: only the one the letter names
// carries the value, the others hold the empty values.
TEST_P(ParametrosBOTipos, GravaELeParaDiv)
{
    const CasoTipo& c = GetParam();
    TParametrosBO* bo = TParametrosBO::getInstancia();
    // The key goes in as lower case and is looked up as CHAVE_TESTE by plain SQL, so the
    // upper-casing must have happened before the row was stored.
    bo->GravaParaDiv(QStringLiteral("chave_teste"), QLatin1String(c.tipo), c.valor);

    const QString chave = QStringLiteral("CHAVE_TESTE");
    EXPECT_EQ(coluna(QStringLiteral("TIPO"), chave).toString(), QLatin1String(c.tipoGravado));
    EXPECT_EQ(coluna(QStringLiteral("CAMPOSTRING"), chave).toString(), c.campoString);
    EXPECT_EQ(coluna(QStringLiteral("CAMPOCHAR"), chave).toString(), c.campoChar);
    EXPECT_EQ(coluna(QStringLiteral("CAMPODATE"), chave).toDateTime(), c.campoDate);
    // Read as a double so that a stored fraction would fail the comparison instead of being turned
    // into a matching whole number.
    EXPECT_EQ(coluna(QStringLiteral("CAMPOINTEGER"), chave).toDouble(), c.campoInteger);
    EXPECT_EQ(coluna(QStringLiteral("CAMPOFLOAT"), chave).toDouble(), c.campoFloat);
    EXPECT_EQ(coluna(QStringLiteral("CAMPOBLOB"), chave).toString(), c.campoBlob);

    // The columns are right at this point; the second half proves that the facade maps each of
    // them back to the right field.
    const auto lida = bo->RetornaParaDiv(chave);
    EXPECT_EQ(lida->GetId_Descricao(), chave);
    EXPECT_EQ(lida->GetTipo(), QLatin1String(c.tipoGravado));
    EXPECT_EQ(lida->GetCampoString(), c.campoString);
    EXPECT_EQ(lida->GetCampoChar(), c.campoChar);
    EXPECT_EQ(lida->GetCampoDate(), c.campoDate);
    EXPECT_EQ(lida->GetCampoInteger(), c.campoInteger);
    EXPECT_EQ(lida->GetCampoFloat(), c.campoFloat);
    EXPECT_EQ(lida->GetCampoBlob(), c.campoBlob);
}

TEST_P(ParametrosBOTipos, GravaELeParaDivEmp)
{
    const CasoTipo& c = GetParam();
    TParametrosBO* bo = TParametrosBO::getInstancia();
    // The branch code has a letter because a code made of digits, such as 01, could not show
    // whether it was upper-cased.
    bo->GravaParaDivEmp(QStringLiteral("0a"), QStringLiteral("chave_teste"), QLatin1String(c.tipo), c.valor);

    // Branch code and key are upper-cased; the date keeps only its day.
    const QDateTime dia(c.campoDate.date(), QTime(0, 0));
    const auto lida = bo->RetornaParaDivEmp(QStringLiteral("0A"), QStringLiteral("CHAVE_TESTE"));
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->GetId_CodEmpresa(), QStringLiteral("0A"));
    EXPECT_EQ(lida->GetId_Descricao(), QStringLiteral("CHAVE_TESTE"));
    EXPECT_EQ(lida->GetTipo(), QLatin1String(c.tipoGravado));
    EXPECT_EQ(lida->GetCampoString(), c.campoString);
    EXPECT_EQ(lida->GetCampoChar(), c.campoChar);
    EXPECT_EQ(lida->GetCampoDate(), dia);
    EXPECT_EQ(lida->GetCampoInteger(), c.campoInteger);
    EXPECT_EQ(lida->GetCampoFloat(), c.campoFloat);
    EXPECT_EQ(lida->GetCampoBlob(), c.campoBlob);
    // The save gave neither caption nor panel flag, and the defaults are stored as an empty
    // caption and 0.
    EXPECT_EQ(lida->GetLegenda(), QString());
    EXPECT_EQ(lida->GetUtiliza_Painel_Regras(), 0);
}

const QDateTime kData(QDate(2024, 3, 15), QTime(0, 0));

// Text reals use a decimal comma: 1234,5 is stored as 1234.5. Text integers may have blanks around
// them: the text with -12 between spaces gives -12. The letters c and i are stored as C and I.
// String, character and blob values are upper-cased, accents included, so é becomes É. The closing
// lambda names each run after its case, which makes a failing letter easy to find.
INSTANTIATE_TEST_SUITE_P(
    Letras, ParametrosBOTipos,
    ::testing::Values(
        CasoTipo{"Texto", "S", QStringLiteral("abc"), "S", QStringLiteral("ABC"), {}, kDataZero, 0, 0.0, {}},
        CasoTipo{"Caractere", "c", QStringLiteral("x"), "C", {}, QStringLiteral("X"), kDataZero, 0, 0.0, {}},
        CasoTipo{"DataEmTexto", "D", QStringLiteral("15/03/2024"), "D", {}, {}, kData, 0, 0.0, {}},
        CasoTipo{"Data", "D", QDate(2024, 3, 15), "D", {}, {}, kData, 0, 0.0, {}},
        CasoTipo{"RealEmTexto", "F", QStringLiteral("1234,5"), "F", {}, {}, kDataZero, 0, 1234.5, {}},
        CasoTipo{"Real", "F", 2.25, "F", {}, {}, kDataZero, 0, 2.25, {}},
        CasoTipo{"Inteiro", "I", 5, "I", {}, {}, kDataZero, 5, 0.0, {}},
        CasoTipo{"InteiroEmTexto", "i", QStringLiteral(" -12 "), "I", {}, {}, kDataZero, -12, 0.0, {}},
        CasoTipo{"Blob", "B", QStringLiteral("texto longo é"), "B", {}, {}, kDataZero, 0, 0.0,
                 QStringLiteral("TEXTO LONGO É")},
        // A letter that is none of the six: the row with every value empty.
        CasoTipo{"OutraLetra", "x", QStringLiteral("abc"), "X", {}, {}, kDataZero, 0, 0.0, {}}),
    [](const ::testing::TestParamInfo<CasoTipo>& Info) { return std::string(Info.param.nome); });

TEST_F(ParametrosBO, ParaDivGuardaAHoraDoValor)
{
    TParametrosBO* bo = TParametrosBO::getInstancia();
    const QDateTime momento(QDate(2024, 3, 15), QTime(14, 25, 36));
    // A native date and time keeps its seconds when saved under the letter D.
    bo->GravaParaDiv(QStringLiteral("DATADOWNGRADE"), QStringLiteral("D"), momento);
    EXPECT_EQ(bo->RetornaParaDiv(QStringLiteral("DATADOWNGRADE"))->GetCampoDate(), momento);
    // Text may carry a time as well, here without seconds, which become zero: 08:05 is read as
    // 08:05:00. It replaces the previous value of the same key.
    bo->GravaParaDiv(QStringLiteral("DATADOWNGRADE"), QStringLiteral("D"), QStringLiteral("16/03/2024 08:05"));
    EXPECT_EQ(bo->RetornaParaDiv(QStringLiteral("DATADOWNGRADE"))->GetCampoDate(),
              QDateTime(QDate(2024, 3, 16), QTime(8, 5)));
}

TEST_F(ParametrosBO, NovoTipoNaMesmaChaveLimpaOValorAnterior)
{
    TParametrosBO* bo = TParametrosBO::getInstancia();
    bo->GravaParaDiv(QStringLiteral("TROCA"), QStringLiteral("I"), 5);
    bo->GravaParaDiv(QStringLiteral("TROCA"), QStringLiteral("S"), QStringLiteral("abc"));
    EXPECT_EQ(coluna(QStringLiteral("CAMPOSTRING"), QStringLiteral("TROCA")).toString(), QStringLiteral("ABC"));
    EXPECT_EQ(coluna(QStringLiteral("CAMPOINTEGER"), QStringLiteral("TROCA")).toInt(), 0);

    // The caption and the flag are set here so that the next save, which leaves them out, has
    // something to clear. A caller that wants to keep them must pass them again.
    bo->GravaParaDivEmp(QStringLiteral("01"), QStringLiteral("TROCA"), QStringLiteral("I"), 5,
                        QStringLiteral("Painel"), 1);
    bo->GravaParaDivEmp(QStringLiteral("01"), QStringLiteral("TROCA"), QStringLiteral("S"), QStringLiteral("abc"));
    const auto lida = bo->RetornaParaDivEmp(QStringLiteral("01"), QStringLiteral("TROCA"));
    EXPECT_EQ(lida->GetCampoInteger(), 0);
    EXPECT_EQ(lida->GetCampoString(), QStringLiteral("ABC"));
    // A save with the defaults clears the caption and the panel flag.
    EXPECT_EQ(lida->GetLegenda(), QString());
    EXPECT_EQ(lida->GetUtiliza_Painel_Regras(), 0);
}

TEST_F(ParametrosBO, LegendaPainelEBlobSemMaiusculas)
{
    TParametrosBO* bo = TParametrosBO::getInstancia();
    // The last argument, false, keeps the text as typed; without it the blob would be stored in
    // upper case, as the Blob case above shows. C++ lets arguments be left out just from the end,
    // so the null before it has to be written.
    bo->GravaParaDivEmp(QStringLiteral("01"), QStringLiteral("MENSAGEM"), QStringLiteral("B"),
                        QStringLiteral("Texto Misto"), QStringLiteral("Mensagem do cupom"), 1, nullptr, false);
    const auto lida = bo->RetornaParaDivEmp(QStringLiteral("01"), QStringLiteral("MENSAGEM"));
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->GetCampoBlob(), QStringLiteral("Texto Misto"));
    EXPECT_EQ(lida->GetLegenda(), QStringLiteral("Mensagem do cupom"));
    EXPECT_EQ(lida->GetUtiliza_Painel_Regras(), 1);
}

TEST_F(ParametrosBO, ValorQueNaoConverteNaoGrava)
{
    TParametrosBO* bo = TParametrosBO::getInstancia();
    // Good values go in first, so the checks at the end can prove that a refused conversion leaves
    // the earlier row as it was. The native double 1.5 is accepted here, while the text 1.5 is
    // refused below.
    bo->GravaParaDiv(QStringLiteral("VALOR"), QStringLiteral("F"), 1.5);
    bo->GravaParaDivEmp(QStringLiteral("01"), QStringLiteral("VALOR"), QStringLiteral("I"), 3);

    struct Caso {
        // True sends the case to the branch table, false to PARADIV.
        bool filial;
        const char* tipo;
        QVariant valor;
    };
    // A point is not the decimal separator, so the text 1.5 fails as a real. 7,5 is not a whole
    // number, February has no day 31 and the day has no hour 25. Empty text is refused and does
    // not count as zero.
    const Caso casos[] = {
        {false, "F", QStringLiteral("abc")},        {false, "F", QStringLiteral("1.5")},
        {false, "I", QStringLiteral("7,5")},        {false, "D", QStringLiteral("31/02/2024")},
        {false, "D", QStringLiteral("15/03/2024 25:00")},
        {true, "I", QStringLiteral("")},            {true, "F", QStringLiteral("x")},
        // A branch date has no time of day to convert.
        {true, "D", QStringLiteral("15/03/2024 10:00:00")},
    };
    for (const Caso& c : casos) {
        // Adds the letter and the value to a failure message, as the loop runs all the cases
        // through the same two checks.
        SCOPED_TRACE(std::string(c.tipo) + " " + c.valor.toString().toStdString());
        if (c.filial)
            EXPECT_THROW(bo->GravaParaDivEmp(QStringLiteral("01"), QStringLiteral("VALOR"), QLatin1String(c.tipo),
                                             c.valor),
                         EConvertError);
        else
            EXPECT_THROW(bo->GravaParaDiv(QStringLiteral("VALOR"), QLatin1String(c.tipo), c.valor), EConvertError);
    }
    EXPECT_EQ(coluna(QStringLiteral("TIPO"), QStringLiteral("VALOR")).toString(), QStringLiteral("F"));
    EXPECT_EQ(coluna(QStringLiteral("CAMPOFLOAT"), QStringLiteral("VALOR")).toDouble(), 1.5);
    EXPECT_EQ(coluna(QStringLiteral("CAMPOINTEGER"), QStringLiteral("VALOR"), QStringLiteral("01")).toInt(), 3);
}

TEST_F(ParametrosBO, ChaveAusenteNaFachada)
{
    TParametrosBO* bo = TParametrosBO::getInstancia();
    // The facade keeps the DAO's answer for PARADIV: a non-null row of empty values. A caller
    // cannot tell a missing key from a stored zero by the value alone.
    const auto div = bo->RetornaParaDiv(QStringLiteral("NAO_EXISTE"));
    ASSERT_NE(div, nullptr);
    EXPECT_TRUE(div->GetTipo().isEmpty());
    EXPECT_TRUE(div->GetCampoString().isEmpty());
    EXPECT_EQ(div->GetCampoInteger(), 0);
    EXPECT_EQ(div->GetCampoFloat(), 0.0);
    EXPECT_EQ(div->GetCampoDate(), kDataZero);

    // Callers read a branch value without testing for the row.
    const auto emp = bo->RetornaParaDivEmp(QStringLiteral("01"), QStringLiteral("NAO_EXISTE"));
    EXPECT_FALSE(emp);
    EXPECT_EQ(emp->GetCampoInteger(), 0);
    // The handle is a temporary, alive until the end of the full expression, so the chained read
    // is valid without naming it.
    EXPECT_EQ(bo->BuscaParaDivEmp(QStringLiteral("01"), QStringLiteral("NAO_EXISTE"))->GetCampoString(), QString());
}

TEST_F(ParametrosBO, LeiturasFalhamComOPrefixoDaTabela)
{
    banco.executar(QStringLiteral("DROP TABLE PARADIV"));
    // PARADIVEMP is used by database procedures: the row read loses a column.
    banco.executar(QStringLiteral("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO) VALUES ('01', 'X')"));
    banco.executar(QStringLiteral("ALTER TABLE PARADIVEMP DROP CAMPOBLOB"));
    TParametrosBO* bo = TParametrosBO::getInstancia();
    // The Retorna and Busca forms fail with the same prefix, so the text names the table and not
    // the method called.
    EXPECT_TRUE(falha([&] { bo->RetornaParaDiv(QStringLiteral("X")); })
                    .startsWith(QStringLiteral("Falha ao buscar ParaDiv.\r")));
    EXPECT_TRUE(falha([&] { bo->BuscaParaDiv(QStringLiteral("X")); })
                    .startsWith(QStringLiteral("Falha ao buscar ParaDiv.\r")));
    const QString texto = falha([&] { bo->RetornaParaDivEmp(QStringLiteral("01"), QStringLiteral("X")); });
    EXPECT_TRUE(texto.startsWith(QStringLiteral("Falha ao buscar ParaDivEmp.\r"))) << texto.toStdString();
    // The text must be longer than the prefix, which shows that the cause is passed on to the user
    // after it.
    EXPECT_GT(texto.size(), QStringLiteral("Falha ao buscar ParaDivEmp.\r").size());
}

// --- Instance, connection and lifetimes -------------------------------------------

TEST_F(ParametrosBO, InstanciaSeguePelaConexaoDoUltimoChamador)
{
    // Giving a connection puts the shared instance on it from this call on.
    TParametrosBO* bo = TParametrosBO::getInstancia(conexao.get());
    EXPECT_EQ(bo->Conexao(), conexao.get());
    // This call returns the same object, but being made without a connection it moves the object
    // back to the program's one. A caller that keeps the pointer can therefore find its connection
    // changed by somebody else's call.
    EXPECT_EQ(TParametrosBO::get(), bo);
    EXPECT_EQ(bo->Conexao(), TConexao::getInstancia()->GetConexao());

    // The caller owns this instance, which stays on the connection given and leaves the shared one
    // alone. It suits work that must not follow other callers.
    auto separada = TParametrosBO::NovaInstancia(conexao.get());
    EXPECT_NE(separada.get(), bo);
    EXPECT_EQ(separada->Conexao(), conexao.get());

    // From here bo is dangling. The next line asks just for a non-null instance, because a new
    // object may well get the old address.
    TParametrosBO::DestroyInstancia();
    EXPECT_NE(TParametrosBO::getInstancia(), nullptr);
}

// Without a connection of its own and none registered by the program, the
// facade says so instead of reading on some other connection.
TEST_F(ParametrosBO, SemConexaoDefinidaAFachadaDizQual)
{
    // An empty source replaces the registered one for the rest of this test, so calls without a
    // connection have nothing to fall back on.
    Registro<TParametrosBO::TFonteConexao>::registrar({});
    const QString semConexao = QStringLiteral("Conexão dos parâmetros não definida.");
    EXPECT_EQ(falha([] { TParametrosBO::getInstancia()->Conexao(); }), semConexao);
    // The table read puts its own prefix before the message, while Conexao() above and the save
    // below let it through bare. Code that compares these texts must allow for both forms.
    EXPECT_EQ(falha([] { TParametrosBO::getInstancia()->RetornaParacad(); }),
              QStringLiteral("Falha ao buscar paracad.\r") + semConexao);
    EXPECT_EQ(falha([] { TParametrosBO::NovaInstancia()->GravaParaDiv(QStringLiteral("X"), QStringLiteral("I"), 1); }),
              semConexao);

    // A caller's own connection needs no registration.
    TParametrosBO::getInstancia(conexao.get())->GravaParaDiv(QStringLiteral("X"), QStringLiteral("I"), 1);
    // The row is saved by the shared instance and read by a separate one on the same connection.
    EXPECT_EQ(TParametrosBO::NovaInstancia(conexao.get())->BuscaParaDiv(QStringLiteral("X"))->GetCampoInteger(), 1);
}

// The row a caller got stays valid and unchanged after the facade reads
// another key and after the shared instance is destroyed.
TEST_F(ParametrosBO, LinhaDoChamadorSobreviveARecarga)
{
    TParametrosBO* bo = TParametrosBO::getInstancia();
    bo->GravaParaDiv(QStringLiteral("HORARIO_VERAO_ATIVO"), QStringLiteral("I"), 1);
    // Values of type S are upper-cased on save, addresses included, so the text expected below is
    // in capitals.
    bo->GravaParaDiv(QStringLiteral("URL_WSBOLETO"), QStringLiteral("S"), QStringLiteral("http://boleto"));

    const auto primeira = bo->RetornaParaDiv(QStringLiteral("HORARIO_VERAO_ATIVO"));
    const auto segunda = bo->RetornaParaDiv(QStringLiteral("URL_WSBOLETO"));
    EXPECT_EQ(primeira->GetCampoInteger(), 1);
    EXPECT_EQ(segunda->GetCampoString(), QStringLiteral("HTTP://BOLETO"));

    // A new read of the same key is a new row: the old one keeps what it read.
    bo->GravaParaDiv(QStringLiteral("HORARIO_VERAO_ATIVO"), QStringLiteral("I"), 0);
    // PARADIV rows are not kept by the facade: the 0 just saved is seen at once, unlike the cached
    // tables further down, which can go on answering older values.
    const auto terceira = bo->RetornaParaDiv(QStringLiteral("HORARIO_VERAO_ATIVO"));
    EXPECT_EQ(terceira->GetCampoInteger(), 0);
    EXPECT_EQ(primeira->GetCampoInteger(), 1);

    // After this bo must not be used; the rows do not depend on the instance that read them.
    TParametrosBO::destruirInstancia();
    EXPECT_EQ(primeira->GetId_Descricao(), QStringLiteral("HORARIO_VERAO_ATIVO"));
    EXPECT_EQ(terceira->GetCampoInteger(), 0);
}

// --- Cached parameter tables ---------------------------------------------------------

// The login session as the facade sees it: the logged branch, changed by the
// test as a branch switch would.
class SessaoDeTeste : public ISessaoAtual {
public:
    // Registers itself on construction and withdraws on destruction, so a local variable in the
    // test is enough, as long as it lives through the facade calls. In the initializer the outer
    // filial is the member and the inner one the parameter.
    explicit SessaoDeTeste(QString filial) : filial(std::move(filial)) { Registro<ISessaoAtual>::registrar(this); }
    ~SessaoDeTeste() override { Registro<ISessaoAtual>::registrar(nullptr); }
    QString CodigoFilial() override
    {
        // An empty branch stands for nobody logged in and throws the shared session text, which
        // the facade is expected to pass on behind its prefix.
        if (filial.isEmpty())
            throw Exception(QString::fromUtf16(sessaoAtual::TextoFilialNaoDefinida));
        return filial;
    }
    // The remaining answers are fixed, since the tests below vary nothing but the branch.
    QString CnpjFilial() override { return {}; }
    QString NomeFilial() override { return {}; }
    QString NomeUsuario() override { return QStringLiteral("JOAO"); }
    int NivelAcesso(const QString&) override { return 0; }
    QString NomeComputador() override { return QStringLiteral("CAIXA01"); }

    // Public so that a test can switch branch between two calls on the same session.
    QString filial;
};

// A table per branch given is read once per branch: asking for the kept
// branch answers the kept row (a later change in the database is not seen),
// another branch reloads the slot, and coming back reads again.
TEST_F(ParametrosBO, TabelaPorFilialRecarregaSoNaTrocaDeFilial)
{
    // TIPOAMBIENTE serves as a marker here: its value tells which branch was read and whether the
    // row is the old or the new one.
    banco.executar(QStringLiteral("INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '1')"));
    banco.executar(QStringLiteral("INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('02', '2')"));
    TParametrosBO* bo = TParametrosBO::getInstancia();

    const auto primeira = bo->RetornaParanfe(QStringLiteral("01"));
    ASSERT_NE(primeira, nullptr);
    EXPECT_EQ(primeira->GetTipoambiente(), QStringLiteral("1"));
    // Compares the pointers, so an equal copy read again from the table would fail.
    EXPECT_EQ(bo->RetornaParanfe(QStringLiteral("01")), primeira);

    banco.executar(QStringLiteral("UPDATE PARANFE SET TIPOAMBIENTE = '9' WHERE CODEMPRESA = '01'"));
    EXPECT_EQ(bo->RetornaParanfe(QStringLiteral("01"))->GetTipoambiente(), QStringLiteral("1"));

    EXPECT_EQ(bo->RetornaParanfe(QStringLiteral("02"))->GetTipoambiente(), QStringLiteral("2"));
    // The read of 02 took the single slot, so 01 is fetched again and the 9 written earlier shows
    // up at last.
    const auto depois = bo->RetornaParanfe(QStringLiteral("01"));
    EXPECT_EQ(depois->GetTipoambiente(), QStringLiteral("9"));
    // What the caller got before the reloads is still there, as it was.
    EXPECT_EQ(primeira->GetTipoambiente(), QStringLiteral("1"));

    // A branch without a row: a model with the start values, read at every call.
    const auto semLinha = bo->RetornaParanfe(QStringLiteral("03"));
    ASSERT_NE(semLinha, nullptr);
    EXPECT_TRUE(semLinha->GetCodempresa().isEmpty());
    banco.executar(QStringLiteral("INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('03', '3')"));
    EXPECT_EQ(bo->RetornaParanfe(QStringLiteral("03"))->GetTipoambiente(), QStringLiteral("3"));
}

// A table of the logged branch is kept while the branch stays logged and read
// again after a branch switch, so the previous branch's settings are never
// used for the new one.
TEST_F(ParametrosBO, TabelaDaFilialLogadaSegueATrocaDeFilial)
{
    banco.executar(QStringLiteral("INSERT INTO PARANFSE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '1')"));
    banco.executar(QStringLiteral("INSERT INTO PARANFSE (CODEMPRESA, TIPOAMBIENTE) VALUES ('02', '2')"));
    // Must exist before the first read, since the facade asks the session for the branch. It is
    // destroyed at the end of the test body, before the fixture's TearDown.
    SessaoDeTeste sessao(QStringLiteral("01"));
    TParametrosBO* bo = TParametrosBO::getInstancia();

    const auto filial01 = bo->RetornaParanfse();
    ASSERT_NE(filial01, nullptr);
    EXPECT_EQ(filial01->GetCodempresa(), QStringLiteral("01"));
    banco.executar(QStringLiteral("UPDATE PARANFSE SET TIPOAMBIENTE = '9' WHERE CODEMPRESA = '01'"));
    EXPECT_EQ(bo->RetornaParanfse(), filial01);

    // Nothing tells the facade about the switch. It has to compare the session's branch with that
    // of the kept row at the call, or it would go on answering branch 01.
    sessao.filial = QStringLiteral("02");
    const auto filial02 = bo->RetornaParanfse();
    ASSERT_NE(filial02, nullptr);
    EXPECT_EQ(filial02->GetCodempresa(), QStringLiteral("02"));
    EXPECT_EQ(filial02->GetTipoambiente(), QStringLiteral("2"));
    EXPECT_EQ(filial01->GetTipoambiente(), QStringLiteral("1"));

    // A branch without a row answers nothing and is looked up again.
    sessao.filial = QStringLiteral("03");
    // Here a missing row gives null, while RetornaParanfe gives a model of start values. Callers
    // of this kind of reader must test the pointer.
    EXPECT_EQ(bo->RetornaParanfse(), nullptr);
    EXPECT_EQ(bo->RetornaParamecf(), nullptr);
    banco.executar(QStringLiteral("INSERT INTO PARANFSE (CODEMPRESA, TIPOAMBIENTE) VALUES ('03', '3')"));
    ASSERT_NE(bo->RetornaParanfse(), nullptr);
    EXPECT_EQ(bo->RetornaParanfse()->GetTipoambiente(), QStringLiteral("3"));

    // Without a logged branch the session's failure comes with the prefix.
    sessao.filial.clear();
    // The session failure wins over the cache: the row of branch 03 was kept a moment ago, but
    // without a logged branch it may not be answered. The whole text is compared, as both of its
    // parts are known.
    EXPECT_EQ(falha([&] { bo->RetornaParanfse(); }),
              QStringLiteral("Falha ao buscar paraNfse.\rFilial Logada não definida."));
    EXPECT_EQ(falha([&] { bo->RetornaParamecf(); }),
              QStringLiteral("Falha ao buscar ParamECF.\rFilial Logada não definida."));
}

// An installation table is read once per instance; while it has no row
// nothing is kept; a destroyed instance gives way to fresh reads, and the
// caller's model outlives it.
TEST_F(ParametrosBO, TabelaDaInstalacaoUmaVezPorInstancia)
{
    // Makes sure the table is empty, whatever rows the test database begins with.
    banco.executar(QStringLiteral("DELETE FROM PARAMTROCAS"));
    TParametrosBO* bo = TParametrosBO::getInstancia();
    EXPECT_EQ(bo->RetornaParamtrocas(), nullptr);

    banco.executar(QStringLiteral("INSERT INTO PARAMTROCAS (QTDEPADRAODIASCONSULTA) VALUES (30)"));
    // The null answer before was not kept, so the new row is found without a new instance.
    const auto trocas = bo->RetornaParamtrocas();
    ASSERT_NE(trocas, nullptr);
    EXPECT_EQ(trocas->GetQtdePadraoDiasConsulta(), 30);

    banco.executar(QStringLiteral("UPDATE PARAMTROCAS SET QTDEPADRAODIASCONSULTA = 60"));
    // The table already holds 60, yet the same pointer comes back. The change is seen by another
    // instance or after the shared one is destroyed.
    EXPECT_EQ(bo->RetornaParamtrocas(), trocas);

    // A separate instance has caches of its own.
    EXPECT_EQ(TParametrosBO::NovaInstancia()->RetornaParamtrocas()->GetQtdePadraoDiasConsulta(), 60);

    TParametrosBO::DestroyInstancia();
    EXPECT_EQ(TParametrosBO::getInstancia()->RetornaParamtrocas()->GetQtdePadraoDiasConsulta(), 60);
    EXPECT_EQ(trocas->GetQtdePadraoDiasConsulta(), 30);
}

TEST_F(ParametrosBO, SalvarReleATabelaGuardada)
{
    TParametrosBO* bo = TParametrosBO::getInstancia();

    // A branch without a row: its row is inserted, then kept.
    const auto antes = bo->RetornaParafatemp(QStringLiteral("01"));
    EXPECT_TRUE(antes->GetCodempresa().isEmpty());
    EXPECT_EQ(antes->GetTipoBoleto(), -1);
    TParafatemp fatemp;
    fatemp.SetCodempresa(QStringLiteral("01"));
    fatemp.SetTipoBoleto(1);
    bo->GravaParafatemp(fatemp);
    const auto inserida = bo->RetornaParafatemp(QStringLiteral("01"));
    EXPECT_EQ(inserida->GetCodempresa(), QStringLiteral("01"));
    EXPECT_EQ(inserida->GetTipoBoleto(), 1);

    // Saved again: the row is updated in place and the kept model follows.
    fatemp.SetTipoBoleto(2);
    bo->GravaParafatemp(fatemp);
    // The value goes from 1 to 2 without a new instance, so the save must refresh or drop what the
    // facade keeps. A save by plain SQL would not do that.
    EXPECT_EQ(bo->RetornaParafatemp(QStringLiteral("01"))->GetTipoBoleto(), 2);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PARAFATEMP WHERE CODEMPRESA = '01'")).toInt(), 1);
    // The refresh puts a new model in the slot instead of editing the old one, so a caller's
    // earlier row still says 1.
    EXPECT_EQ(inserida->GetTipoBoleto(), 1);

    // The tax-profile configuration: a table without a row reads all off;
    // after a save the kept configuration is the one saved.
    banco.executar(QStringLiteral("DELETE FROM PERFILIMPOSTO_CONFIG"));
    // The facade answers a non-null configuration even from an empty table, so the chained call is
    // valid.
    EXPECT_FALSE(bo->RetornaPerfilImpostoConfig()->GetUsasegmento());
    TPerfilimposto_config config;
    config.SetUsasegmento(true);
    bo->GravaPerfilImpostoConfig(config);
    EXPECT_TRUE(bo->RetornaPerfilImpostoConfig()->GetUsasegmento());
    // Both flags are turned round before the second save, so the checks cover a true that becomes
    // false as well as the opposite. The configuration has no branch key, and the count of 1 shows
    // that the second save updated the row.
    config.SetUsasegmento(false);
    config.SetObrigaPerfilImposto(true);
    bo->GravaPerfilImpostoConfig(config);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PERFILIMPOSTO_CONFIG")).toInt(), 1);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT OBRIGAPERFILIMPOSTO FROM PERFILIMPOSTO_CONFIG")).toInt(), 1);
    EXPECT_TRUE(bo->RetornaPerfilImpostoConfig()->GetObrigaPerfilImposto());
    EXPECT_FALSE(bo->RetornaPerfilImpostoConfig()->GetUsasegmento());
}

TEST_F(ParametrosBO, CampoHabilitadoPorUsuario)
{
    TParametrosBO* bo = TParametrosBO::getInstancia();
    // Nobody has field 5 enabled: open to everybody, but never for field 0
    // or a blank user.
    EXPECT_FALSE(bo->VerificaCampoHabilitadoUsuario(0, QStringLiteral("JOAO")));
    EXPECT_FALSE(bo->VerificaCampoHabilitadoUsuario(5, QStringLiteral("   ")));
    EXPECT_TRUE(bo->VerificaCampoHabilitadoUsuario(5, QStringLiteral("JOAO")));
    banco.executar(QStringLiteral("INSERT INTO CAMPOSHABILITADOSUSUARIO (ID_CADASTROCAMPOSROTINA, USUARIO, PERMITIDO) "
                                  "VALUES (5, 'JOAO', 0)"));
    // A row with PERMITIDO 0 does not count as an enabling one. While nobody has a 1 for field 5,
    // it stays open, even to the user whose own row says 0.
    EXPECT_TRUE(bo->VerificaCampoHabilitadoUsuario(5, QStringLiteral("JOAO")));

    // Enabled for MARIA only.
    banco.executar(QStringLiteral("INSERT INTO CAMPOSHABILITADOSUSUARIO (ID_CADASTROCAMPOSROTINA, USUARIO, PERMITIDO) "
                                  "VALUES (5, 'MARIA', 1)"));
    // One row with a 1 closes the field to others. The name is matched without regard to case, so
    // maria finds MARIA.
    EXPECT_TRUE(bo->VerificaCampoHabilitadoUsuario(5, QStringLiteral("maria")));
    EXPECT_FALSE(bo->VerificaCampoHabilitadoUsuario(5, QStringLiteral("JOAO")));
    // PEDRO has no row for field 5 and is refused just like JOAO, whose row says 0. Field 6 has no
    // rows, so he is let in there: the rule works field by field.
    EXPECT_FALSE(bo->VerificaCampoHabilitadoUsuario(5, QStringLiteral("PEDRO")));
    EXPECT_TRUE(bo->VerificaCampoHabilitadoUsuario(6, QStringLiteral("PEDRO")));
}

// The marks that a branch's fiscal schema files were written: absent for a
// branch without a row, each read as its own table stores it.
TEST_F(ParametrosBO, MarcasDosArquivosFiscaisDaFilial)
{
    TParametrosBO* bo = TParametrosBO::getInstancia(conexao.get());
    EXPECT_FALSE(bo->RetornaAtualizouXSDNFe(QStringLiteral("01")));
    EXPECT_FALSE(bo->RetornaAtualizouXSDNFCe(QStringLiteral("01")));

    // This table marks the files with the letters N and S, the PARANFCE table below with a number.
    // The two readers turn both forms into a bool.
    banco.executar(QStringLiteral("INSERT INTO PARANFE (CODEMPRESA, ATUALIZOUXSD) VALUES ('01', 'N')"));
    banco.executar(QStringLiteral("INSERT INTO PARANFE (CODEMPRESA, ATUALIZOUXSD) VALUES ('02', 'S')"));
    EXPECT_FALSE(bo->RetornaAtualizouXSDNFe(QStringLiteral("01")));
    EXPECT_TRUE(bo->RetornaAtualizouXSDNFe(QStringLiteral("02")));

    banco.executar(QStringLiteral("INSERT INTO PARANFCE (CODEMPRESA, ATUALIZOUXSD) VALUES ('01', 0)"));
    banco.executar(QStringLiteral("INSERT INTO PARANFCE (CODEMPRESA, ATUALIZOUXSD) VALUES ('02', 0)"));
    // The row of branch 01 is already there, and the save must mark it alone: branch 02 also
    // begins at 0 and has to stay there.
    bo->GravaAtualizouXSDNFCe(QStringLiteral("01"));
    EXPECT_TRUE(bo->RetornaAtualizouXSDNFCe(QStringLiteral("01")));
    EXPECT_FALSE(bo->RetornaAtualizouXSDNFCe(QStringLiteral("02")));
}

// The reports to the maker cannot go without the login parameters: their
// absence is said in so many words.
TEST_F(ParametrosBO, SemParametrosDeLoginAFachadaRecusa)
{
    banco.executar(QStringLiteral("DELETE FROM PARALOGIN"));
    TParametrosBO* bo = TParametrosBO::getInstancia(conexao.get());
    // The message is compared whole and has no table prefix. The refusal is an exception, so
    // callers can use the result without a null test.
    EXPECT_EQ(falha([&] { bo->BuscaParalogin(); }), QStringLiteral("Parâmetros de login não encontrados (PARALOGIN)."));
    banco.executar(QStringLiteral("INSERT INTO PARALOGIN (UTILIZAPROXY, PROXY) VALUES ('S', 'proxy.local')"));
    // The same instance finds the row inserted after the refusal, so the failure was not
    // remembered.
    EXPECT_EQ(bo->BuscaParalogin()->GetProxy(), QStringLiteral("proxy.local"));
}

TEST_F(ParametrosBO, FalhasDosLeitoresDasTabelas)
{
    // The tables go before the facade is first used. A PARANFE row kept from an earlier call could
    // be answered from memory, and the read would not fail.
    banco.executar(QStringLiteral("DROP TABLE PARANFE"));
    banco.executar(QStringLiteral("DROP TABLE CAMPOSOBRIGATORIOS"));
    TParametrosBO* bo = TParametrosBO::getInstancia();
    EXPECT_TRUE(falha([&] { bo->RetornaParanfe(QStringLiteral("01")); })
                    .startsWith(QStringLiteral("Falha ao buscar paranfe.\r")));
    EXPECT_TRUE(falha([&] { bo->RetornaCamposObrigatorios(QStringLiteral("FCDCLI"), QStringLiteral("CGC")); })
                    .startsWith(QStringLiteral("Falha ao buscar CamposObrigatorios.\r")));
}

}  // namespace

}  // namespace teste_params_parametros_bo_test
