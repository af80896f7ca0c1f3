#include "cabecalho_teste.h"

#include "params/faturamento/cdoperc.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"

#include <gmock/gmock.h>

namespace teste_invoicing_entryform_header_cabecalho_operacao_test {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class CabecalhoOperacao : public CabecalhoDigEmNfTeste {};

// A short operation code is padded to three digits before it is looked up;
// the operation's kind and CFOPs reach the header and the focus moves on to
// the date.
TEST_F(CabecalhoOperacao, CodigoCurtoCompletadoEAceito)
{
    banco.executar("UPDATE CDOPERC SET CODOPER = '007', ATUALEST = 'S' WHERE CODOPER = '001'");
    visao.textos["CodOper"] = "7";
    enter();
    cab().CodOperExit();
    EXPECT_EQ(visao.Texto("CodOper"), "007");
    EXPECT_EQ(visao.Texto("MostraOperacao"), "007");
    EXPECT_EQ(motor->Cabecalho().TpOperacaoAtual(), "2");
    EXPECT_EQ(motor->Cabecalho().IcmsOperacao(), "S");
    EXPECT_EQ(motor->Cabecalho().AtualEstOperacao(), "S");
    EXPECT_EQ(visao.Texto("CFOPCabec"), "5102/6102");
    EXPECT_TRUE(motor->Cabecalho().VariosCFOP());
    EXPECT_EQ(visao.foco, "DataPedido");
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

// An operation with one CFOP fixes the items' CFOP to it.
TEST_F(CabecalhoOperacao, UmCFOPFixaOCFOPDosItens)
{
    banco.executar("UPDATE CDOPERC SET NOP = '5102/    ' WHERE CODOPER = '001'");
    visao.textos["CodOper"] = "1";
    EXPECT_TRUE(cab().CodOperExit2());
    EXPECT_FALSE(motor->Cabecalho().VariosCFOP());
    EXPECT_EQ(visao.Texto("CFOPItens"), "5102");
}

// Every refused code is emptied (but the one of a coupon's invoice that
// computes ICMS, which only keeps the focus) and leaves no operation in the
// header.
TEST_F(CabecalhoOperacao, CodigosRecusados)
{
    banco.executar("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, NOP, ATIVO) VALUES ('002', '2', '    /    ', 'S')");
    banco.executar("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, NOP, ATIVO) VALUES ('003', '2', '5102/6102', 'N')");
    banco.executar("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, NOP, ATIVO, ICMS) VALUES ('004', '2', '5929/6929', 'S', 'S')");
    banco.executar("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, NOP, ATIVO, NFAPURACAOICMSST) "
                   "VALUES ('050', 'C', '5603/    ', 'S', 1)");
    struct Caso {
        const char* codigo;
        const char* mensagem;
        bool esvazia;
    };
    const Caso casos[] = {
        {"2", "É necessário informar o código fiscal de operação (CFOP).", true},
        {"999", "Operação não cadastrada ou inválida.", true},
        {"x1", "Operação não cadastrada ou inválida.", true},
        {"1001", "Operação não cadastrada ou inválida.", true},
        {"3", "Operação não cadastrada ou inválida.", true},
        {"4", "O tipo de operação indicado está configurado para efetuar os cálculos de ICMS", false},
        {"50", "Esse tipo de operação só pode ser utilizado por filiais de Minas Gerais.", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        visao.textos["CodOper"] = c.codigo;
        visao.foco.clear();
        dialogos.limpar();
        EXPECT_FALSE(cab().CodOperExit2());
        ASSERT_EQ(dialogos.textos().size(), 1);
        EXPECT_THAT(dialogos.textos().first().toStdString(), HasSubstr(c.mensagem));
        EXPECT_EQ(visao.Texto("CodOper").isEmpty(), c.esvazia);
        EXPECT_EQ(visao.foco, "CodOper");
        EXPECT_FALSE(motor->CdOperc());
    }
}

// A form that connects on its own takes only operations with GeraLivros "2".
TEST_F(CabecalhoOperacao, ConexaoPropriaSoComOperacaoForaDosLivros)
{
    motor->GravacaoCab().DefinirConectarBD(true);
    banco.executar("UPDATE CDOPERC SET GERALIVROS = '1' WHERE CODOPER = '001'");
    visao.textos["CodOper"] = "1";
    EXPECT_FALSE(cab().CodOperExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre("Operação não poderá ser utilizada.\rVerifique o tipo de Operação ou as "
                                               "permissões do usuário."));
    EXPECT_EQ(visao.foco, "CodOper");

    banco.executar("UPDATE CDOPERC SET GERALIVROS = '2' WHERE CODOPER = '001'");
    dialogos.limpar();
    motor->CdOperc().reset();
    EXPECT_TRUE(cab().CodOperExit2());
    EXPECT_THAT(dialogos.textos(), ::testing::IsEmpty());
}

// A user tied to some operations may use only those.
TEST_F(CabecalhoOperacao, OperacaoDeOutroUsuarioRecusada)
{
    banco.executar("INSERT INTO CDOPERC_CADUSUA (CODOPER, USUARIO) VALUES ('002', 'JOAO')");
    visao.textos["CodOper"] = "1";
    EXPECT_FALSE(cab().CodOperExit2());
    banco.executar("INSERT INTO CDOPERC_CADUSUA (CODOPER, USUARIO) VALUES ('001', 'JOAO')");
    dialogos.limpar();
    visao.textos["CodOper"] = "1";
    EXPECT_TRUE(cab().CodOperExit2());
}

// A locked operation field (an order being altered) is not checked again,
// but its operation still sets the header up.
TEST_F(CabecalhoOperacao, CampoTravadoSoCarregaAOperacao)
{
    banco.executar("UPDATE CDOPERC SET NOP = '    /    '");
    motor->Quadro().DefinirOpcaoCab("A");
    visao.textos["CodOper"] = "1";
    visao.Habilitar("CodOper", false);
    EXPECT_TRUE(cab().CodOperExit2());
    EXPECT_THAT(dialogos.textos(), ::testing::IsEmpty());
    EXPECT_EQ(motor->Cabecalho().TpOperacaoAtual(), "2");
    EXPECT_EQ(visao.Texto("MostraOperacao"), "001");
}

// An empty operation is refused only when the header is being confirmed.
TEST_F(CabecalhoOperacao, VaziaRecusadaSoAoConfirmar)
{
    EXPECT_TRUE(cab().CodOperExit2());
    visao.Focar("BtOkCab");
    EXPECT_FALSE(cab().CodOperExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre("Operação não pode ficar em branco.\rVerifique o tipo de operação ou as "
                                               "permissões do usuário."));
    EXPECT_EQ(visao.foco, "CodOper");
}

// Leaving the operation sets up the rest of the header for it.
TEST_F(CabecalhoOperacao, SaidaPreparaOCabecalho)
{
    banco.executar("UPDATE CDOPERC SET CONTRANOTAPRODUTOR = 'S'");
    visao.textos["CodOper"] = "1";
    visao.textos["CodPrazo"] = "030";
    visao.Habilitar("PedidoCliente", false);
    enter();
    cab().CodOperExit();
    EXPECT_EQ(visao.dicas.value("btnSelNFEmitidas"), "Nota fiscal de estorno - Decreto 3730-R");
    EXPECT_TRUE(visao.Habilitado("btnSelNFEmitidas"));
    EXPECT_TRUE(visao.Habilitado("btnContraNotaProdRural"));
    EXPECT_TRUE(visao.Habilitado("PedidoCliente"));
    EXPECT_FALSE(visao.Habilitado("EdtNotaComplemento"));
    EXPECT_EQ(visao.Texto("CodPrazo"), "030");

    // The item's FCP ST fields show for manual ST only.
    EXPECT_FALSE(visao.Visivel("grpFCPST"));
    EXPECT_FALSE(visao.Visivel("edtBaseFCPST"));
    banco.executar("UPDATE CDOPERC SET SUBSTRIBMANUAL = 'S'");
    motor->CdOperc().reset();
    cab().CodOperExit();
    EXPECT_TRUE(visao.Visivel("grpFCPST"));
    EXPECT_TRUE(visao.Visivel("edtBaseFCPST"));

    // An import complement takes no discount and no payment term.
    banco.executar("UPDATE CDOPERC SET NOTACOMPLEMENTOIMPORTACAO = 1");
    motor->CdOperc().reset();
    cab().CodOperExit();
    EXPECT_FALSE(visao.Habilitado("CodPrazo"));
    EXPECT_EQ(visao.Texto("CodPrazo"), "");
}

// A service operation of a branch in the Federal District opens the
// place-of-service group; a sale of goods elsewhere closes it.
TEST_F(CabecalhoOperacao, OperacaoDeServicoAbreOLugarDoServico)
{
    banco.executar("UPDATE CDOPERC SET TPOPERACAO = '1'");
    motor->GravacaoCab().DefinirUFEmpresa(QStringLiteral("DF"));
    visao.textos["chkTodosServMesmoMunic"] = "S";
    visao.textos["CodOper"] = "1";
    enter();
    cab().CodOperExit();
    EXPECT_TRUE(visao.Habilitado("grbTributacaoNFSe"));
    EXPECT_TRUE(visao.Habilitado("chkTodosServMesmoMunic"));
    EXPECT_TRUE(visao.Habilitado("cbxForaMunicipio"));

    motor->GravacaoCab().DefinirUFEmpresa(QStringLiteral("SP"));
    banco.executar("UPDATE CDOPERC SET TPOPERACAO = '2'");
    motor->CdOperc().reset();
    enter();
    cab().CodOperExit();
    EXPECT_FALSE(visao.Habilitado("grbTributacaoNFSe"));
    EXPECT_FALSE(visao.Habilitado("cbxForaMunicipio"));
}

// A sales return that creates no credit while the invoice should always
// create one is told, and the clerk goes on to the date.
TEST_F(CabecalhoOperacao, DevolucaoSemCreditoAvisada)
{
    banco.executar("UPDATE CDOPERC SET TPOPERACAO = 'A', DEVVENDA = 'S', USAFORMADEPAGAMENTO = 'N', NOP = '1202/2202'");
    banco.executar("UPDATE PARATLM SET DEVOLSEMPRECREDITO = 'S'");
    visao.textos["CodOper"] = "1";
    enter();
    cab().CodOperExit();
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_THAT(dialogos.textos().first().toStdString(), HasSubstr("sempre gerar crédito na devolução de Venda"));
    EXPECT_EQ(visao.foco, "DataPedido");
}

// A return operation whose CFOPs are no return CFOPs is told while the
// clerk is on the operation.
TEST_F(CabecalhoOperacao, DevolucaoComCFOPDeVenda)
{
    banco.executar("UPDATE CDOPERC SET TPOPERACAO = 'A', DEVVENDA = 'S', NOP = '5102/6102'");
    visao.textos["CodOper"] = "1";
    visao.Focar("CodOper");
    EXPECT_TRUE(cab().CodOperExit2());
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_THAT(dialogos.textos().first().toStdString(), HasSubstr("CFOP de devolução/retorno inválido."));
}

class CabecalhoData : public CabecalhoDigEmNfTeste {};

// A date inside the branch's open fiscal period passes and the focus goes
// to the order number; outside it the date is refused unless the operation
// keeps no fiscal books (GeraLivros "2").
TEST_F(CabecalhoData, PeriodoFiscal)
{
    struct Caso {
        const char* data;
        const char* geraLivros;
        bool aceita;
    };
    const Caso casos[] = {{"01/03/2026", "1", true},
                          {"31/03/2026", "1", true},
                          {"01/04/2026", "1", false},
                          {"28/02/2026", "1", false},
                          {"01/04/2026", "2", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.data) + " livros " + c.geraLivros);
        banco.executar(QString("UPDATE CDOPERC SET GERALIVROS = '%1'").arg(c.geraLivros));
        visao.textos["CodOper"] = "001";
        ASSERT_TRUE(cab().CodOperExit2());
        visao.textos["DataPedido"] = c.data;
        visao.foco.clear();
        dialogos.limpar();
        EXPECT_EQ(cab().DataPedidoExit2(), c.aceita);
        if (c.aceita) {
            EXPECT_EQ(visao.foco, "CodPedido");
            EXPECT_TRUE(dialogos.textos().isEmpty());
        } else {
            EXPECT_EQ(visao.foco, "DataPedido");
            EXPECT_THAT(dialogos.textos(),
                        ElementsAre("Não será possível emitir esta nota fiscal com esta data, pois a mesma está fora do "
                                    "período de lançamentos.        \rPeríodo de lançamentos do livro fiscal atual: "
                                    "01/03/2026 a 31/03/2026"));
        }
    }
}

TEST_F(CabecalhoData, DataInvalidaRecusada)
{
    visao.textos["DataPedido"] = "32/13/2026";
    EXPECT_FALSE(cab().DataPedidoExit2());
    EXPECT_EQ(visao.foco, "DataPedido");
    EXPECT_EQ(dialogos.textos().size(), 1);
}

class CabecalhoNumeroPedido : public CabecalhoDigEmNfTeste {
protected:
    void SetUp() override
    {
        CabecalhoDigEmNfTeste::SetUp();
        banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, DATAPEDIDO, FATURADO) "
                       "VALUES ('01', '51', '00000005', '00000001', '001', '2026-03-02', 'N')");
        banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, DATAPEDIDO, FATURADO) "
                       "VALUES ('01', '51', '00000009', '00000001', '001', '2026-03-02', 'S')");
        auto acoes = cab().Acoes();
        acoes.PCamposLimpaCab = [this] { ++limpezas; };
        acoes.PMostraDadosCab = [this] { ++exibicoes; };
        cab().DefinirAcoes(std::move(acoes));
    }
    int limpezas = 0;
    int exibicoes = 0;
};

