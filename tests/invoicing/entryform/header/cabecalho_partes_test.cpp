/*
 * Tests the checks that run when a party field of the document header is left: customer, seller,
 * payment term and carrier. A test seeds rows through banco, types into visao.textos, calls an
 * exit method of cab(), and then compares the returned result, the field texts, the focus and the
 * messages gathered in dialogos. Engine state carries over between calls within a test, so order
 * matters: the operation is left before the customer where the customer's checks depend on it,
 * dialogos.limpar() separates the messages of two calls, and parametrosMudaram() follows a change
 * of settings that an earlier call has already worked with.
 */
#include "cabecalho_teste.h"

#include "core/funcoes/registro.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "model/fiscal/emissao/dados_emissao_filial.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"

#include <gmock/gmock.h>

namespace teste_invoicing_entryform_header_cabecalho_partes_test {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Gives customer 00000001 a term, a seller and a carrier of its own, so a test can tell a value
// taken from the customer from a field left alone.
class CabecalhoCliente : public CabecalhoDigEmNfTeste {
protected:
    void SetUp() override
    {
        // Must run first: the UPDATE below changes customer 00000001, which is not inserted here,
        // and would touch no row if it did not exist yet.
        CabecalhoDigEmNfTeste::SetUp();
        banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('030', '30 DIAS')");
        banco.executar("UPDATE CLIENTE SET CODPRAZO = '030', CODVENDEND1 = '0012', CODTRANSPT = '0003' "
                       "WHERE CODCLIENTE = '00000001'");
        visao.textos["CodOper"] = "001";
        // A pair of CFOPs in one mask: the code before the slash starts with 5 (inside the state),
        // the one after it with 6 (another state).
        visao.textos["CFOPCabec"] = "5102/6102";
    }
    // Returns the result so that the tests can ASSERT it: with a refused operation, whatever the
    // customer check did next would prove nothing.
    bool operacao()
    {
        return cab().CodOperExit2();
    }
};

// A short code is padded to eight digits; with Enter the customer's term,
// seller (with the commission) and carrier fill the header.
TEST_F(CabecalhoCliente, AceitoComSeusPadroes)
{
    ASSERT_TRUE(operacao());
    visao.textos["CodCliente"] = "1";
    enter();
    // No result is read from this handler, so acceptance has to show in the silent dialogs and the
    // filled fields below.
    cab().CodClienteExit();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(visao.Texto("CodCliente"), "00000001");
    EXPECT_EQ(visao.Texto("MostraCliente"), "MARIA");
    EXPECT_EQ(visao.Texto("CodPrazo"), "030");
    EXPECT_EQ(visao.Texto("CodVendedor"), "0012");
    // The customer row holds no commission set by this class; the value comes with seller 0012, as
    // text with a decimal comma.
    EXPECT_EQ(visao.Texto("Comissao"), "3,50");
    EXPECT_EQ(visao.Texto("CodTranspt"), "0003");
    EXPECT_EQ(motor->Cabecalho().UFDestino(), "SP");
    // The fields alone are not enough: the engine must also hold the customer's record, which
    // other header checks read.
    ASSERT_TRUE(motor->Cabecalho().Cliente());
}

// The term of an imported order is not replaced by the customer's.
TEST_F(CabecalhoCliente, PedidoImportadoMantemOPrazo)
{
    ASSERT_TRUE(operacao());
    TPedidoc importado;
    // The number is the one thing set on the imported order, and it is enough to hold back the
    // customer's term.
    importado.SetCodpedidoimportado("00000044");
    motor->PedidoC() = importado;
    // Differs from the customer's 030, so a replaced term would show.
    visao.textos["CodPrazo"] = "045";
    visao.textos["CodCliente"] = "1";
    // Enter is what makes the customer's defaults fill the header; without it 045 would stay for
    // another reason and the test would prove nothing.
    enter();
    EXPECT_TRUE(cab().CodClienteExit2("CodCliente"));
    EXPECT_EQ(visao.Texto("CodPrazo"), "045");
}

// Refused customers: the code is emptied and keeps the focus.
TEST_F(CabecalhoCliente, Recusas)
{
    // Each of the three customers fails one condition and meets the others: 2 is active but
    // blocked, 3 is not blocked but inactive, and 4 is active and not blocked with an expired
    // renewal date. The message therefore tells which check refused.
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, CLIBLOQUEADO, ESTADO) "
                   "VALUES ('00000002', 'BLOQ', 'S', 'S', 'SP')");
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, CLIBLOQUEADO, ESTADO) "
                   "VALUES ('00000003', 'INATIVO', 'N', 'N', 'SP')");
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, CLIBLOQUEADO, ESTADO, DT_VALCAD) "
                   "VALUES ('00000004', 'VENCIDO', 'S', 'N', 'SP', '2026-03-10')");
    ASSERT_TRUE(operacao());
    struct Caso {
        const char* codigo;
        const char* mensagem;
    };
    // "99" is completed to 00000099, which is not registered. "100000001" has nine digits and must
    // not be cut to its last eight, since 00000001 is a customer that exists.
    const Caso casos[] = {
        {"99", "Cliente não cadastrado!"},
        {"100000001", "Cliente não cadastrado!"},
        {"2", "Cliente bloqueado!"},
        {"3", "Cliente inativo!"},
        {"4", "Data da renovação do cliente vencida em 10/03/2026."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        visao.textos["CodCliente"] = c.codigo;
        // Cleared in each pass, or the focus left by the previous refusal would satisfy the check
        // at the end of the loop.
        visao.foco.clear();
        dialogos.limpar();
        EXPECT_FALSE(cab().CodClienteExit2("CodCliente"));
        // ASSERT and not EXPECT: first() on an empty list is not allowed, so the test has to stop
        // here.
        ASSERT_EQ(dialogos.textos().size(), 1);
        EXPECT_THAT(dialogos.textos().first().toStdString(), HasSubstr(c.mensagem));
        EXPECT_EQ(visao.Texto("CodCliente"), "");
        EXPECT_EQ(visao.foco, "CodCliente");
    }
}

