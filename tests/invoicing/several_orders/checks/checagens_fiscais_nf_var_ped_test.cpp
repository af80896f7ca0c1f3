/*
 * Puts orders, items, branch and customer into the state a rule looks at, calls the check and
 * compares its result with the messages shown. The rules decide whether the marked orders may be
 * billed: CFOP per tax code, item data for an NF-e, withheld ISS, services, the ISS credit and the
 * walk-in recipient. The last tests work out the weight and volumes of the transport from the
 * items. The fake dialogs record what a window was opened with before they change it, so both
 * input and answer can be checked. Cached parameters and customers are dropped where a changed row
 * has to count.
 */
#include "core/funcoes/excecao.h"
#include "invoicing/dialogs/customer/dados_cli_avulso_bo.h"
#include "invoicing/several_orders/checks/cabecalho_nf_var_ped.h"
#include "invoicing/several_orders/checks/checagens_nf_var_ped.h"
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"
#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/several_orders/motor_teste.h"
#include "model/fiscal/notas/transpnf.h"

#include <gtest/gtest.h>

namespace teste_invoicing_several_orders_checks_checagens_fiscais_nf_var_ped_test {

namespace {

// The windows get their record by reference, so each of these fakes copies it on entry and then
// writes the clerk's answer into it.
class DialogosChecagensFalsos : public IDialogosNfVarPed {
public:
    bool FLiberaParametro(const QString&) override { return false; }
    void FDadosTransporte(TTranspnf& Transporte, const TOpcoesDadosTransporteNfVarPed& Opcoes) override
    {
        // Copied before the carrier is changed; in the other order the test would see its own
        // answer instead of what the window was opened with.
        vistoTransporte = Transporte;
        opcoes = Opcoes;
        Transporte.SetCodtransp(carrierEscolhido);
    }
    void FDadosClienteAvulso(TClienteAvulso& Dados) override
    {
        // The same order as for the transport: first keep the proposal, then overwrite the name.
        recebido = Dados;
        Dados.Nome = nomeDigitado;
    }
    TTranspnf vistoTransporte;
    TOpcoesDadosTransporteNfVarPed opcoes;
    QString carrierEscolhido;
    TClienteAvulso recebido;
    // A filled name by default, because an empty one is refused; a test sets blanks to get the
    // refusal.
    QString nomeDigitado = QStringLiteral("FULANO");
};

// Two marked orders of type 51 of the customer for a branch issuing NF-e
// with "Emitir NF" ticked: 00000001 with three units of 000001, 00000002
// with seven.
class ChecagensFiscaisNfVarPedTeste : public MotorNfVarPedTeste {
protected:
    DialogosChecagensFalsos dlg;

    void SetUp() override
    {
        MotorNfVarPedTeste::SetUp();
        // Needs the opened engine, so it comes after the base's own preparation.
        listaDoisPedidosNFe();
    }
    void produto(const QString& Codigo, const QString& Tipo, double Peso = 0)
    {
        // Inserts the product or overwrites the one with the same code, so a test can call it
        // again for a product that exists. The weight is overwritten as well, with 0 unless one is
        // given.
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, UNIDADESAIDA, PESO) "
                                      "VALUES ('%1', 'PRODUTO %1', '%2', 'UN', %3) MATCHING (CODPROD)")
                           .arg(Codigo, Tipo)
                           .arg(Peso));
    }
    // A service item of the order.
    void servico(const QString& Pedido, const QString& CodProd, double AliqIss = 0)
    {
        // The product is registered first with type "S", the mark that makes the item a service.
        produto(CodProd, QStringLiteral("S"));
        // The item carries neither a tax code nor a service type, which some tests rely on. Its
        // sequence and id are fixed at 9, so an order takes one such item.
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALITEM, CANCELADO, ALIQISS) "
                                      "VALUES ('01', '51', '%1', '00000001', '%2', '0000', 9, 9, 1, 5, 5, 'N', %3)")
                           .arg(Pedido, CodProd)
                           .arg(AliqIss));
    }
};

// --- the registered CFOPs of the items' tax codes ---------------------------

