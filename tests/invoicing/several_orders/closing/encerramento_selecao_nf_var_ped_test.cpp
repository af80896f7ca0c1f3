// The closing of the selection through the engine on a fresh database: the
// operation checked before the orders, the order list in the observation,
// the payment composite's amount and the withheld taxes spread over the
// payment forms.
#include "invoicing/several_orders/checks/cabecalho_nf_var_ped.h"
#include "invoicing/several_orders/closing/encerramento_nf_var_ped.h"
#include "invoicing/several_orders/closing/formas_pagamento_nf_var_ped.h"
#include "invoicing/several_orders/electronic/agrupamento_nf_var_ped.h"
#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/several_orders/motor_teste.h"

#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/inss.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pedidos/itens/item.h"
#include "model/produto/cadastro/produto.h"

#include <gtest/gtest.h>

namespace teste_invoicing_several_orders_closing_encerramento_selecao_nf_var_ped_test {

namespace {

class EncerramentoSelecaoNfVarPed : public MotorNfVarPedTeste {
protected:
    ListaGravada lista;

    void SetUp() override
    {
        MotorNfVarPedTeste::SetUp();
        dialogos.limpar();
    }
    void executa(const QString& Sql)
    {
        for (const QString& sql : Sql.split(QStringLiteral("; "), Qt::SkipEmptyParts))
            banco.executar(sql);
        TParametrosBO::destruirInstancia();
    }
    void encerra()
    {
        ASSERT_TRUE(motor.Selecao().PLocalizaPedidos()) << dialogos.textos().join(u'|').toStdString();
        motor.Selecao().PMarcaTodosPedidos(true);
        dialogos.limpar();
        lista.exibidas.clear();
        motor.Selecao().BtEncerraSelecaoClick();
    }
    // The rows the closing showed, "code:category:message" each.
    QString linhas() const
    {
        QStringList r;
        for (const TLinhaInconsistencia& l : lista.exibidas.value(0))
            r << l.Codigo + QLatin1Char(':') + l.Descricao + QLatin1Char(':') + l.Mensagem;
        return r.join(QLatin1Char('|'));
    }
};

// The operation typed is checked again before any order: a refusal tells
// why, ends the closing with no order locked and (but for the coupon CFOP
// taxed with ICMS) clears the code.
TEST_F(EncerramentoSelecaoNfVarPed, AnOperationTheScreenDoesNotOfferEndsTheClosing)
{
    doisPedidos();
    const QString naoCadastrada =
        QStringLiteral("Operação não cadastrada ou inválida.\rVerifique o tipo de operação ou as permissões do usuário.");
    const struct {
        const char* nome;
        QString sql;
        QString mensagem;
        QString codigoFica;
    } casos[] = {
        {"inactive", QStringLiteral("UPDATE CDOPERC SET ATIVO = 'N'"), naoCadastrada, QString()},
        {"symbolic return", QStringLiteral("UPDATE CDOPERC SET DEVOLUCAOSIMBOLICA = 'S'"), naoCadastrada, QString()},
        {"future delivery", QStringLiteral("UPDATE CDOPERC SET FATURAMENTOENTREGAFUTURA = 2"), naoCadastrada,
         QString()},
        {"another kind", QStringLiteral("UPDATE CDOPERC SET TPOPERACAO = 'C'"), naoCadastrada, QString()},
        {"not the user's",
         QStringLiteral("INSERT INTO CDOPERC_CADUSUA (USUARIO, CODOPER) VALUES ('ADMIN', '700')"), naoCadastrada,
         QString()},
        {"ICMS credit", QStringLiteral("UPDATE CDOPERC SET NOTACREDITOICMS = 1"),
         QStringLiteral("Este tipo de operação é destinado a emissão de NF-e de \rCrédito de ICMS, portanto não "
                        "poderá ser utilizado nesta rotina."),
         QString()},
        {"no CFOP", QStringLiteral("UPDATE CDOPERC SET NOP = '    /    '"),
         QStringLiteral("É necessário informar o código fiscal de operação (CFOP).\rVá em cadastro -> Tipos de "
                        "Operação -> campo CFOP.\rEste campo passou a ter 4 dígitos, e o mais comum é \"5102\",\r"
                        "revenda dentro do estado."),
         QString()},
        {"coupon CFOP with ICMS", QStringLiteral("UPDATE CDOPERC SET NOP = '5929', ICMS = 'S'"),
         QStringLiteral("Atenção! \rO tipo de operação indicado está configurado para efetuar os cálculos de ICMS e "
                        "para este tipo de nota fiscal o cálculo não deve existir. Solicite ao administrador do "
                        "sistema a alteração do cadastro do tipo de operação."),
         QStringLiteral("500")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        executa(QStringLiteral("UPDATE CDOPERC SET ATIVO = NULL, DEVOLUCAOSIMBOLICA = NULL, "
                               "FATURAMENTOENTREGAFUTURA = NULL, TPOPERACAO = '2', NOTACREDITOICMS = 0, "
                               "NOP = '5102', ICMS = 'N'; DELETE FROM CDOPERC_CADUSUA; ") +
                c.sql);
        visao.textos[QStringLiteral("CodOper")] = QStringLiteral("500");
        encerra();
        EXPECT_EQ(dialogos.textos(), QStringList{c.mensagem});
        EXPECT_EQ(visao.textos[QStringLiteral("CodOper")], c.codigoFica);
        EXPECT_EQ(visao.foco, QStringLiteral("CodOper"));
        EXPECT_EQ(travasDoBanco(banco), QString());
        EXPECT_FALSE(motor.Encerramento().FormaPagamento());
    }
}

// A short code is taken padded to three digits; the user's own operations
// pass.
TEST_F(EncerramentoSelecaoNfVarPed, AShortOperationCodeIsPadded)
{
    doisPedidos();
    executa(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOP) VALUES ('007', 'VENDA', '2', "
                           "'5102'); INSERT INTO CDOPERC_CADUSUA (USUARIO, CODOPER) VALUES ('ADMIN', '007')"));
    visao.textos[QStringLiteral("CodOper")] = QStringLiteral("7");
    EXPECT_TRUE(motor.Cabecalho().CodOperExit2());
    EXPECT_EQ(visao.textos[QStringLiteral("CodOper")], QStringLiteral("007"));
    EXPECT_EQ(dialogos.textos(), QStringList());
}

// With the customer typed the operation's CFOP must fit its state; a
// mismatch is told and, where PARAFAT asks for it, clears the screen.
TEST_F(EncerramentoSelecaoNfVarPed, TheOperationsCfopMustFitTheCustomersState)
{
    doisPedidos();
    const QString foraDoEstado =
        QStringLiteral("Você está utilizando um CFOP para outro estado, porem o cliente é de dentro.\rAcesse o "
                       "cadastro do cliente e verifique o endereço de entrega ou utilize\ruma operação com CFOP de "
                       "dentro do estado.");
    visao.textos[QStringLiteral("MostraCliente")] = QStringLiteral("CLIENTE DE TESTE");
    executa(QStringLiteral("UPDATE CDOPERC SET NOP = '6102'"));
    EXPECT_TRUE(motor.Cabecalho().CodOperExit2());
    EXPECT_EQ(dialogos.textos(), QStringList{foraDoEstado}) << dialogos.textos().join(u'|').toStdString();

    dialogos.limpar();
    executa(QStringLiteral("UPDATE PARAFAT SET AVISARNOPERRO = 'S'"));
    EXPECT_FALSE(motor.Cabecalho().CodOperExit2());
    EXPECT_EQ(dialogos.textos(), QStringList{foraDoEstado});
    EXPECT_EQ(visao.textos[QStringLiteral("CodCliente")], QString());
    EXPECT_EQ(visao.textos[QStringLiteral("CodOper")], QString());

    // A final consumer of another state takes an in-state CFOP.
    dialogos.limpar();
    executa(QStringLiteral("UPDATE CDOPERC SET NOP = '5102'; UPDATE CLIENTE SET ESTADO = 'RJ', ESTADOENT = NULL, "
                           "TIPOCLIENTE = '0'"));
    TClienteBO::destruirInstancia();
    digitaClienteEOperacao();
    visao.textos[QStringLiteral("MostraCliente")] = QStringLiteral("CLIENTE DE TESTE");
    EXPECT_TRUE(motor.Cabecalho().CodOperExit2());
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("O cliente é de UF diferente da UF de emissão da "
                                                            "NF.\rA operação será permitida por se tratar de "
                                                            "consumidor final.")});
}

