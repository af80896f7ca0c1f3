// The money side of a billed return: a sale return deducted from the
// receivables of the sale it returns, turned into a customer credit or paid
// back as change; the returns by item; a purchase return's supplier credit;
// and the questions kept from before the run.
#include "invoicing/issuing/money/devolucao_receber_fatura.h"

#include "core/conexao/conexao.h"
#include "core/texto/formato_br.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/issuing/base/unidade_faturamento.h"
#include "model/pagamentos/caixa/movimen.h"
#include "model/pagamentos/formas/forma_pagamento_bo.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pedidos/devolucoes/devolucao_venda_bo.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/parceiros/fornecedores/credito_fornecedor_controller.h"
#include "invoicing/issuing/money/financeiro_fatura.h"
#include "invoicing/issuing/motor_fatura_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_issuing_money_devolucao_receber_fatura_test {

namespace {

using ::testing::HasSubstr;

// Takes the place of the payables dialog of a purchase return. It keeps the number of openings and
// the last value received, and gives back the answer the case has set.
struct FinanceiroDevolucaoFalso : IDialogosFatura {
    int resposta = 0;
    int aberturas = 0;
    double valor = 0;
    int FinanceiroDevolucao(const QString&, const QString&, double Valor, const QString&, const QString&) override
    {
        ++aberturas;
        valor = Valor;
        return resposta;
    }
};

// Sale return order 00000001 of customer 00000001 gives back goods of the
// sale "51" 00000009, whose receivables carry the origin "5100000009".
class DevolucaoReceber : public MotorFaturaTeste {
public:
    // What the cases' set-up functions reach.
    using MotorFaturaTeste::banco;
    using MotorFaturaTeste::cenario;
    using MotorFaturaTeste::entrada;
    using MotorFaturaTeste::parametros;
    using MotorFaturaTeste::visao;

protected:
    // Makes the scenario's operation a sale return. Only the scenario is changed here; prepara
    // writes the order, so a test can still alter the operation before calling it.
    void SetUp() override
    {
        MotorFaturaTeste::SetUp();
        Registro<IDialogosFatura>::registrar(&dialogo);
        // The login values are global, and the deduction movements are expected to carry this
        // user.
        ValoresLogin().UsuarioLogado = QStringLiteral("ADMIN");
        for (auto& c : cenario.operacao)
            if (c.first == QLatin1String("DEVVENDA"))
                c.second = QStringLiteral("'S'");
        cenario.operacao << qMakePair(QStringLiteral("USAFORMADEPAGAMENTO"), QStringLiteral("'S'"));
    }
    void TearDown() override
    {
        Registro<IDialogosFatura>::registrar(nullptr);
        // These instances outlive a single test, so they are dropped to keep one case's state out
        // of the next. The connection's own instance goes last, after the base fixture has been
        // torn down.
        TFormaPagamentoBO::destruirInstancia();
        TDevolucaoVendaBO::destruirInstancia();
        TCreditoFornecedorController::destruirInstancia();
        MotorFaturaTeste::TearDown();
        TConexao::destruirInstancia();
    }
    // Creates the return order, names the sale it returns, builds the engine and fills in the
    // form. Changes to the scenario's operation must come before this call, while parameters,
    // receivables and form fields are set by the tests after it.
    void prepara(double Valor)
    {
        pedido(1);
        entrada.campos.TipoPedidoDevol = QStringLiteral("51");
        entrada.campos.MostraTipoPedidoDevol = QStringLiteral("51 - Digitação/Emissão Notas");
        entrada.campos.CodPedidoDevol = QStringLiteral("00000009");
        entrada.codDocumentoDevolvido = QStringLiteral("00000009");
        criaMotor();
        motor->DefinirCdOperc(TCdopercDaoImpl(cn.get()).BuscaPorCodigo(cenario.codoper));
        // The payment composite receives the change as a cash movement, which the cases without
        // receivables read back from it.
        motor->Financeiro().DefinirFormaPagamento(std::make_unique<TFormaPagamentoMovanta>());
        visao.DefinirTexto(QStringLiteral("NumOrdem"), QStringLiteral("00000001"));
        visao.DefinirTexto(QStringLiteral("Dt_Emissao"), QStringLiteral("19/12/2026"));
        // The value of the return reaches the engine as form text, so 150 is written as "150,00".
        visao.DefinirTexto(QStringLiteral("ValorNotaFiscal"), formatoBR::numero(Valor, 2));
        visao.DefinirTexto(QStringLiteral("CheckImprimir"), QStringLiteral("N"));
        visao.DefinirIndice(QStringLiteral("rgTipoNota"), 0);
    }
    // Adds a receivable of the returned sale. NUMDOCORIG joins the order type "51" and the code
    // "00000009", and that is how the deduction finds it. By default the receivable is open, in
    // situation 1, with nothing paid.
    void receber(const QString& CodDocto, double Valor, const QString& Situacao = QStringLiteral("1"),
                 double Pago = 0)
    {
        banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                      "VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL, SITUACAO) VALUES ('01', "
                                      "'00000001', 'DP', '%1', '5100000009', %2, 0, %3, 0, '%4')")
                           .arg(CodDocto)
                           .arg(Valor)
                           .arg(Pago)
                           .arg(Situacao));
    }
    // Each call uses a new object, so what has to last from one call to the next, such as the kept
    // answers and the processed flag, lives in the engine.
    bool processa() { return TDevolucaoReceberFatura(*motor).PProcessaFinanceiroDevolucao(); }
    int conta(const QString& Tabela, const QString& Onde = QString())
    {
        return banco.valor(QStringLiteral("SELECT COUNT(*) FROM ") + Tabela
                           + (Onde.isEmpty() ? QString() : QStringLiteral(" WHERE ") + Onde))
            .toInt();
    }
    double credito()
    {
        // Sums the whole table, whoever the customer is; with no rows the sum is null and COALESCE
        // turns it into 0.
        return banco.valor(QStringLiteral("SELECT COALESCE(SUM(VALORMOVIMENTO), 0) FROM CREDITOS")).toDouble();
    }
    // Two items returning goods of the orders "51" Origem1 and Origem2.
    void itensDeDuasOrigens(const QString& Origem1, const QString& Origem2)
    {
        // Both return lines hang from the order's first item, replacing whatever lines it had.
        // Passing the same origin twice gives a return with a single origin. The assertion leaves
        // only this helper, not the test that called it.
        const auto& itens = entrada.venda->vItens->Itens();
        ASSERT_FALSE(itens.isEmpty());
        auto linhas = std::make_shared<TColPedidoidevolucao>();
        for (const QString& origem : {Origem1, Origem2}) {
            auto linha = std::make_shared<TPedidoidevolucao>();
            linha->SetTipopedidoOrigem(QStringLiteral("51"));
            linha->SetCodpedidoOrigem(origem);
            linhas->Adicionar(linha);
        }
        itens.first()->SetDevolucaoItens(linhas);
    }

    FinanceiroDevolucaoFalso dialogo;
};

