// The accounting-entry templates of an operation type on a real database:
// the account and history checks, the grid's include, alter and remove, the
// save under every branch (headers, entries, reduced accounts registered,
// the integration type's stored text) and the reload.
#include "core/db/sql_connection.h"
#include "registers/operations/lancamentos_contabeis_tipo_operacao.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_registers_operations_lancamentos_contabeis_tipo_operacao_test {

namespace {

// Prepares three branches and a small chart of accounts in which each account exists to pass or
// fail a particular check. The tests work on the entries in memory and compare the tables only
// after a save, which regras() turns into a single text.
class LancamentosContabeis : public TesteComConexao {
protected:
    void SetUp() override
    {
        // This override replaces the base class's own preparation, so it must be called before the
        // rows go in.
        TesteComConexao::SetUp();
        // A save without accounts per branch writes under every branch, so the table is emptied
        // first to leave exactly 01, 02 and 03.
        banco.executar(QStringLiteral("DELETE FROM FILIAIS"));
        for (const char* f : {"01", "02", "03"})
            banco.executar(QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, FILIALATIVA, MASCARACTB) "
                                          "VALUES ('%1', 'FILIAL %1', 'S', '9.9.99')")
                               .arg(QLatin1String(f)));
        // Nature "D" serves only as debit, "C" only as credit and "I" as both. Account 40 is "S"
        // instead of "A" and is refused as not analytic, and account 50 belongs to branch 02.
        conta(10, "1.1.01", "01", "D", "A", "CAIXA");
        conta(20, "2.1.01", "01", "C", "A", "FORNECEDORES");
        conta(30, "1.1.02", "01", "I", "A", "BANCO");
        conta(40, "1.1.00", "01", "I", "S", "DISPONIVEL");
        conta(50, "1.1.03", "02", "D", "A", "CAIXA 02");
        banco.executar(QStringLiteral("INSERT INTO HISTCTB (CODIGOHIS, DESCRICAO) VALUES ('00007', 'VENDA')"));
        // CLIENTE is an integration account: it is entered by name and has no row in the chart.
        banco.executar(QStringLiteral("INSERT INTO INTCONTACTI (CODCONTA, CODEMPRESA, TIPOCODCONTA) "
                                      "VALUES ('CLIENTE', '01', 'AC')"));
    }
    void conta(int Reduzida, const char* Analitica, const char* Filial, const char* Natureza, const char* Tipo,
               const char* Descricao)
    {
        banco.executar(QStringLiteral("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, CODEMPRESA, NATLANCAMENTOS, "
                                      "ANALSINT, DESCRICAO) VALUES (%1, '%2', '%3', '%4', '%5', '%6')")
                           .arg(Reduzida)
                           .arg(QLatin1String(Analitica), QLatin1String(Filial), QLatin1String(Natureza),
                                QLatin1String(Tipo), QLatin1String(Descricao)));
    }
    TLancamentosContabeisTipoOperacao topico(bool PorFilial = false)
    {
        return TLancamentosContabeisTipoOperacao(cn.get(), PorFilial, QStringLiteral("01"));
    }
    // Builds a valid entry apart from the accounts and history given. The integration type keeps
    // its default, which the grid shows as "0 - Nenhuma".
    static TCamposLancamento campos(const char* Debito, const char* Credito, const char* Historico = "")
    {
        TCamposLancamento c;
        c.CodEmpresa = QStringLiteral("01");
        c.ContaDeb = QLatin1String(Debito);
        c.ContaCred = QLatin1String(Credito);
        c.CodigoHis = QLatin1String(Historico);
        c.Formula = QStringLiteral("VALORTOTAL");
        c.Curinga[0] = QStringLiteral("NUMNF");
        return c;
    }
    // Gives every stored entry as branch:debit/credit/history/type/branch of the accounts, joined
    // by commas. COALESCE is needed because joining NULL to text yields NULL in SQL, and the row
    // would drop out of the list; the type has no such cover, so an entry stored with a NULL type
    // would be absent from the result.
    QString regras() const
    {
        return banco
            .valor(QStringLiteral(
                "SELECT LIST(L, ',') FROM (SELECT CODEMPRESA || ':' || COALESCE(DEBITO, '') || '/' || "
                "COALESCE(CREDITO, '') || '/' || COALESCE(CODIGOHIS, '') || '/' || TIPOINTEGRACAO || '/' || "
                "CODEMPRESAINTCTB AS L FROM INTCONTABILI ORDER BY CODEMPRESA, DEBITO, CREDITO)"))
            .toString();
    }
};

}  // namespace