// A blocked customer may take a document that generates no receivables.
TEST_F(CabecalhoCliente, BloqueadoAceitoSemContasAReceber)
{
    banco.executar("UPDATE CLIENTE SET CLIBLOQUEADO = 'S'");
    // Set before the operation is left, so that the header already works with an operation that
    // generates no receivables.
    banco.executar("UPDATE CDOPERC SET GERAREC = 'N'");
    ASSERT_TRUE(operacao());
    visao.textos["CodCliente"] = "1";
    EXPECT_TRUE(cab().CodClienteExit2("CodCliente"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// The renewal date is checked against the movement date: the day after
// still passes.
TEST_F(CabecalhoCliente, RenovacaoNoDiaSeguintePassa)
{
    // Together with 2026-03-10, refused in Recusas, this fixes the limit: a renewal date equal to
    // the movement date counts as expired, one day later does not.
    banco.executar("UPDATE CLIENTE SET DT_VALCAD = '2026-03-11'");
    ASSERT_TRUE(operacao());
    visao.textos["CodCliente"] = "1";
    EXPECT_TRUE(cab().CodClienteExit2("CodCliente"));
}

// A customer of another state with a CFOP for inside the state: told, and
// refused where the settings say so, with the focus on the operation.
TEST_F(CabecalhoCliente, CFOPEstadualParaClienteDeOutroEstado)
{
    banco.executar("UPDATE CLIENTE SET ESTADO = 'RJ', ESTADOENT = 'RJ'");
    // Without a rate for RJ the customer would be refused for that reason (see
    // AliquotaDoEstadoDeDestino) and the CFOP result would not be seen.
    banco.executar("INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('RJ', 12)");
    ASSERT_TRUE(operacao());
    visao.textos["CodCliente"] = "1";
    EXPECT_TRUE(cab().CodClienteExit2("CodCliente"));
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_THAT(dialogos.textos().first().toStdString(), HasSubstr("Você está utilizando um CFOP estadual"));

    banco.executar("UPDATE PARAFAT SET AVISARNOPERRO = 'S'");
    // The first exit ran under the old settings, so the change has to be announced before the
    // second one.
    parametrosMudaram();
    dialogos.limpar();
    visao.textos["CodCliente"] = "1";
    EXPECT_FALSE(cab().CodClienteExit2("CodCliente"));
    // Unlike the refusals of the customer itself, the focus goes to the operation, because the
    // CFOP to change comes from there.
    EXPECT_EQ(visao.foco, "CodOper");
}

// An operation without a second pair of CFOPs keeps its empty mask: only
// the first pair is checked against the customer of the branch's state.
TEST_F(CabecalhoCliente, SegundoParDeCFOPsVazioNaoSeConfere)
{
    // With this setting a mismatch refuses the customer, so the acceptance below shows that the
    // blank pair was skipped and not merely tolerated with a notice.
    banco.executar("UPDATE PARAFAT SET AVISARNOPERRO = 'S'");
    banco.executar("UPDATE CDOPERC SET NOP = '5102/    ', NOP2 = '    /    '");
    parametrosMudaram();
    ASSERT_TRUE(operacao());
    // The blank pair reaches the field as its mask, spaces and slash included, so a plain test for
    // an empty string would not recognise it.
    EXPECT_EQ(visao.Texto("CFOPCabec2"), "    /    ");
    visao.textos["CodCliente"] = "1";
    EXPECT_TRUE(cab().CodClienteExit2("CodCliente"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // A second pair for another state is still refused.
    banco.executar("UPDATE CDOPERC SET NOP2 = '6102/    '");
    // Leaving the operation again brings the changed NOP2 into the header. The first pair, 5102,
    // still suits this customer, so the refusal can only come from 6102 in the second.
    ASSERT_TRUE(operacao());
    visao.textos["CodCliente"] = "1";
    EXPECT_FALSE(cab().CodClienteExit2("CodCliente"));
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_THAT(dialogos.textos().first().toStdString(), HasSubstr("Você está utilizando um CFOP para outro estado"));
}

// A customer of another state needs that state's ICMS rate registered
// (a Simples Nacional branch does not).
TEST_F(CabecalhoCliente, AliquotaDoEstadoDeDestino)
{
    banco.executar("UPDATE CLIENTE SET ESTADO = 'RJ', ESTADOENT = 'RJ'");
    // 6102 agrees with a customer in RJ, so the CFOP check has nothing to say. No rate for RJ is
    // inserted in this test, which leaves the rate as the reason for the refusal.
    banco.executar("UPDATE CDOPERC SET NOP = '6102/    '");
    ASSERT_TRUE(operacao());
    visao.textos["CFOPCabec"] = "6102/    ";
    visao.textos["CodCliente"] = "1";
    EXPECT_FALSE(cab().CodClienteExit2("CodCliente"));
    EXPECT_THAT(dialogos.textos(), ElementsAre("Não foi identificado a alíquota de ICMS no cadastro do estado \"RJ\".\r"
                                               "Favor alterar o cadastro do estado e informar a devida aliquota."));
    // Customer, CFOP and missing rate stay as they were; just the branch's tax regime changes, and
    // that alone turns the refusal into a silent acceptance.
    motor->GravacaoCab().DefinirCRTSimplesNacional(true);
    dialogos.limpar();
    EXPECT_TRUE(cab().CodClienteExit2("CodCliente"));
}

// A return of an order takes that order's customer (types 51 and 55);
// a coupon's customer may differ, with a notice.
TEST_F(CabecalhoCliente, ClienteDoPedidoDevolvido)
{
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, ESTADO, ESTADOENT, PESSOA_FJ, CGCCPF) "
                   "VALUES ('00000002', 'JOSE', 'S', 'SP', 'SP', 'F', '52998224725')");
    // Both orders belong to customer 00000002 while the tests type customer 1. They differ in
    // type, 51 and 56, and that decides between refusal and notice.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES ('01', '51', '00000040', "
                   "'00000002')");
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES ('01', '56', '00000041', "
                   "'00000002')");
    banco.executar("UPDATE PARATLM SET CODOPERPRONTAENTREDEV = (SELECT FIRST 1 CODOPER FROM CDOPERC)");  // its return fields are open
    ASSERT_TRUE(operacao());
    visao.textos["TipoPedidoDevol"] = "51";
    // Typed short, it still finds order 00000040.
    visao.textos["CodPedidoDevol"] = "40";
    visao.textos["CodCliente"] = "1";
    EXPECT_FALSE(cab().CodClienteExit2("CodCliente"));
    EXPECT_THAT(dialogos.textos(), ElementsAre("O cliente não pode ser diferente daquele que foi informado no pedido que "
                                               "está sendo devolvido."));
    // This refusal does not empty the field: it writes the customer of the returned order. That is
    // why the next call passes without anything being typed again.
    EXPECT_EQ(visao.Texto("CodCliente"), "00000002");
    EXPECT_EQ(visao.Texto("MostraCliente"), "JOSE");
    dialogos.limpar();
    EXPECT_TRUE(cab().CodClienteExit2("CodCliente"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    visao.textos["TipoPedidoDevol"] = "56";
    visao.textos["CodPedidoDevol"] = "41";
    visao.textos["CodCliente"] = "1";
    // With type 56 the typed customer is kept and the difference is only told, so the result is
    // true although there is a message.
    EXPECT_TRUE(cab().CodClienteExit2("CodCliente"));
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_THAT(dialogos.textos().first().toStdString(), HasSubstr("diferente do informado na venda ECF"));
    EXPECT_EQ(visao.Texto("CodCliente"), "00000001");
}

// A purchase return goes only to a customer linked to its supplier record.
TEST_F(CabecalhoCliente, DevolucaoDeCompraPedeFornecedor)
{
    // 5202 and 6202 are the purchase-return CFOPs inside and outside the state, so the code agrees
    // with DEVCMP.
    banco.executar("UPDATE CDOPERC SET TPOPERACAO = 'B', DEVCMP = 'S', NOP = '5202/6202'");
    ASSERT_TRUE(operacao());
    visao.textos["CodCliente"] = "1";
    // Drops whatever leaving the operation may have said, so that the exact match below sees the
    // customer's message alone.
    dialogos.limpar();
    EXPECT_FALSE(cab().CodClienteExit2("CodCliente"));
    EXPECT_THAT(dialogos.textos(), ElementsAre("O cliente informado não possui amaração com nenhum fornecedor."));
    EXPECT_EQ(visao.foco, "CodCliente");
}

// Enter on an empty code opens the customer search; nothing chosen stops.
TEST_F(CabecalhoCliente, PesquisaSemEscolha)
{
    // An empty string from the search means that it was closed without a choice. The other dialogs
    // keep the behaviour of the interface.
    struct Nenhum : IDialogosDigEmNf {
        QString PesquisaCliente() override { return {}; }
    } nenhum;
    // Declared after nenhum, so it is destroyed first and does not outlive the object whose
    // address it was given.
    const Registro<IDialogosDigEmNf>::Substituicao registrada(&nenhum);
    ASSERT_TRUE(operacao());
    enter();
    EXPECT_FALSE(cab().CodClienteExit2("CodCliente"));
    // The key is back to 0 after the stop, so the Enter that opened the search is no longer
    // pending for another field.
    EXPECT_EQ(motor->Quadro().UltimaTecla(), 0);
}

// With the focus already on the confirm button an empty code is refused with a message, where
// Enter would open the search. No operation has been left here; the refusal does not depend on
// one.
TEST_F(CabecalhoCliente, VazioAoConfirmarRecusado)
{
    visao.Focar("BtOkCab");
    EXPECT_FALSE(cab().CodClienteExit2("CodCliente"));
    EXPECT_THAT(dialogos.textos(), ElementsAre("Código do cliente não pode ficar em branco."));
}

// Needs no set-up of its own: seller 0012 is already there, and the seller's code can be checked
// before an operation is left.
class CabecalhoVendedor : public CabecalhoDigEmNfTeste {};

// Seller "12" is seller "0012", with its commission unless the typed one
// is kept.
TEST_F(CabecalhoVendedor, CodigoCurtoCompletadoComComissao)
{
    visao.textos["CodVendedor"] = "12";
    EXPECT_TRUE(cab().CodVendedorExit2(false));
    EXPECT_EQ(visao.Texto("CodVendedor"), "0012");
    EXPECT_EQ(visao.Texto("Comissao"), "3,50");
    // Differs from the seller's 3,50. The call with false overwrote the field; the one with true
    // must leave this value alone.
    visao.textos["Comissao"] = "1,00";
    EXPECT_TRUE(cab().CodVendedorExit2(true));
    EXPECT_EQ(visao.Texto("Comissao"), "1,00");
}

// Whatever the reason, a refused seller gives one message, an emptied field and the focus back on
// it, so the user can type again at once.
TEST_F(CabecalhoVendedor, Recusas)
{
    banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO) VALUES ('0013', 'INATIVO', 'N')");
    struct Caso {
        const char* codigo;
        const char* mensagem;
    };
    // "10012" has five digits and ends in 0012: cutting it to four would accept a seller that was
    // not typed.
    const Caso casos[] = {{"13", "Vendedor inativo!"}, {"99", "Vendedor não cadastrado!"},
                          {"10012", "Vendedor não cadastrado!"},
                          {"", "O código do vendedor não pode ficar em branco."}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        visao.textos["CodVendedor"] = c.codigo;
        dialogos.limpar();
        EXPECT_FALSE(cab().CodVendedorExit2(false));
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
        EXPECT_EQ(visao.Texto("CodVendedor"), "");
        EXPECT_EQ(visao.foco, "CodVendedor");
    }
}

// A purchase return needs no seller.
TEST_F(CabecalhoVendedor, DevolucaoDeCompraSemVendedor)
{
    banco.executar("UPDATE CDOPERC SET DEVCMP = 'S'");
    visao.textos["CodOper"] = "1";
    // The operation has to be left for DEVCMP to count; without that the empty seller would be
    // refused as in Recusas.
    ASSERT_TRUE(cab().CodOperExit2());
    EXPECT_TRUE(cab().CodVendedorExit2(false));
}

// Offers a cash term, an active one and a deactivated one, with the operation already left,
// because the rule for the walk-in customer depends on whether the operation generates
// receivables.
class CabecalhoPrazo : public CabecalhoDigEmNfTeste {
protected:
    void SetUp() override
    {
        CabecalhoDigEmNfTeste::SetUp();
        banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('000', 'A VISTA')");
        banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('030', '30 DIAS')");
        // The two rows above leave DESATIVADO out and still count as active.
        banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, DESATIVADO) VALUES ('060', '60 DIAS', 'S')");
        visao.textos["CodOper"] = "1";
        cab().CodOperExit2();
    }
};

// A deactivated term is refused while including or altering, and accepted
// in consultation.
TEST_F(CabecalhoPrazo, DesativadoSoNaConsulta)
{
    // "60" is completed to 060, which is deactivated. "1030" has four digits and must not be
    // shortened to 030, which is active.
    for (const char* codigo : {"60", "1030"}) {
        SCOPED_TRACE(codigo);
        visao.textos["CodPrazo"] = codigo;
        dialogos.limpar();
        EXPECT_FALSE(cab().FValidaPrazo());
        EXPECT_THAT(dialogos.textos(), ElementsAre("Código do prazo não cadastrado ou desativado."));
        EXPECT_EQ(visao.Texto("CodPrazo"), "");
    }
    // "C" is consultation. The code is typed again because the refusal emptied the field.
    motor->Quadro().DefinirOpcaoCab("C");
    visao.textos["CodPrazo"] = "60";
    EXPECT_TRUE(cab().FValidaPrazo());
    EXPECT_EQ(visao.Texto("CodPrazo"), "060");
}

// A customer with released terms may use only those; an empty list allows
// any term.
TEST_F(CabecalhoPrazo, PrazosLiberadosAoCliente)
{
    // The list holds full three-digit codes separated by semicolons, so the typed code must be
    // completed before it is compared: "0" becomes 000 and is found, "30" becomes 030, which is
    // registered but not in the list.
    banco.executar("UPDATE CLIENTE SET PRAZOPGTOLIBERADO = '000;045'");
    visao.textos["CodCliente"] = "1";
    // The customer is left first so that the engine holds the record whose list applies.
    ASSERT_TRUE(cab().CodClienteExit2("CodCliente"));
    visao.textos["CodPrazo"] = "30";
    EXPECT_FALSE(cab().FValidaPrazo());
    EXPECT_THAT(dialogos.textos(), ElementsAre("O prazo informado não consta no cadastro deste cliente."));
    visao.textos["CodPrazo"] = "0";
    EXPECT_TRUE(cab().FValidaPrazo());
}

// The walk-in customer with an operation that generates receivables may
// only pay cash, and only when cash documents are settled at once.
TEST_F(CabecalhoPrazo, ClienteAvulsoSoAVista)
{
    banco.executar("UPDATE PARAFAT SET GERANFCLIENTEAV = 'S', CLIENTEAV = '00000001'");
    struct Caso {
        const char* prazo;
        const char* liquidar;
        bool aceito;
    };
    // The last two cases break one condition each: a cash term without the setting at 2, and the
    // setting at 2 with a term that is not cash.
    const Caso casos[] = {{"000", "2", true}, {"000", "1", false}, {"030", "2", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.prazo) + " liquidar " + c.liquidar);
        banco.executar(QString("UPDATE PARACAD SET LIQUIDARDOCAVISTAREC = '%1'").arg(c.liquidar));
        parametrosMudaram();
        visao.textos["CodCliente"] = "00000001";
        // Typed in every pass, since a refused term may leave the field empty.
        visao.textos["CodPrazo"] = c.prazo;
        dialogos.limpar();
        EXPECT_EQ(cab().FValidaPrazo(), c.aceito);
        // The name is expected after accepted and refused terms alike, though no customer exit ran
        // in this test.
        EXPECT_EQ(visao.Texto("MostraCliente"), "CLIENTE AVULSO");
        if (!c.aceito) {
            EXPECT_THAT(dialogos.textos(), ElementsAre("Você não pode gerar pedido que gere contas \ra receber para "
                                                       "cliente avulso."));
        }
    }
}

class CabecalhoTransportadora : public CabecalhoDigEmNfTeste {};

// An accepted carrier is completed to four digits and sends the focus on to the observation; a
// refused one is emptied and keeps it. "10003" ends in the known 0003 and must not be cut to it.
TEST_F(CabecalhoTransportadora, ConhecidaEDesconhecida)
{
    visao.textos["CodTranspt"] = "3";
    EXPECT_TRUE(cab().CodTransptExit2());
    EXPECT_EQ(visao.Texto("CodTranspt"), "0003");
    EXPECT_EQ(visao.foco, "Observacao");
    for (const char* codigo : {"8", "10003"}) {
        SCOPED_TRACE(codigo);
        visao.textos["CodTranspt"] = codigo;
        dialogos.limpar();
        EXPECT_FALSE(cab().CodTransptExit2());
        EXPECT_THAT(dialogos.textos(), ElementsAre("Código da transportadora não cadastrada."));
        EXPECT_EQ(visao.Texto("CodTranspt"), "");
        EXPECT_EQ(visao.foco, "CodTranspt");
    }
}

}  // namespace