// The deduction from the sale's receivables, in CodDocto order, and what
// it leaves as a credit.
struct Receber {
    // Situation before the return: 1 is open and 2 is settled.
    const char* situacao;
    double valor;
};
struct CasoAbate {
    const char* nome;
    double devolucao;
    QList<Receber> receber;
    // Queued only when the case expects a question.
    bool resposta;
    int perguntas;
    // The question warns that the return is larger than the receivable it names, which is the
    // first one. A return of 150 against 100 and 80 has the warning although both together could
    // take it.
    bool paragrafoExtra;
    QList<std::pair<const char*, double>> depois;  // situation, VALORDEVOL of each receivable
    QList<double> movimentos;
    // What no receivable took, or the whole return when the deduction is refused or nothing is
    // open.
    double credito;
};
class DevolucaoAbate : public DevolucaoReceber, public ::testing::WithParamInterface<CasoAbate> {};

TEST_P(DevolucaoAbate, AbateOReceberDaVendaEOQueSobraViraCredito)
{
    const CasoAbate& c = GetParam();
    prepara(c.devolucao);
    for (int i = 0; i < c.receber.size(); ++i)
        receber(QStringLiteral("DOC%1").arg(i + 1), c.receber[i].valor, QLatin1String(c.receber[i].situacao));
    // An answer is queued only where a question is due, so it cannot be left over in the cases
    // that ask nothing.
    if (c.perguntas)
        dialogos.responder(c.resposta);

    EXPECT_TRUE(processa());

    const QStringList perguntas = dialogos.textos(TipoMensagem::Pergunta);
    ASSERT_EQ(perguntas.size(), c.perguntas);
    if (c.perguntas) {
        // The question quotes the first receivable only, even when the deduction will reach the
        // second as well.
        EXPECT_THAT(perguntas.first().toStdString(), HasSubstr("Documento: DOC1\rValor R$.: 100,00"));
        EXPECT_EQ(perguntas.first().contains(QStringLiteral("O valor da devolução é superior")), c.paragrafoExtra);
    }
    for (int i = 0; i < c.depois.size(); ++i) {
        const QString onde = QStringLiteral(" FROM DOCUREC WHERE CODDOCTO = 'DOC%1'").arg(i + 1);
        EXPECT_EQ(banco.valor(QStringLiteral("SELECT SITUACAO") + onde).toString(), QLatin1String(c.depois[i].first));
        EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT COALESCE(VALORDEVOL, 0)") + onde).toDouble(),
                         c.depois[i].second);
    }
    // Receivables that took nothing must leave no movement, so the count is checked before the
    // values are compared one by one.
    ASSERT_EQ(conta(QStringLiteral("MOVIREC")), c.movimentos.size());
    for (int i = 0; i < c.movimentos.size(); ++i)
        EXPECT_DOUBLE_EQ(
            banco.valor(QStringLiteral("SELECT VALORMOV FROM MOVIREC WHERE CODDOCTO = 'DOC%1'").arg(i + 1)).toDouble(),
            c.movimentos[i]);
    if (!c.movimentos.isEmpty()) {
        // One movement number for the whole deduction, kept on the order.
        EXPECT_EQ(conta(QStringLiteral("MOVIREC"), QStringLiteral("TIPOMOV = '09' AND ESTORNADO = 'N' AND DATAHORA = "
                                                                  "'191226100000' AND USUARIO = 'ADMIN'")),
                  c.movimentos.size());
        EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(DISTINCT NUMORD) FROM MOVIREC")).toInt(), 1);
        EXPECT_EQ(banco.valor(QStringLiteral("SELECT DEVOLNUMORDMOVIREC FROM PEDIDOC")).toString(),
                  banco.valor(QStringLiteral("SELECT FIRST 1 NUMORD FROM MOVIREC")).toString());
    }
    EXPECT_DOUBLE_EQ(credito(), c.credito);
    if (c.credito > 0) {
        // The credit is recorded against the return order, 00000001, not against the returned
        // sale. It starts with nothing used and with zeros as the document that settles it.
        EXPECT_EQ(conta(QStringLiteral("CREDITOS"),
                        QStringLiteral("TIPODOCUMENTO = '51' AND DOCUMENTO = '00000001' AND TIPOREGISTRO = 'C' AND "
                                       "TIPODOCUMENTOBAIXA = '0' AND DOCUMENTOBAIXA = '00000000' AND "
                                       "VALORAPROVEITADO = 0 AND CODEMPRESAORIGEM = '01'")),
                  1);
        EXPECT_THAT(dialogos.textos(TipoMensagem::Informacao).join(QLatin1Char('|')).toStdString(),
                    HasSubstr("O sistema gerou um crédito no valor de R$ "));
    }
    // The flag is set whichever way the return ended, including a refused deduction that became a
    // credit.
    EXPECT_TRUE(motor->Financeiro().DevolucaoProcessada());
}

