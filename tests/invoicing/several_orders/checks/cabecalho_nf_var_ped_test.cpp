/*
 * Drives the handlers of the invoice header as a screen would: a test puts text and focus into a
 * fake view, calls a handler, then compares the fields, the focus and the messages shown. The
 * handlers share that view with the selection of orders, so the discount test has to mark orders
 * before a percentage means anything. Customer and parameter data sit in single instances, which
 * are dropped after a table is changed so that the next call works on the new rows. The tests
 * cover customer, operation, carrier, exit date and time, CNAE code, discount and walk-in
 * customer.
 */
#include "model/fiscal/notas/transpnf.h"
#include "model/pedidos/parceiros/clientes/cliente.h"

#include "invoicing/several_orders/checks/cabecalho_nf_var_ped.h"
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"
#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/several_orders/motor_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_several_orders_checks_cabecalho_nf_var_ped_test {

namespace {

// The engine as it opened, its opening warnings forgotten.
class CabecalhoNfVarPedTeste : public MotorNfVarPedTeste {
protected:
    void SetUp() override
    {
        MotorNfVarPedTeste::SetUp();
        // The tests compare the complete list of messages, so a warning left over from opening the
        // engine would make them fail. It can be cleared only after the base has opened the
        // engine.
        dialogos.limpar();
    }
};

// The customer search answers with a code given by the test.
struct PesquisaClienteFalsa : IDialogosNfVarPed {
    // Left empty, it plays a search closed without a choice.
    QString escolhido;
    // Counts the searches, so a test can prove that a typed code does not open one.
    int pesquisas = 0;
    bool FLiberaParametro(const QString&) override { return false; }
    QString PesquisaCliente() override
    {
        ++pesquisas;
        return escolhido;
    }
};

// The customer left with Enter: padded, registered, of Brazil and of a
// state with an ICMS rate; an empty code asks the search for one.
TEST_F(CabecalhoNfVarPedTeste, TheCustomerIsCheckedWhenLeftWithEnter)
{
    const QString naoCadastrado = QStringLiteral("Cliente não cadastrado.");
    const QString exterior = QStringLiteral("Não é permitido o faturamento para cliente do exterior nesta "
                                            "rotina.\rUtilizar digitação/emissão de NF.");
    struct Caso {
        const char* nome;
        // Run before the case and not undone afterwards: "of Brazil" has to set the country back
        // after "abroad", and the cases behind it rely on that.
        QString sql;
        QString digitado;
        QString escolhido;
        bool aceito;
        QString mensagem;
        // The text expected in the code field afterwards: the padded code or, for most refusals,
        // an empty field.
        QString codigo;
        // Refusal and focus are separate results: a state without a rate refuses the customer, yet
        // the code stays and the focus moves on as if it were accepted.
        QString foco;
    } casos[] = {
        {"registered", {}, QStringLiteral("1"), {}, true, {}, QStringLiteral("00000001"), QStringLiteral("CkPedObs")},
        {"unknown", {}, QStringLiteral("77"), {}, false, naoCadastrado, {}, QStringLiteral("CodCliente")},
        {"abroad", QStringLiteral("UPDATE CLIENTE SET CODPAIS = '0249'"), QStringLiteral("00000001"), {}, false,
         exterior, {}, QStringLiteral("CodCliente")},
        {"of Brazil", QStringLiteral("UPDATE CLIENTE SET CODPAIS = '1058'"), QStringLiteral("1"), {}, true, {},
         QStringLiteral("00000001"), QStringLiteral("CkPedObs")},
        {"searched", {}, {}, QStringLiteral("1"), true, {}, QStringLiteral("00000001"), QStringLiteral("CkPedObs")},
        {"searched unknown", {}, {}, QStringLiteral("55"), false, naoCadastrado, {}, QStringLiteral("CodCliente")},
        {"nothing searched", {}, {}, {}, false, {}, {}, QStringLiteral("CodCliente")},
        {"state without rate", QStringLiteral("UPDATE CLIENTE SET CODPAIS = NULL, ESTADO = 'ZZ', ESTADOENT = NULL"),
         QStringLiteral("1"), {}, false,
         QStringLiteral("Não foi identificado a alíquota de ICMS no cadastro do estado \"ZZ\".\rFavor alterar o "
                        "cadastro do estado e informar a devida aliquota."),
         QStringLiteral("00000001"), QStringLiteral("CkPedObs")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (!c.sql.isEmpty())
            banco.executar(c.sql);
        // The customer object is shared between calls, so it is dropped for each case to keep the
        // row of the case before from being used again.
        TClienteBO::destruirInstancia();
        dialogos.limpar();
        PesquisaClienteFalsa pesquisa;
        pesquisa.escolhido = c.escolhido;
        // A valid operation is in place for each case, so that the customer alone decides the
        // outcome.
        visao.textos[QStringLiteral("CodOper")] = QStringLiteral("500");
        visao.textos[QStringLiteral("CodCliente")] = c.digitado;
        visao.textos[QStringLiteral("MostraCliente")] = QString();
        // Cleared so that the expected focus can come only from this call and not from the
        // previous case.
        visao.foco.clear();
        // The first argument says that the field was left with Enter.
        EXPECT_EQ(motor.Cabecalho().CodClienteExit2(true, pesquisa), c.aceito);
        EXPECT_EQ(dialogos.textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem})
            << dialogos.textos().join(u'|').toStdString();
        // A code from the search is padded like a typed one: "1" ends as "00000001" either way.
        EXPECT_EQ(visao.textos[QStringLiteral("CodCliente")], c.codigo);
        EXPECT_EQ(visao.foco, c.foco);
        // One search for an empty field, none for a typed code, even when that code turns out to
        // be unknown.
        EXPECT_EQ(pesquisa.pesquisas, c.digitado.isEmpty() ? 1 : 0);
    }
}

// Leaving the customer code brings the customer's other expenses when
// PARATLM asks for it; a disabled field only checks the operation's CFOP.
TEST_F(CabecalhoNfVarPedTeste, TheCustomersOtherExpensesComeWithItsCode)
{
    banco.executar(QStringLiteral("UPDATE CLIENTE SET OUTRASDESPESASNF = 12.5"));
    banco.executar(QStringLiteral("UPDATE PARATLM SET DESPACESSORIACLIENTE = 'S'"));
    // The parameters were read when the engine opened, so their instance must go for the changed
    // PARATLM row to count.
    TParametrosBO::destruirInstancia();
    PesquisaClienteFalsa pesquisa;
    digitaClienteEOperacao();
    // Left without Enter, the customer is still accepted and its name shown, but its expenses stay
    // away.
    EXPECT_TRUE(motor.Cabecalho().CodClienteExit2(false, pesquisa));
    // Read with value, which does not add the missing key to the map as the index operator would.
    EXPECT_EQ(visao.textos.value(QStringLiteral("OutrasDespesas")), QString());
    EXPECT_EQ(visao.textos[QStringLiteral("MostraCliente")].isEmpty(), false);
    EXPECT_TRUE(motor.Cabecalho().CodClienteExit2(true, pesquisa));
    // The amount is written the Brazilian way with two decimals: 12.5 becomes "12,50".
    EXPECT_EQ(visao.textos[QStringLiteral("OutrasDespesas")], QStringLiteral("12,50"));

    // With the customer field disabled the outcome rests on the operation, so emptying its code is
    // enough for a refusal although the customer is still valid.
    visao.Habilitar(QStringLiteral("CodCliente"), false);
    visao.textos[QStringLiteral("CodOper")] = QString();
    EXPECT_FALSE(motor.Cabecalho().CodClienteExit2(true, pesquisa));
    // The list was not cleared in this test, so a single message also proves that the two accepted
    // calls showed none.
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Código da operação inválido ou não informado. Favor "
                                                            "informar um código válido antes de continuar.")});
}