namespace {

// A foreign customer with a state registration, or with Brazil for its
// country, is refused when typed.
TEST_F(CabecalhoCliente, ClienteDoExteriorConferido)
{
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, CLIBLOQUEADO, ESTADO, ESTADOENT, TIPOCLIENTE, "
                   "PESSOA_FJ, INSCEST, CODPAIS) VALUES ('00000005', 'JOHN', 'S', 'N', 'EX', 'EX', '1', 'J', '123', "
                   "'2496')");
    ASSERT_TRUE(operacao());
    visao.textos["CodCliente"] = "5";
    dialogos.limpar();
    EXPECT_FALSE(cab().CodClienteExit2("CodCliente"));
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_THAT(dialogos.textos().first().toStdString(), HasSubstr("foi indicado uma \"Inscrição Estadual\""));
    EXPECT_EQ(visao.Texto("CodCliente"), "");
    EXPECT_EQ(visao.foco, "CodCliente");

    // Removes the registration that caused the first refusal and changes the country to 1058, the
    // code the message calls Brazil, so the second refusal has another single cause.
    banco.executar("UPDATE CLIENTE SET INSCEST = '', CODPAIS = '1058' WHERE CODCLIENTE = '00000005'");
    // The refusal emptied the field, so the code has to be typed again.
    visao.textos["CodCliente"] = "5";
    dialogos.limpar();
    EXPECT_FALSE(cab().CodClienteExit2("CodCliente"));
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_THAT(dialogos.textos().first().toStdString(), HasSubstr("código de país igual a Brasil"));
}