// The receivables are used up in code order. A return of 150 takes all 100 of the first, which
// goes to situation 6, and 50 of the second's 80, which goes to situation 3. A return of 200 takes
// both, 180 in all, and leaves a credit of 20. A "no" leaves the receivable as it was and turns
// the full 100 into credit. Receivables already settled lead to the same credit without a
// question.
const CasoAbate kCasosAbate[] = {
    {"Exato", 100, {{"1", 100}}, true, 1, false, {{"6", 100}}, {100}, 0},
    {"DuasParcelas", 150, {{"1", 100}, {"1", 80}}, true, 1, true, {{"6", 100}, {"3", 50}}, {100, 50}, 0},
    {"AcimaDeTudo", 200, {{"1", 100}, {"1", 80}}, true, 1, true, {{"6", 100}, {"6", 80}}, {100, 80}, 20},
    {"RespostaNao", 100, {{"1", 100}}, false, 1, false, {{"1", 0}}, {}, 100},
    {"TudoLiquidado", 100, {{"2", 100}, {"2", 50}}, true, 0, false, {{"2", 0}, {"2", 0}}, {}, 100},
};
INSTANTIATE_TEST_SUITE_P(Casos, DevolucaoAbate, ::testing::ValuesIn(kCasosAbate),
                         [](const ::testing::TestParamInfo<CasoAbate>& I) { return std::string(I.param.nome); });

