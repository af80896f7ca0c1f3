/*
 * Feeds items built in memory to the tax check of a billing and looks at three outcomes: the
 * returned verdict, the engine's lists of refused items and the lines sent to the recorded message
 * list. The engine outlives a single check, so refusals pile up in its lists until they are
 * cleared or the report turns them into messages; a test that counts entries has to clear them
 * between scenarios. The tax regime decides whether the CSOSN or the CST is matched with the CFOP,
 * and changing it means reloading the parameters and the form.
 */
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/ipi.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto.h"

#include "invoicing/several_orders/checks/checagens_nf_var_ped.h"
#include "invoicing/several_orders/motor_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_several_orders_checks_tributos_nf_var_ped_test {

namespace {

// The item checks of a billing whose branch issues NF-e with "Emitir NF"
// ticked, for a company customer of SP (the home region).
class TributosNfVarPedTeste : public MotorNfVarPedTeste {
protected:
    ListaGravada lista;
    // Shared by the checks of one test; its header holds the customer that SetUp fills in.
    TVendaNF venda;
    // When false, checa leaves the product's CEST unset, which is how the missing-CEST warning is
    // provoked.
    bool comCest = true;

    void SetUp() override
    {
        MotorNfVarPedTeste::SetUp();
        // MATCHING makes this update the branch's row if there is one and insert it otherwise, so
        // it works whatever the base fixture left.
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2') "
                                      "MATCHING (CODEMPRESA)"));
        banco.executar(QStringLiteral("UPDATE PARAFAT SET REGIAO00 = 'SP'"));
        banco.executar(QStringLiteral("UPDATE CLIENTE SET ESTADO = 'SP', PESSOA_FJ = 'J', TIPOCLIENTE = '1'"));
        regime(QStringLiteral("S"));
        visao.textos[QStringLiteral("CheckImprimir")] = QStringLiteral("S");
        digitaClienteEOperacao();
        // The customer is given twice: the rows updated above serve what is read from the
        // database, and this object serves what the item check reads from the sale. Both say SP
        // and J and should be changed together.
        auto cliente = std::make_shared<TCliente>();
        cliente->SetCodcliente(QStringLiteral("00000001"));
        cliente->SetEstado(QStringLiteral("SP"));
        cliente->SetPessoa_fj(QStringLiteral("J"));
        venda.vCabecalho->SetCliente(cliente);
        dialogos.limpar();
    }
    void regime(const QString& Regime)
    {
        // The order matters: the row is written, the cached parameters are dropped, and then the
        // form is created again under the new regime. Tests call this a second time to leave the
        // Simples regime set by SetUp.
        banco.executar(QStringLiteral("UPDATE FILIAIS SET REGIMETRIBUTARIO = '%1'").arg(Regime));
        TParametrosBO::destruirInstancia();
        motor.FormCreate();
    }
    // One item of a pre-sale order (or of the type given) with its codes.
    bool checa(const QString& CodProd, const QString& Cfop, const QString& Csosn, const QString& Cst,
               const QString& TipoPedido = QStringLiteral("55"), double AliqIpi = 0)
    {
        // Nothing is saved: the item carries the product and its taxes, while the TPedidoi below
        // carries the order's key. Both receive the same product code. The description is derived
        // from it, so 000001 shows up in messages as "000001 - PRODUTO 000001".
        TItem item;
        auto produto = std::make_shared<TProduto>();
        produto->SetCodprod(CodProd);
        produto->SetDescricao(QStringLiteral("PRODUTO ") + CodProd);
        if (comCest)
            produto->SetCodCEST(QStringLiteral("0100100"));
        item.SetProduto(produto);
        auto impostos = std::make_shared<TImposto>();
        impostos->SetCFOP(Cfop);
        impostos->GetICMS()->SetCSOSN(Csosn);
        impostos->GetICMS()->SetCST(Cst);
        // The default of 0 leaves IPI out of the scenario; the tests of the IPI rule pass 5.
        impostos->GetIPI()->SetAliquota(AliqIpi);
        item.SetImpostos(impostos);
        TPedidoi pedidoi;
        // Company, type and number identify the order. The type also selects rules: 55 is matched
        // against the registered CFOPs and 51 is not.
        pedidoi.SetCodempresa(QStringLiteral("01"));
        pedidoi.SetTipopedido(TipoPedido);
        pedidoi.SetCodpedido(QStringLiteral("00000001"));
        pedidoi.SetCodprod(CodProd);
        return motor.Checagens().FValidaImpostosItem(item, pedidoi, venda);
    }
};