// The operation list holds the types the screen offers, by description;
// the code, the list and the CFOP masks follow each other.
TEST_F(CabecalhoNfVarPedTeste, TheOperationListAndTheCfopMasksFollowTheCode)
{
    // The description starts with "A " to sort ahead of the operations that are already there,
    // which makes the first entry of the list predictable.
    banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOP, NOP2) VALUES ('007', "
                                  "'A VENDA', '2', '5102', '6102')"));
    banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOP, ATIVO) VALUES ('008', "
                                  "'INATIVA', '2', '5102', 'N')"));
    motor.Cabecalho().PCarregaOperacoes();
    const auto& lista = visao.listas[QStringLiteral("MostraOperacao")];
    // Stops the test on a short list: taking the first entry of an empty one is not allowed.
    ASSERT_GE(lista.size(), 2);
    EXPECT_EQ(lista.first(), (QPair<QString, QString>{QStringLiteral("007"), QStringLiteral("A VENDA")}));
    QStringList codigos;
    for (const auto& [codigo, descricao] : lista)
        codigos << codigo;
    EXPECT_TRUE(codigos.contains(QStringLiteral("500")));
    // Inactive operations are left out of the list, although 008 has the same type and CFOP as 007
    // would need to be offered.
    EXPECT_FALSE(codigos.contains(QStringLiteral("008")));

    visao.textos[QStringLiteral("CodOper")] = QStringLiteral("007");
    motor.Cabecalho().CodOperChange();
    // The list field holds the code of the chosen entry, not its description.
    EXPECT_EQ(visao.textos[QStringLiteral("MostraOperacao")], QStringLiteral("007"));
    // The two masks come from the two CFOP columns of the operation, NOP and NOP2.
    EXPECT_EQ(visao.textos[QStringLiteral("mskCFOPCabec")], QStringLiteral("5102"));
    EXPECT_EQ(visao.textos[QStringLiteral("mskCFOPCabec2")], QStringLiteral("6102"));
    // A code that the list does not offer clears what the previous one had filled in, so no CFOP
    // of 007 remains beside 008.
    visao.textos[QStringLiteral("CodOper")] = QStringLiteral("008");
    motor.Cabecalho().CodOperChange();
    EXPECT_EQ(visao.textos[QStringLiteral("MostraOperacao")], QString());
    EXPECT_EQ(visao.textos[QStringLiteral("mskCFOPCabec")], QString());

    // The opposite direction: a choice in the list fills the code and then the masks.
    visao.textos[QStringLiteral("MostraOperacao")] = QStringLiteral("500");
    motor.Cabecalho().MostraOperacaoClick();
    EXPECT_EQ(visao.textos[QStringLiteral("CodOper")], QStringLiteral("500"));
    EXPECT_EQ(visao.textos[QStringLiteral("mskCFOPCabec")], QStringLiteral("5102"));
}

