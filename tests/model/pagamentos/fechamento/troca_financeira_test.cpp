// The financial effects of an exchange on a real database: the open
// receivables of the sale reduced in proportion and given back, the cash
// paid back when the sale has none, and the cancellation of that payback.
#include "core/funcoes/relogio.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/sessao/valores_login.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pagamentos/caixa/movimen_dao.h"
#include "model/pagamentos/caixa/sangria_dao.h"
#include "model/pagamentos/fechamento/troca_financeira.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/falha.h"

#include <gtest/gtest.h>
#include <vector>

namespace teste_model_pagamentos_fechamento_troca_financeira_test {

namespace {

// The exchange is given in memory, so a reduction can be tried with no stored exchange behind it.
// The reversal is different: it is called with an id and needs the lines in TROCA_ITEM, which the
// test that uses it inserts itself.
class TrocaFalsa : public ITrocaFinanceira {
public:
    QString GetCodempresa() const override { return QStringLiteral("01"); }
    QList<TLinhaTrocaFinanceira> GetItens() const override { return linhas; }

    // A line of exchange Id of customer 00000001's order Tipo/Codigo in
    // branch 01.
    TrocaFalsa& linha(const char* Id, const char* Tipo, const char* Codigo, double Valor)
    {
        // The values are positional: exchange id, branch, order type, order code, customer and
        // value. Type and code sit side by side as plain strings, so swapping them would still
        // compile.
        linhas << TLinhaTrocaFinanceira{QLatin1String(Id), QStringLiteral("01"), QLatin1String(Tipo),
                                        QLatin1String(Codigo), QStringLiteral("00000001"), Valor};
        // Returning the object lets calls be chained, and the lines are kept in the order of the
        // calls, which the failure test relies on.
        return *this;
    }
    QList<TLinhaTrocaFinanceira> linhas;
};

class TrocaFinanceira : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The DAOs work on this connection, while the rows are prepared through banco.
        cn = banco.novaConexao();
        // The clock, the movement date of the login and the opening date written by abrirCaixa all
        // say 4 May 2026. They have to agree for the register to be the one open on the current
        // day; 10:30 reappears as the time of the cash withdrawal.
        relogio::fixar(QDateTime(QDate(2026, 5, 4), QTime(10, 30)));
        // This user must match the USUARIO that abrirCaixa writes, and it is the one expected in
        // the movements and withdrawals.
        ValoresLogin().UsuarioLogado = QStringLiteral("CAIXA1");
        ValoresLogin().FilialLogada = QStringLiteral("01");
        ValoresLogin().DataMovimento = QStringLiteral("04/05/2026");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'ANA')");
        // The cash account of a payback comes from this parameter and is expected in CONTACX.
        // Being an UPDATE, it needs the parameter row to be there already.
        banco.executar("UPDATE PARAMTROCAS SET ABATERFINANCEIROCONTACXDEV = '1010009'");
    }
    void TearDown() override { relogio::fixar({}); }

    // A receivable of customer 00000001 in branch 01.
    void parcela(const char* Codigo, double Valor, const char* Origem = "5500000123", const char* Situacao = "1",
                 double Pago = 0, double Venda = 0)
    {
        // The first arg call fills %1 to %3 in one pass and the later ones take the lowest marker
        // left, so their order matters. Numbers are written with a decimal point whatever the
        // locale, as SQL requires. VALORORIGABATIMENTO starts at 0, meaning nothing has been
        // reduced yet.
        banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                      "SITUACAO, VALORDOCTO, VALORPAGO, VALORVENDA, NOSSONUMERO, DT_EMISSAO, "
                                      "VALORORIGABATIMENTO) VALUES ('01', '00000001', 'DP', '%1', '%2', '%3', %4, %5, %6, "
                                      "'', '2026-04-01', 0)")
                           .arg(QLatin1String(Codigo), QLatin1String(Origem), QLatin1String(Situacao))
                           .arg(Valor)
                           .arg(Pago)
                           .arg(Venda));
    }
    // Gives one column of a sale's receivables as a single string, in order of CODDOCTO and
    // separated by blanks, so that "28 28 14 0" reads as documents A, B, C and D.
    QString valores(const char* Coluna, const char* Origem = "5500000123")
    {
        QStringList v;
        TSQLQuery q(cn.get());
        q.SQL() << QStringLiteral("SELECT %1 AS V FROM DOCUREC WHERE NUMDOCORIG = '%2' ORDER BY CODDOCTO")
                       .arg(QLatin1String(Coluna), QLatin1String(Origem));
        for (q.Open(); !q.Eof(); q.Next()) {
            // SITUACAO is a code and is read as text. Other columns are printed with at most ten
            // significant digits, which turns 28.00 into "28" and hides the residue of double
            // arithmetic.
            const TField& f = q.FieldByName(QStringLiteral("V"));
            v << (QLatin1String(Coluna) == QLatin1String("SITUACAO") ? f.AsString()
                                                                      : QString::number(f.AsFloat(), 'g', 10));
        }
        return v.join(QLatin1Char(' '));
    }
    // The text is appended to the statement as it stands, so callers may add a WHERE after the
    // table name.
    int linhas(const char* Tabela) { return banco.valor(QStringLiteral("SELECT COUNT(*) FROM ") + Tabela).toInt(); }
    void abrirCaixa(const char* Fechamento = "NULL")
    {
        // Fechamento enters the statement unquoted, so that NULL can mean a register still open. A
        // closing date must therefore bring its own quotes.
        banco.executar(QStringLiteral("INSERT INTO ABERTURACAIXA (USUARIO, DT_ABERTURA, HORA_AB, DT_FECHA, CODEMPRESA, "
                                      "CODTURNO) VALUES ('CAIXA1', '2026-05-04', '08:00', %1, '01', 'T1')")
                           .arg(QLatin1String(Fechamento)));
    }
    // The cash payback of an exchange as AbaterTroca writes it.
    void devolucao(TMovimenDao& Dao, const char* Id, const char* Pedido, double Valor)
    {
        // Of the values passed here, only the history text holds the exchange's id. Cancelling by
        // id therefore depends on this wording staying equal to what AbaterTroca writes.
        Dao.InserirDevolucao("01", "1010009",
                             TMovimenDao::HistoricoDevolucaoTroca(QLatin1String(Id)) + "55 - " + Pedido + " de ANA;",
                             QStringLiteral("55") + Pedido, "D", Valor);
    }

    ConexaoDosParametros parametros;
    std::unique_ptr<TSQLConnection> cn;
};

}  // namespace