// A sale that left no receivables: a credit after the question, or the
// change paid back in cash through the payment composite.
struct CasoSemReceber {
    const char* nome;
    // Whether the order's customer is the one PARAFAT.CLIENTEAV names.
    bool avulso;
    // For that customer, "N" skips the question and goes straight to change, while "S" asks as for
    // anyone else.
    const char* geraNfClienteAv;
    // Whether the change is also entered as a cash movement. With "N" the return still counts as
    // change, but the composite's movement stays at zero.
    const char* geraLanTroco;
    int perguntas;
    bool resposta;
    double credito;
    bool troco;         // DevolucaoComTroco
    double valorCaixa;  // the composite's cash movement
};
class DevolucaoSemReceber : public DevolucaoReceber, public ::testing::WithParamInterface<CasoSemReceber> {};

TEST_P(DevolucaoSemReceber, ViraCreditoOuTroco)
{
    const CasoSemReceber& c = GetParam();
    // No receivable is added after this, so the returned sale has nothing to deduct from.
    prepara(150);
    // The account the change is posted to. The cash movement is expected to have the same "D" as
    // this row.
    banco.executar(QStringLiteral("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010002', 'TROCO', 'D')"));
    parametros(QStringLiteral("PARAFAT"),
               QStringLiteral("CLIENTEAV = '%1', GERANFCLIENTEAV = '%2', GERALANTROCO = '%3', CONTACXTROCO = '1010002'")
                   .arg(c.avulso ? QStringLiteral("00000001") : QStringLiteral("99999999"),
                        QLatin1String(c.geraNfClienteAv), QLatin1String(c.geraLanTroco)));
    // The flag starts as the opposite of what is expected, so the check passes only if the run
    // really sets it, to true or to false.
    motor->Financeiro().DefinirDevolucaoComTroco(!c.troco);
    if (c.perguntas)
        dialogos.responder(c.resposta);

    processa();

    const QStringList perguntas = dialogos.textos(TipoMensagem::Pergunta);
    ASSERT_EQ(perguntas.size(), c.perguntas);
    if (c.perguntas) {
        EXPECT_EQ(perguntas.first(),
                  QStringLiteral("Atenção!\rO Pedido \"00000009\" é a vista ou não gerou contas a receber para o "
                                 "próprio cliente.\rPor este motivo, o sistema não poderá gerar a devolução desse "
                                 "pedido no contas a receber.\rComo alternativa, deseja gerar um crédito no valor de "
                                 "R$ 150,00 para o cliente ")
                      + (c.avulso ? QStringLiteral("avulso desse pedido?") : QStringLiteral("desse pedido?")));
    }
    EXPECT_DOUBLE_EQ(credito(), c.credito);
    EXPECT_EQ(motor->Financeiro().DevolucaoComTroco(), c.troco);
    // The movement is read from the payment composite in memory, not from a table.
    const TMovimen& caixa = motor->Financeiro().FFormaPagamento()->Movimento();
    EXPECT_DOUBLE_EQ(caixa.GetValormov(), c.valorCaixa);
    if (c.valorCaixa > 0) {
        EXPECT_EQ(caixa.GetContacx(), QStringLiteral("1010002"));
        EXPECT_EQ(caixa.GetDc(), QStringLiteral("D"));
        // The movement's origin is the return order itself, type "51" and code "00000001", while
        // its history text names the returned sale, 00000009, and the issue date on the form.
        EXPECT_EQ(caixa.GetNumdocorig(), QStringLiteral("5100000001"));
        EXPECT_EQ(caixa.GetHistorico(), QStringLiteral("Ref. Dev. PDV nº 00000009 de 19/12/2026"));
        EXPECT_EQ(caixa.GetNumord().size(), 12);
        EXPECT_EQ(motor->Financeiro().DocOrigemCaixa(), QStringLiteral("5100000001"));
    }
}

