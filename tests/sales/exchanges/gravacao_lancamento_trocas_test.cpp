/*
 * Drives the save of an exchange on a real database, from the credit and abatement decision
 * through the checks to the write. Tests set PARAMTROCAS and the source documents with SQL, then
 * call prepara and linha, and compare tables and recorded dialogs afterwards. The tests of the
 * write itself put the decisions by hand into FGeraCredito or FGeraAbatimento and call
 * FGravaTroca. The question about sales that cannot be abated comes before the transaction, so
 * what it learned or deferred must still hold when the write runs. Both namespaces alias the one
 * fixture, which keeps their equal suite name a single gtest suite.
 */
#include "gravacao_lancamento_trocas_teste.h"

#include "core/db/sql_connection.h"
#include "core/texto/rotinas_numero.h"
#include "sales/exchanges/gravacao_lancamento_trocas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_exchanges_gravacao {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using GravacaoLancamentoTrocas = GravacaoTrocasTeste;

// Credit (G) and abatement (B) settings, with or without a line without
// origin: who is asked what and what the save then gives.
TEST_F(GravacaoLancamentoTrocas, DecisoesDeCreditoEAbatimento)
{
    const QString perguntaCredito = QStringLiteral("Deseja gerar crédito na troca?");
    const QString perguntaAbatimento = QStringLiteral("Deseja gerar Abatimento do Financeiro na troca?");
    const QString perguntaAmbos = QStringLiteral("Deseja gerar Abatimento do Financeiro ou Crédito nesta troca?");
    // sim queues answers to the yes/no question, generica the button indexes given by the generic
    // message; credito and abatimento count only when segue is true.
    struct Caso {
        const char* nome;
        int g, b;
        bool semOrigem;
        QList<bool> sim;
        QList<int> generica;
        bool segue, credito, abatimento;
        QStringList perguntas, genericas;
        int liberacoes;
    };
    // For both settings 0 means no, 1 yes and 2 ask, but each bends the other. G1 leaves B1
    // without effect. A line without origin drops the question of B2, yet under G2 B1 it brings
    // the credit question up while the abatement is still made. With all lines from a document, G2
    // B1 asks nothing and gives no credit. Two settings at 2 merge into one question, where button
    // 0 is the credit.
    const Caso casos[] = {
        {"G1 B1: only the credit", 1, 1, false, {}, {}, true, true, false, {}, {}, 0},
        {"G0 B2 with a line without origin: nothing asked", 0, 2, true, {}, {}, true, false, false, {}, {}, 0},
        {"G2 B1 with a line without origin: credit asked and abated", 2, 1, true, {true}, {}, true, true, true,
         {perguntaCredito}, {}, 1},
        {"G2 B1 all with origin: abated, nothing asked", 2, 1, false, {}, {}, true, false, true, {}, {}, 0},
        {"G0 B2: Sim abates", 0, 2, false, {}, {0}, true, false, true, {}, {perguntaAbatimento}, 0},
        {"G0 B2: Não goes on without", 0, 2, false, {}, {1}, true, false, false, {}, {perguntaAbatimento}, 0},
        {"G0 B2: Cancelar stops", 0, 2, false, {}, {2}, false, false, false, {}, {perguntaAbatimento}, 0},
        {"G2 B2: Crédito with a manager", 2, 2, false, {}, {0}, true, true, false, {}, {perguntaAmbos}, 1},
        {"G2 B2: closed stops", 2, 2, false, {}, {}, false, false, false, {}, {perguntaAmbos}, 0},
        {"G2 B0: No gives nothing", 2, 0, false, {false}, {}, true, false, false, {perguntaCredito}, {}, 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Written before prepara, which reads the settings again; the other order would test the
        // previous case's values.
        parametros(caso.g, caso.b);
        prepara();
        linha(QStringLiteral("00000777"));
        if (caso.semOrigem)
            linha({});
        for (bool s : caso.sim)
            dialogos.responder(s);
        // An empty list makes the generic message return 4, which here counts as closing it
        // without a choice.
        respostasGenericas = caso.generica;
        perguntasGenericas.clear();
        liberacao.pedidos.clear();
        // Clears the recorded texts after the answers were queued, and the queue has to survive
        // it: the third case needs its true and the last one its false.
        dialogos.limpar();

        EXPECT_EQ(motor->Gravacao().FDecideCreditoAbatimento(), caso.segue);
        if (caso.segue) {
            EXPECT_EQ(ctx().FGeraCredito, caso.credito);
            EXPECT_EQ(ctx().FGeraAbatimento, caso.abatimento);
        }
        EXPECT_EQ(dialogos.textos(), caso.perguntas);
        EXPECT_EQ(perguntasGenericas, caso.genericas);
        // One release is asked for when the credit comes from an answer, as in the third and
        // eighth cases, and none when G1 gives it by itself.
        EXPECT_EQ(liberacao.pedidos.size(), caso.liberacoes);
        for (bool somenteGerente : liberacao.pedidos)
            EXPECT_TRUE(somenteGerente);
    }
    // The button lists pile up over the whole loop, so the first one belongs to the first case
    // that reached the generic message, the abatement question.
    ASSERT_FALSE(botoesGenericos.isEmpty());
    EXPECT_EQ(botoesGenericos.first(),
              (QStringList{QStringLiteral("&Sim"), QStringLiteral("&Não"), QStringLiteral("&Cancelar")}));
}

// The checks before the write: an abated order paying with two forms (of
// its own branch and type only), the walk-in customer and "00000000".
TEST_F(GravacaoLancamentoTrocas, RecusasAntesDaGravacao)
{
    executar("UPDATE PARAFAT SET CLIENTEAV = '99'");
    // The same number under another type pays in two forms: not this order.
    executar("INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRDINHEIRO, VLRCARTAO) "
             "VALUES ('01', '56', '00000777', 10, 20)");
    // This order has a single form, 30 to receive. The second case adds 5 in cash and so reaches
    // two, while the 10 and 20 of type 56 must not count.
    executar("INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRRECEBER) VALUES ('01', '55', '00000777', 30)");
    struct Caso {
        const char* nome;
        const char* encefat;
        bool abater;
        const char* cliente;
        const char* aviso;
    };
    // A null encefat leaves the payments alone, and a null aviso means that the checks pass.
    // abater is false for the two customers, so their refusal owes nothing to the payment forms.
    const Caso casos[] = {
        {"one form of this order", nullptr, true, "00000001", nullptr},
        {"two forms of this order", "UPDATE ENCEFAT SET VLRDINHEIRO = 5 WHERE TIPOPEDIDO = '55'", true, "00000001",
         "Não é possível prosseguir com o abatimento financeiro. O pedido 00000777 possui mais de uma forma de "
         "pagamento."},
        {"walk-in customer", nullptr, false, "99", "Não é permitido informar cliente avulso."},
        {"customer zero", nullptr, false, "0", "Não é permitido informar cliente avulso."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        if (caso.encefat)
            executar(QLatin1String(caso.encefat));
        prepara();
        linha(QStringLiteral("00000777"));
        // Set after prepara, which starts over with a new engine; the decision step itself is not
        // run here.
        ctx().FGeraAbatimento = caso.abater;
        tela.DefinirTexto(QStringLiteral("vClienteCredito.edCodCliente"), QLatin1String(caso.cliente));
        dialogos.limpar();
        EXPECT_EQ(motor->Gravacao().FValidaGravacao(), caso.aviso == nullptr);
        if (caso.aviso)
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(caso.aviso)));
        else
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        // Puts the cash back to 0, so the order has one form again for the cases that follow.
        if (caso.encefat)
            executar("UPDATE ENCEFAT SET VLRDINHEIRO = 0 WHERE TIPOPEDIDO = '55'");
    }
}