TEST_F(LancamentosContabeis, ConferenciaDasContasEDoHistorico)
{
    auto t = topico();
    struct Caso {
        bool debito;
        const char* texto;
        const char* recusa;
    };
    for (const Caso& c : {
             // An empty account passes this check, since an entry may have only one side; Inclui
             // is what refuses an entry with both sides empty.
             Caso{true, "", ""},
             Caso{true, "10", ""},
             Caso{true, "30", ""},
             Caso{false, "30", ""},
             Caso{true, "cliente", ""},  // an integration account
             Caso{true, "XYZ", "Conta de débito inválida!"},
             Caso{true, "40", "Conta de débito inválida!\rEsta conta deve ser analítica!"},
             Caso{true, "20", "Esta Conta não pode ser utilizada como conta de débito, pois sua natureza é de crédito!"},
             Caso{false, "10", "Esta conta não pode ser utilizada como conta de crédito, pois sua natureza é de débito!"},
             Caso{false, "99", "Conta de crédito não cadastrada nessa empresa!"},
         })
        EXPECT_EQ(t.ConfereConta(c.debito, QLatin1String(c.texto), QStringLiteral("01")).Recusa,
                  QString::fromUtf8(c.recusa))
            << c.texto;
    // The mask lays the digits into the analytic code.
    EXPECT_EQ(t.ConfereConta(false, QStringLiteral("2101"), QStringLiteral("01")).Recusa, QString());
    // The typed "7" finds the stored code "00007", so the history code is padded with zeros before
    // the search. The branch below is treated alike: "2" becomes "02".
    EXPECT_EQ(t.ConfereHistorico(QStringLiteral("7")).Descricao, QStringLiteral("VENDA"));
    EXPECT_EQ(t.ConfereHistorico(QStringLiteral("8")).Recusa, QStringLiteral("Histórico não cadastrado!"));
    EXPECT_EQ(t.ConfereHistorico(QStringLiteral("7A")).Recusa, QStringLiteral("7A não é um código histórico válido!"));
    EXPECT_EQ(t.ConfereFilial(QStringLiteral("9")).Recusa, QStringLiteral("Código de filial ou empresa inválido!"));
    EXPECT_EQ(t.ConfereFilial(QStringLiteral("2")).Codigo, QStringLiteral("02"));

    // Without accounts per branch the lists show every branch's accounts.
    EXPECT_EQ(t.Contas(true, QStringLiteral("01")).size(), 3);
    // The three accounts counted above are 10, 30 and 50: analytic and usable as debit, whatever
    // their branch. With accounts per branch, only account 50 is left for branch 02.
    EXPECT_EQ(topico(true).Contas(true, QStringLiteral("02")).size(), 1);
}

TEST_F(LancamentosContabeis, IncluiAlteraEExcluiNaGrade)
{
    auto t = topico();
    EXPECT_EQ(t.Inclui(campos("", "")), QStringLiteral("As contas de débito e crédito devem ser informadas!"));
    // One side is enough, and the empty side counts in the comparison of pairs: 10 with nothing is
    // refused the second time, yet 10 with 20 is a new pair.
    EXPECT_EQ(t.Inclui(campos("10", "")), QString());
    EXPECT_EQ(t.Inclui(campos("10", "")), QStringLiteral("Esse par débito-crédito já foi cadastrado!"));
    EXPECT_EQ(t.Inclui(campos("10", "20", "7")), QString());
    EXPECT_EQ(t.Inclui(campos("CLIENTE", "30")), QString());
    EXPECT_EQ(t.Inclui(campos("20", "30")), QStringLiteral(
        "Esta Conta não pode ser utilizada como conta de débito, pois sua natureza é de crédito!"));
    // Refused entries are not added: six calls, three of them refused, leave three rows.
    ASSERT_EQ(t.Linhas().size(), 3);
    EXPECT_EQ(t.Linhas().at(1).DescricaoDebito, QStringLiteral("CAIXA"));
    EXPECT_EQ(t.Linhas().at(1).DescricaoHistorico, QStringLiteral("VENDA"));
    EXPECT_EQ(t.Linhas().at(1).CodigoHis, QStringLiteral("00007"));
    // An integration account shows "*" where the reduced number would be and its name as the
    // description. Campos must give the name back for editing, as checked further down.
    EXPECT_EQ(t.Linhas().at(2).Debito, QStringLiteral("*"));
    EXPECT_EQ(t.Linhas().at(2).DescricaoDebito, QStringLiteral("CLIENTE"));
    EXPECT_EQ(t.Linhas().at(2).TipoIntegracao, QStringLiteral("0 - Nenhuma"));

    // The pair may stay in the row being altered, not take another row's.
    EXPECT_EQ(t.Altera(1, campos("10", "20", "")), QString());
    EXPECT_EQ(t.Linhas().at(1).CodigoHis, QString());
    // The pair 10 with nothing is held by row 0, so row 1 may not take it.
    EXPECT_EQ(t.Altera(1, campos("10", "")), QStringLiteral("Esse par débito-crédito já foi cadastrado!"));
    EXPECT_EQ(t.Campos(2).ContaDeb, QStringLiteral("CLIENTE"));

    // Removing a row moves the later ones up: the 10/20 entry goes from index 1 to 0.
    t.Exclui(0);
    EXPECT_EQ(t.Linhas().size(), 2);
    EXPECT_EQ(t.Linhas().at(0).Credito, QStringLiteral("20"));
}