TEST_F(TrocaFinanceira, AbateAsParcelasEmAbertoNaProporcaoEDesfaz)
{
    // The open documents add up to 100, so an exchange of 30 takes 30% of each: 12, 12 and 6,
    // leaving 28, 28 and 14.
    parcela("A", 40);
    parcela("B", 40);
    parcela("C", 20);
    // Settled by an earlier exchange: its movement becomes a return.
    parcela("D", 0, "5500000123", "6");
    banco.executar("INSERT INTO MOVIREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOMOV) "
                   "VALUES ('01', '00000001', 'DP', 'D', '01')");
    // The same kind of movement on the open document A serves as a control: only the one of the
    // settled D may change to 09.
    banco.executar("INSERT INTO MOVIREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOMOV) "
                   "VALUES ('01', '00000001', 'DP', 'A', '01')");

    TDocurecDao dao(cn.get());
    // A null exchange is answered with false, not with an exception.
    EXPECT_FALSE(dao.AbaterTroca(nullptr));
    TrocaFalsa troca;
    // Type and code join into 5500000123, the default origin number of parcela, which is how the
    // receivables are found.
    troca.linha("2600000001", "55", "00000123", 30);
    ASSERT_TRUE(dao.AbaterTroca(&troca));

    EXPECT_EQ(valores("VALORDOCTO"), "28 28 14 0");
    // The value before the reduction is kept beside the reduced one; it is what allows the amounts
    // to be given back later.
    EXPECT_EQ(valores("VALORORIGABATIMENTO"), "40 40 20 0");
    EXPECT_EQ(valores("SITUACAO"), "1 1 1 6");
    EXPECT_TRUE(dao.Abatimentos().isEmpty()) << "every document open and without a bank slip";
    EXPECT_EQ(banco.valor("SELECT TIPOMOV FROM MOVIREC WHERE CODDOCTO = 'D'").toString(), "09");
    EXPECT_EQ(banco.valor("SELECT TIPOMOV FROM MOVIREC WHERE CODDOCTO = 'A'").toString(), "01");
    // The sale has receivables, so no cash movement is made.
    EXPECT_EQ(linhas("MOVIMEN"), 0);

    // The exchange object used for the reduction does not help here: with no stored lines under
    // this id there is nothing to reverse, and the receivables stay reduced.
    EXPECT_FALSE(dao.EstornarAbatimentoTroca("2600000001")) << "no lines stored yet";
    banco.executar("INSERT INTO TROCA_CAB (IDTROCA, CODEMPRESA) VALUES ('2600000001', '01')");
    banco.executar("INSERT INTO TROCA_ITEM (IDTROCA, IDITEMTROCA, VALOR, CODEMPRESADOCTOORIGEM, TIPODOCTOORIGEM, "
                   "CODDOCTOORIGEM, CODCLIENTEORIGEM) VALUES ('2600000001', 1, 30, '01', '55', '00000123', '00000001')");
    ASSERT_TRUE(dao.EstornarAbatimentoTroca("2600000001"));
    EXPECT_EQ(valores("VALORDOCTO"), "40 40 20 0");
    EXPECT_EQ(valores("SITUACAO"), "1 1 1 6");
    // The kept values return to 0 once given back, the same state as before the reduction.
    // Document D, settled earlier, keeps its situation 6.
    EXPECT_EQ(valores("VALORORIGABATIMENTO"), "0 0 0 0");
}