TEST_F(TributosNfVarPedTeste, TwelveUnregisteredCfopsListEleven)
{
    // The codes must differ, since a repeated product is not listed again. Padding to five digits
    // gives P00001 up to P00012.
    for (int i = 1; i <= 12; ++i)
        checa(QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("5405"), QStringLiteral("0900"),
              {});
    // The list stops growing at eleven, and the recorded lines stop with it, so one of the twelve
    // products is reported nowhere. The lines are already there without the report having been
    // run.
    EXPECT_EQ(motor.Checagens().ListasTrib().CfopCsosn.Entradas.size(), 11);
    EXPECT_EQ(lista.linhas.size(), 11);
    EXPECT_EQ(motor.Checagens().ListasTrib().CfopCsosn.Entradas[0],
              QStringLiteral("CFOP 5405 do item P00001 - PRODUTO P00001 não cadastrado para o CSOSN 0900"));
    EXPECT_EQ(lista.linhas[0].MensagemDetalhe, QStringLiteral("CFOP não cadastrado para o CSOSN"));
    EXPECT_EQ(lista.linhas[0].TipoMensagem, 1);
    // Without this the next count would start from a full list that already holds P00001.
    motor.Checagens().PLimpaListasTributarias();
    // The same product twice counts once; an order of type 51 skips the rule.
    checa(QStringLiteral("P00001"), QStringLiteral("5405"), QStringLiteral("0900"), {});
    checa(QStringLiteral("P00001"), QStringLiteral("5405"), QStringLiteral("0900"), {});
    checa(QStringLiteral("P00002"), QStringLiteral("5405"), QStringLiteral("0900"), {}, QStringLiteral("51"));
    EXPECT_EQ(motor.Checagens().ListasTrib().CfopCsosn.Entradas.size(), 1);
    motor.Checagens().PLimpaListasTributarias();
    // The same item passes once its CSOSN and CFOP are registered as a pair, so the missing row
    // was what refused it.
    banco.executar(QStringLiteral("INSERT INTO CSOSN_CFOP (CSOSN, CFOP) VALUES ('0900', '5405')"));
    EXPECT_TRUE(checa(QStringLiteral("P00001"), QStringLiteral("5405"), QStringLiteral("0900"), {}));
}

