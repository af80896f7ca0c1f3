#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"

#include "invoicing/entryform/visao_falsa.h"
#include "invoicing/several_orders/checks/checagens_nf_var_ped.h"
#include "invoicing/several_orders/closing/encerramento_nf_var_ped.h"
#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/several_orders/motor_teste.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"

#include <gtest/gtest.h>

namespace teste_invoicing_several_orders_closing_checagens_encerramento_nf_var_ped_test {

namespace {

// Two orders of the customer, 00000001 and 00000002, found under operation
// "500" and marked; each closing records the refusals it showed.
class ChecagensEncerramentoNfVarPed : public MotorNfVarPedTeste {
protected:
    ListaGravada lista;

    void SetUp() override
    {
        MotorNfVarPedTeste::SetUp();
        doisPedidos();
    }
    void executa(const char* Sql)
    {
        for (const QString& sql : QString::fromUtf8(Sql).split(QStringLiteral("; "), Qt::SkipEmptyParts))
            banco.executar(sql);
        TParametrosBO::destruirInstancia();
        TClienteBO::destruirInstancia();
    }
    // The search, every order marked and the closing; when every order is
    // refused the clerk keeps the screen.
    void encerra(bool TodosRecusados = false)
    {
        ASSERT_TRUE(motor.Selecao().PLocalizaPedidos()) << dialogos.textos().join(u'|').toStdString();
        motor.Selecao().PMarcaTodosPedidos(true);
        dialogos.limpar();
        if (TodosRecusados)
            dialogos.responder(false);
        lista.exibidas.clear();
        motor.Selecao().BtEncerraSelecaoClick();
    }
    // "code:category" of each row the closing showed.
    QString recusas() const
    {
        QStringList r;
        for (const TLinhaInconsistencia& l : lista.exibidas.value(0))
            r << l.Codigo + QLatin1Char(':') + l.Descricao;
        return r.join(QLatin1Char(' '));
    }
    QString detalhe(int Linha = 0) const { return lista.exibidas.value(0).value(Linha).MensagemDetalhe; }
};

// Each case refuses the second order at the first group of checks, the
// same way on a second closing; the first order is closed.
struct CasoImportacao {
    const char* nome;
    const char* sql;
    const char* categoria;
    const char* detalhe;
};

class ImportacaoEncerramentoNfVarPed : public ChecagensEncerramentoNfVarPed,
                                       public ::testing::WithParamInterface<CasoImportacao> {};

TEST_P(ImportacaoEncerramentoNfVarPed, TheSecondOrderIsRefusedOnEveryClosing)
{
    const CasoImportacao& c = GetParam();
    executa(c.sql);
    for (int vez = 0; vez < 2; ++vez) {
        encerra();
        EXPECT_EQ(recusas(), QStringLiteral("00000002:") + QString::fromUtf8(c.categoria)) << vez;
        EXPECT_EQ(detalhe(), QString::fromUtf8(c.detalhe)) << vez;
        EXPECT_EQ(lista.exibidas.value(0).value(0).Mensagem, QStringLiteral("PEDIDO NÃO SELECIONADO"));
        EXPECT_EQ(travasDoBanco(banco), QStringLiteral("00000001:ADMIN")) << vez;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ImportacaoEncerramentoNfVarPed,
    ::testing::Values(
        CasoImportacao{"web_shop", "UPDATE PEDIDOC SET IDPEDIDOECOM = 7, CODPEDIDOECOM = 'W7' WHERE CODPEDIDO = "
                                   "'00000002'",
                       "LOJA VIRTUAL",
                       "Não é possível a emissão de nota fiscal de vários pedidos para pedidos oriundos da loja "
                       "virtual."},
        CasoImportacao{"two_financings",
                       "INSERT INTO FINANCIAMENTO (CODEMPRESA, CODVENDA, TIPOVENDA) VALUES ('01', '00000001', '51'); "
                       "INSERT INTO FINANCIAMENTO (CODEMPRESA, CODVENDA, TIPOVENDA) VALUES ('01', '00000002', '51')",
                       "FINANCIAMENTO", "Somente é permitido selecionar um pedido com forma de pagamento financiamento."},
        CasoImportacao{"receivables_the_invoice_does_not_make",
                       "INSERT INTO CDOPERC (CODOPER, DESCRICAO, GERAREC, ATUALEST) VALUES ('600', 'A PRAZO', 'S', 'S'); "
                       "UPDATE PEDIDOC SET CODOPER = '600' WHERE CODPEDIDO = '00000002'; "
                       "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, SITUACAO) VALUES "
                       "('01', '00000001', 'DP', '1', '5100000002', '1'); "
                       "UPDATE CDOPERC SET GERAREC = 'N', INTCXA = '2' WHERE CODOPER = '500'",
                       "GERAÇÃO DE FINANCEIRO",
                       "As operações do documento importado e da nota fiscal\r\npossuem configurações para geração do "
                       "financeiro divergentes:\r\nO documento original gerou receber, mas a operação da nota fiscal "
                       "não gera.\r\nO documento não poderá ser importado."}),
    [](const auto& Info) { return std::string(Info.param.nome); });

// A financing is the selection's only while its order is marked: with the
// first financed order refused by a later check, the second one passes.
TEST_F(ChecagensEncerramentoNfVarPed, AFinancingRefusedLaterLeavesRoomForAnother)
{
    executa("INSERT INTO FINANCIAMENTO (CODEMPRESA, CODVENDA, TIPOVENDA) VALUES ('01', '00000001', '51'); "
            "INSERT INTO FINANCIAMENTO (CODEMPRESA, CODVENDA, TIPOVENDA) VALUES ('01', '00000002', '51'); "
            "UPDATE PARAPDV SET VALIDARMULTIPLOS = 'S'; "
            "UPDATE PEDIDOI SET QUANTIDADE = 12 WHERE CODPEDIDO = '00000001'; "
            "UPDATE PEDIDOI SET QUANTIDADE = 10 WHERE CODPEDIDO = '00000002'");
    encerra();
    EXPECT_EQ(recusas(), QStringLiteral("00000001:MÚLTIPLOS ITENS"));
    EXPECT_EQ(travasDoBanco(banco), QStringLiteral("00000002:ADMIN"));
}

// A customer with a carrier of its own has it proposed by the closing.
TEST_F(ChecagensEncerramentoNfVarPed, TheClosingProposesTheCustomersCarrier)
{
    executa("INSERT INTO TRANSPT (CODTRANSPT, NOME) VALUES ('0007', 'RAPIDO'); "
            "UPDATE CLIENTE SET CODTRANSPT = '0007' WHERE CODCLIENTE = '00000001'");
    encerra();
    EXPECT_EQ(visao.textos[QStringLiteral("CodTranspt")], QStringLiteral("0007"));
    EXPECT_EQ(visao.textos[QStringLiteral("MostraTransportadora")], QStringLiteral("RAPIDO"));
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("CodTranspt")));
}

// The pre-sale's items are taxed as the invoice will tax them: a CFOP of
// the operation that their tax code does not allow refuses the pre-sale
// with the list of such items; registered, the pre-sale is closed with the
// other order.
TEST_F(ChecagensEncerramentoNfVarPed, APreSaleWhoseItemsTakeAnUnregisteredCfopIsRefused)
{
    executa("UPDATE PEDIDOC SET TIPOPEDIDO = '55' WHERE CODPEDIDO = '00000002'; "
            "UPDATE PEDIDOI SET TIPOPEDIDO = '55' WHERE CODPEDIDO = '00000002'; "
            "UPDATE CDOPERC SET NOP = '5102' WHERE CODOPER = '500'; "
            "UPDATE PRODUTO SET CODTRIBUT00 = '000', CODTRIBUT01 = '000', CODTRIBUT02 = '000', CODTRIBUT03 = '000'");
    encerra();
    EXPECT_EQ(recusas(), QStringLiteral("00000002:CFOP NÃO CADASTRADO"));
    EXPECT_TRUE(detalhe().startsWith(QStringLiteral(
        "Segue abaixo a lista do(s) CFOPs não cadastrados para o código tributário do(s) produto(s): \rCFOP 5102 do "
        "item 000001 - PRODUTO não está cadastrado para o código tributário ")))
        << detalhe().toStdString();
    EXPECT_EQ(travasDoBanco(banco), QStringLiteral("00000001:ADMIN"));
    EXPECT_TRUE(motor.Checagens().ListasTrib().Vazias());

    executa("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('000', '5102')");
    motor.PCamposLimpa();
    digitaClienteEOperacao();
    encerra();
    EXPECT_EQ(recusas(), QStringLiteral("*:VÁRIOS PEDIDOS"));
    EXPECT_EQ(travasDoBanco(banco), QStringLiteral("00000001:ADMIN 00000002:ADMIN"));
}

// Ordinary orders whose items fail the tax pre-check (IPI on items the
// branch does not bill here) are refused with the rows of the failure; once
// the branch bills IPI here they are closed.
TEST_F(ChecagensEncerramentoNfVarPed, OrdinaryOrdersFailingTheTaxPreCheckAreRefusedWithItsRows)
{
    executa("UPDATE CDOPERC SET IPI = 'S' WHERE CODOPER = '500'; "
            "UPDATE PRODUTO SET ALIQIPI = 5 WHERE CODPROD = '000001'");
    encerra(true);
    EXPECT_EQ(recusas(), QStringLiteral("00000001:ALÍQUOTA DE IPI 00000002:ALÍQUOTA DE IPI"));
    for (int linha = 0; linha < 2; ++linha) {
        EXPECT_EQ(detalhe(linha), QStringLiteral("Não é permitido emitir nota fiscal de pedido com alíquota de IPI "
                                                 "nesta rotina.\rUtilize a rotina digitação/emissão de nota fiscal."));
        EXPECT_EQ(lista.exibidas.value(0).value(linha).Mensagem, QStringLiteral("PEDIDO NÃO SELECIONADO"));
    }
    EXPECT_EQ(travasDoBanco(banco), QString());
    EXPECT_TRUE(motor.Checagens().ListasTrib().Vazias());

    executa("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES "
            "('01', 'GERAIPIVARIOSPEDIDOS', 'I', 1)");
    motor.PCamposLimpa();
    digitaClienteEOperacao();
    encerra();
    EXPECT_EQ(recusas(), QStringLiteral("*:VÁRIOS PEDIDOS"));
    EXPECT_EQ(travasDoBanco(banco), QStringLiteral("00000001:ADMIN 00000002:ADMIN"));
}

// The payment term is judged against the branch's regime: only a branch of
// presumed profit on a cash basis that does not integrate cash sales with
// its receivables is told that a term at sight is not allowed.
TEST_F(ChecagensEncerramentoNfVarPed, ATermAtSightIsToldOnlyToACashBasisBranch)
{
    const QString aviso = QStringLiteral(
        "A filial utilizada possui configuração de lucro presumido em regime de caixa no SPED. Para a emissão de "
        "nota fiscal com prazo de pagamento à vista, o parâmetro \"Vendas a vista integração com receber\" "
        "(cadastros => parâmetros => locais => aba gerais) deverá ser configurado com opção diferente de \"não "
        "gerar\".");
    struct Caso {
        const char* regime;       // REGIMETRIBUTARIO, FORMAAPURACAOLPRESUMIDO
        const char* integracao;   // PARACAD LIQUIDARDOCAVISTAREC
        const char* prazo;        // term of the payment, nullptr for no payment yet
        bool avisa;
    };
    const Caso casos[] = {
        {"'P', 0", "2", "000", true},
        {"'P', 0", "1", "000", false},
        {"'P', 1", "2", "000", false},
        {"'S', 0", "2", "000", false},
        {"'P', 0", "2", "030", false},
        {"'P', 0", "2", nullptr, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.regime) + " / " + c.integracao + " / " + (c.prazo ? c.prazo : "-"));
        const QStringList regime = QString::fromLatin1(c.regime).split(QStringLiteral(", "));
        banco.executar(QStringLiteral("UPDATE FILIAIS SET REGIMETRIBUTARIO = %1, FORMAAPURACAOLPRESUMIDO = %2 "
                                      "WHERE CODEMPRESA = '01'")
                           .arg(regime[0], regime[1]));
        executa(QStringLiteral("UPDATE PARACAD SET LIQUIDARDOCAVISTAREC = '%1'")
                    .arg(QLatin1String(c.integracao))
                    .toUtf8()
                    .constData());
        motor.Encerramento().DescartarFormaPagamento();
        if (c.prazo) {
            motor.Encerramento().DefinirFormaPagamento(std::make_shared<TFormaPagamentoMovanta>());
            motor.Encerramento().FormaPagamento()->GetCondicao().SetCodPrazo(QString::fromLatin1(c.prazo));
        }
        dialogos.limpar();
        motor.Selecao().PValidaRegimePrazo();
        EXPECT_EQ(dialogos.textos(), c.avisa ? QStringList{aviso} : QStringList{});
    }
}