// Typing an existing order's number while including gives the branch's
// next number instead, padded to eight digits.
TEST_F(CabecalhoNumeroPedido, ExistenteNaInclusaoDaOProximoNumero)
{
    visao.textos["CodPedido"] = "5";
    EXPECT_TRUE(cab().CodPedidoExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre("Pedido já cadastrado."));
    EXPECT_EQ(visao.Texto("CodPedido"), "00000010");
    EXPECT_FALSE(motor->PedidoC());
}

TEST_F(CabecalhoNumeroPedido, NovoNumeroNaInclusaoAceito)
{
    visao.textos["CodPedido"] = "77";
    enter();
    cab().CodPedidoExit();
    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_EQ(visao.Texto("CodPedido"), "00000077");
    EXPECT_TRUE(motor->Cabecalho().CodPedidoSaiuComEnter());
}

// An empty number passes only with automatic numbering.
TEST_F(CabecalhoNumeroPedido, VazioSoComNumeracaoAutomatica)
{
    banco.executar("UPDATE PARAFAT SET NUMERARPEDAUTO = 'S'");
    EXPECT_TRUE(cab().CodPedidoExit2());
    banco.executar("UPDATE PARAFAT SET NUMERARPEDAUTO = 'N'");
    parametrosMudaram();
    enter();
    EXPECT_FALSE(cab().CodPedidoExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre("Pedido não pode ficar em branco."));
    EXPECT_EQ(motor->Quadro().UltimaTecla(), 0);
    EXPECT_EQ(visao.foco, "CodPedido");
}