// A branch issuing NF-e checks its registers with the customer typed: the
// gaps refuse the customer.
TEST_F(CabecalhoCliente, ProntidaoDaNFeComOCliente)
{
    ASSERT_TRUE(operacao());
    motor->GravacaoCab().DefinirEmiteNFe(true);
    QString conferido;
    QString problemas = QStringLiteral("Cliente sem endereço.");
    // Both strings are captured by reference: conferido records which customer the check was asked
    // about, and problemas is the answer, which the test changes between the two calls.
    Registro<TValidacaoCadastrosNFe>::Substituicao validacao(
        [&](TSQLConnection*, const QString&, const QString& CodCliente) {
            conferido = CodCliente;
            return problemas;
        });
    visao.textos["CodCliente"] = "1";
    dialogos.limpar();
    EXPECT_FALSE(cab().CodClienteExit2("CodCliente"));
    // The check receives the completed code, not the "1" that was typed.
    EXPECT_EQ(conferido, "00000001");
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Nota Fiscal Eletrônica não poderá ser emitida, motivo(s):\r\nCliente sem endereço."));
    EXPECT_EQ(visao.foco, "CodCliente");

    // An empty answer means no gaps, so the same customer now passes in silence.
    problemas.clear();
    dialogos.limpar();
    EXPECT_TRUE(cab().CodClienteExit2("CodCliente"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// The customer's credit is shown when the check runs for the customer field
// itself, as the settings ask: always (2), or only with an overdue debt or
// no credit left (1).
TEST_F(CabecalhoCliente, CreditoDoClienteNoProprioCampo)
{
    // RDB$DATABASE is Firebird's one-row table, so this inserts one row if PARATLM is empty and
    // none otherwise. The UPDATE below covers a row that was already there; on an empty table it
    // would change nothing.
    banco.executar("INSERT INTO PARATLM (MOSTRAINFCLIENTE) SELECT 2 FROM RDB$DATABASE "
                   "WHERE NOT EXISTS (SELECT 1 FROM PARATLM)");
    banco.executar("UPDATE PARATLM SET MOSTRAINFCLIENTE = 2");
    banco.executar("UPDATE CLIENTE SET LIMITECREDITO = 1500 WHERE CODCLIENTE = '00000001'");
    // One open debt of 200 against a limit of 1500: 200 used, 1500 - 200 = 1300 available. It
    // falls due on 20/03, after the movement date, so nothing is overdue.
    banco.executar("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, SITUACAO, VALORDOCTO, "
                   "VALORPAGO, VALORDESC, DT_EMISSAO, DT_VENCIMENTO) VALUES ('01', '00000001', 'DP', '1-1', '1', 200, "
                   "0, 0, '2026-03-01', '2026-03-20')");
    parametrosMudaram();
    ASSERT_TRUE(operacao());
    visao.textos["CodCliente"] = "1";
    dialogos.limpar();
    // The argument names the field the check runs for. For another field the customer is accepted
    // without the credit being shown, even with the setting at 2.
    EXPECT_TRUE(cab().CodClienteExit2("btnLocalEntrega"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_TRUE(cab().CodClienteExit2("CodCliente"));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Informações do cliente:\r\rLimite de crédito:  R$   1.500,00.\r"
                            "Crédito utilizado:  R$     200,00.\rCrédito disponível: R$   1.300,00.\r"
                            "Total em atraso:    R$       0,00."));

    banco.executar("UPDATE PARATLM SET MOSTRAINFCLIENTE = 1");
    parametrosMudaram();
    dialogos.limpar();
    // With the setting at 1 the same figures stay silent: nothing is overdue and 1300 is still
    // available.
    EXPECT_TRUE(cab().CodClienteExit2("CodCliente"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// The customer's sale type fills an empty field once per document, but
// never on a document brought from a DAV in use.
TEST_F(CabecalhoCliente, TipoDeVendaDoClienteForaDoDAV)
{
    banco.executar("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, ATIVO) VALUES ('07', 'ATACADO', 1)");
    banco.executar("UPDATE CLIENTE SET CODTVENDA = '07' WHERE CODCLIENTE = '00000001'");
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, TIPODAV) "
                   "VALUES ('01', '55', '00000011', '00000001', 'D')");
    ASSERT_TRUE(operacao());
    // Company, type and number together lead to the row above, whose TIPODAV marks it as a DAV.
    TPedidoc importado;
    importado.SetCodEmpresaImportado("01");
    importado.SetTipopedidoimportado("55");
    importado.SetCodpedidoimportado("00000011");
    motor->PedidoC() = importado;
    visao.textos["CodCliente"] = "1";
    EXPECT_TRUE(cab().CodClienteExit2("CodCliente"));
    EXPECT_EQ(visao.Texto("TipoVenda"), "");
    // The flag stays false when nothing was filled, so the sale type can still be applied later to
    // the same document.
    EXPECT_FALSE(cab().TipoVendaClienteAplicado());

    // Without the imported order the same customer exit fills the field and sets the flag that
    // limits this to once per document.
    motor->PedidoC().reset();
    EXPECT_TRUE(cab().CodClienteExit2("CodCliente"));
    EXPECT_EQ(visao.Texto("TipoVenda"), "07");
    EXPECT_TRUE(cab().TipoVendaClienteAplicado());
}

}  // namespace

}  // namespace teste_invoicing_entryform_header_cabecalho_partes_test