// A new exchange of a coupon sale with a credit: header, line and credit
// kept together, the number shown, the journal row written.
TEST_F(GravacaoLancamentoTrocas, IncluiComCreditoEGravaODiario)
{
    executar("UPDATE PARAMTROCAS SET EMITECOMPROVANTEDETROCA = 0, MOVIMENTACAODEESTOQUE = 0");
    // The invoice of the coupon sale. Its number, operation and shift reappear in the journal row,
    // while the journal's series is 00 and not this 1.
    executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODOPER, CODTURNO) "
             "VALUES ('01', '00004321', '1', '56', '00000777', '510', 'T1')");
    prepara();
    linha(QStringLiteral("00000777"), 30, QStringLiteral("56"));
    // The header has the same branch, type and order as the line, so the sale is in the document
    // list as well as in the grid.
    ctx().cdsCabec.Append();
    ctx().cdsCabec.FieldByName(QStringLiteral("CODEMPRESA")).SetValue(QStringLiteral("01"));
    ctx().cdsCabec.FieldByName(QStringLiteral("TIPOPEDIDO")).SetValue(QStringLiteral("56"));
    ctx().cdsCabec.FieldByName(QStringLiteral("CODPEDIDO")).SetValue(QStringLiteral("00000777"));
    ctx().cdsCabec.Post();
    // Typed as 1 but stored as 00000001: the header check below reads 01, 00000001 and ADMIN run
    // together.
    tela.DefinirTexto(QStringLiteral("vClienteCredito.edCodCliente"), QStringLiteral("1"));
    tela.DefinirTexto(QStringLiteral("edtDtTroca"), QStringLiteral("04/05/2026"));
    ctx().FGeraCredito = true;

    ASSERT_TRUE(motor->Gravacao().FGravaTroca(modoTroca::Inclusao));

    const QString numero = QStringLiteral("2600000001");
    EXPECT_EQ(tela.Texto(QStringLiteral("edtIdTroca")), numero);
    // The amount is formatted with the context's own mask, so the expected text follows the
    // settings instead of a fixed number of decimals.
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Troca \"2600000001\" incluída com sucesso.\r"
                                                              "Crédito gerado R$ ")
                                               + formatarMascara(ctx().MascaraValor(), 30) + QLatin1Char('.')));
    EXPECT_EQ(valor("SELECT CODEMPRESA || CODCLIENTE || USUARIO FROM TROCA_CAB").toString(),
              QStringLiteral("0100000001ADMIN"));
    // The expected text joins product 000010, type 56, order 00000777 and customer 00000001.
    EXPECT_EQ(valor("SELECT CODPROD || TIPODOCTOORIGEM || CODDOCTOORIGEM || CODCLIENTEORIGEM FROM TROCA_ITEM "
                    "WHERE IDITEMTROCA = 1")
                  .toString(),
              QStringLiteral("000010560000077700000001"));
    EXPECT_DOUBLE_EQ(valor("SELECT VALORMOVIMENTO FROM CREDITOS WHERE TIPODOCUMENTO = '99' AND DOCUMENTO = "
                           "'2600000001' AND TIPOREGISTRO = 'C'")
                         .toDouble(),
                     30);
    // In standard SQL one null makes the whole joined text null, so this comparison also fails
    // when a single column was left unfilled.
    EXPECT_EQ(valor("SELECT ROTINA || '|' || SERIE || '|' || NUMNF || '|' || CADOPER || '|' || CODTURNO || '|' || "
                    "DESCRICAO FROM LOGSISTEMA")
                  .toString(),
              QStringLiteral("CHECKOUT|00|00004321|510|T1|DEVOLUCAO DE MERCADORIAS"));
    EXPECT_EQ(valor("SELECT HISTORICO FROM LOGSISTEMA").toString(),
              QStringLiteral("REALIZADO DEVOLUCAO;\rPRODUTO(S):  000010 - CAMISA."));
    // A flag left on would give the next save on this engine a credit that nobody decided on.
    EXPECT_FALSE(ctx().FGeraCredito) << "the decisions are cleared after a save";
}