TEST_F(ChecagensFiscaisNfVarPedTeste, AnItemsCfopMustBeRegisteredForItsTaxCodeWhenTheCodeHasAny)
{
    // Both CFOPs are made known before CST_CFOP links them to a tax code.
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO CFOP (CFOP) VALUES ('5102') MATCHING (CFOP)"));
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO CFOP (CFOP) VALUES ('5405') MATCHING (CFOP)"));
    // No CFOP registered for the code: passes.
    EXPECT_TRUE(motor.Checagens().FCFOPCadastradoCST(QStringLiteral("5102"), QStringLiteral("000"), {},
                                                     QStringLiteral("000001")));
    // One registered CFOP is enough to turn the check on for tax code 000: 5102 passed a moment
    // ago and is now refused because the code lists 5405 alone.
    banco.executar(QStringLiteral("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('000', '5405')"));
    EXPECT_FALSE(motor.Checagens().FCFOPCadastradoCST(QStringLiteral("5102"), QStringLiteral("000"), {},
                                                      QStringLiteral("000001")));
    EXPECT_FALSE(motor.Checagens().FCFOPCadastradoCST(QStringLiteral("5102"), QStringLiteral("000"),
                                                      QStringLiteral("CANETA"), QStringLiteral("000001")));
    // With neither code nor name of a product, the message names the CFOP instead.
    EXPECT_FALSE(motor.Checagens().FCFOPCadastradoCST(QStringLiteral("5102"), QStringLiteral("000"), {}, {}));
    // Three messages for the three refusals, so the call that passed at the start showed none.
    EXPECT_EQ(dialogos.textos(),
              (QStringList{QStringLiteral("CFOP do produto 000001 não cadastrado para o código tributário 000."),
                           QStringLiteral("CFOP do produto 000001 - CANETA não cadastrado para o código tributário 000."),
                           QStringLiteral("CFOP 5102 não cadastrado para este código tributário.")}));
    banco.executar(QStringLiteral("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('000', '5102')"));
    EXPECT_TRUE(motor.Checagens().FCFOPCadastradoCST(QStringLiteral("5102"), QStringLiteral("000"), {},
                                                     QStringLiteral("000001")));

    // The orders' items: the first refusal stops; a simple-regime branch
    // skips the check.
    banco.executar(QStringLiteral("DELETE FROM CST_CFOP WHERE CFOP = '5102'"));
    // Gives the items of both orders the refused pair, so a check that went on after the first
    // refusal would show more than one message.
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET CFOP = '5102', CODTRIBUT = '000'"));
    dialogos.limpar();
    EXPECT_FALSE(motor.Checagens().FValidaCFOPCSTPedidos());
    EXPECT_EQ(dialogos.textos().size(), 1);
    // The items are unchanged and would still be refused; the branch's regime alone lets them
    // pass.
    banco.executar(QStringLiteral("UPDATE FILIAIS SET REGIMETRIBUTARIO = 'S'"));
    TParametrosBO::destruirInstancia();
    EXPECT_TRUE(motor.Checagens().FValidaCFOPCSTPedidos());
}

// --- what an NF-e item needs -------------------------------------------------

