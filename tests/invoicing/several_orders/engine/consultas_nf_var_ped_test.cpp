/*
 * Checks the answers that motor.Selecao() gives about orders, products and registers before
 * several orders are invoiced together. Each test starts with two orders listed and unmarked, row
 * 0 being order 00000001 and row 1 order 00000002, and grdPedidosDblClick switches the mark of a
 * row. Tests change rows by SQL between calls and expect the next answer to follow. Parameters are
 * different: their single instance must be dropped after a change, and some tests run FormCreate
 * again as well. visao holds what the clerk typed or ticked, and dialogos the texts shown.
 */
#include "model/fiscal/emissao/dados_emissao_filial.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/produto_bo.h"

#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/several_orders/motor_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_several_orders_engine_consultas_nf_var_ped_test {

namespace {

// Two orders of the customer found, operation "500" typed, the opening's
// warnings forgotten.
class ConsultasNfVarPedTeste : public MotorNfVarPedTeste {
protected:
    // Takes the rows that FNCMItensValido lists, for the test to read.
    ListaGravada lista;

    // The orders have to be found first, since the tests mark them by row. The texts are dropped
    // last because several tests compare the whole list of them.
    void SetUp() override
    {
        MotorNfVarPedTeste::SetUp();
        doisPedidos();
        ASSERT_TRUE(motor.Selecao().PLocalizaPedidos());
        dialogos.limpar();
    }
    // The product object is a single instance too; it is dropped so that none is carried into the
    // next test.
    void TearDown() override
    {
        TProdutoBO::destruirInstancia();
        MotorNfVarPedTeste::TearDown();
    }
    // Sequencia fills both SEQUENCIA and ID_ITEM, as one arg call replaces both places of %3. The
    // callers start at 2, after the item the order already has.
    void item(const QString& Pedido, const QString& Produto, int Sequencia, const QString& Cancelado = "N")
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALITEM, CANCELADO) "
                                      "VALUES ('01', '51', '%1', '00000001', '%2', '0000', %3, %3, 1, 1, 1, '%4')")
                           .arg(Pedido, Produto)
                           .arg(Sequencia)
                           .arg(Cancelado));
    }
};

// A settled receivable of the order, or of the invoice that gathered it,
// keeps the order from an operation that generates receivables.
TEST_F(ConsultasNfVarPedTeste, SettledReceivablesOfTheOrderOrItsInvoiceKeepItOut)
{
    // NUMDOCORIG is the order type followed by the order number, so "5100000001" is order 00000001
    // of type 51. Situations 2 and 3 count as settled and 1 does not. The FT cases reach the order
    // through its invoice: document "F0007-1" belongs to F0007, which gathered the order, and
    // "F0008-1" to another invoice, so only the former keeps the order out.
    struct Caso {
        const char* gerarec;
        const char* numdocorig;
        const char* tipo;
        const char* coddocto;
        const char* situacao;
        bool fatura;
        bool aceito;
    } casos[] = {{"S", "5100000001", "DP", "1", "2", false, false},
                 {"S", "5100000001", "DP", "1", "1", false, true},
                 {"N", "5100000001", "DP", "1", "3", false, true},
                 {"S", "5100000002", "DP", "1", "2", false, true},
                 {"S", "OUTRO", "FT", "F0007-1", "3", true, false},
                 {"S", "OUTRO", "FT", "F0008-1", "3", true, true}};
    for (const Caso& c : casos) {
        // Both tables are emptied so that a case is judged on its own receivable and not on one
        // left by the case before.
        banco.executar(QStringLiteral("DELETE FROM DOCUREC"));
        banco.executar(QStringLiteral("DELETE FROM DOCURECFATURA"));
        banco.executar(QStringLiteral("UPDATE CDOPERC SET GERAREC = '%1'").arg(QLatin1String(c.gerarec)));
        banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                      "SITUACAO) VALUES ('01', '00000001', '%1', '%2', '%3', '%4')")
                           .arg(QLatin1String(c.tipo), QLatin1String(c.coddocto), QLatin1String(c.numdocorig),
                                QLatin1String(c.situacao)));
        if (c.fatura)
            banco.executar(QStringLiteral("INSERT INTO DOCURECFATURA (CODEMPRESA, FATURA, NUMDOCORIG, CODCLIENTE) "
                                          "VALUES ('01', 'F0007', '5100000001', '00000001')"));
        EXPECT_EQ(motor.Selecao().FSemRecebimentosBaixados(0), c.aceito) << c.gerarec << c.numdocorig << c.coddocto;
    }
    TOpcoesNfVarPed opcoes = motor.Opcoes();
    opcoes.IgnoraRecebimentosBaixados = true;
    motor.DefinirOpcoes(opcoes);
    EXPECT_TRUE(motor.Selecao().FSemRecebimentosBaixados(0));
}