// A Simples CSOSN that forbids substitution tax on a product with ST for
// the customer: 0102 is read as 102 and refused, 0201 passes.
TEST_F(TributosNfVarPedTeste, ACsosnWithoutSubstitutionRefusesAProductWithIt)
{
    banco.executar(QStringLiteral("UPDATE PRODUTO SET SUBSTRIBSAIDA = 'S' WHERE CODPROD = '000001'"));
    // Both codes are registered for 5102, which rules out the CFOP check as the cause of the
    // refusal below.
    for (const char* csosn : {"0102", "0201"})
        banco.executar(QStringLiteral("INSERT INTO CSOSN_CFOP (CSOSN, CFOP) VALUES ('%1', '5102')")
                           .arg(QLatin1String(csosn)));
    EXPECT_TRUE(checa(QStringLiteral("000001"), QStringLiteral("5102"), QStringLiteral("0201"), {}));
    EXPECT_TRUE(motor.Checagens().FCSOSNPermiteST(QStringLiteral("000001"), QStringLiteral("0201")));
    EXPECT_FALSE(checa(QStringLiteral("000001"), QStringLiteral("5102"), QStringLiteral("0102"), {}));
    EXPECT_EQ(motor.Checagens().ListasTrib().CsosnSemST.Entradas,
              QStringList{QStringLiteral("CSOSN: 0102 do item \"000001 - PRODUTO 000001\"")});
    EXPECT_FALSE(motor.Checagens().FCSOSNPermiteST(QStringLiteral("000001"), QStringLiteral("0102")));
    // With the invoice box unticked the rule does not apply, and the same 0102 is accepted.
    visao.textos[QStringLiteral("CheckImprimir")] = QStringLiteral("N");
    EXPECT_TRUE(motor.Checagens().FCSOSNPermiteST(QStringLiteral("000001"), QStringLiteral("0102")));

    // The order check names the first item that fails.
    visao.textos[QStringLiteral("CheckImprimir")] = QStringLiteral("S");
    // From here the item is read from a stored order instead of being built by checa, so the
    // refused code has to be written to its row.
    pedido(QStringLiteral("00000001"), 1, 10);
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET CODCSOSN = '0102'"));
    EXPECT_FALSE(motor.Checagens().FCSOSNPermiteSTPedido(QStringLiteral("01"), QStringLiteral("51"), true,
                                                         QStringLiteral("00000001")));
    // A single line is expected although the item check refused 0102 earlier: that refusal was
    // kept in CsosnSemST. ASSERT stops the test before an empty list is indexed.
    ASSERT_EQ(lista.linhas.size(), 1);
    EXPECT_EQ(lista.linhas[0].Descricao, QStringLiteral("DESTAQUE DE ST"));
    EXPECT_EQ(lista.linhas[0].MensagemDetalhe,
              QStringLiteral("O CSOSN 0102 do item \"000001\" não permite destaque de ST."));
}

TEST_F(TributosNfVarPedTeste, OtherRegimesCheckTheCstAndIpiAndCest)
{
    regime(QStringLiteral("N"));
    // Under this regime the CST is what counts, so the CSOSN is passed empty. The type is the
    // default 55, which makes the unregistered pair 5102 and 000 a refusal.
    EXPECT_FALSE(checa(QStringLiteral("000001"), QStringLiteral("5102"), {}, QStringLiteral("000")));
    EXPECT_EQ(motor.Checagens().ListasTrib().CfopCst.Entradas,
              QStringList{QStringLiteral("CFOP 5102 do item 000001 - PRODUTO 000001 não está cadastrado para o "
                                         "código tributário 000")});
    motor.Checagens().PLimpaListasTributarias();

    // An ordinary order: no CFOP rule, IPI refused unless the branch bills it.
    banco.executar(QStringLiteral("UPDATE CDOPERC SET IPI = 'S'"));
    // The pair 5102 and 000 is still unregistered, but type 51 skips that rule, which leaves the
    // 5% of IPI as the reason for failing.
    EXPECT_FALSE(checa(QStringLiteral("000001"), QStringLiteral("5102"), {}, QStringLiteral("000"), QStringLiteral("51"), 5));
    EXPECT_EQ(motor.Checagens().ListasTrib().IPI.Entradas,
              QStringList{QStringLiteral("Tipo|Pedido: 51|00000001 - Produto: 000001 - PRODUTO 000001")});
    motor.Checagens().PLimpaListasTributarias();
    banco.executar(QStringLiteral("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES "
                                  "('01', 'GERAIPIVARIOSPEDIDOS', 'I', 1)"));
    // The parameter just inserted is seen after the cached ones are dropped; the form need not be
    // created again. The identical call then passes.
    TParametrosBO::destruirInstancia();
    EXPECT_TRUE(checa(QStringLiteral("000001"), QStringLiteral("5102"), {}, QStringLiteral("000"), QStringLiteral("51"), 5));

    // A missing CEST on an ST code warns without failing.
    comCest = false;
    EXPECT_TRUE(checa(QStringLiteral("000001"), QStringLiteral("5405"), {}, QStringLiteral("060"), QStringLiteral("51")));
    ASSERT_EQ(lista.linhas.size(), 1);
    EXPECT_EQ(lista.linhas[0].MensagemDetalhe, QStringLiteral("CÓDIGO CEST NÃO ESTÁ PREENCHIDO"));
    // Type 0 marks this warning, whereas the unregistered CFOP in the first test is recorded with
    // type 1.
    EXPECT_EQ(lista.linhas[0].TipoMensagem, 0);
    EXPECT_TRUE(lista.linhas[0].Mensagem.startsWith(
        QStringLiteral("A NF-e será rejeitada pela Sefaz caso não seja informado o código CEST no produto.")));
}