// Two orders lacking tax codes give two lines in one box; a service without
// service type is named unless services go on paper.
TEST_F(ChecagensFiscaisNfVarPedTeste, OrdersLackingTaxCodesAreListedInOneBox)
{
    // Done before the service is added, so this update touches the goods; the service has no tax
    // code of its own to begin with.
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET CODTRIBUT = NULL"));
    servico(QStringLiteral("00000002"), QStringLiteral("S00001"));
    // The argument tells whether services go on paper: false makes the missing service type count,
    // true further down ignores it.
    EXPECT_FALSE(motor.Checagens().FValidaItensNFe(false));
    ASSERT_EQ(dialogos.textos().size(), 1);
    // Within order 00000002 the missing service type is named before the missing tax code. The
    // service also lacks a tax code, yet it is not named for that.
    EXPECT_EQ(dialogos.textos()[0],
              QStringLiteral("No pedido 00000001 o(s) produto(s): 000001 não contém a informação \"Código "
                             "Tributário\".\rNo pedido 00000002 o(s) produto(s): S00001 não contém a informação \"Tipo "
                             "serviço\".\rNo pedido 00000002 o(s) produto(s): 000001 não contém a informação \"Código "
                             "Tributário\"."));
    // The service still has no service type here, so the call below passes because of its
    // argument.
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET CODTRIBUT = '000'"));
    dialogos.limpar();
    EXPECT_TRUE(motor.Checagens().FValidaItensNFe(true));
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

// An NF-e cannot carry withheld ISS outside "DF"; in "DF" the ISS mark alone
// passes.
TEST_F(ChecagensFiscaisNfVarPedTeste, WithheldIssRefusesAnNFeButInDF)
{
    servico(QStringLiteral("00000001"), QStringLiteral("S00001"), 5);
    banco.executar(QStringLiteral("UPDATE FILIAIS SET GERARETENCAOISS = 1, ESTADO = 'SP'"));
    // ISS alone is withheld. PIS/COFINS is off, so the refusal can come from no other tax.
    banco.executar(QStringLiteral("UPDATE CLIENTE SET RETEMISS = 'S', RETEMPISCONFIS = 'N'"));
    // The call stays the same throughout; what changes between the results is the branch, the
    // customer or the print mark.
    const auto checa = [&] {
        return motor.Checagens().FValidaRetencaoNFe(QStringLiteral("01"), QStringLiteral("51"),
                                                    QStringLiteral("00000001"));
    };
    EXPECT_FALSE(checa());
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("Não é permitida emissão de NF-e com retenção de PIS/COFINS e/ou ISS.")});
    banco.executar(QStringLiteral("UPDATE FILIAIS SET ESTADO = 'DF'"));
    EXPECT_TRUE(checa());
    // A customer withholding nothing passes before the items are read.
    banco.executar(QStringLiteral("UPDATE FILIAIS SET ESTADO = 'SP'"));
    banco.executar(QStringLiteral("UPDATE CLIENTE SET RETEMISS = 'N'"));
    EXPECT_TRUE(checa());
    // Customer and state are back at the refused combination, but without "Emitir NF" ticked the
    // rule does not apply.
    visao.textos[QStringLiteral("CheckImprimir")] = QStringLiteral("N");
    banco.executar(QStringLiteral("UPDATE CLIENTE SET RETEMISS = 'S'"));
    EXPECT_TRUE(checa());
}

// Services inside an NF-e: the service-list code must read "dd.dd" once
// padded to five, and the branch must carry its ISS indicators.
TEST_F(ChecagensFiscaisNfVarPedTeste, ServicesInsideAnNFeNeedAValidListCodeAndTheIssIndicators)
{
    servico(QStringLiteral("00000001"), QStringLiteral("S00001"));
    // Gives the cities one municipality code and ties the branch to one of them, so that the
    // service codes stored below under that municipality are found for the branch.
    banco.executar(QStringLiteral("UPDATE CIDADES SET CODMUNICIPIO = '3550308'"));
    banco.executar(QStringLiteral("UPDATE FILIAIS SET CODCIDADE = (SELECT FIRST 1 CODCIDADE FROM CIDADES)"));
    // Replaces the service's list code. The link of the service is deleted first and inserted
    // last, so it does not stand without its row in the list. An empty code leaves the service
    // with none.
    const auto codigo = [&](const QString& Lista) {
        banco.executar(QStringLiteral("DELETE FROM SERVICO_CODATIVIDADE"));
        banco.executar(QStringLiteral("DELETE FROM LISTASERVICOSNFSE"));
        if (Lista.isEmpty())
            return;
        banco.executar(QStringLiteral("INSERT INTO LISTASERVICOSNFSE (CODMUNICIPIO, CODIGOATIVIDADE, "
                                      "CODIGOLISTASERVICO) VALUES ('3550308', 'A1', '%1')")
                           .arg(Lista));
        banco.executar(QStringLiteral("INSERT INTO SERVICO_CODATIVIDADE (CODPROD, CODMUNICIPIO, CODIGOATIVIDADE, "
                                      "CODIGOLISTASERVICO) VALUES ('S00001', '3550308', 'A1', '%1')")
                           .arg(Lista));
    };
    struct Caso {
        QString lista;
        int exigibilidade;
        bool passa;
        QString mensagem;
    };
    const QString indicadores = QStringLiteral(
        "Para emissão de nota fiscal conjugada os indicadores da exigibilidade do ISS  \re incentivo fiscal devem ser "
        "informados (Cadastros => Filiais => Complemento).");
    // Each case gets one step further. "1405" is padded to "01405", which has no dot in the third
    // place; "1.05" becomes "01.05" and is valid, so the third case fails on the indicators alone.
    for (const Caso& c : {
             Caso{QString(), 1, false, QStringLiteral("Código da lista de serviço não informado para o serviço S00001.")},
             Caso{QStringLiteral("1405"), 1, false,
                  QStringLiteral("Código da lista de serviço informado para o serviço S00001 inválido.")},
             Caso{QStringLiteral("1.05"), 0, false, indicadores},
             Caso{QStringLiteral("1.05"), 1, true, QString()},
         }) {
        codigo(c.lista);
        // The fiscal incentive is filled in each case; the other indicator at 0 counts as not
        // informed.
        banco.executar(QStringLiteral("UPDATE FILIAIS SET INDEXIGIBILIDADEISS = %1, INDINCENTIVOFISCAL = 2")
                           .arg(c.exigibilidade));
        dialogos.limpar();
        EXPECT_EQ(motor.Checagens().FValidaNFeConjugada(), c.passa) << c.lista.toStdString();
        // Joined, the list must equal the one message, so a second message would fail too; for the
        // passing case the result is empty.
        EXPECT_EQ(dialogos.textos().join(u'|'), c.mensagem) << c.lista.toStdString();
    }
}