// The closed orders are listed in the observation while "CkPedObs" is
// ticked; the INSS box is shown only to a branch issuing NFS-e.
TEST_F(EncerramentoSelecaoNfVarPed, TheClosingListsTheOrdersInTheObservation)
{
    doisPedidos();
    visao.textos[QStringLiteral("CkPedObs")] = QStringLiteral("S");
    encerra();
    EXPECT_TRUE(visao.textos[QStringLiteral("Observacao")].endsWith(QStringLiteral("Pedidos: \r\n00000001, 00000002")))
        << visao.textos[QStringLiteral("Observacao")].toStdString();
    EXPECT_FALSE(visao.Visivel(QStringLiteral("chkDestacarINSS")));

    executa(QStringLiteral("INSERT INTO PARANFSE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2')"));
    motor.FormCreate();
    ASSERT_TRUE(motor.UsaNFSe());
    digitaClienteEOperacao();
    encerra();
    EXPECT_TRUE(visao.Visivel(QStringLiteral("chkDestacarINSS")));
}

// An electronic branch's composite covers what the invoice documents add
// up to, not the selected total.
TEST_F(EncerramentoSelecaoNfVarPed, TheCompositeCoversTheDocumentsTotal)
{
    listaDoisPedidosNFe();
    motor.Selecao().BtEncerraSelecaoClick();
    ASSERT_TRUE(motor.Agrupamento().Documentos());
    // The documents' total is their own: another figure shows it is read.
    TVendaNF& documento = *motor.Agrupamento().Documentos()->GetItem(0);
    documento.TotalNF = 123.45;
    motor.Encerramento().PPreparaFormaPagamento();
    EXPECT_DOUBLE_EQ(motor.Encerramento().ValorNotaPagamento(), motor.Agrupamento().Documentos()->RetornaTotal(5));
    EXPECT_NE(motor.Encerramento().ValorNotaPagamento(), motor.LiquidoSelecionados());
}