struct CasoArredondamento {
    std::vector<double> parcelas;
    double abater;
    const char* resultado;
};

TEST_F(TrocaFinanceira, CadaParteArredondadaADuasCasasEAUltimaFicaComOResto)
{
    // Each share is rounded half away from zero, the last takes what the
    // others left.
    const CasoArredondamento casos[] = {
        {{10, 10}, 0.05, "9.97 9.98"},
        {{10, 10, 10}, 0.05, "9.98 9.98 9.99"},
        {{33.33, 33.33, 33.34}, 10, "30 30 30"},
        {{10, 30}, 0.25, "9.94 29.81"},
        {{40, 40, 20}, 100, "0 0 0"},
        {{40, 40, 20}, 100.02, "40 40 20"},
    };
    int n = 0;
    for (const CasoArredondamento& c : casos) {
        // Each case gets its own sale number, 5510000001 onwards, so the receivables of earlier
        // cases stay out of its reduction and its result.
        const QByteArray origem = QByteArray("55") + QByteArray::number(10000000 + ++n);
        // Case number and letter form distinct document codes such as 1A and 1B, and their order
        // decides which receivable comes last in the result.
        char letra = 'A';
        for (double v : c.parcelas)
            parcela((QByteArray::number(n) + letra++).constData(), v, origem.constData());
        TDocurecDao dao(cn.get());
        TrocaFalsa troca;
        // Skipping two characters drops the leading 55, which is passed separately as the type.
        troca.linha("2600000001", "55", origem.constData() + 2, c.abater);
        // The call also answers true in the case of 100.02, so its result does not tell whether an
        // amount was changed.
        ASSERT_TRUE(dao.AbaterTroca(&troca));
        EXPECT_EQ(valores("VALORDOCTO", origem.constData()), c.resultado) << c.abater;
    }
}

TEST_F(TrocaFinanceira, VendaComParteQuitadaEntraNaListaDeAbatimentos)
{
    // Half of this sale of 100 is already paid, so the whole 30 falls on B, which goes from 50 to
    // 20, and A is not touched.
    parcela("A", 50, "5500000123", "3", 50, 100);
    parcela("B", 50, "5500000123", "1", 0, 100);
    TDocurecDao dao(cn.get());
    TrocaFalsa troca;
    troca.linha("2600000001", "55", "00000123", 30);
    ASSERT_TRUE(dao.AbaterTroca(&troca));
    EXPECT_EQ(dao.Abatimentos(), QStringList{"5500000123/01/00000001/55/30/50"});
    EXPECT_EQ(valores("VALORDOCTO"), "50 20");

    TrocaFalsa outra;
    outra.linha("2600000002", "55", "00000123", 12.5);
    ASSERT_TRUE(dao.AbaterTroca(&outra));
    // The amount is written with a decimal comma. The final 50 is the same as before although B
    // has dropped to 20, so it is not the balance still open.
    EXPECT_EQ(dao.Abatimentos(), QStringList{"5500000123/01/00000001/55/12,5/50"}) << "a new list each time";
}