// Every service needs its NFS-e activity code; the ones without are listed.
TEST_F(ChecagensFiscaisNfVarPedTeste, AServiceWithoutActivityCodeRefusesTheNFSe)
{
    servico(QStringLiteral("00000001"), QStringLiteral("S00001"));
    EXPECT_FALSE(motor.Checagens().FValidaAtividadeNFSe());
    // Each service is listed as code, hyphen and description, with a line break behind it.
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("Nota fiscal de serviço eletrônica não poderá ser emitida. O código da "
                                         "atividade NFS-e deverá ser informada no cadastro produto.\r\n\rS00001-"
                                         "PRODUTO S00001\r")});
    // The activity code belongs to a municipality, so the branch needs a city with that code
    // before the service's link can count.
    banco.executar(QStringLiteral("UPDATE CIDADES SET CODMUNICIPIO = '3550308'"));
    banco.executar(QStringLiteral("UPDATE FILIAIS SET CODCIDADE = (SELECT FIRST 1 CODCIDADE FROM CIDADES)"));
    banco.executar(QStringLiteral("INSERT INTO LISTASERVICOSNFSE (CODMUNICIPIO, CODIGOATIVIDADE, CODIGOLISTASERVICO) "
                                  "VALUES ('3550308', 'A1', '1.05')"));
    banco.executar(QStringLiteral("INSERT INTO SERVICO_CODATIVIDADE (CODPROD, CODMUNICIPIO, CODIGOATIVIDADE, "
                                  "CODIGOLISTASERVICO) VALUES ('S00001', '3550308', 'A1', '1.05')"));
    EXPECT_TRUE(motor.Checagens().FValidaAtividadeNFSe());
}

// --- the ISS credit and the MEI withholding -----------------------------------

TEST_F(ChecagensFiscaisNfVarPedTeste, TheIssCreditRateFollowsTheCustomersKind)
{
    // Each kind of customer gets a rate of its own, 1 to 5, so the result tells which column was
    // used.
    banco.executar(QStringLiteral(
        "UPDATE OR INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA, GERARCREDITOISS, INTEGG2KA, ALIQCREDITOISSPF, "
        "ALIQCREDITOISSPJ, ALIQCREDITOISSSN, ALIQCREDITOISSCE, ALIQCREDITOISSMEEPP) VALUES ('01', 1, 'S', 'N', 1, 2, "
        "3, 4, 5) MATCHING (CODEMPRESA)"));
    struct Caso {
        const char* tipo;
        const char* pessoa;
        const char* optante;
        double aliquota;
    };
    // Type 8 takes its own rate 4 although it is a company. An ordinary person gets 1 and a
    // company 2. The simple-regime mark gives 3 for type 2 but not for type 5, which stays at the
    // company rate of 2.
    for (const Caso& c : {Caso{"8", "J", "N", 4}, Caso{"1", "F", "N", 1}, Caso{"1", "J", "N", 2},
                          Caso{"2", "J", "S", 3}, Caso{"5", "J", "S", 2}}) {
        banco.executar(QStringLiteral("UPDATE CLIENTE SET TIPOCLIENTE = '%1', PESSOA_FJ = '%2', OPTANTESIMPLES = '%3'")
                           .arg(QLatin1String(c.tipo), QLatin1String(c.pessoa), QLatin1String(c.optante)));
        // Without this the rate would be worked out from the customer of the previous case.
        TClienteBO::destruirInstancia();
        EXPECT_DOUBLE_EQ(motor.Checagens().FAliquotaCreditoISS(), c.aliquota) << c.tipo << c.pessoa << c.optante;
    }
    // The question names the rate; declined, the billing stops.
    dialogos.responder(false);
    EXPECT_FALSE(motor.Checagens().FConfirmaCreditoISS());
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].endsWith(QStringLiteral("alíquota de 2% sobre o ISS.Deseja prosseguir?")));
    // With the credit turned off the rate is 0 and the billing goes on.
    banco.executar(QStringLiteral("UPDATE PARANFSE SET GERARCREDITOISS = 'N'"));
    EXPECT_DOUBLE_EQ(motor.Checagens().FAliquotaCreditoISS(), 0);
    EXPECT_TRUE(motor.Checagens().FConfirmaCreditoISS());
}

