/*
 * Checks how TFiliaisDao turns rows of FILIAIS into branch objects with their city and state, one
 * at a time or as a list, and how it reads single columns. The fixture prepares rows through banco
 * and hands the DAO a connection of its own. Lookups that find no branch give a null pointer or
 * empty text, while a missing required column raises an exception. A branch whose city or state is
 * not registered is still returned, with null in place of that object.
 */
#include "refdata/filiais/filiais_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_refdata_filiais_filiais_dao_test {

namespace {

class FiliaisDao : public TesteComBanco {
protected:
    // Cities and states are emptied so that branch 01 has codes that lead nowhere until
    // cidadeEEstado is called. The values given to branch 01 differ from the defaults of a new
    // TFiliais, for instance 3 against 99, so a test can tell a column that was read from one that
    // was skipped.
    void SetUp() override
    {
        banco.executar(QStringLiteral("DELETE FROM CIDADES"));
        banco.executar(QStringLiteral("DELETE FROM ESTADOS"));
        banco.executar(QStringLiteral("UPDATE FILIAIS SET NOMEEMPRESA = 'LOJA CENTRO', CGC = '12345678000195', "
                                      "ESTADO = 'SP', CODCIDADE = '00001', ORDEMDIARIO = 7, "
                                      "ABERTOINICIO = '01.03.2024', INDEXIGIBILIDADEISS = '5', "
                                      "CARACTERISTICA_TRIBUTARIA = 3, GERARETENCAOISS = 1 "
                                      "WHERE CODEMPRESA = '01'"));
        conexao = banco.novaConexao();
    }
    // Inserts the rows that the codes SP and 00001 of branch 01 refer to; call it before reading
    // when a test needs GetCidade and GetUF filled.
    void cidadeEEstado()
    {
        banco.executar(QStringLiteral("INSERT INTO ESTADOS (ESTADO, ALIQICM, ALIQICMSST) VALUES ('SP', 18, 18)"));
        banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) "
                                      "VALUES ('00001', 'SAO PAULO', 'SP', '3550308')"));
    }
    // Adds a branch of MG, apart from branch 01 of SP, so that a filter by state can separate
    // them. The two-argument arg fills both places in one pass, so a percent sign in a value is
    // not taken for a place.
    void outraFilial(const char* codigo, const char* nome)
    {
        banco.executar(QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO) VALUES ('%1', '%2', 'MG')")
                           .arg(QLatin1String(codigo), QLatin1String(nome)));
    }
    std::unique_ptr<TSQLConnection> conexao;
};

TEST_F(FiliaisDao, NovaFilialTemCidadeEEstadoVaziosECaracteristica99)
{
    // A new branch owns empty city and state objects, unlike one loaded from the database, where
    // they are null if their rows do not exist.
    TFiliais f;
    ASSERT_NE(f.GetCidade(), nullptr);
    ASSERT_NE(f.GetUF(), nullptr);
    EXPECT_TRUE(f.GetCidade()->GetCodcidade().isEmpty());
    EXPECT_TRUE(f.GetUF()->GetEstado().isEmpty());
    EXPECT_EQ(f.GetCaracteristica_Tributaria(), 99);
    EXPECT_EQ(f.GetGeraRetencaoISS(), 0);
}

TEST_F(FiliaisDao, BuscaAFilialComCidadeEEstado)
{
    cidadeEEstado();
    TFiliaisDao dao(conexao.get());
    const auto filial = dao.Busca(QStringLiteral("01"));
    ASSERT_NE(filial, nullptr);
    EXPECT_EQ(filial->GetCodempresa(), QStringLiteral("01"));
    EXPECT_EQ(filial->GetNomeempresa(), QStringLiteral("LOJA CENTRO"));
    EXPECT_EQ(filial->GetCgc(), QStringLiteral("12345678000195"));
    EXPECT_EQ(filial->GetEstado(), QStringLiteral("SP"));
    EXPECT_EQ(filial->GetCodcidade(), QStringLiteral("00001"));
    EXPECT_EQ(filial->GetOrdemdiario(), 7);
    EXPECT_EQ(filial->GetAbertoinicio().date(), QDate(2024, 3, 1));
    // The column is written as the text '5' in SetUp and comes out as a number.
    EXPECT_EQ(filial->GetINDEXIGIBILIDADEISS(), 5);
    EXPECT_EQ(filial->GetCaracteristica_Tributaria(), 3);
    EXPECT_EQ(filial->GetGeraRetencaoISS(), 1);
    ASSERT_NE(filial->GetCidade(), nullptr);
    EXPECT_EQ(filial->GetCidade()->GetCodmunicipio(), QStringLiteral("3550308"));
    ASSERT_NE(filial->GetUF(), nullptr);
    EXPECT_DOUBLE_EQ(filial->GetUF()->GetAliqicm(), 18.0);
    // The same DAO is used again after a hit, so the null also shows that nothing of branch 01 is
    // left over from the first search.
    EXPECT_EQ(dao.Busca(QStringLiteral("02")), nullptr);
}