// Type 56 with an invoice gives type, series and invoice number: 56, 1 and 000321. Without an
// invoice it gives type and order code. Type 65 gives OS and the code. Type 55 gives OS and the
// service order padded to eight digits when the order closed one, here 7, and otherwise type and
// code.
TEST_F(TrocaFinanceira, NumeroDeOrigemPeloTipoDoDocumento)
{
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, CODCLIENTE, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, DT_EMISSAO) "
                   "VALUES ('01', '00000001', '000321', '1', '56', '00000050', '2026-04-01')");
    banco.executar("INSERT INTO OS_OSCABECALHO (IDOS_OSCABECALHO, TIPOPEDIDO, CODCLIENTE, CODEMPRESA) "
                   "VALUES (7, '55', '00000001', '01')");
    banco.executar("INSERT INTO OS_OSENCERRAMENTO (IDOS_OSCABECALHO, CODPEDIDO) VALUES (7, '00000060')");
    struct Caso {
        const char* tipo;
        const char* codigo;
        const char* origem;
    } casos[] = {
        {"56", "00000050", "561000321"},
        {"56", "00000051", "5600000051"},
        {"65", "123", "OS123"},
        {"55", "00000060", "OS00000007"},
        {"55", "00000070", "5500000070"},
    };
    TDocurecDao dao(cn.get());
    for (const Caso& c : casos) {
        // One receivable of 100 is stored under the expected number. A number formed differently
        // would not find it, and the 10 would not come off; the count of cash movements after the
        // loop confirms that no case ended in a payback.
        parcela(c.origem, 100, c.origem);
        TrocaFalsa troca;
        troca.linha("2600000001", c.tipo, c.codigo, 10);
        ASSERT_TRUE(dao.AbaterTroca(&troca));
        EXPECT_EQ(valores("VALORDOCTO", c.origem), "90") << c.origem;
    }
    EXPECT_EQ(linhas("MOVIMEN"), 0);

    QString numero = "antes";
    dao.RetornaNumDocOrigNota("00000099", numero);
    EXPECT_EQ(numero, "antes") << "no invoice leaves it as it was";
}

TEST_F(TrocaFinanceira, VendaSemReceberDevolveEmDinheiro)
{
    for (bool aberto : {true, false}) {
        // Both passes run on the same database, so what the first one wrote must go before the
        // rows of the second are counted.
        banco.executar("DELETE FROM MOVIMEN");
        banco.executar("DELETE FROM SANGRIA");
        banco.executar("DELETE FROM ABERTURACAIXA");
        abrirCaixa(aberto ? "NULL" : "'2026-05-04'");
        // A code numbered before the generator: the next one goes past it.
        banco.executar("INSERT INTO SANGRIA (CODSANGRIA, USUARIO) VALUES ('00000041', 'OUTRO')");

        TDocurecDao dao(cn.get());
        TrocaFalsa troca;
        // No receivable carries the number 5500000777, which is what leads to the payback in cash.
        troca.linha("2600000001", "55", "00000777", 30);
        ASSERT_TRUE(dao.AbaterTroca(&troca));
        EXPECT_TRUE(dao.Abatimentos().isEmpty());

        // The cash movement is written whether the register is open or closed; the withdrawal
        // further down needs an open one.
        ASSERT_EQ(linhas("MOVIMEN"), 1);
        EXPECT_EQ(banco.valor("SELECT HISTORICO FROM MOVIMEN").toString(),
                  "Ref. Devolução de troca nº 2600000001 do Pedido 55 - 00000777 de ANA;");
        // The columns are joined without separators: account 1010009, D, origin number 5500000777
        // and branch 01.
        EXPECT_EQ(banco.valor("SELECT CONTACX || DC || NUMDOCORIG || CODEMPRESA FROM MOVIMEN").toString(),
                  "1010009D550000077701");
        EXPECT_DOUBLE_EQ(banco.valor("SELECT VALORMOV FROM MOVIMEN").toDouble(), 30);

        // The filter leaves out the row of OUTRO, inserted above just to occupy code 00000041.
        ASSERT_EQ(linhas("SANGRIA WHERE USUARIO = 'CAIXA1'"), aberto ? 1 : 0) << aberto;
        if (aberto) {
            EXPECT_EQ(banco.valor("SELECT CODSANGRIA || '|' || DC || '|' || HORASANGRIA || '|' || CODTURNO || '|' "
                                  "|| CODEMPRESA || '|' || MOTIVO FROM SANGRIA WHERE USUARIO = 'CAIXA1'")
                          .toString(),
                      "00000042|D|10:30|T1|01|Troco referente a troca nº 2600000001 do pedido 00000777");
            EXPECT_DOUBLE_EQ(banco.valor("SELECT VALOR FROM SANGRIA WHERE USUARIO = 'CAIXA1'").toDouble(), 30);
        }
    }
}

