// A customer's accounts per branch, receivables queries and allowed payment
// terms and forms without the window, on a real database: one row per
// branch and only those with an account stored, the lists' texts, and the
// limits of ten terms and thirteen forms.
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/relogio.h"
#include "registers/customers/contas_filiais_cliente.h"
#include "registers/customers/prazos_formas_cliente.h"
#include "registers/customers/recebiveis_cliente.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_customers_contas_prazos_cliente_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Par = QPair<QString, QString>;

namespace {

// Three branches and two accounts for the grid that gives a customer one account per branch. The
// tests open it, type into it and close it as the form would, then compare its rows and what it
// hands over for saving.
class ContasFiliais : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // Branch 01 is already in the test database, so it is renamed, not inserted. Its name and
        // that of branch 02 are longer than ten characters, to show where the grid cuts them.
        banco.executar("UPDATE FILIAIS SET NOMEEMPRESA = 'MATRIZ CENTRO SUL' WHERE CODEMPRESA = '01'");
        banco.executar("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'FILIAL NORTE')");
        banco.executar("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('03', 'LOJA')");
        banco.executar("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO) VALUES (110, '1.1.0', 'CLIENTES')");
        banco.executar("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO) VALUES (120, '1.2.0', 'CLIENTES NORTE')");
    }
    static QStringList filiais(const TContasFiliaisCliente& c)
    {
        QStringList r;
        // Each row becomes one text with bars between its parts, so an empty account shows as two
        // bars side by side.
        for (const auto& l : c.Linhas())
            r << l.Filial + u'|' + l.Conta + u'|' + l.Descricao;
        return r;
    }
};

TEST_F(ContasFiliais, TresFiliaisDaoTresLinhasESoAsComContaSaoGravadas)
{
    DialogosRoteirizados dialogos;
    TContasFiliaisCliente contas(cn.get());
    // The account on the form belongs to the logged branch, 02, and lands in that row alone; the
    // other rows open empty.
    contas.btListarContasClick("I", "02", "110", "CLIENTES");
    EXPECT_TRUE(contas.Visivel());
    // Names are cut to ten characters: "MATRIZ CENTRO SUL" shows as "MATRIZ CEN".
    EXPECT_THAT(filiais(contas), ElementsAre("01 - MATRIZ CEN||", "02 - FILIAL NOR|110|CLIENTES", "03 - LOJA||"));
    // Only the account column takes typing. The description in column 2 comes from the registered
    // account.
    EXPECT_TRUE(TContasFiliaisCliente::GridContasGetEditText("I", 1));
    EXPECT_FALSE(TContasFiliaisCliente::GridContasGetEditText("I", 2));

    // Enter is what judges the typed account. Account 120 exists, so its description is in the row
    // afterwards and the cursor is sent to the next row.
    contas.GridContasSetEditText(0, 1, "120");
    EXPECT_EQ(contas.GridContasKeyDown(0, 1), TContasFiliaisCliente::TEnterConta::ProximaLinha);
    // The refused 999 is also erased from the row. That is why a second Enter in the same place
    // finds an empty account and asks for the accounts list instead of warning again.
    contas.GridContasSetEditText(2, 1, "999");
    EXPECT_EQ(contas.GridContasKeyDown(2, 1), TContasFiliaisCliente::TEnterConta::ContaRecusada);
    EXPECT_THAT(dialogos.textos(), ElementsAre("Conta não cadastrada."));
    EXPECT_EQ(contas.GridContasKeyDown(2, 1), TContasFiliaisCliente::TEnterConta::AbrirListaContas);
    EXPECT_THAT(filiais(contas), ElementsAre("01 - MATRIZ CEN|120|CLIENTES NORTE", "02 - FILIAL NOR|110|CLIENTES",
                                             "03 - LOJA||"));
    // Branch 03 has a row in the grid but no account, so it yields no pair to store.
    EXPECT_THAT(contas.ContasParaGravar(), ElementsAre(Par("01", "120"), Par("02", "110")));

    // Closing with the logged branch's account emptied empties CtCtBred.
    contas.GridContasSetEditText(1, 1, "");
    // Closing returns the account of the branch given, for the form to show. Branch 02 was emptied
    // just before, so the form gets an empty text.
    EXPECT_TRUE(contas.btFecharContasClick("02").isEmpty());
    EXPECT_FALSE(contas.Visivel());
    EXPECT_THAT(contas.ContasParaGravar(), ElementsAre(Par("01", "120")));
}