// The branch keeps its codes SP and 00001, yet both objects are null, so callers have to test the
// pointers before using them.
TEST_F(FiliaisDao, SemCidadeOuEstadoCadastradosFicaSemOsObjetos)
{
    const auto filial = TFiliaisDao(conexao.get()).Busca(QStringLiteral("01"));
    ASSERT_NE(filial, nullptr);
    EXPECT_EQ(filial->GetCidade(), nullptr);
    EXPECT_EQ(filial->GetUF(), nullptr);
}

TEST_F(FiliaisDao, ExigibilidadeVaziaOuNaoNumericaEhZero)
{
    // The column holds text, so it can be blank or hold a letter; either becomes 0 instead of a
    // conversion error. The value streamed after the check tells which pass failed.
    for (const char* valor : {"", "X"}) {
        banco.executar(QStringLiteral("UPDATE FILIAIS SET INDEXIGIBILIDADEISS = '%1'").arg(QLatin1String(valor)));
        const auto filial = TFiliaisDao(conexao.get()).Busca(QStringLiteral("01"));
        EXPECT_EQ(filial->GetINDEXIGIBILIDADEISS(), 0) << valor;
    }
}

TEST_F(FiliaisDao, BancoSemAsColunasOpcionaisMantemOsPadroes)
{
    // Databases without these three columns must still load. The getters then give the defaults of
    // a new branch, 99, 0 and 0, and ORDEMDIARIO at 7 shows that the rest of the row was mapped.
    for (const char* coluna : {"CARACTERISTICA_TRIBUTARIA", "GERARETENCAOISS", "INDEXIGIBILIDADEISS"})
        banco.executar(QStringLiteral("ALTER TABLE FILIAIS DROP %1").arg(QLatin1String(coluna)));
    const auto filial = TFiliaisDao(conexao.get()).Busca(QStringLiteral("01"));
    ASSERT_NE(filial, nullptr);
    EXPECT_EQ(filial->GetCaracteristica_Tributaria(), 99);
    EXPECT_EQ(filial->GetGeraRetencaoISS(), 0);
    EXPECT_EQ(filial->GetINDEXIGIBILIDADEISS(), 0);
    EXPECT_EQ(filial->GetOrdemdiario(), 7);
}

TEST_F(FiliaisDao, FaltandoColunaObrigatoriaAFalhaChegaAoChamador)
{
    // In contrast to the three optional columns, this one is required: its absence must reach the
    // caller as an exception and not as a null branch or a default value.
    banco.executar(QStringLiteral("ALTER TABLE FILIAIS DROP CADESPINSS_CEI"));
    EXPECT_ANY_THROW(TFiliaisDao(conexao.get()).Busca(QStringLiteral("01")));
}