// A billed order is silently turned away in alteration, the header emptied.
TEST_F(CabecalhoNumeroPedido, FaturadoRecusadoNaAlteracao)
{
    motor->Quadro().DefinirOpcaoCab("A");
    visao.textos["CodPedido"] = "9";
    EXPECT_FALSE(cab().CodPedidoExit2());
    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_EQ(visao.Texto("CodPedido"), "");
    EXPECT_EQ(limpezas, 1);
    EXPECT_FALSE(motor->PedidoC());
}

// An order with an issued invoice may not be altered.
TEST_F(CabecalhoNumeroPedido, ComNotaRecusadoNaAlteracao)
{
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO) "
                   "VALUES ('01', '000123', '1', '51', '00000005')");
    motor->Quadro().DefinirOpcaoCab("A");
    visao.textos["CodPedido"] = "5";
    EXPECT_FALSE(cab().CodPedidoExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre("Esse pedido não pode ser alterado pois a Nota Fiscal 000123 está "
                                               "vinculada a ele."));
}

// In alteration the stored order is shown and the keys are locked.
TEST_F(CabecalhoNumeroPedido, AlteracaoMostraETravaAsChaves)
{
    motor->Quadro().DefinirOpcaoCab("A");
    visao.textos["CodPedido"] = "5";
    EXPECT_FALSE(cab().CodPedidoExit2());
    EXPECT_EQ(exibicoes, 1);
    ASSERT_TRUE(motor->PedidoC());
    EXPECT_EQ(motor->PedidoC()->GetCodpedido(), "00000005");
    for (const char* c : {"CodOper", "CodPedido", "DataPedido", "TipoPedidoDevol"})
        EXPECT_FALSE(visao.Habilitado(c)) << c;
    EXPECT_TRUE(visao.Habilitado("CodPrazo"));
    EXPECT_EQ(visao.foco, "PedidoCliente");
}