// Refusing the credit means paying change: 150 goes to the cash movement, or 0 when GERALANTROCO
// is "N". Accepting it gives a credit of 150 and no change. The fourth case asks nothing and pays
// the change.
const CasoSemReceber kCasosSemReceber[] = {
    {"ClienteNaoGeraTroco", false, "N", "S", 1, false, 0, true, 150},
    {"ClienteNaoSemLancamentoDeTroco", false, "N", "N", 1, false, 0, true, 0},
    {"ClienteSimCredito", false, "N", "S", 1, true, 150, false, 0},
    {"AvulsoTrocoSemPergunta", true, "N", "S", 0, false, 0, true, 150},
    {"AvulsoComPergunta", true, "S", "S", 1, true, 150, false, 0},
};
INSTANTIATE_TEST_SUITE_P(Casos, DevolucaoSemReceber, ::testing::ValuesIn(kCasosSemReceber),
                         [](const ::testing::TestParamInfo<CasoSemReceber>& I) { return std::string(I.param.nome); });

// What ends the sale-return handling before any receivable is touched.
struct CasoIntocado {
    const char* nome;
    // Runs after the common preparation, with the engine already built and an open receivable of
    // 100 in place, so each case alters just the one condition that should stop the deduction.
    std::function<void(DevolucaoReceber&)> prepara;
    double credito;
    // The full message expected, or null when the run must end without an error.
    const char* erro;
};
class DevolucaoSemAbater : public DevolucaoReceber, public ::testing::WithParamInterface<CasoIntocado> {};

TEST_P(DevolucaoSemAbater, NaoTocaOReceber)
{
    const CasoIntocado& c = GetParam();
    prepara(100);
    receber(QStringLiteral("DOC1"), 100);
    c.prepara(*this);
    if (c.erro) {
        try {
            // Getting past this call means that nothing was thrown, which has to fail the test;
            // the catch alone would let it pass unnoticed.
            processa();
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            EXPECT_EQ(MensagemDe(e), QString::fromUtf8(c.erro));
        }
    } else {
        processa();
    }
    // Whatever the reason for stopping, the user is asked nothing, the receivable stays open and
    // no movement is written. The cases differ only in the credit and the error.
    EXPECT_THAT(dialogos.textos(TipoMensagem::Pergunta), ::testing::IsEmpty());
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT SITUACAO FROM DOCUREC")).toString(), QStringLiteral("1"));
    EXPECT_EQ(conta(QStringLiteral("MOVIREC")), 0);
    EXPECT_DOUBLE_EQ(credito(), c.credito);
}