// A write that fails after the receivables were abated takes the abatement
// back with the rest, warns, and prints nothing.
TEST_F(GravacaoLancamentoTrocas, FalhaNaGravacaoDesfazTudoInclusiveOAbatimento)
{
    // The receipt is switched on here, so that its absence after the failure means something.
    executar("UPDATE PARAMTROCAS SET EMITECOMPROVANTEDETROCA = 1, MOVIMENTACAODEESTOQUE = 0");
    // An open receivable of 100 whose NUMDOCORIG joins type 55 and order 00000777. The line's 30
    // fits into it, so the abatement can succeed before the line fails.
    executar("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, DT_EMISSAO, "
             "DT_VENCIMENTO, VALORDOCTO, SITUACAO, NOSSONUMERO) VALUES ('01', '00000001', 'DP', '777-1', "
             "'5500000777', '2026-05-01', '2026-06-01', 100, '1', '')");
    prepara();
    // A unit wider than its column: the line's insert fails.
    linha(QStringLiteral("00000777"), 30, QStringLiteral("55"), QStringLiteral("UNIDADE-LARGA"));
    tela.DefinirTexto(QStringLiteral("vClienteCredito.edCodCliente"), QStringLiteral("00000001"));
    ctx().FGeraAbatimento = true;

    // The user is warned and the exception still leaves the save, so a caller has to expect both.
    EXPECT_ANY_THROW(motor->Gravacao().FGravaTroca(modoTroca::Inclusao));

    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Houve um problema ao gravar a movimentação de troca.")));
    EXPECT_EQ(linhas("TROCA_CAB"), 0);
    EXPECT_EQ(linhas("TROCA_ITEM"), 0);
    // The empty exchange tables would not reveal an abatement that stayed, since it sits in this
    // table: part of the 30 left here would lower the 100.
    EXPECT_DOUBLE_EQ(valor("SELECT VALORDOCTO FROM DOCUREC").toDouble(), 100);
    // A transaction left open would take in whatever is written next on this connection.
    EXPECT_FALSE(TConexao::get()->GetConexao()->InTransaction());
}