// Leaving the operation warns a cash-basis branch whose operation makes no
// receivables and, from the code only, of an operation working out relieved
// ICMS; neither refuses.
TEST_F(CabecalhoNfVarPedTeste, LeavingTheOperationWarnsOfCashBasisAndRelievedIcms)
{
    const QString caixa = QStringLiteral("A filial utilizada possui configuração de lucro presumido em regime de "
                                         "caixa.\rPara a emissão de nota fiscal o tipo de operação deverá ser "
                                         "configurado para gerar receber.");
    // The warning needs both sides: the branch settings here and an operation with GERAREC "N".
    // The argument of the call then decides on the second warning: false stands for leaving the
    // list, true for leaving the code.
    banco.executar(QStringLiteral("UPDATE FILIAIS SET REGIMETRIBUTARIO = 'P', FORMAAPURACAOLPRESUMIDO = 0"));
    banco.executar(QStringLiteral("UPDATE CDOPERC SET GERAREC = 'N', GERAICMSDESONERADO = 1"));
    visao.textos[QStringLiteral("CodOper")] = QStringLiteral("500");
    EXPECT_TRUE(motor.Cabecalho().CodOperExit(false));
    EXPECT_EQ(dialogos.textos(), QStringList{caixa});
    dialogos.limpar();
    EXPECT_TRUE(motor.Cabecalho().CodOperExit(true));
    // Checked with ASSERT because the entries at 0 and 1 are read next.
    ASSERT_EQ(dialogos.textos().size(), 2);
    EXPECT_EQ(dialogos.textos().at(0), caixa);
    EXPECT_TRUE(dialogos.textos().at(1).startsWith(QStringLiteral(
        "Atenção. Este tipo de operação está configurado para calcular valores de ICMS desonerado.")));

    // Goods sold on coupons move no money of their own.
    dialogos.limpar();
    // GERAREC is still "N" here. The cash-basis warning falls away because of CFOP 5929 without
    // ICMS, and the other one because its flag is back at 0.
    banco.executar(QStringLiteral("UPDATE CDOPERC SET NOP = '5929', ICMS = 'N', GERAICMSDESONERADO = 0"));
    EXPECT_TRUE(motor.Cabecalho().CodOperExit(true));
    EXPECT_EQ(dialogos.textos(), QStringList());
}