// In consultation the order is selected; a billed one may not be billed again.
TEST_F(CabecalhoNumeroPedido, ConsultaSelecionaOPedido)
{
    motor->Quadro().DefinirOpcaoCab("C");
    visao.textos["CodPedido"] = "9";
    EXPECT_TRUE(cab().CodPedidoExit2());
    EXPECT_TRUE(motor->Quadro().PedidoSelecionado());
    EXPECT_FALSE(visao.Habilitado("BtOkCab"));
    EXPECT_FALSE(visao.Habilitado("BtFatCab"));
}

// A complement note has no items to print.
TEST_F(CabecalhoNumeroPedido, ImpressaoDeComplementoRecusada)
{
    banco.executar("UPDATE CDOPERC SET TPOPERACAO = 'C'");
    motor->Quadro().DefinirOpcaoCab("L");
    visao.textos["CodPedido"] = "5";
    EXPECT_FALSE(cab().CodPedidoExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre("Não há itens para serem impressos, pois é uma Nota de Complemento."));
    EXPECT_THAT(visao.cliques, ElementsAre("BtCancelCab"));
}

// A number longer than eight digits is never cut into another order's.
TEST_F(CabecalhoNumeroPedido, NumeroLongoDemaisRecusado)
{
    motor->Quadro().DefinirOpcaoCab("C");
    visao.textos["CodPedido"] = "100000005";
    EXPECT_FALSE(cab().CodPedidoExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre("Pedido não cadastrado para esta empresa."));
    EXPECT_FALSE(motor->PedidoC());
    visao.textos["CodPedido"] = "100000005";
    motor->Quadro().DefinirUltimaTecla(0);
    cab().CodPedidoExit();
    EXPECT_EQ(visao.Texto("CodPedido"), "100000005");
}

TEST_F(CabecalhoNumeroPedido, InexistenteForaDaInclusaoRecusado)
{
    motor->Quadro().DefinirOpcaoCab("C");
    visao.textos["CodPedido"] = "6";
    EXPECT_FALSE(cab().CodPedidoExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre("Pedido não cadastrado para esta empresa."));
    EXPECT_EQ(visao.Texto("CodPedido"), "");
    EXPECT_EQ(visao.foco, "CodPedido");
}

// A user tied to other operations may not open the order.
TEST_F(CabecalhoNumeroPedido, OperacaoDoPedidoNaoPermitidaAoUsuario)
{
    banco.executar("INSERT INTO CDOPERC_CADUSUA (CODOPER, USUARIO) VALUES ('002', 'JOAO')");
    motor->Quadro().DefinirOpcaoCab("C");
    visao.textos["CodPedido"] = "5";
    EXPECT_FALSE(cab().CodPedidoExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre("O usuário JOAO não pode utilizar o tipo de operação 001,\n\rfavor "
                                               "informar outro pedido."));
    EXPECT_EQ(limpezas, 1);
    EXPECT_FALSE(motor->PedidoC());
}

}  // namespace

}  // namespace teste_invoicing_entryform_header_cabecalho_operacao_test