// The sales that cannot be abated are asked about before the transaction
// begins; the answer is carried into the save.
TEST_F(GravacaoLancamentoTrocas, FinanceiroTrocaPerguntadoAntesDaTransacao)
{
    executar("UPDATE PARAMTROCAS SET EMITECOMPROVANTEDETROCA = 0, MOVIMENTACAODEESTOQUE = 0");
    // A receivable already settled, with 0 open and 100 paid: nothing is left to abate, so the
    // sale has to be asked about.
    executar("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, DT_EMISSAO, "
             "DT_VENCIMENTO, VALORDOCTO, SITUACAO, NOSSONUMERO, VALORPAGO) VALUES ('01', '00000001', 'DP', '777-1', "
             "'5500000777', '2026-05-01', '2026-06-01', 0, '2', '', 100)");
    prepara();
    linha(QStringLiteral("00000777"));
    tela.DefinirTexto(QStringLiteral("vClienteCredito.edCodCliente"), QStringLiteral("00000001"));
    ctx().FGeraAbatimento = true;
    QStringList listadas;
    // Starts as true, so the check below also fails when the question is not put at all.
    bool emTransacao = true;
    Registro<TTrocaBO::TFinanceiroTroca>::Substituicao financeiro{[&](const QStringList& Lista, const QString&) {
        listadas = Lista;
        emTransacao = TConexao::get()->GetConexao()->InTransaction();
        return 1;
    }};

    ASSERT_TRUE(motor->Gravacao().FGravaTroca(modoTroca::Inclusao));

    ASSERT_EQ(listadas.size(), 1);
    // The entry begins with document 5500000777, branch 01, customer 00000001 and type 55, split
    // by slashes; the rest is left unchecked.
    EXPECT_TRUE(listadas.first().startsWith(QStringLiteral("5500000777/01/00000001/55/")));
    EXPECT_FALSE(emTransacao);
    // Answer 1 holds back just the credit; the exchange is still written.
    EXPECT_EQ(linhas("TROCA_CAB"), 1);
    EXPECT_EQ(linhas("CREDITOS"), 0) << "answered to generate nothing";
}

// When the sales that cannot be abated are no longer those the user was
// asked about, the save stops and keeps nothing.
TEST_F(GravacaoLancamentoTrocas, FinanceiroMudadoDuranteAPerguntaParaAGravacao)
{
    executar("UPDATE PARAMTROCAS SET EMITECOMPROVANTEDETROCA = 0, MOVIMENTACAODEESTOQUE = 0");
    executar("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, DT_EMISSAO, "
             "DT_VENCIMENTO, VALORDOCTO, SITUACAO, NOSSONUMERO, VALORPAGO) VALUES ('01', '00000001', 'DP', '777-1', "
             "'5500000777', '2026-05-01', '2026-06-01', 0, '2', '', 100)");
    prepara();
    linha(QStringLiteral("00000777"));
    tela.DefinirTexto(QStringLiteral("vClienteCredito.edCodCliente"), QStringLiteral("00000001"));
    ctx().FGeraAbatimento = true;
    Registro<TTrocaBO::TFinanceiroTroca>::Substituicao financeiro{[&](const QStringList&, const QString&) {
        // Meanwhile the receivable is reopened elsewhere.
        executar("UPDATE DOCUREC SET SITUACAO = '1', VALORPAGO = 0, VALORDOCTO = 100");
        return 1;
    }};

    EXPECT_ANY_THROW(motor->Gravacao().FGravaTroca(modoTroca::Inclusao));

    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Houve um problema ao gravar a movimentação de troca.")));
    EXPECT_EQ(linhas("TROCA_CAB"), 0);
    // 100 is the reopened value, not the 0 inserted at the start; an abatement that stayed would
    // have left less.
    EXPECT_DOUBLE_EQ(valor("SELECT VALORDOCTO FROM DOCUREC").toDouble(), 100) << "the abatement went back too";
}

}  // namespace teste_sales_exchanges_gravacao