// A consumer coupon of the customer, found by the coupon search and closed
// under operation "500".
class CupomEncerramentoNfVarPed : public ChecagensEncerramentoNfVarPed {
protected:
    // The coupons' checks read through the main window's database.
    std::unique_ptr<BancoPrincipalNfVarPed> principal;

    void SetUp() override
    {
        ChecagensEncerramentoNfVarPed::SetUp();
        principal = std::make_unique<BancoPrincipalNfVarPed>(banco.caminho(), QStringLiteral("DbMovanta"));
        banco.executar(QStringLiteral("UPDATE PEDIDOC SET TIPOPEDIDO = '56'"));
        banco.executar(QStringLiteral("UPDATE PEDIDOI SET TIPOPEDIDO = '56'"));
        banco.executar(QStringLiteral("DELETE FROM PEDIDOI WHERE CODPEDIDO = '00000002'"));
        banco.executar(QStringLiteral("DELETE FROM PEDIDOC WHERE CODPEDIDO = '00000002'"));
        visao.indices[QStringLiteral("rdgTipopedido")] = 1;
    }
    void TearDown() override
    {
        principal.reset();
        ChecagensEncerramentoNfVarPed::TearDown();
    }
};

// A coupon of a customer withholding PIS/COFINS/CSLL on its service is
// refused, and the coupon the open entry form is importing is forgotten.
TEST_F(CupomEncerramentoNfVarPed, ACouponWithWithheldPisCofinsIsRefused)
{
    VisaoDigEmNfFalsa visaoEntrada;
    TMotorDigEmNf entrada(visaoEntrada, TConexao::getInstancia()->GetConexao());
    entrada.Importacao().DefinirChaveCupomImportacao(QStringLiteral("0100012301"));
    entryform::definirAtual(&entrada.Entrada());
    struct Fecha {
        ~Fecha() { entryform::definirAtual(nullptr); }
    } fecha;
    executa("UPDATE CLIENTE SET RETEMPISCONFIS = 'S'; UPDATE PRODUTO SET TIPOPROD = 'S'; "
            "UPDATE PRODUTODETALHE SET ALIQPIS = 1.65");
    encerra(true);
    EXPECT_EQ(recusas(), QStringLiteral("00000001:RETENÇÃO DE PIS/COFINS"));
    EXPECT_EQ(detalhe(), QStringLiteral("Não é permitido importar cupom fiscal quando o cliente estiver configurado "
                                        "para reter PIS/COFINS/CSLL."));
    EXPECT_TRUE(entrada.Importacao().ChaveCupomImportacao().isEmpty());
    EXPECT_EQ(travasDoBanco(banco), QString());
}