TEST_F(ContasFiliais, OClienteMostradoTrazSuasContasEAConsultaNaoEdita)
{
    TContasFiliaisCliente contas(cn.get());
    // The pairs arrive out of branch order and the rows still come out as 01, 02, 03. The value
    // returned is the account of the logged branch, here 120 for 03.
    EXPECT_EQ(contas.PCarregaContas({{"03", "120"}, {"01", "110"}}, "03"), QStringLiteral("120"));
    // The empty account and description passed here do not wipe the 120 loaded for branch 03.
    contas.btListarContasClick("C", "03", "", "");
    EXPECT_THAT(filiais(contas), ElementsAre("01 - MATRIZ CEN|110|CLIENTES", "02 - FILIAL NOR||",
                                             "03 - LOJA|120|CLIENTES NORTE"));
    EXPECT_FALSE(TContasFiliaisCliente::GridContasGetEditText("C", 1));
    EXPECT_FALSE(TContasFiliaisCliente::btLimparContasHabilitado("C"));
    EXPECT_TRUE(TContasFiliaisCliente::btLimparContasHabilitado("A"));
    EXPECT_EQ(contas.btFecharContasClick("03"), QStringLiteral("120"));
    // The accounts are dropped from what would be saved, so storing after this leaves the customer
    // without any.
    contas.btLimparContasClick();
    EXPECT_THAT(contas.ContasParaGravar(), IsEmpty());
}

class Recebiveis : public TesteComConexao {};