TEST_F(FiliaisDao, ListaPorCodigoComFiltroEOrdem)
{
    // Inserted with 03 before 02, and with names in the opposite order to the codes, so that order
    // by code, by name and by insertion can be told apart.
    outraFilial("03", "AAA");
    outraFilial("02", "ZZZ");
    TFiliaisDao dao(conexao.get());

    auto todas = dao.Lista();
    ASSERT_NE(todas, nullptr);
    ASSERT_EQ(todas->Count(), 3);
    EXPECT_EQ(todas->GetItem(0)->GetCodempresa(), QStringLiteral("01"));
    EXPECT_EQ(todas->GetItem(1)->GetCodempresa(), QStringLiteral("02"));
    EXPECT_EQ(todas->GetItem(2)->GetCodempresa(), QStringLiteral("03"));

    // The filter takes its value through a bound parameter and the second argument replaces the
    // order by code. AAA comes before ZZZ, so branch 03 is first although its code is higher.
    auto mg = dao.Lista(TCondicaoSQL(QStringLiteral("FILIAIS.ESTADO = :ESTADO"), {{QStringLiteral("ESTADO"), QStringLiteral("MG")}}),
                        QStringLiteral("FILIAIS.NOMEEMPRESA"));
    ASSERT_NE(mg, nullptr);
    ASSERT_EQ(mg->Count(), 2);
    EXPECT_EQ(mg->GetItem(0)->GetCodempresa(), QStringLiteral("03"));

    // No match yields a null list, not an empty one, both with a filter and when the table itself
    // is empty; callers must check before calling Count.
    EXPECT_EQ(dao.Lista(TCondicaoSQL(QStringLiteral("FILIAIS.ESTADO = 'XX'"))), nullptr);
    banco.executar(QStringLiteral("DELETE FROM FILIAIS"));
    EXPECT_EQ(dao.Lista(), nullptr);
}

TEST_F(FiliaisDao, ListaTrazCidadeEEstadoDeCadaFilialLendoCadaCodigoUmaVez)
{
    cidadeEEstado();
    banco.executar(QStringLiteral("INSERT INTO ESTADOS (ESTADO, ALIQICM, ALIQICMSST) VALUES ('MG', 12, 12)"));
    banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) "
                                  "VALUES ('00002', 'BELO HORIZONTE', 'MG', '3106200')"));
    struct Filial {
        const char* codigo;
        const char* uf;
        const char* cidade;
    };
    // Together with branch 01 this makes six branches over two known cities. Branch 06 points to a
    // state and a city that are not registered, and has to stay in the list all the same.
    const Filial filiais[] = {{"02", "MG", "00002"}, {"03", "SP", "00001"}, {"04", "MG", "00002"},
                              {"05", "MG", "00002"}, {"06", "RJ", "00009"}};
    for (const Filial& f : filiais)
        banco.executar(QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA, ESTADO, CODCIDADE) VALUES ('%1', '%2', '%3')")
                           .arg(QLatin1String(f.codigo), QLatin1String(f.uf), QLatin1String(f.cidade)));

    // The count is taken before and after, since reads made earlier on the connection do not
    // matter here. Five branches have a known city, so fetching it for each branch would go over
    // the limit of two.
    const int antes = leiturasDaTabela(conexao.get(), QStringLiteral("CIDADES"));
    auto lista = TFiliaisDao(conexao.get()).Lista();
    // Two cities and one unknown code: each looked up once, not once per branch.
    EXPECT_LE(leiturasDaTabela(conexao.get(), QStringLiteral("CIDADES")) - antes, 2);

    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->Count(), 6);
    struct Esperado {
        const char* cidade;
        const char* municipio;
        double aliquota;
    };
    // Expected values by list position, which follows the code: position 0 is branch 01 with SP at
    // 18, position 1 is branch 02 with MG at 12.
    const Esperado esperados[] = {{"SAO PAULO", "3550308", 18}, {"BELO HORIZONTE", "3106200", 12},
                                  {"SAO PAULO", "3550308", 18}, {"BELO HORIZONTE", "3106200", 12},
                                  {"BELO HORIZONTE", "3106200", 12}};
    // Stops before position 5, branch 06, whose objects are null and are checked at the end. The
    // ASSERTs keep the checks below from dereferencing null.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(lista->GetItem(i)->GetCodempresa().toStdString());
        ASSERT_NE(lista->GetItem(i)->GetCidade(), nullptr);
        ASSERT_NE(lista->GetItem(i)->GetUF(), nullptr);
        EXPECT_EQ(lista->GetItem(i)->GetCidade()->GetCidade(), QLatin1String(esperados[i].cidade));
        EXPECT_EQ(lista->GetItem(i)->GetCidade()->GetCodmunicipio(), QLatin1String(esperados[i].municipio));
        EXPECT_DOUBLE_EQ(lista->GetItem(i)->GetUF()->GetAliqicm(), esperados[i].aliquota);
        // Guards against a state object from another branch being attached when the lookups are
        // shared.
        EXPECT_EQ(lista->GetItem(i)->GetUF()->GetEstado(), lista->GetItem(i)->GetEstado());
    }
    // Each branch owns its own objects.
    EXPECT_NE(lista->GetItem(1)->GetCidade(), lista->GetItem(3)->GetCidade());
    // An unknown code gives null here just as in Busca.
    EXPECT_EQ(lista->GetItem(5)->GetCidade(), nullptr);
    EXPECT_EQ(lista->GetItem(5)->GetUF(), nullptr);
}