// Only the first case gives a credit, for the full 100, because PARATLM.DEVOLSEMPRECREDITO prefers
// it to a deduction. The exchange of goods, the ready-delivery operation and the CFOP without
// receivables end with neither credit nor deduction.
const CasoIntocado kCasosIntocados[] = {
    {"SempreCredito",
     [](DevolucaoReceber& t) { t.parametros(QStringLiteral("PARATLM"), QStringLiteral("DEVOLSEMPRECREDITO = 'S'")); },
     100, nullptr},
    {"PedidoTodoSemReceberPeloCFOP",
     [](DevolucaoReceber& t) {
         // GERARECEBERCFOP "N" keeps the goods of this CFOP out of the receivables. It counts once
         // PARANF.GERARECEBERBASECFOP is on, which this case sets as well.
         t.banco.executar(QStringLiteral("UPDATE OR INSERT INTO CFOP (CFOP, DESCRICAO, NAOGERADIFAL, GERARECEBERCFOP) "
                                         "VALUES ('5102', 'VENDA', 0, 'N') MATCHING (CFOP)"));
         t.banco.executar(QStringLiteral("UPDATE PEDIDOI SET PRECOUNIT = 100"));
         t.parametros(QStringLiteral("PARANF"), QStringLiteral("GERARECEBERBASECFOP = 'S'"));
         // Replaces the "N" that prepara put on the form.
         t.visao.DefinirTexto(QStringLiteral("CheckImprimir"), QStringLiteral("S"));
     },
     0, nullptr},
    {"TrocaDeMercadorias", [](DevolucaoReceber& t) { t.entrada.numeroTroca = 1; }, 0, nullptr},
    {"ProntaEntrega",
     [](DevolucaoReceber& t) {
         t.parametros(QStringLiteral("PARATLM"), QStringLiteral("CODOPERPRONTAENTREDEV = '%1'").arg(t.cenario.codoper));
     },
     0, nullptr},
    {"CupomDevolvidoInexistente", [](DevolucaoReceber& t) { t.entrada.campos.TipoPedidoDevol = QStringLiteral("56"); },
     0,
     "Atenção! Não conseguiu gerar Contas a Receber/Crédito para esta Devolução, devido ao seguinte Erro:\rO cupom "
     "fiscal devolvido 00000009 não foi encontrado."},
};
INSTANTIATE_TEST_SUITE_P(Casos, DevolucaoSemAbater, ::testing::ValuesIn(kCasosIntocados),
                         [](const ::testing::TestParamInfo<CasoIntocado>& I) { return std::string(I.param.nome); });

// Goods of two origin orders with returns by item: no single origin, so
// the credit goes by item, after the question that fits the document.
struct CasoPorItem {
    const char* nome;
    // Goes to the form's CheckImprimir field and decides which of the two questions is asked.
    bool emitirNF;
    const char* pergunta;
};
class DevolucaoPorItem : public DevolucaoReceber, public ::testing::WithParamInterface<CasoPorItem> {};

TEST_P(DevolucaoPorItem, DuasOrigensPerguntamPeloCredito)
{
    const CasoPorItem& c = GetParam();
    prepara(100);
    parametros(QStringLiteral("PARANF"), QStringLiteral("USADEVOLUCAOPORITEM = 1"));
    receber(QStringLiteral("DOC1"), 100);
    // One of the two origins is the sale that owns DOC1. Even so, DOC1 must not be touched, since
    // the return as a whole has no single origin.
    itensDeDuasOrigens(QStringLiteral("00000009"), QStringLiteral("00000010"));
    entrada.venda->TipoNota = 0;
    visao.DefinirTexto(QStringLiteral("CheckImprimir"), c.emitirNF ? QStringLiteral("S") : QStringLiteral("N"));
    dialogos.responder(true);

    EXPECT_TRUE(processa());

    // The whole list is compared, so a second question, such as the one for a deduction, would
    // fail the test.
    EXPECT_EQ(dialogos.textos(TipoMensagem::Pergunta), QStringList{QString::fromUtf8(c.pergunta)});
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT SITUACAO FROM DOCUREC")).toString(), QStringLiteral("1"));
    // The credit covers the whole return and is not divided between the two origins.
    EXPECT_DOUBLE_EQ(credito(), 100);
    EXPECT_EQ(conta(QStringLiteral("CREDITOS"),
                    QStringLiteral("CODCLIENTE = '00000001' AND DOCUMENTO = '00000001' AND TIPODOCUMENTO = '51'")),
              1);
}