TEST_F(TrocaFinanceira, CancelamentoTocaSoATrocaDadaENoDiaApaga)
{
    TMovimenDao movimen(cn.get());
    TSangriaDao sangria(cn.get());
    abrirCaixa();
    // The ids are prefixes of one another, so a search for 1 that did not mark where the number
    // ends would also take 10 and 100. The register is opened beforehand because withdrawals are
    // not written with it closed.
    for (const char* id : {"1", "10", "100"}) {
        devolucao(movimen, id, "00000010", 25);
        ASSERT_TRUE(sangria.InserirTrocoTroca("01", "00000010", QLatin1String(id), 25));
    }

    ASSERT_TRUE(movimen.ExcluirDevolucaoTroca("1"));
    sangria.ExcluirTrocoTroca("1");
    // The blank after the number is what ends it in the pattern: "nº 1 " does not occur in "nº 10
    // ".
    EXPECT_EQ(linhas("MOVIMEN WHERE HISTORICO LIKE '%nº 1 %'"), 0);
    EXPECT_EQ(linhas("MOVIMEN"), 2) << "exchanges 10 and 100 keep theirs";
    EXPECT_EQ(linhas("SANGRIA"), 2);
    EXPECT_EQ(linhas("SANGRIA WHERE MOTIVO LIKE '%nº 1 %'"), 0);
    // A second deletion finds nothing left and answers false.
    EXPECT_FALSE(movimen.ExcluirDevolucaoTroca("1"));

    // On a later day the payback stays and is reversed instead.
    relogio::fixar(QDateTime(QDate(2026, 5, 5), QTime(9, 0)));
    EXPECT_FALSE(movimen.ExcluirDevolucaoTroca("10"));
    EXPECT_EQ(linhas("MOVIMEN"), 2);
    // The deletion answered false and left the rows alone, which is the cue to reverse instead: a
    // C movement of the same value, on the account given here, is added beside the original D.
    movimen.EstornarDevolucaoTroca("10", "1010002");
    ASSERT_EQ(linhas("MOVIMEN WHERE DC = 'C'"), 1) << "exchange 100 is not reversed";
    EXPECT_EQ(banco.valor("SELECT HISTORICO FROM MOVIMEN WHERE DC = 'C'").toString(),
              "Ref. Estorno de troca do Pedido 55 - 00000010 de ANA;");
    // The joined values are account 1010002, origin number 5500000010, branch 01 and user CAIXA1.
    EXPECT_EQ(banco.valor("SELECT CONTACX || NUMDOCORIG || CODEMPRESA || USUARIO FROM MOVIMEN WHERE DC = 'C'").toString(),
              "10100025500000010" "01CAIXA1");
    // The reversal is dated by the clock, not by the login, whose movement date still says 4 May.
    EXPECT_EQ(banco.valor("SELECT DT_MOVIMENTO FROM MOVIMEN WHERE DC = 'C'").toDateTime().date(), QDate(2026, 5, 5));
    EXPECT_DOUBLE_EQ(banco.valor("SELECT VALORMOV FROM MOVIMEN WHERE DC = 'C'").toDouble(), 25);
}

TEST_F(TrocaFinanceira, FalhaNoAbatimentoNaoDeixaNada)
{
    parcela("A", 40);
    banco.executar("CREATE EXCEPTION E_TESTE_ABATIMENTO 'abatimento recusado'");
    // The trigger refuses just the updates that change VALORDOCTO, so the rest of the work can go
    // ahead and there is something to undo when the failure comes.
    banco.executar("CREATE TRIGGER DOCUREC_TESTE FOR DOCUREC BEFORE UPDATE AS BEGIN "
                   "IF (NEW.VALORDOCTO <> OLD.VALORDOCTO) THEN EXCEPTION E_TESTE_ABATIMENTO; END");
    // An open register is needed for the check on SANGRIA to mean anything: with it closed the
    // first line would write no withdrawal to undo.
    abrirCaixa();

    TDocurecDao dao(cn.get());
    TrocaFalsa troca;
    // The order matters. The first line has no receivable and pays back in cash; the second then
    // fails on document A. One transaction must cover both lines for the payback to disappear.
    troca.linha("2600000001", "55", "00000777", 30).linha("2600000001", "55", "00000123", 10);
    const QString erro = falha([&] { dao.AbaterTroca(&troca); });
    EXPECT_TRUE(erro.contains("abatimento recusado")) << erro.toStdString();
    EXPECT_EQ(erro.count('\r'), 2) << "the reduction's class name, then the line's";
    EXPECT_EQ(linhas("MOVIMEN"), 0) << "the first line's payback is undone";
    EXPECT_EQ(linhas("SANGRIA"), 0);
    EXPECT_EQ(valores("VALORDOCTO"), "40");
    // The kept original value is undone as well, so the document does not look reduced.
    EXPECT_EQ(valores("VALORORIGABATIMENTO"), "0");
}

}  // namespace teste_model_pagamentos_fechamento_troca_financeira_test
