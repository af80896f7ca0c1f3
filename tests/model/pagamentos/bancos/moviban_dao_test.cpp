// The bank book's rows written, read, filtered and deleted on a real
// database, with the origin branch that decides whose movement a row is.
#include "core/db/sql_connection.h"
#include "model/pagamentos/bancos/moviban_dao.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <gtest/gtest.h>

namespace teste_model_pagamentos_bancos_moviban_dao_test {

namespace {

// Each test gets its own connection on the test database held by the base class. The DAO under
// test works through conexao, while banco prepares tables by plain SQL and reads single values
// back, so what the DAO wrote is also checked without the DAO's own reading code.
class BancoMoviban : public TesteComBanco {
protected:
    void SetUp() override { conexao = banco.novaConexao(); }

    // Builds the row the tests start from. Number and origin branch are parameters because the
    // tests tell rows apart by the first and decide ownership by the second. Company, bank,
    // agency, account and day stay fixed, and those are the very values that Excluir is given
    // later.
    static TMoviban deposito(const char* numOrd, const QString& origem = QStringLiteral("01"))
    {
        TMoviban m;
        m.SetCodempresa("01");
        m.SetCodbanco("341");
        m.SetCodagen("0123");
        m.SetConta("45678-9");
        m.SetDatamov(QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
        m.SetNumord(numOrd);
        m.SetTipolanc("DEP");
        m.SetNumdoc("PIX123");
        m.SetDc("C");
        m.SetValormov(200);
        m.SetConciliado("N");
        m.SetLancavulso("S");
        m.SetCodmoeda("01");
        m.SetNumdocorig("5500000010");
        m.SetCodEmpresaOrigem(origem);
        return m;
    }
    int linhas() { return banco.valor("SELECT COUNT(*) FROM MOVIBAN").toInt(); }
    // Reduces a list to its sorted numbers, so the comparisons do not depend on the order in which
    // the database returns rows. A null list, which the DAO gives when nothing matches, becomes an
    // empty QStringList instead of a crash.
    static QStringList numeros(const std::unique_ptr<TColMoviban>& Lista)
    {
        QStringList n;
        for (int i = 0; Lista && i < Lista->Count(); ++i)
            n << Lista->GetItem(i)->GetNumord();
        n.sort();
        return n;
    }

    std::unique_ptr<TSQLConnection> conexao;
};

}  // namespace

TEST_F(BancoMoviban, GravaELeDeVoltaCadaColuna)
{
    // The columns that deposito leaves out are filled here, so that a column missing from the
    // insert or from the reader shows up as a difference. The numbers 39 to 42 differ by one on
    // purpose of comparison: swapping two of those columns would fail the test.
    TMoviban e = deposito("000000000042");
    e.SetVlrsaldo(1000.5);
    e.SetVlrsaldoconciliado(800.25);
    e.SetCc("1010001");
    e.SetNumbord("B1");
    e.SetNumord2("000000000041");
    e.SetCtcontab(345);
    e.SetHistorico("Recebimento PIX venda 55/00000010");
    // A time of day other than midnight is needed here and in Dataoriginal: 16:20:05 goes in and
    // 00:00 comes out, which proves that only the day is stored.
    e.SetDatahora(QDateTime(QDate(2026, 3, 10), QTime(16, 20, 5)));
    e.SetCentrocusto("CC1");
    e.SetNumordcx("000000000040");
    e.SetTelaconciliacao("N");
    e.SetNumordtransf("000000000039");
    e.SetEstornado("N");
    e.SetDataoriginal(QDateTime(QDate(2026, 3, 9), QTime(8, 0)));
    e.SetOrigem(3);
    e.SetRefDeposito(1);
    e.SetIdPagamentoDigital(17);
    e.SetRotinaDeOrigem("TFormaPagamentoBO");

    TMovibanDao dao(conexao.get());
    ASSERT_TRUE(dao.Inserir(e));
    // The reconciliation's two columns take their defaults.
    EXPECT_EQ(banco.valor("SELECT IDCONCILIACAOITEM FROM MOVIBAN").toInt(), 0);
    EXPECT_EQ(banco.valor("SELECT GERADOCONCILIADOR FROM MOVIBAN").toString(), "N");

    // The lookup takes the company, the origin branch and the origin document, so "5500000010" is
    // matched against Numdocorig and not against Numord.
    const auto m = dao.Retornar("01", "01", "5500000010");
    ASSERT_TRUE(m);
    EXPECT_EQ(QStringList({m->GetCodempresa(), m->GetCodbanco(), m->GetCodagen(), m->GetConta(), m->GetNumord(),
                           m->GetTipolanc(), m->GetNumdoc(), m->GetDc(), m->GetConciliado(), m->GetLancavulso(),
                           m->GetCodmoeda(), m->GetCc(), m->GetNumbord(), m->GetNumord2(), m->GetHistorico(),
                           m->GetNumdocorig(), m->GetCentrocusto(), m->GetNumordcx(), m->GetTelaconciliacao(),
                           m->GetNumordtransf(), m->GetEstornado(), m->GetCodEmpresaOrigem(),
                           m->GetRotinaDeOrigem()}),
              QStringList({"01", "341", "0123", "45678-9", "000000000042", "DEP", "PIX123", "C", "N", "S", "01",
                           "1010001", "B1", "000000000041", "Recebimento PIX venda 55/00000010", "5500000010",
                           "CC1", "000000000040", "N", "000000000039", "N", "01", "TFormaPagamentoBO"}));
    EXPECT_DOUBLE_EQ(m->GetValormov(), 200);
    EXPECT_DOUBLE_EQ(m->GetVlrsaldo(), 1000.5);
    EXPECT_DOUBLE_EQ(m->GetVlrsaldoconciliado(), 800.25);
    EXPECT_EQ(QList<int>({m->GetCtcontab(), m->GetOrigem(), m->GetRefDeposito(), m->GetIdPagamentoDigital()}),
              QList<int>({345, 3, 1, 17}));
    // The three dates are kept as their day alone.
    EXPECT_EQ(m->GetDatamov(), QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
    EXPECT_EQ(m->GetDatahora(), QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
    EXPECT_EQ(m->GetDataoriginal(), QDateTime(QDate(2026, 3, 9), QTime(0, 0)));
}

TEST_F(BancoMoviban, LivroSemRotinaDeOrigemLeEGrava)
{
    // The column goes before the DAO is created, so the DAO only ever meets the table without it.
    // The insert must then succeed although the object carries a routine name, and the name reads
    // back empty.
    banco.executar("ALTER TABLE MOVIBAN DROP ROTINADEORIGEM");
    TMovibanDao dao(conexao.get());
    TMoviban e = deposito("000000000042");
    e.SetRotinaDeOrigem("TFormaPagamentoBO");
    ASSERT_TRUE(dao.Inserir(e));
    const auto m = dao.Retornar("01", "01", "5500000010");
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->GetRotinaDeOrigem().isEmpty());
    EXPECT_DOUBLE_EQ(m->GetValormov(), 200);
}

TEST_F(BancoMoviban, FilialDeOrigemDecideDeQuemEOMovimento)
{
    TMovibanDao dao(conexao.get());
    // No origin branch, written by an older writer (NULL) and by this DAO
    // from a new row (empty); one of origin 02; one of another document.
    banco.executar("INSERT INTO MOVIBAN (CODEMPRESA, CODBANCO, CODAGEN, CONTA, DATAMOV, NUMORD, TIPOLANC, "
                   "NUMDOCORIG) VALUES ('01', '341', '0123', '45678-9', '10.03.2026', '000000000001', 'DEP', "
                   "'5500000010')");
    // The braces pass an empty QString and not the default "01", which gives a row whose origin is
    // empty instead of NULL.
    ASSERT_TRUE(dao.Inserir(deposito("000000000002", {})));
    ASSERT_TRUE(dao.Inserir(deposito("000000000003", "02")));
    TMoviban outro = deposito("000000000004", "02");
    outro.SetNumdocorig("5500000011");
    ASSERT_TRUE(dao.Inserir(outro));

    // Branch 02 sees its own row 3 plus rows 1 and 2, which name no origin. Branch 03 sees only 1
    // and 2. Row 4 belongs to another document and stays out of both lists.
    EXPECT_EQ(numeros(dao.RetornarLista("01", "5500000010", "02")),
              QStringList({"000000000001", "000000000002", "000000000003"}));
    EXPECT_EQ(numeros(dao.RetornarLista("01", "5500000010", "03")), QStringList({"000000000001", "000000000002"}));
    EXPECT_FALSE(dao.RetornarLista("02", "5500000010", "02"));
    EXPECT_EQ(dao.Retornar("01", "02", "5500000011")->GetNumord(), "000000000004");
    EXPECT_FALSE(dao.Retornar("01", "03", "5500000011"));

    // Another origin branch leaves the row in place; its own, or none on the
    // row, deletes it.
    const QDate dia(2026, 3, 10);
    // Row 3 has origin 02, so deleting it as branch 03 removes nothing and raises no error; the
    // count of four is the only sign.
    dao.Excluir("01", "03", "341", "0123", "45678-9", dia, "000000000003");
    EXPECT_EQ(linhas(), 4);
    dao.Excluir("01", "02", "341", "0123", "45678-9", dia, "000000000003");
    dao.Excluir("01", "03", "341", "0123", "45678-9", dia, "000000000001");
    dao.Excluir("01", "03", "341", "0123", "45678-9", dia, "000000000002");
    // Another day of the same number is another key.
    dao.Excluir("01", "02", "341", "0123", "45678-9", dia.addDays(1), "000000000004");
    // An empty condition lists the whole table. Row 4 survives because its delete asked for 11
    // March while the row is dated 10 March.
    EXPECT_EQ(numeros(dao.RetornarListaFiltro({})), QStringList({"000000000004"}));
}

TEST_F(BancoMoviban, FiltroLivre)
{
    TMovibanDao dao(conexao.get());
    ASSERT_TRUE(dao.Inserir(deposito("000000000001")));
    TMoviban tarifa = deposito("000000000002");
    tarifa.SetDc("D");
    tarifa.SetValormov(5);
    ASSERT_TRUE(dao.Inserir(tarifa));

    // Text made only of blanks counts as no condition, so both rows come back.
    EXPECT_EQ(numeros(dao.RetornarListaFiltro(TCondicaoSQL("   "))), QStringList({"000000000001", "000000000002"}));
    // The condition may come with or without a leading "where", in lower case too, and its value
    // is bound by name. Both spellings must find only the debit.
    for (const char* texto : {"DC = :DC", " where DC = :DC"})
        EXPECT_EQ(numeros(dao.RetornarListaFiltro(TCondicaoSQL(texto, {{"DC", "D"}}))),
                  QStringList({"000000000002"}))
            << texto;
    // The amounts are 200 and 5, so nothing exceeds 500 and the result is a null pointer, not an
    // empty list.
    EXPECT_FALSE(dao.RetornarListaFiltro(TCondicaoSQL("VALORMOV > :V", {{"V", 500}})));
}

TEST_F(BancoMoviban, FalhasDeEscritaComOTextoDoDao)
{
    TMovibanDao dao(conexao.get());
    ASSERT_TRUE(dao.Inserir(deposito("000000000001")));
    // Repeating the same key makes the database refuse the insert. The DAO's own sentence must
    // come first, with the reason after "Motivo: ".
    EXPECT_TRUE(falha([&] { dao.Inserir(deposito("000000000001")); })
                    .startsWith("Ocorreu um erro ao tentar inserir os dados da TMovibanDao.\rMotivo: "));

    // The exception has to exist before the trigger that raises it. The trigger makes every delete
    // on the table fail, whichever row is asked for.
    banco.executar("CREATE EXCEPTION E_MOVIBAN_CONCILIADO 'Movimento conciliado'");
    banco.executar("CREATE TRIGGER MOVIBAN_BD_TESTE FOR MOVIBAN BEFORE DELETE AS "
                   "BEGIN EXCEPTION E_MOVIBAN_CONCILIADO; END");
    const QString texto = falha(
        [&] { dao.Excluir("01", "01", "341", "0123", "45678-9", QDate(2026, 3, 10), "000000000001"); });
    EXPECT_TRUE(texto.startsWith("Ocorreu um erro ao tentar apagar os dados da TMovibanDao.\rMotivo: ")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Movimento conciliado")) << texto.toStdString();
    // A refused delete must leave the row where it was.
    EXPECT_EQ(linhas(), 1);
}

}  // namespace teste_model_pagamentos_bancos_moviban_dao_test