namespace teste_sales_exchanges_gravacao_devolucao {

using ::testing::ElementsAre;
using GravacaoLancamentoTrocas = GravacaoTrocasTeste;

// A refund in cash chosen in the question (asked before the transaction)
// is written by the save with the exchange: kept when the exchange is,
// gone with it when a later write fails.
TEST_F(GravacaoLancamentoTrocas, DevolucaoEmCaixaDaPerguntaGravadaComATroca)
{
    for (const bool falha : {false, true}) {
        SCOPED_TRACE(falha ? "a line that fails" : "a save that succeeds");
        // The pass that succeeds leaves its rows behind, so the tables are emptied before counts
        // of 0 and 1 can mean anything.
        for (const char* t : {"TROCA_ITEM", "TROCA_CAB", "MOVIMEN", "DOCUREC"})
            executar(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        executar("UPDATE PARAMTROCAS SET EMITECOMPROVANTEDETROCA = 0, MOVIMENTACAODEESTOQUE = 0");
        executar("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, DT_EMISSAO, "
                 "DT_VENCIMENTO, VALORDOCTO, SITUACAO, NOSSONUMERO, VALORPAGO) VALUES ('01', '00000001', 'DP', "
                 "'777-1', '5500000777', '2026-05-01', '2026-06-01', 0, '2', '', 100)");
        dialogos.limpar();
        prepara();
        // The wide unit makes the line's insert fail; the two passes differ in nothing else.
        linha(QStringLiteral("00000777"), 30, QStringLiteral("55"),
              falha ? QStringLiteral("UNIDADE-LARGA") : QStringLiteral("UN"));
        tela.DefinirTexto(QStringLiteral("vClienteCredito.edCodCliente"), QStringLiteral("00000001"));
        ctx().FGeraAbatimento = true;
        bool adiada = false;
        Registro<TTrocaBO::TFinanceiroTroca>::Substituicao financeiro{[&](const QStringList&, const QString&) {
            // What the question's "Devolução Caixa" does for the sale.
            TTrocaBO* bo = TTrocaBO::get();
            // The flag is on while the question is open, so that a refund is queued in
            // DevolucoesCaixa instead of written at once: there is no transaction yet that could
            // take it back.
            adiada = bo->AdiaDevolucoesCaixa;
            bo->DevolucoesCaixa.append({QStringLiteral("01"), QStringLiteral("55"), QStringLiteral("00000777"),
                                        QStringLiteral("00000001"), 30, QStringLiteral("Devolução gerada.")});
            // 2 is the answer that goes with a refund here, where the tests above return 1 to
            // generate nothing.
            return 2;
        }};

        if (falha)
            EXPECT_ANY_THROW(motor->Gravacao().FGravaTroca(modoTroca::Inclusao));
        else
            EXPECT_TRUE(motor->Gravacao().FGravaTroca(modoTroca::Inclusao));

        EXPECT_TRUE(adiada) << "the question writes no refund of its own";
        // Has to be off after a failed save as well, since the object is shared and would carry
        // the flag into later work.
        EXPECT_FALSE(TTrocaBO::get()->AdiaDevolucoesCaixa);
        EXPECT_EQ(linhas("TROCA_CAB"), falha ? 0 : 1);
        // The refund's row must follow the header's in both passes, as one transaction holds the
        // two.
        EXPECT_EQ(linhas("MOVIMEN"), falha ? 0 : 1) << dialogos.textos().join(u'|').toStdString();
        // The text queued with the refund appears only once it is kept, so the user is not told of
        // one that was rolled back.
        EXPECT_EQ(dialogos.textos().contains(QStringLiteral("Devolução gerada.")), !falha);
        // The engine goes while this pass's question is still registered; that registration ends
        // with the loop body.
        motor.reset();
    }
}

}  // namespace teste_sales_exchanges_gravacao_devolucao