// The taxes withheld on the documents' services are spread over the forms,
// which the closing's list tells; without them nothing moves.
TEST_F(EncerramentoSelecaoNfVarPed, WithheldServiceTaxesAreSpreadOverTheForms)
{
    listaDoisPedidosNFe();
    motor.Selecao().BtEncerraSelecaoClick();
    ASSERT_TRUE(motor.Agrupamento().Documentos());
    TFormaPagamentoMovanta& forma = *motor.Encerramento().FormaPagamento();
    const double liquido = motor.LiquidoSelecionados();
    ASSERT_DOUBLE_EQ(liquido, 100);
    motor.Encerramento().DefinirValorNotaPagamento(liquido);
    forma.ValorDinheiro = 100;
    listaInconsistencias::Limpar();
    motor.Encerramento().PRateiaRetencoesPagamento();
    EXPECT_EQ(listaInconsistencias::Quantidade(), 0);
    EXPECT_DOUBLE_EQ(forma.ValorDinheiro, 100);
    EXPECT_FALSE(forma.RatearRetencao);

    // 4.00 of INSS withheld on a service line: the cash keeps 96.00.
    TVendaNF& documento = *motor.Agrupamento().Documentos()->GetItem(0);
    const std::shared_ptr<TItem>& item = documento.vItens->Itens().front();
    item->GetProduto()->SetTipoprod(QStringLiteral("S"));
    item->GetImpostos()->GetINSS()->SetValor(4);
    motor.Encerramento().DefinirValorNotaPagamento(96);
    motor.Encerramento().PRateiaRetencoesPagamento();
    EXPECT_TRUE(forma.RatearRetencao);
    EXPECT_DOUBLE_EQ(forma.ValorDinheiro, 96);
    ASSERT_EQ(listaInconsistencias::Quantidade(), 1);
    lista.exibidas.clear();
    listaInconsistencias::Exibir();
    EXPECT_EQ(linhas(), QStringLiteral("*:RETENÇÕES:VALORES FORAM RATEADOS"));
    EXPECT_EQ(lista.exibidas.value(0).value(0).MensagemDetalhe,
              QStringLiteral("Os valores das retenções foram rateados nas formas de pagamento."));
    listaInconsistencias::Limpar();
}

}  // namespace

}  // namespace teste_invoicing_several_orders_closing_encerramento_selecao_nf_var_ped_test