// The report turns the lists into refusals of the order and empties them;
// services without ISS rate alone are asked about.
TEST_F(TributosNfVarPedTeste, TheReportRefusesTheOrderOrAsksAboutServicesWithoutIss)
{
    regime(QStringLiteral("N"));
    banco.executar(QStringLiteral("UPDATE CDOPERC SET IPI = 'S'"));
    // One item for each of two lists: type 51 with IPI is refused for the tax, and type 55 for its
    // unregistered CFOP. The second also has 5% of IPI, yet the IPI text checked below names
    // product 000001 alone.
    checa(QStringLiteral("000001"), QStringLiteral("5102"), {}, QStringLiteral("000"), QStringLiteral("51"), 5);
    checa(QStringLiteral("000002"), QStringLiteral("5102"), {}, QStringLiteral("000"), QStringLiteral("55"), 5);
    EXPECT_FALSE(motor.Checagens().FExibeInconsistenciasTributarias(true, QStringLiteral("00000001")));
    // The report writes one line per list that has entries, IPI ahead of CFOP, under the order
    // number it was given.
    ASSERT_EQ(lista.linhas.size(), 2);
    EXPECT_EQ(lista.linhas[0].Codigo, QStringLiteral("00000001"));
    EXPECT_EQ(lista.linhas[0].Descricao, QStringLiteral("ALÍQUOTA DE IPI"));
    EXPECT_EQ(lista.linhas[0].Mensagem, QStringLiteral("PEDIDO NÃO SELECIONADO"));
    EXPECT_TRUE(lista.linhas[0].MensagemDetalhe.endsWith(
        QStringLiteral("com IPI: \rTipo|Pedido: 51|00000001 - Produto: 000001 - PRODUTO 000001\r\n")));
    EXPECT_EQ(lista.linhas[1].Descricao, QStringLiteral("CFOP NÃO CADASTRADO"));
    EXPECT_TRUE(motor.Checagens().ListasTrib().Vazias());
    // Running it again finds the lists empty and lets the order through.
    EXPECT_TRUE(motor.Checagens().FExibeInconsistenciasTributarias(true, QStringLiteral("00000001")));

    // The verdict follows the user's answer, so both are tried. Dialogs are cleared first so that
    // the second round sees just its own question, and the service is added again because the
    // report empties its list.
    for (bool continua : {true, false}) {
        dialogos.limpar();
        dialogos.responder(continua);
        motor.Checagens().AdicionaServicoSemISS(QStringLiteral("000009 - SERVICO"), QStringLiteral("000009"));
        EXPECT_EQ(motor.Checagens().FExibeInconsistenciasTributarias(false, QStringLiteral("00000001")), continua);
        EXPECT_EQ(dialogos.textos(),
                  QStringList{QStringLiteral("Existe(m) serviço(s) com a alíquota de ISS zerada.\rAbaixo o(s) "
                                             "código(s) do(s) serviço(s):\n\r000009 - SERVICO\r\n\r\rDeseja "
                                             "continuar?")});
    }
}

}  // namespace

}  // namespace teste_invoicing_several_orders_checks_tributos_nf_var_ped_test