TEST_F(ChecagensFiscaisNfVarPedTeste, AMeiOfTheSimpleRegimeMayNotHaveIssWithheld)
{
    // The check needs both settings, regime "5" and the simple-regime mark "1", together with a
    // branch and a customer that withhold ISS.
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFSE (CODEMPRESA, REGIMEESPECIALTRIBUTACAO, "
                                  "OPTANTESIMPLES) VALUES ('01', '5', '1') MATCHING (CODEMPRESA)"));
    banco.executar(QStringLiteral("UPDATE FILIAIS SET GERARETENCAOISS = 1"));
    banco.executar(QStringLiteral("UPDATE CLIENTE SET RETEMISS = 'S'"));
    TClienteBO::destruirInstancia();
    // The result is the other way round from the other checks here: true means that a forbidden
    // withholding was found and its message shown.
    EXPECT_TRUE(motor.Checagens().FValidaRetencaoISSMEI());
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Não é permitida retenção de ISS para contribuintes "
                                                            "configurados como MEI Simples Nacional.")});
    banco.executar(QStringLiteral("UPDATE CLIENTE SET RETEMISS = 'N'"));
    TClienteBO::destruirInstancia();
    EXPECT_FALSE(motor.Checagens().FValidaRetencaoISSMEI());
}

// --- the walk-in recipient ------------------------------------------------------

// The record comes from the register and the customer's electronic address,
// whose district, city, state and postal code replace the register's only
// when all four are filled; the clerk's answer is kept, an empty name
// refused.
TEST_F(ChecagensFiscaisNfVarPedTeste, TheWalkInRecipientIsAskedFromItsRegisterRows)
{
    // For an ordinary customer the check passes without opening the window, which is why the
    // recorded data is still empty.
    EXPECT_TRUE(motor.Checagens().FDadosClienteAvulso(dlg));
    EXPECT_TRUE(dlg.recebido.Nome.isEmpty()) << "not the walk-in customer: no window";
    banco.executar(QStringLiteral("UPDATE PARAFAT SET GERANFCLIENTEAV = 'S', CLIENTEAV = '00000001'"));
    banco.executar(QStringLiteral("UPDATE CLIENTE SET BAIRRO = 'CENTRO', CEP = '01000000'"));
    // The address has district and postal code but no city or state, so two of the four fields
    // that have to come together are missing.
    banco.executar(QStringLiteral("INSERT INTO COMPCLIE (CODCLIENTE, ENDERECONFE, NUMERONFE, COMPLEMENTONFE, BAIRRONFE, "
                                  "CEPNFE) VALUES ('00000001', 'RUA A', '12', 'FUNDOS', 'VILA', '02000000')"));
    TParametrosBO::destruirInstancia();
    TClienteBO::destruirInstancia();
    EXPECT_TRUE(motor.Checagens().FDadosClienteAvulso(dlg));
    EXPECT_EQ(dlg.recebido.Nome, QStringLiteral("CLIENTE DE TESTE"));
    // Street and number are taken from this address at once; they do not wait for the other four
    // fields.
    EXPECT_EQ(dlg.recebido.Endereco, QStringLiteral("RUA A"));
    EXPECT_EQ(dlg.recebido.Numero, QStringLiteral("12"));
    EXPECT_EQ(dlg.recebido.Bairro, QStringLiteral("CENTRO")) << "city and state of the address are empty";
    // The name comes from the clerk's answer, while number and complement are what the window was
    // opened with.
    EXPECT_EQ(motor.Cabecalho().ClienteAvulso().Nome, QStringLiteral("FULANO"));
    EXPECT_EQ(motor.Cabecalho().ClienteAvulso().Numero, QStringLiteral("12"));
    EXPECT_EQ(motor.Cabecalho().ClienteAvulso().Complemento, QStringLiteral("FUNDOS"));
    // City and state complete the four fields, so district, state and postal code now switch
    // together to the electronic address.
    banco.executar(QStringLiteral("UPDATE COMPCLIE SET ESTADONFE = 'RJ', CODCIDADENFE = '00002'"));
    motor.Checagens().FDadosClienteAvulso(dlg);
    EXPECT_EQ(dlg.recebido.Bairro, QStringLiteral("VILA"));
    EXPECT_EQ(dlg.recebido.Estado, QStringLiteral("RJ"));
    EXPECT_EQ(dlg.recebido.Cep, QStringLiteral("02000000"));
    // Blanks count as an empty name.
    dlg.nomeDigitado = QStringLiteral("  ");
    try {
        // The refusal is an exception and not a false result, so a caller that looks at the return
        // value alone would miss it.
        motor.Checagens().FDadosClienteAvulso(dlg);
        ADD_FAILURE() << "an empty name is refused";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("É necessário informar os dados do cliente avulso."));
    }
}