TEST_F(Recebiveis, MovimentosDoClienteEAtrasos)
{
    // Delays run up to today, so the clock is fixed: from 1 March to 10 March gives 9 days for the
    // first document whatever day the test runs.
    relogio::fixar(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
    banco.executar("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, SITUACAO, DT_VENCIMENTO) "
                   "VALUES ('01', '00000001', 'DP', '1', '1', '2026-03-01')");
    banco.executar("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, SITUACAO, DT_VENCIMENTO) "
                   "VALUES ('01', '00000001', 'DP', '2', '2', '2026-02-01')");
    // The second document was due on 1 February and has this movement on 5 February, so its delay
    // stops at 4 days instead of growing until today.
    banco.executar("INSERT INTO MOVIREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOMOV, DT_MOVIMENTO) "
                   "VALUES ('01', '00000001', 'DP', '2', '04', '2026-02-05')");
    TRecebiveisCliente r(cn.get());
    // The result tells whether the query found a movement. An empty argument sets no filter, so
    // the call with nothing filled finds the row too.
    EXPECT_TRUE(r.FMontaSqlMoviRec("", "", "00000001", "", "CODCLIENTE, DT_MOVIMENTO"));
    EXPECT_FALSE(r.FMontaSqlMoviRec("", "", "00000009", "", "CODCLIENTE, DT_MOVIMENTO"));
    EXPECT_TRUE(r.FMontaSqlMoviRec("", "", "", "", ""));
    // The quotes remain part of the customer code being compared, so no row matches.
    EXPECT_FALSE(r.FMontaSqlMoviRec("", "", "0' OR '", "", ""));
    // An order goes into the statement as text and not as a value, so this one has to raise an
    // error before it can be run.
    EXPECT_ANY_THROW(r.FMontaSqlMoviRec("", "", "00000001", "", "1; DROP TABLE MOVIREC"));

    // The document without a movement and the one with a movement come back as separate entries,
    // each with a single delay.
    const auto atrasos = r.PMontaSQLMaiorAtraso("01", "00000001");
    ASSERT_EQ(atrasos.size(), 2);
    QList<int> maiores;
    for (const auto& a : atrasos) {
        EXPECT_EQ(a.NumeroAtrasos, 1);
        maiores << qRound(a.MaiorAtraso);
    }
    // The order of the two entries is not part of what is tested, so the delays are sorted before
    // the comparison. They were rounded above because they are not whole-number values.
    std::sort(maiores.begin(), maiores.end());
    EXPECT_THAT(maiores, ElementsAre(4, 9));
    // The days found above lead back to the document: 9 gives document 1, and 4 gives document 2
    // even with branch and customer left empty.
    EXPECT_THAT(r.PMontaSQLDocAtraso("01", "00000001", 9), ElementsAre(TDocumentoAtraso{"DP", "1"}));
    EXPECT_THAT(r.PMontaSQLDocAtraso("", "", 4), ElementsAre(TDocumentoAtraso{"DP", "2"}));
    // The fixed time is kept outside this test, so it is cleared for the tests that follow.
    relogio::fixar({});
}

// Twelve terms, the last one deactivated, and fourteen forms. That leaves eleven usable terms and
// fourteen forms, exactly one more than each limit allows.
class PrazosFormas : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        for (int i = 1; i <= 12; ++i)
            banco.executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, DESATIVADO) VALUES "
                                          "('%1', 'PRAZO %2', '%3')")
                               .arg(i, 3, 10, QLatin1Char('0'))
                               .arg(i, 2, 10, QLatin1Char('0'))
                               .arg(i == 12 ? QStringLiteral("S") : QStringLiteral("N")));
        // One value fills both places in the text, so form 01 is described as "FORMA 01".
        for (int i = 1; i <= 14; ++i)
            banco.executar(QStringLiteral("INSERT INTO FORPGTO (CODFORMA, DESCFORMA) VALUES ('%1', 'FORMA %1')")
                               .arg(i, 2, 10, QLatin1Char('0')));
    }
    static QStringList marcados(const QList<TItemPrazoForma>& Itens)
    {
        QStringList r;
        for (const auto& i : Itens)
            if (i.Marcado)
                r << i.Codigo;
        return r;
    }
};

TEST_F(PrazosFormas, ConfirmarGuardaOsCodigosNaOrdemDaLista)
{
    TPrazosFormasCliente g(cn.get());
    ASSERT_TRUE(g.BtIncPrazoFormaClick("A", "", ""));
    // The lists are already open, so a second click reports false.
    EXPECT_FALSE(g.BtIncPrazoFormaClick("A", "", ""));
    EXPECT_EQ(g.CheckListPr().size(), 11);  // the deactivated term is not listed
    EXPECT_EQ(g.CheckListPr().first().Texto, QStringLiteral("001 - PRAZO 01"));
    EXPECT_THAT(marcados(g.CheckListPr()), IsEmpty());
    EXPECT_EQ(g.FocoAoAbrir(), 0);
    // The texts start filled so that confirming with nothing ticked is seen to empty them, not
    // merely to leave them alone.
    QString prazos = "x", formas = "y";
    g.BtConfPrFrClick(prazos, formas);
    EXPECT_TRUE(prazos.isEmpty());
    EXPECT_TRUE(formas.isEmpty());

    g.BtIncPrazoFormaClick("A", prazos, formas);
    // Position 4 is ticked before position 0, yet the text is built by walking the list: 001, then
    // 005. Every code is followed by a slash, the last one too.
    g.CheckListPrClickCheck(4, true, "A");
    g.CheckListPrClickCheck(0, true, "A");
    g.CheckListFrClickCheck(2, true, "A");
    g.CheckListFrClickCheck(0, true, "A");
    g.BtConfPrFrClick(prazos, formas);
    EXPECT_EQ(prazos, QStringLiteral("001/005/"));
    EXPECT_EQ(formas, QStringLiteral("01/03/"));
    EXPECT_FALSE(g.Visivel());

    // Reopened: checked from the texts; Cancel keeps them; a deactivated
    // term is dropped at the next confirmation.
    g.BtIncPrazoFormaClick("A", "001/005/012/", formas);
    // Code 012 stands in the text but has no line in the list, so there is nothing to tick for it.
    EXPECT_THAT(marcados(g.CheckListPr()), ElementsAre("001", "005"));
    EXPECT_THAT(marcados(g.CheckListFr()), ElementsAre("01", "03"));
    // This would add 002. Cancel discards it, and the next opening ticks the boxes from the texts
    // again, so 002 does not turn up in p2.
    g.CheckListPrClickCheck(1, true, "A");
    g.BtCancelPrFrClick();
    EXPECT_EQ(prazos, QStringLiteral("001/005/"));
    g.BtIncPrazoFormaClick("A", "001/005/012/", formas);
    QString p2, f2;
    g.BtConfPrFrClick(p2, f2);
    EXPECT_EQ(p2, QStringLiteral("001/005/"));
}