TEST_F(CabecalhoNfVarPedTeste, TheCarrierIsPaddedLookedUpAndNeedsItsRegistrationToPrint)
{
    // The state registration is left null on purpose: whether that matters depends on the print
    // mark.
    banco.executar(QStringLiteral("INSERT INTO TRANSPT (CODTRANSPT, NOME, INSCEST) VALUES ('0012', 'RAPIDO', NULL)"));
    visao.textos[QStringLiteral("CodTranspt")] = QStringLiteral("13");
    EXPECT_FALSE(motor.Cabecalho().CodTransptExit2());
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Código da transportadora não cadastrado.")});
    // An unknown code is removed and the focus put back on the field, which leaves it empty for
    // the next call.
    EXPECT_TRUE(visao.textos[QStringLiteral("CodTranspt")].isEmpty());
    EXPECT_EQ(visao.foco, QStringLiteral("CodTranspt"));
    // No carrier at all is accepted; the message is for a code that cannot be found.
    EXPECT_TRUE(motor.Cabecalho().CodTransptExit2());

    dialogos.limpar();
    // With the print mark at "S" the carrier must have a state registration, so the same code 12
    // is refused now and accepted below with "N".
    visao.textos[QStringLiteral("CheckImprimir")] = QStringLiteral("S");
    visao.textos[QStringLiteral("CodTranspt")] = QStringLiteral("12");
    EXPECT_FALSE(motor.Cabecalho().CodTransptExit2());
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("Inscrição estadual deve ser informada no cadastro da transportadora.")});
    // A refused carrier leaves no transport record behind. Its code does stay in the field, since
    // the next call accepts it without its being typed again.
    EXPECT_EQ(motor.Cabecalho().Transporte(), nullptr);

    visao.textos[QStringLiteral("CheckImprimir")] = QStringLiteral("N");
    EXPECT_TRUE(motor.Cabecalho().CodTransptExit2());
    EXPECT_EQ(visao.textos[QStringLiteral("CodTranspt")], QStringLiteral("0012"));
    // The record is used through the pointer on the next line, so the test must stop here if there
    // is none.
    ASSERT_NE(motor.Cabecalho().Transporte(), nullptr);
    EXPECT_EQ(motor.Cabecalho().Transporte()->GetCodtransp(), QStringLiteral("0012"));

    // A disabled field is not looked up: 99 is not registered and passes all the same.
    visao.Habilitar(QStringLiteral("CodTranspt"), false);
    visao.textos[QStringLiteral("CodTranspt")] = QStringLiteral("99");
    EXPECT_TRUE(motor.Cabecalho().CodTransptExit2());
}

TEST_F(CabecalhoNfVarPedTeste, TheExitDateAndTimeAreChecked)
{
    struct Caso {
        const char* data;
        bool aceita;
        // A null message means that no dialog may appear. The first date is the empty input mask,
        // which counts as no date; the movement day itself is still accepted and the day before it
        // is not.
        const char* mensagem;
    } casos[] = {{"  /  /    ", true, nullptr},
                 {"19/12/2026", true, nullptr},
                 {"18/12/2026", false, "Data de saída não pode ser menor que a data de movimento."}};
    for (const Caso& c : casos) {
        dialogos.limpar();
        visao.textos[QStringLiteral("DataSaida")] = QLatin1String(c.data);
        EXPECT_EQ(motor.Cabecalho().FValidaDataSaida(), c.aceita) << c.data;
        // The message is decoded as UTF-8 because of its accented letters; the dates are plain
        // ASCII and need no decoding.
        EXPECT_EQ(dialogos.textos(), c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList()) << c.data;
    }
    // The last case was refused, and a refused date is taken out of the field.
    EXPECT_TRUE(visao.textos[QStringLiteral("DataSaida")].isEmpty());
    // Well formed, but February has no 31st day: the date must exist, not just fit the mask.
    visao.textos[QStringLiteral("DataSaida")] = QStringLiteral("31/02/2026");
    dialogos.limpar();
    EXPECT_FALSE(motor.Cabecalho().FValidaDataSaida());
    EXPECT_EQ(dialogos.textos().size(), 1);

    dialogos.limpar();
    visao.textos[QStringLiteral("HoraSaida")] = QStringLiteral("25:10");
    EXPECT_FALSE(motor.Cabecalho().FValidaHoraSaida());
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Hora inválida.")});
    EXPECT_TRUE(visao.textos[QStringLiteral("HoraSaida")].isEmpty());
    // The refused hour has just been cleared, so this call runs on an empty field and passes.
    EXPECT_TRUE(motor.Cabecalho().FValidaHoraSaida());
    // The untouched mask counts as no hour: it is filled with the current time of the test, 10:00,
    // and the focus moves on to the invoice button.
    visao.textos[QStringLiteral("HoraSaida")] = QStringLiteral("  :  ");
    EXPECT_TRUE(motor.Cabecalho().FValidaHoraSaida());
    EXPECT_EQ(visao.textos[QStringLiteral("HoraSaida")], QStringLiteral("10:00"));
    EXPECT_EQ(visao.foco, QStringLiteral("BtFatura"));
    // A disabled hour passes too, but the 10:00 filled in before is wiped.
    visao.Habilitar(QStringLiteral("HoraSaida"), false);
    EXPECT_TRUE(motor.Cabecalho().FValidaHoraSaida());
    EXPECT_TRUE(visao.textos[QStringLiteral("HoraSaida")].isEmpty());
}