// The invoice of coupons carries 5929 for a customer of the branch's state:
// an item whose tax code does not allow it refuses the coupon, one that
// does passes; an operation without that CFOP is told by its own check.
TEST_F(CupomEncerramentoNfVarPed, TheCouponItemsMustAllowTheCouponCfop)
{
    executa("UPDATE CDOPERC SET NOP = '5929' WHERE CODOPER = '500'; "
            "UPDATE PRODUTO SET CODTRIBUT00 = '000', CODTRIBUT01 = '000', CODTRIBUT02 = '000', CODTRIBUT03 = '000'");
    encerra(true);
    EXPECT_EQ(recusas(), QStringLiteral("00000001:CFOP NÃO CADASTRADO"));
    EXPECT_EQ(detalhe(), QStringLiteral("O CFOP 5929 não está cadastrado para o código tributário 000 do produto "
                                        "000001 - PRODUTO."));
    EXPECT_EQ(travasDoBanco(banco), QString());

    executa("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('000', '5929')");
    encerra();
    EXPECT_EQ(recusas(), QString());
    EXPECT_EQ(travasDoBanco(banco), QStringLiteral("00000001:ADMIN"));

    executa("UPDATE CDOPERC SET NOP = '5102' WHERE CODOPER = '500'");
    encerra();
    EXPECT_EQ(recusas(), QStringLiteral("00000001:CFOP TIPO DE OPERAÇÃO"));
}

}  // namespace

}  // namespace teste_invoicing_several_orders_closing_checagens_encerramento_nf_var_ped_test