// --- the transport --------------------------------------------------------------

TEST_F(ChecagensFiscaisNfVarPedTeste, ALinesWeightConvertsItsUnitAndAKitWeighsItsComponents)
{
    produto(QStringLiteral("000002"), QStringLiteral("R"), 1.5);
    produto(QStringLiteral("000003"), QStringLiteral("R"), 0.5);
    // A weight of 2 per unit gives the figures below: 3 units weigh 3 x 2 = 6.
    banco.executar(QStringLiteral("UPDATE PRODUTO SET PESO = 2 WHERE CODPROD = '000001'"));
    // "M" multiplies and "D" divides by the factor: 3 CX are 3 x 12 = 36 units or 72, and 3 DZ are
    // 3 / 4 = 0.75 units or 1.5.
    banco.executar(QStringLiteral("INSERT INTO UNIDADES (UNIDADE, FATORCONVERSAO, MULTDIVIDE) VALUES ('CX', 12, 'M')"));
    banco.executar(QStringLiteral("INSERT INTO UNIDADES (UNIDADE, FATORCONVERSAO, MULTDIVIDE) VALUES ('DZ', 4, 'D')"));
    EXPECT_DOUBLE_EQ(motor.Cabecalho().FPesoItem(QStringLiteral("000001"), QStringLiteral("UN"), 3), 6);
    EXPECT_DOUBLE_EQ(motor.Cabecalho().FPesoItem(QStringLiteral("000001"), QStringLiteral("CX"), 3), 72);
    EXPECT_DOUBLE_EQ(motor.Cabecalho().FPesoItem(QStringLiteral("000001"), QStringLiteral("DZ"), 3), 1.5);
    // A kit line of 3 whose components weigh 1.5 (once) and 0.5 (twice).
    produto(QStringLiteral("K00001"), QStringLiteral("R"), 100);
    banco.executar(QStringLiteral("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('K00001', '000002', 1)"));
    banco.executar(QStringLiteral("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('K00001', '000003', 2)"));
    EXPECT_TRUE(motor.Cabecalho().FProdutoKit(QStringLiteral("K00001")));
    EXPECT_DOUBLE_EQ(motor.Cabecalho().FPesoItem(QStringLiteral("K00001"), QStringLiteral("UN"), 3), 7.5);
}