TEST_F(CabecalhoNfVarPedTeste, OnlyTheBranchsCnaeCodesAreAccepted)
{
    banco.executar(QStringLiteral("INSERT INTO CNAEPORFILIAL (CODEMPRESA, CODIGOCNAE) VALUES ('01', '0000123')"));
    // Registered for another branch, so the refusal of 124 below shows that the look-up goes by
    // branch and not by code alone.
    banco.executar(QStringLiteral("INSERT INTO CNAEPORFILIAL (CODEMPRESA, CODIGOCNAE) VALUES ('02', '0000124')"));
    visao.textos[QStringLiteral("edtCodCNAE")] = QStringLiteral("123");
    EXPECT_TRUE(motor.Cabecalho().FValidaCNAE());
    // The typed code is padded with zeros to seven digits before the look-up, and the field keeps
    // the padded form.
    EXPECT_EQ(visao.textos[QStringLiteral("edtCodCNAE")], QStringLiteral("0000123"));
    visao.textos[QStringLiteral("edtCodCNAE")] = QStringLiteral("124");
    EXPECT_FALSE(motor.Cabecalho().FValidaCNAE());
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Código CNAE não cadastrado!")});
    EXPECT_TRUE(visao.textos[QStringLiteral("edtCodCNAE")].isEmpty());
}

TEST_F(CabecalhoNfVarPedTeste, TheDiscountFieldsFollowEachOtherAndStayBelowTheSale)
{
    visao.foco = QStringLiteral("DescontoPerc");
    // No order is marked yet, so there is no amount to take 10 % of, and both discount fields fall
    // back to 0,00.
    visao.textos[QStringLiteral("DescontoPerc")] = QStringLiteral("10");
    motor.Cabecalho().DescontoPercChange();
    EXPECT_EQ(visao.textos[QStringLiteral("DescontoPerc")], QStringLiteral("0,00"));
    EXPECT_EQ(visao.textos[QStringLiteral("DescontoVlr")], QStringLiteral("0,00"));

    // Net totals of 10 and 20.5 - 0.5 = 20, so the marked orders add up to 30.
    pedido(QStringLiteral("00000001"), 1, 10);
    pedido(QStringLiteral("00000002"), 1, 20.5, 0.5);
    visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000001");
    // Orders have to be listed before they can be marked; if listing fails the amounts below mean
    // nothing.
    ASSERT_TRUE(motor.Selecao().PLocalizaPedidos());
    motor.Selecao().PMarcaTodosPedidos(true);
    visao.foco = QStringLiteral("DescontoPerc");
    // 10.555 % of 30 is 3.1665, and the expected value is 3,16, not the 3,17 that rounding up
    // would give. The total follows with 30 - 3.16 = 26.84.
    visao.textos[QStringLiteral("DescontoPerc")] = QStringLiteral("10,555");
    motor.Cabecalho().DescontoPercChange();
    EXPECT_EQ(visao.textos[QStringLiteral("DescontoVlr")], QStringLiteral("3,16"));
    EXPECT_EQ(visao.textos[QStringLiteral("lblTotSelecionados")], QStringLiteral("26,84"));

    visao.foco = QStringLiteral("DescontoVlr");
    // The way back from value to percentage: 6 / 30 = 20 %.
    visao.textos[QStringLiteral("DescontoVlr")] = QStringLiteral("6");
    motor.Cabecalho().DescontoVlrChange();
    EXPECT_EQ(visao.textos[QStringLiteral("DescontoPerc")], QStringLiteral("20,00"));

    // The sale: 30 net of the orders and their 0.50 discount.
    for (const char* valor : {"30,49", "30,50"}) {
        dialogos.limpar();
        visao.textos[QStringLiteral("DescontoVlr")] = QLatin1String(valor);
        // 30,49 is accepted with 99 standing here, so the check goes by the value field that the
        // call names.
        visao.textos[QStringLiteral("DescontoPerc")] = QStringLiteral("99");
        motor.Cabecalho().DescontoKeyUp(QStringLiteral("DescontoVlr"));
        // The limit is 30 + 0.50 = 30.50 and is itself refused: a discount must stay below the
        // sale. A refused value is set back to 0,00.
        const bool recusado = QLatin1String(valor) == QLatin1String("30,50");
        EXPECT_EQ(dialogos.textos().size(), recusado ? 1 : 0) << valor;
        EXPECT_EQ(visao.textos[QStringLiteral("DescontoVlr")], recusado ? QStringLiteral("0,00") : QLatin1String(valor));
    }
    // The messages are cleared at the start of each round, so this one belongs to 30,50.
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Desconto não pode ser maior ou igual o valor da venda.")});
}