// Counts the product's lines over the marked orders together, leaving cancelled lines out. One
// live line in order 00000001 and a cancelled one in 00000002 are not a repeat; a live one in
// 00000002 makes it so.
TEST_F(ConsultasNfVarPedTeste, AWalkInProductTwiceAmongTheMarkedOrdersIsFound)
{
    item(QStringLiteral("00000001"), QStringLiteral("P00001"), 2);
    item(QStringLiteral("00000002"), QStringLiteral("P00001"), 2, QStringLiteral("S"));
    motor.Selecao().PMarcaTodosPedidos(true);
    EXPECT_FALSE(motor.Selecao().fVerificaProdutoAvulso());
    item(QStringLiteral("00000002"), QStringLiteral("P00001"), 3);
    EXPECT_TRUE(motor.Selecao().fVerificaProdutoAvulso());
    motor.Selecao().PMarcaTodosPedidos(false);
    // Now only order 00000002 is marked. Its single live line is no repeat, since order 00000001
    // no longer counts; the second live line added below is one, even within the same order.
    motor.Selecao().grdPedidosDblClick(1);
    EXPECT_FALSE(motor.Selecao().fVerificaProdutoAvulso());
    item(QStringLiteral("00000002"), QStringLiteral("P00001"), 4);
    EXPECT_TRUE(motor.Selecao().fVerificaProdutoAvulso());
}

// A blank code, a service and a product with a classification pass; a product without one and an
// unknown code do not.
TEST_F(ConsultasNfVarPedTeste, ItemsWithoutNcmAreListed)
{
    vendaImpostos::ProdutoImpostos servico;
    servico.codigo = QStringLiteral("000002");
    servico.tipo = QStringLiteral("S");
    vendaImpostos::gravarProduto(banco, servico);
    vendaImpostos::ProdutoImpostos comNcm;
    comNcm.codigo = QStringLiteral("000003");
    comNcm.ncm = QStringLiteral("22030000");
    vendaImpostos::gravarProduto(banco, comNcm);
    // The fixture's product without its classification.
    banco.executar(QStringLiteral("UPDATE PRODUTO SET CODCLASFIS = NULL WHERE CODPROD = '000001'"));
    EXPECT_TRUE(motor.Selecao().FProdutoTemNCM(QStringLiteral("  ")));
    EXPECT_TRUE(motor.Selecao().FProdutoTemNCM(QStringLiteral("000002")));
    EXPECT_TRUE(motor.Selecao().FProdutoTemNCM(QStringLiteral("000003")));
    EXPECT_FALSE(motor.Selecao().FProdutoTemNCM(QStringLiteral("000001")));
    EXPECT_FALSE(motor.Selecao().FProdutoTemNCM(QStringLiteral("999999")));

    // Order 00000001 now holds product 000001 and this service, and only the product may be
    // listed.
    item(QStringLiteral("00000001"), QStringLiteral("000002"), 2);
    motor.Selecao().grdPedidosDblClick(0);
    EXPECT_FALSE(motor.Selecao().FNCMItensValido());
    ASSERT_EQ(lista.linhas.size(), 1);
    EXPECT_EQ(lista.linhas[0].Codigo, QStringLiteral("000001"));
    EXPECT_EQ(lista.linhas[0].Descricao, QStringLiteral("PRODUTO"));
    EXPECT_EQ(lista.linhas[0].MensagemDetalhe, QStringLiteral("A Classificação Fiscal (NCM) não está preenchida."));
    EXPECT_TRUE(lista.linhas[0].Mensagem.startsWith(
        QStringLiteral("A NF-e será rejeitada pela Sefaz caso não seja informada a Classificação Fiscal (NCM)")));
}