// The wording changes with the document, but the answer works the same way: yes makes the credit,
// as both cases check.
const CasoPorItem kCasosPorItem[] = {
    {"ComNota", true,
     "Esta devolução não efetua abatimento de contas a receber por envolver mais de um documento fiscal.\rCaso a "
     "resposta a seguir seja NÃO, o crédito para o cliente não será gerado.\rDeseja gerar crédito para o cliente?"},
    {"SemNota", false,
     "Atenção. Para a pergunta a seguir a resposta \"Não\" implica em não gerar movimentações financeiras para este "
     "documento.\rDeseja gerar crédito para o cliente discriminado na nota?"},
};
INSTANTIATE_TEST_SUITE_P(Casos, DevolucaoPorItem, ::testing::ValuesIn(kCasosPorItem),
                         [](const ::testing::TestParamInfo<CasoPorItem>& I) { return std::string(I.param.nome); });

// All returned goods from one origin: that origin is the return's, and its
// receivables take the deduction.
TEST_F(DevolucaoReceber, OrigemUnicaDosItensAbateOReceberDela)
{
    prepara(100);
    parametros(QStringLiteral("PARANF"), QStringLiteral("USADEVOLUCAOPORITEM = 1"));
    // The type and the returned document are emptied so that the origin has to come from the
    // items' return lines. The run then writes it both to the entry form and to the order's
    // header.
    entrada.campos.TipoPedidoDevol.clear();
    entrada.codDocumentoDevolvido.clear();
    receber(QStringLiteral("DOC1"), 100);
    itensDeDuasOrigens(QStringLiteral("00000009"), QStringLiteral("00000009"));
    dialogos.responder(true);

    // The call returns false here even though the deduction is made, so the situation of the
    // receivable and the processed flag are what show that it ran.
    EXPECT_FALSE(processa());

    EXPECT_EQ(entrada.campos.TipoPedidoDevol, QStringLiteral("51"));
    EXPECT_EQ(entrada.campos.CodPedidoDevol, QStringLiteral("00000009"));
    EXPECT_EQ(entrada.venda->vCabecalho->GetTipopedidodevolucao(), QStringLiteral("51"));
    EXPECT_EQ(entrada.venda->vCabecalho->GetCodpedidodevolucao(), QStringLiteral("00000009"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT SITUACAO FROM DOCUREC")).toString(), QStringLiteral("6"));
    EXPECT_TRUE(motor->Financeiro().DevolucaoProcessada());
    // The step runs once per billing.
    EXPECT_TRUE(processa());
    // The second call returned true without deducting again, so there is still a single movement.
    EXPECT_EQ(conta(QStringLiteral("MOVIREC")), 1);
}

// The question is asked before the run and its answer used inside it; a
// question the run meets unasked stops it instead of opening a box.
TEST_F(DevolucaoReceber, PerguntaAntesDaGravacaoERespostaUsadaNoFaturamento)
{
    prepara(150);
    receber(QStringLiteral("DOC1"), 100);
    receber(QStringLiteral("DOC2"), 80);
    dialogos.responder(true);
    // Asks what the run will need to know and keeps the answer in the engine. It must come before
    // the run, because a question first met inside it raises an error.
    TDevolucaoReceberFatura(*motor).PPerguntasDevolucao(false);
    ASSERT_EQ(dialogos.textos(TipoMensagem::Pergunta).size(), 1);
    // Nothing was written, the flags and the entry form stay as they were.
    EXPECT_EQ(conta(QStringLiteral("DOCUREC"), QStringLiteral("SITUACAO = '1'")), 2);
    EXPECT_EQ(conta(QStringLiteral("MOVIREC")), 0);
    EXPECT_FALSE(motor->Financeiro().DevolucaoProcessada());
    EXPECT_EQ(entrada.campos.TipoPedidoDevol, QStringLiteral("51"));

    // The kept "yes" is used without another question. Of the 150, DOC1 takes 100 and DOC2 the
    // other 50 of its 80, hence situation 3 and two movements.
    motor->Unidade().Executar([&] { processa(); });
    EXPECT_EQ(dialogos.textos(TipoMensagem::Pergunta).size(), 1);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT SITUACAO FROM DOCUREC WHERE CODDOCTO = 'DOC2'")).toString(),
              QStringLiteral("3"));
    EXPECT_EQ(conta(QStringLiteral("MOVIREC")), 2);

    // A new billing forgets the answers: unasked, the run stops.
    motor->Financeiro().EsquecerRespostasDevolucao();
    // The done flag has to be cleared too. With it set, the step would return at once as already
    // run and never reach the unasked question.
    motor->Financeiro().DefinirFinanceiroDevolucaoFeito(false);
    EXPECT_THROW(motor->Unidade().Executar([&] { processa(); }), std::exception);
    // The stopped run adds nothing to the two movements of the first one.
    EXPECT_EQ(conta(QStringLiteral("MOVIREC")), 2);
}

// A purchase return: the payables dialog opens before the run and its
// answer 1 (no open payables, credit wanted) makes the supplier credit;
// "C" makes it without the dialog.
struct CasoCompra {
    const char* nome;
    // Value of the operation's ABATEFINANCEIRODEVOLUCAONF: "S" opens the dialog, "C" makes the
    // credit directly and "N" does neither.
    const char* abate;
    // What the dialog gives back if it opens; in the "C" and "N" cases it is never read.
    int resposta;
    int aberturas;
    int creditos;
};
class DevolucaoCompra : public DevolucaoReceber, public ::testing::WithParamInterface<CasoCompra> {};

TEST_P(DevolucaoCompra, GeraCreditoComOFornecedor)
{
    const CasoCompra& c = GetParam();
    // SetUp made the operation a sale return, so it is switched to a purchase return here. This
    // has to happen before prepara, which writes the operation and reads it back.
    for (auto& o : cenario.operacao)
        if (o.first == QLatin1String("DEVVENDA"))
            o.second = QStringLiteral("'N'");
        else if (o.first == QLatin1String("DEVCMP"))
            o.second = QStringLiteral("'S'");
    cenario.operacao << qMakePair(QStringLiteral("ABATEFINANCEIRODEVOLUCAONF"),
                                  QStringLiteral("'%1'").arg(QLatin1String(c.abate)));
    prepara(100);
    // Links the order's customer to supplier 000077, in whose name the credit is recorded.
    banco.executar(QStringLiteral("INSERT INTO FORNECE (CODFORNEC, CODCLIENTE) VALUES ('000077', '00000001')"));
    entrada.venda->Numnf = QStringLiteral("00000005");
    entrada.venda->Serie = QStringLiteral("1");
    // The dialog is expected to receive this total as its value.
    entrada.venda->TotalNF = 100;
    dialogo.resposta = c.resposta;

    TDevolucaoReceberFatura(*motor).PPerguntasDevolucao(false);
    EXPECT_EQ(dialogo.aberturas, c.aberturas);
    motor->Unidade().Executar([&] { processa(); });

    // The run uses the answer kept from before it, so the number of openings must not grow.
    EXPECT_EQ(dialogo.aberturas, c.aberturas);
    if (c.aberturas) {
        EXPECT_DOUBLE_EQ(dialogo.valor, 100);
    }
    EXPECT_EQ(conta(QStringLiteral("CREDITO_FORNECEDOR"), QStringLiteral("CODFORNEC = '000077' AND VALOR_MOVIMENTO = 100")),
              c.creditos);
}

// Answer 2 means that the dialog has dealt with the payables itself, so no credit follows. The "N"
// case sets answer 1, which would ask for a credit, to show that the answer has no effect while
// the dialog stays closed.
const CasoCompra kCasosCompra[] = {
    {"DialogoPedeCredito", "S", 1, 1, 1},
    {"DialogoAbateu", "S", 2, 1, 0},
    {"SempreCredito", "C", 0, 0, 1},
    {"NaoAbate", "N", 1, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Casos, DevolucaoCompra, ::testing::ValuesIn(kCasosCompra),
                         [](const ::testing::TestParamInfo<CasoCompra>& I) { return std::string(I.param.nome); });

}  // namespace

}  // namespace teste_invoicing_issuing_money_devolucao_receber_fatura_test