TEST_F(LancamentosContabeis, GravaEmCadaFilialERecarrega)
{
    auto t = topico();
    ASSERT_EQ(t.Inclui(campos("10", "20", "7")), QString());
    TCamposLancamento integracao = campos("CLIENTE", "30");
    // Stored as the two-digit text "02"; the first entry's default 0 becomes "00".
    integracao.TipoIntegracao = 2;
    ASSERT_EQ(t.Inclui(integracao), QString());
    // Item 0 is stored as "1" in the header, hence "011*DEFAULT*" for branch 01, and is read back
    // as 0.
    t.SetTpContabPosterior(0);
    t.Grava(QStringLiteral("005"));

    // Three branches: three headers, the same entries under each.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(CODEMPRESA || TPCONTABPOSTERIOR || FORM, ',') FROM "
                                         "(SELECT * FROM INTCONTABILC ORDER BY CODEMPRESA)"))
                  .toString(),
              QStringLiteral("011*DEFAULT*,021*DEFAULT*,031*DEFAULT*"));
    // The "-" marks an empty history and is removed by the replacement, so "CLIENTE/30/-/02" is
    // compared as "CLIENTE/30//02". The last field stays 01 under all three branches because it
    // comes from the entry's own branch, not from the one being saved.
    EXPECT_EQ(regras(), QStringLiteral("01:10/20/00007/00/01,01:CLIENTE/30/-/02/01,"
                                       "02:10/20/00007/00/01,02:CLIENTE/30/-/02/01,"
                                       "03:10/20/00007/00/01,03:CLIENTE/30/-/02/01")
                            .replace(QStringLiteral("/-/"), QStringLiteral("//")));
    // The reduced accounts taken from the chart are registered once.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(CODCONTA || TIPOCODCONTA || CONTAREDU, ',') FROM "
                                         "(SELECT * FROM INTCONTACTI WHERE TIPOCODCONTA = 'CR' ORDER BY CODCONTA)"))
                  .toString(),
              QStringLiteral("10CR10,20CR20,30CR30"));

    // A second object is loaded from the tables, so the equality covers the descriptions and the
    // "*" of the integration account, which have to be rebuilt on reading.
    auto lida = topico();
    lida.Carrega(QStringLiteral("005"));
    EXPECT_EQ(lida.Linhas(), t.Linhas());
    EXPECT_EQ(lida.TpContabPosterior(), 0);

    // A stored entry without an integration type is written back as "-1";
    // a second save replaces the branch's entries.
    banco.executar(QStringLiteral("UPDATE INTCONTABILI SET TIPOINTEGRACAO = NULL WHERE DEBITO = 'CLIENTE'"));
    auto terceira = topico();
    terceira.Carrega(QStringLiteral("005"));
    // Drops the 10/20 entry, so after the save only the CLIENTE entry may remain in each branch.
    terceira.Exclui(0);
    terceira.Grava(QStringLiteral("005"));
    EXPECT_EQ(regras(), QStringLiteral("01:CLIENTE/30//-1/01,02:CLIENTE/30//-1/01,03:CLIENTE/30//-1/01"));
}

}  // namespace teste_registers_operations_lancamentos_contabeis_tipo_operacao_test