TEST_F(CabecalhoNfVarPedTeste, TheInvoicesCustomerTakesTheWalkInDataOnlyForTheWalkInCode)
{
    banco.executar(
        QStringLiteral("UPDATE CLIENTE SET NOME = 'CADASTRADO', CGCCPF = '111' WHERE CODCLIENTE = "
                       "'00000001'"));
    // The walk-in code is first a different customer from the one on the invoice, so the walk-in
    // data defined below must be ignored.
    banco.executar(QStringLiteral("UPDATE PARAFAT SET GERANFCLIENTEAV = 'S', CLIENTEAV = '00000002'"));
    TParametrosBO::destruirInstancia();
    TClienteAvulsoNfVarPed avulso;
    avulso.Nome = QStringLiteral("AVULSO");
    avulso.CgcCpf = QStringLiteral("222");
    motor.Cabecalho().DefinirClienteAvulso(avulso);
    visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000001");
    motor.Cabecalho().PMontaClienteNota();
    // Guards the reads through the pointer that follow.
    ASSERT_NE(motor.Cabecalho().ClienteNota(), nullptr);
    EXPECT_EQ(motor.Cabecalho().ClienteNota()->GetNome(), QStringLiteral("CADASTRADO"));

    // Now the walk-in code is the invoice's own customer. The walk-in data stays as defined; the
    // changed parameter alone switches the result.
    banco.executar(QStringLiteral("UPDATE PARAFAT SET CLIENTEAV = '00000001'"));
    TParametrosBO::destruirInstancia();
    motor.Cabecalho().PMontaClienteNota();
    EXPECT_EQ(motor.Cabecalho().ClienteNota()->GetNome(), QStringLiteral("AVULSO"));
    EXPECT_EQ(motor.Cabecalho().ClienteNota()->GetCgccpf(), QStringLiteral("222"));
    // Name and tax number are replaced, but the code remains the registered one.
    EXPECT_EQ(motor.Cabecalho().ClienteNota()->GetCodcliente(), QStringLiteral("00000001"));
}

// When the selection closes, the customer's own carrier is proposed with its
// name; a customer without one leaves the carrier field as it was.
TEST_F(CabecalhoNfVarPedTeste, TheCustomersCarrierIsProposedWithItsName)
{
    banco.executar(QStringLiteral("INSERT INTO TRANSPT (CODTRANSPT, NOME) VALUES ('0007', 'VELOZ')"));
    visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000001");
    // A carrier already in the field, to show that a customer without one does not clear it.
    visao.textos[QStringLiteral("CodTranspt")] = QStringLiteral("0003");
    motor.Cabecalho().PTransportadoraDoCliente();
    EXPECT_EQ(visao.textos[QStringLiteral("CodTranspt")], QStringLiteral("0003"));

    banco.executar(QStringLiteral("UPDATE CLIENTE SET CODTRANSPT = '0007' WHERE CODCLIENTE = '00000001'"));
    // The customer was read by the call above, so its instance must be dropped for the new carrier
    // to be found.
    TClienteBO::destruirInstancia();
    motor.Cabecalho().PTransportadoraDoCliente();
    EXPECT_EQ(visao.textos[QStringLiteral("CodTranspt")], QStringLiteral("0007"));
    EXPECT_EQ(visao.textos[QStringLiteral("MostraTransportadora")], QStringLiteral("VELOZ"));
}

}  // namespace

}  // namespace teste_invoicing_several_orders_checks_cabecalho_nf_var_ped_test