// Small yes or no lookups, each tried with a good row, an empty value and a missing row where it
// applies. A state with a rate of 0 is answered like a state that is not registered.
TEST_F(ConsultasNfVarPedTeste, StatesServicesRefusalsAndEnvironment)
{
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM, ALIQICMSST) VALUES ('AC', 17, 0) "
                                  "MATCHING (ESTADO)"));
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM, ALIQICMSST) VALUES ('AP', 0, 0) "
                                  "MATCHING (ESTADO)"));
    EXPECT_TRUE(motor.Selecao().FEstadoTemAliquota(QStringLiteral("AC")));
    EXPECT_FALSE(motor.Selecao().FEstadoTemAliquota(QStringLiteral("AP")));
    EXPECT_FALSE(motor.Selecao().FEstadoTemAliquota(QStringLiteral("XX")));

    banco.executar(QStringLiteral("INSERT INTO TIPOSERVICOPRODUTO (CODPROD, CODTIPOSERVICO) VALUES ('000002', '7')"));
    // A blank service type counts as none. The lookup below also shows that a space after the
    // product code does not matter.
    banco.executar(QStringLiteral("INSERT INTO TIPOSERVICOPRODUTO (CODPROD, CODTIPOSERVICO) VALUES ('000003', ' ')"));
    EXPECT_TRUE(motor.Selecao().FProdutoTipoServico(QStringLiteral("000002 ")));
    EXPECT_FALSE(motor.Selecao().FProdutoTipoServico(QStringLiteral("000003")));
    EXPECT_FALSE(motor.Selecao().FProdutoTipoServico(QStringLiteral("000001")));

    // This database keeps no refused quantities.
    TPedidoi i;
    i.SetCodempresa(QStringLiteral("01"));
    EXPECT_FALSE(motor.Selecao().FItemRecusado(i));

    EXPECT_FALSE(motor.Selecao().FAmbienteProducao());
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '1') "
                                  "MATCHING (CODEMPRESA)"));
    // Without dropping the instance the check could still answer from the parameters read before
    // the row was stored.
    TParametrosBO::destruirInstancia();
    EXPECT_TRUE(motor.Selecao().FAmbienteProducao());
}

// The first call passes before the branch has its PARANFE settings; once they are stored and read
// again, the gaps found by the registered validation decide.
TEST_F(ConsultasNfVarPedTeste, RegisterGapsOfTheNFeStopTheElectronicDocuments)
{
    EXPECT_TRUE(motor.Selecao().FValidaCadastrosDocumentoEletronico());
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2') "
                                  "MATCHING (CODEMPRESA)"));
    TParametrosBO::destruirInstancia();
    motor.FormCreate();
    dialogos.limpar();
    QString cliente;
    QString lacunas = QStringLiteral("Informe o CEP do cliente.");
    // The function captures lacunas by reference, so clearing the text further down changes its
    // next answer without registering it again.
    Registro<TValidacaoCadastrosNFe>::Substituicao validacao(
        [&](TSQLConnection*, const QString&, const QString& CodCliente) {
            cliente = CodCliente;
            return lacunas;
        });
    // One character too many is typed on purpose: the validation must receive only the eight of
    // the customer code.
    visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000001X");
    EXPECT_FALSE(motor.Selecao().FValidaCadastrosDocumentoEletronico());
    EXPECT_EQ(cliente, QStringLiteral("00000001"));
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Nota fiscal eletrônica não poderá ser emitida, "
                                                            "motivo(s):\r\nInforme o CEP do cliente.")});
    lacunas.clear();
    EXPECT_TRUE(motor.Selecao().FValidaCadastrosDocumentoEletronico());
}

// The operation must have IPI, and the order must have an item with an IPI rate or a product with
// an IPI amount. Each step changes one of these conditions, so the order of the updates matters.
TEST_F(ConsultasNfVarPedTeste, IpiCountsOnlyUnderAnOperationWithIpi)
{
    const auto temIpi = [&] {
        return motor.Selecao().FPedidoTemIPI(QStringLiteral("01"), QStringLiteral("00000001"),
                                             QStringLiteral("00000001"), QStringLiteral("51"));
    };
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET ALIQIPI = 10"));
    EXPECT_FALSE(temIpi());
    banco.executar(QStringLiteral("UPDATE CDOPERC SET IPI = 'S'"));
    EXPECT_TRUE(temIpi());
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET ALIQIPI = 0"));
    EXPECT_FALSE(temIpi());
    // The item's rate is still 0 here, so the yes comes from the product's fixed amount.
    banco.executar(QStringLiteral("UPDATE PRODUTO SET VALORIPI = 5"));
    EXPECT_TRUE(temIpi());
    // Another customer's order counts only when the customer is left out.
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET CODCLIENTE = '00000002'"));
    EXPECT_FALSE(temIpi());
    visao.textos[QStringLiteral("CkDesconsiderarCliente")] = QStringLiteral("S");
    EXPECT_TRUE(temIpi());
}