TEST_F(PrazosFormas, ODecimoPrimeiroPrazoEODecimoQuartoFormaSaoRecusados)
{
    DialogosRoteirizados dialogos;
    TPrazosFormasCliente g(cn.get());
    g.BtIncPrazoFormaClick("I", "", "");
    // Eleven rounds reach position 10, the first tick beyond the ten allowed. The tick is set
    // first and the click that follows it judges the count.
    for (int i = 0; i < 11; ++i) {
        g.CheckListPrClickCheck(i, true, "I");
        g.CheckListPrClick(i, 0);
    }
    // The forms go through the key event instead of the click, so both routes to the limit are
    // covered.
    for (int i = 0; i < 14; ++i) {
        g.CheckListFrClickCheck(i, true, "I");
        g.CheckListFrKeyUp(i, 32);
    }
    const QString aviso = "O número máximo de seleções foi excedido. Selecione até 10 prazos e até 13 formas.";
    // One warning per list: the ten terms and thirteen forms within the limits pass without a
    // message.
    EXPECT_THAT(dialogos.textos(), ElementsAre(aviso, aviso));
    EXPECT_EQ(marcados(g.CheckListPr()).size(), 10);
    // The tick that went over the limit is taken back, so what remains is still valid to confirm.
    EXPECT_FALSE(g.CheckListPr().at(10).Marcado);
    EXPECT_EQ(marcados(g.CheckListFr()).size(), 13);
    EXPECT_FALSE(g.CheckListFr().at(13).Marcado);

    // The arrow keys never warn, even at the limit.
    g.CheckListPrClick(3, 40);
    g.CheckListPrClick(2, 38);
    EXPECT_EQ(dialogos.textos().size(), 2);

    g.BtLimpaPrFrClick();
    EXPECT_THAT(marcados(g.CheckListPr()), IsEmpty());
    EXPECT_THAT(marcados(g.CheckListFr()), IsEmpty());
}

TEST_F(PrazosFormas, NaConsultaAsMarcasNaoMudam)
{
    TPrazosFormasCliente g(cn.get());
    g.BtIncPrazoFormaClick("C", "002/", "");
    // The result is the state the box keeps. In consultation the unticked 001 stays false, and
    // under "P" the ticked 002 stays true although unticking was asked for.
    EXPECT_FALSE(g.CheckListPrClickCheck(0, true, "C"));
    EXPECT_TRUE(g.CheckListPrClickCheck(1, false, "P"));
    EXPECT_FALSE(TPrazosFormasCliente::BotoesHabilitados("C"));
    EXPECT_TRUE(TPrazosFormasCliente::BotoesHabilitados("I"));
    // Whole codes are compared: "01" is inside "001/" as text but is not one of the codes.
    EXPECT_FALSE(TPrazosFormasCliente::ListaContem("001/005/", "01"));
    EXPECT_TRUE(TPrazosFormasCliente::ListaContem("001/005/", "005"));
}

}  // namespace

}  // namespace teste_registers_customers_contas_prazos_cliente_test