TEST_F(FiliaisDao, CnpjEEstadoDaFilialOuVazio)
{
    TFiliaisDao dao(conexao.get());
    // Starts with rubbish because the methods must overwrite the variable. In the second round it
    // holds the data of branch 01, which an unknown branch has to clear rather than leave in
    // place.
    QString cnpj = QStringLiteral("lixo");
    QString uf = QStringLiteral("lixo");
    dao.RetornaCnpj(QStringLiteral("01"), cnpj);
    dao.RetornaEstado(QStringLiteral("01"), uf);
    EXPECT_EQ(cnpj, QStringLiteral("12345678000195"));
    EXPECT_EQ(uf, QStringLiteral("SP"));
    dao.RetornaCnpj(QStringLiteral("09"), cnpj);
    dao.RetornaEstado(QStringLiteral("09"), uf);
    EXPECT_TRUE(cnpj.isEmpty());
    EXPECT_TRUE(uf.isEmpty());
}

// The service series as the full row holds it, without trailing blanks;
// empty for a branch that does not exist.
TEST_F(FiliaisDao, InscricaoMunicipalEColunasPedidasDaFilial)
{
    // Stored with a trailing blank. The checks on this method and on RetornaCampos trim the result
    // themselves, so they do not settle whether the DAO strips blanks.
    banco.executar("UPDATE FILIAIS SET INSCMUNICIPAL = '1234567 ' WHERE CODEMPRESA = '01'");
    TFiliaisDao dao(conexao.get());
    EXPECT_EQ(dao.RetornaInscricaoMunicipal(QStringLiteral("01")).trimmed(), QStringLiteral("1234567"));
    EXPECT_EQ(dao.RetornaInscricaoMunicipal(QStringLiteral("99")), QString());
    // The values come back in the order in which the columns were asked for, CGC at 0 and ESTADO
    // at 1. Reading them with value() gives an empty string instead of a crash if the list is too
    // short.
    const QStringList campos = dao.RetornaCampos(QStringLiteral("01"), {QStringLiteral("CGC"), QStringLiteral("ESTADO")});
    EXPECT_EQ(campos.value(0).trimmed(), QStringLiteral("12345678000195"));
    EXPECT_EQ(campos.value(1).trimmed(), QStringLiteral("SP"));
    // An unknown branch still yields one empty entry per column requested, so callers can index
    // the result without checking its size.
    EXPECT_EQ(dao.RetornaCampos(QStringLiteral("99"), {QStringLiteral("CGC"), QStringLiteral("ESTADO")}),
              (QStringList{QString(), QString()}));
}

TEST_F(FiliaisDao, SerieDeServicoDaFilialOuVazia)
{
    banco.executar(QStringLiteral("UPDATE FILIAIS SET SERIEFILIAISSERVICO = 'S1 ' WHERE CODEMPRESA = '01'"));
    TFiliaisDao dao(conexao.get());
    // Here the DAO removes the trailing blank itself: 'S1 ' must equal S1 without a trim in the
    // test. The next check trims the value from Busca, since the full row may keep the blank.
    EXPECT_EQ(dao.RetornaSerieServico(QStringLiteral("01")), QStringLiteral("S1"));
    EXPECT_EQ(dao.RetornaSerieServico(QStringLiteral("01")), dao.Busca(QStringLiteral("01"))->GetSeriefiliaisservico().trimmed());
    EXPECT_TRUE(dao.RetornaSerieServico(QStringLiteral("09")).isEmpty());
}

TEST_F(FiliaisDao, MapeiaALinhaDeUmaConsultaAberta)
{
    TSQLQuery q(conexao.get());
    // There is no branch 99, so the query is open but has no current row. MapeiaFilial has to
    // notice this and return null instead of building a branch from empty fields.
    q.SQL() << QStringLiteral("SELECT * FROM FILIAIS WHERE CODEMPRESA = '99'");
    q.Open();
    EXPECT_EQ(TFiliaisDao(conexao.get()).MapeiaFilial(q), nullptr);
}

}  // namespace

}  // namespace teste_refdata_filiais_filiais_dao_test