// For a branch in MG the answer needs at least one item with no ISS rate, looked for in the order
// asked about and in the marked ones. For the other state tried, SP, items with ISS alone do not
// stop it.
TEST_F(ConsultasNfVarPedTeste, AMinasGeraisNFeNeedsAnItemWithoutIss)
{
    const auto temIcms = [&] {
        return motor.Selecao().FNFeTemItemICMS(QStringLiteral("01"), QStringLiteral("00000001"),
                                               QStringLiteral("00000001"), QStringLiteral("51"));
    };
    EXPECT_TRUE(temIcms());
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET ALIQISS = 5"));
    banco.executar(QStringLiteral("UPDATE FILIAIS SET ESTADO = 'MG'"));
    EXPECT_FALSE(temIcms());
    // Order 00000002 now has an item without ISS, but it is not marked yet, so the answer stays no
    // until the double click.
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET ALIQISS = 0 WHERE CODPEDIDO = '00000002'"));
    EXPECT_FALSE(temIcms());
    motor.Selecao().grdPedidosDblClick(1);
    EXPECT_TRUE(temIcms());
    // Takes the mark off again, so that the yes below is due to the change of state and not to
    // order 00000002.
    motor.Selecao().grdPedidosDblClick(1);
    banco.executar(QStringLiteral("UPDATE FILIAIS SET ESTADO = 'SP'"));
    EXPECT_TRUE(temIcms());
}

// The question comes up only with CheckImprimir on, the NF-e settings stored and an operation not
// exempt from ISS; otherwise nothing is refused and nothing is asked.
TEST_F(ConsultasNfVarPedTeste, ServicesWithoutIssAreInvoicedOnlyWhenTheClerkAgrees)
{
    for (const char* codigo : {"000002", "000003"}) {
        vendaImpostos::ProdutoImpostos servico;
        servico.codigo = QLatin1String(codigo);
        servico.tipo = QStringLiteral("S");
        vendaImpostos::gravarProduto(banco, servico);
        // The last digit of the code gives the sequence, 2 for 000002 and 3 for 000003, so the two
        // lines do not collide.
        item(QStringLiteral("00000001"), QLatin1String(codigo), QLatin1String(codigo).right(1).toInt());
    }
    const auto recusa = [&] {
        return motor.Selecao().FRecusaServicosSemISS(QStringLiteral("01"), QStringLiteral("51"),
                                                     QStringLiteral("00000001"));
    };
    visao.textos[QStringLiteral("CheckImprimir")] = QStringLiteral("S");
    EXPECT_FALSE(recusa());
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2') "
                                  "MATCHING (CODEMPRESA)"));
    TParametrosBO::destruirInstancia();
    motor.FormCreate();
    // The result is the opposite of the clerk's answer: agreeing to go on means no refusal. Both
    // services are named in a single question.
    for (bool continua : {true, false}) {
        dialogos.limpar();
        dialogos.responder(continua);
        EXPECT_EQ(recusa(), !continua);
        EXPECT_EQ(dialogos.textos(),
                  QStringList{QStringLiteral("Existe(m) serviço(s) com a alíquota de ISS zerada. Deseja continuar?\r"
                                             "Abaixo o(s) código(s) do(s) serviço(s):\n\r000002 ,000003 .")});
    }
    dialogos.limpar();
    visao.textos[QStringLiteral("CheckImprimir")] = QStringLiteral("N");
    EXPECT_FALSE(recusa());
    // CheckImprimir is switched on again below, so here it is the exemption alone that keeps the
    // question away.
    banco.executar(QStringLiteral("UPDATE CDOPERC SET ISENCAOISS = 'S'"));
    visao.textos[QStringLiteral("CheckImprimir")] = QStringLiteral("S");
    EXPECT_FALSE(recusa());
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

}  // namespace

}  // namespace teste_invoicing_several_orders_engine_consultas_nf_var_ped_test