TEST_F(ChecagensFiscaisNfVarPedTeste, TheInvoicesTransportTakesTheLinesWeightAndVolumes)
{
    banco.executar(QStringLiteral("UPDATE PRODUTO SET PESO = 2, MULTIPLO = 3 WHERE CODPROD = '000001'"));
    const std::vector<TItemCargaNfVarPed> linhas{{QStringLiteral("000001"), QString(), 7}};
    // Without a carrier nothing is weighed and the record keeps its weights.
    const auto transporte = std::make_shared<TTranspnf>();
    motor.Cabecalho().DefinirTransporte(transporte);
    transporte->SetPesobruto(9);
    // The result is a copy. Volumes worked out for it are not written back, otherwise the 7 found
    // below would be kept as informed and could not become 2 later.
    TTranspnf t = motor.Cabecalho().PPreencheTransporte(linhas);
    EXPECT_DOUBLE_EQ(t.GetPesobruto(), 9);
    EXPECT_DOUBLE_EQ(t.GetQtdvolumes(), 0);
    visao.textos[QStringLiteral("CodTranspt")] = QStringLiteral("0001");
    t = motor.Cabecalho().PPreencheTransporte(linhas);
    EXPECT_EQ(t.GetCodtransp(), QStringLiteral("0001"));
    // Without the multiple setting the volumes are simply the quantity, 7, and the weight is 7 x 2
    // = 14, the same gross and net. The 9 set before is replaced now that there is a carrier.
    EXPECT_DOUBLE_EQ(t.GetQtdvolumes(), 7);
    EXPECT_DOUBLE_EQ(t.GetPesobruto(), 14);
    EXPECT_DOUBLE_EQ(t.GetPesoliq(), 14);
    // Whole multiples with VOLUMEMULTIPLO "S": 7 of 3 make 2 volumes.
    banco.executar(QStringLiteral("UPDATE PARANF SET VOLUMEMULTIPLO = 'S'"));
    // The setting is read through the parameters' instance, so the change counts only for a new
    // one.
    TParametrosBO::destruirInstancia();
    // 7 / 3 leaves a rest of 1, which does not add a volume.
    EXPECT_DOUBLE_EQ(motor.Cabecalho().PPreencheTransporte(linhas).GetQtdvolumes(), 2);
    // Volumes the clerk informed stay; only the weights follow the lines.
    transporte->SetQtdvolumes(5);
    t = motor.Cabecalho().PPreencheTransporte(linhas);
    EXPECT_DOUBLE_EQ(t.GetQtdvolumes(), 5);
    EXPECT_DOUBLE_EQ(t.GetPesobruto(), 14);
}

// "Dados para Transporte" opens on the selection's goods weight and
// quantity; the carrier field follows what the window left.
TEST_F(ChecagensFiscaisNfVarPedTeste, TheTransportWindowOpensOnTheSelectionsWeight)
{
    banco.executar(QStringLiteral("UPDATE PRODUTO SET PESO = 2 WHERE CODPROD = '000001'"));
    // The window takes its weight from the loaded selection, so loading must succeed first.
    ASSERT_TRUE(motor.Selecao().FCarregaPedidosSelecionados());
    visao.textos[QStringLiteral("CodTranspt")] = QStringLiteral("0001");
    // Differs from the carrier in the field, so the test can tell what the window received from
    // what it left behind.
    dlg.carrierEscolhido = QStringLiteral("0002");
    motor.Cabecalho().btDadosTranspClick(dlg);
    EXPECT_EQ(dlg.vistoTransporte.GetCodtransp(), QStringLiteral("0001"));
    // The orders hold 3 + 7 = 10 units of weight 2, which makes 20; the 10 is also the calculated
    // number of volumes.
    EXPECT_DOUBLE_EQ(dlg.vistoTransporte.GetPesobruto(), 20);
    EXPECT_DOUBLE_EQ(dlg.opcoes.VolumesCalculados, 10);
    EXPECT_FALSE(dlg.opcoes.PesosHabilitados) << "weights are worked out per line";
    EXPECT_EQ(visao.textos[QStringLiteral("CodTranspt")], QStringLiteral("0002"));
    // With PARANF QuantidadeTransp "S" the record takes the quantity as its
    // volumes.
    banco.executar(QStringLiteral("UPDATE PARANF SET QUANTIDADETRANSP = 'S'"));
    TParametrosBO::destruirInstancia();
    // Drops the record kept from the first window, so the second one starts anew under the changed
    // parameter.
    motor.Cabecalho().DefinirTransporte(nullptr);
    motor.Cabecalho().btDadosTranspClick(dlg);
    EXPECT_DOUBLE_EQ(dlg.vistoTransporte.GetQtdvolumes(), 10);
}

}  // namespace

}  // namespace teste_invoicing_several_orders_checks_checagens_fiscais_nf_var_ped_test
