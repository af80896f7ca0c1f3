/*
 * Runs the engine that bills several orders on one invoice against a test database, with a fake
 * screen and recorded dialogs. Tests insert rows, type into the screen's fields, call the engine,
 * then read back the fields, the dialog texts, the order list and the lock rows. The usual path is
 * a search, marking the orders found, and closing the selection, which refuses some orders and
 * locks the rest for the user. Settings are held by a shared TParametrosBO instance, so a test
 * that updates a parameter table destroys that instance before the engine reads it again.
 */
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"
#include "invoicing/several_orders/closing/textos_nf_var_ped.h"
#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/several_orders/motor_teste.h"

#include "core/funcoes/excecao.h"
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"

#include <gtest/gtest.h>

namespace teste_invoicing_several_orders_engine_motor_nf_var_ped_test {

namespace {

// Each case must stop the search with exactly one message and leave the order list empty. The
// cases run from a blank customer, through an unknown one and one whose state has no rate, to a
// valid customer with nothing to bill.
TEST_F(MotorNfVarPedTeste, TheSearchRefusesWithoutAKnownCustomerOrOrders)
{
    struct Caso {
        const char* cliente;
        const char* mensagem;
    } casos[] = {{"", "Favor informar um cliente."},
                 {"00000009", "Cliente não cadastrado."},
                 {"00000002", "Não foi identificado a alíquota de ICMS no cadastro do estado \"ZZ\".\rFavor alterar o "
                              "cadastro do estado e informar a devida alíquota."},
                 {"00000001", "Nenhum pedido faturado foi localizado para este cliente neste período."}};
    // The last argument "N" keeps this order out of the billed ones, so the fourth case finds a
    // valid customer who has an order and still gets "Nenhum pedido faturado".
    pedido(QStringLiteral("00000001"), 1, 10, 0, 0, QStringLiteral("N"));
    // A customer of a state without an ICMS rate.
    banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, ESTADO) VALUES ('00000002', 'FORA', 'ZZ')"));
    // Dialogs and the current focus are cleared each round, so a message or focus left by one case
    // cannot satisfy the next. The history in visao.focos is kept on purpose for the check after
    // the loop.
    for (const Caso& c : casos) {
        dialogos.limpar();
        visao.foco.clear();
        visao.textos[QStringLiteral("CodCliente")] = QString::fromUtf8(c.cliente);
        EXPECT_FALSE(motor.Selecao().PLocalizaPedidos()) << c.cliente;
        EXPECT_EQ(dialogos.textos(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_TRUE(motor.Pedidos().empty());
        // A refused search must leave the search button usable, so the clerk can correct the
        // customer and try again, and must not leave the validation panel showing.
        EXPECT_TRUE(visao.Habilitado(QStringLiteral("BtLocaliza")));
        EXPECT_FALSE(visao.Visivel(QStringLiteral("panelValidaPedidos")));
    }
    // The focus is empty because the last case, where no order was found, does not move it. The
    // history holds two entries, so only two of the four refusals send the clerk back to the
    // customer field.
    EXPECT_EQ(visao.foco, QString());
    EXPECT_EQ(visao.focos, (QStringList{QStringLiteral("CodCliente"), QStringLiteral("CodCliente")}));
}

// "Configurar" of the memos: the texts the dialog stored (the branch's
// observation, the settings' additional data) replace the memos' texts.
TEST_F(MotorNfVarPedTeste, ConfiguringTheMemosTakesTheStoredTexts)
{
    // Stands in for the configuration dialog by writing to the database as the real one would on
    // confirmation. It hands no text back, so the engine has to read the tables again after the
    // call.
    struct ConfiguraFalso : IDialogosNfVarPed {
        BancoDeTeste* banco = nullptr;
        bool FLiberaParametro(const QString&) override { return false; }
        void ConfiguraObservacoesNF() override
        {
            // The branch's additional data is set to NULL so that the text must come from PARAFAT,
            // while the observation comes from the branch itself.
            banco->executar(QStringLiteral("UPDATE FILIAIS SET OBSERVACAONF = 'NOVA OBS', DADOSADICNF = NULL"));
            banco->executar(QStringLiteral("UPDATE PARAFAT SET DADOSADICNF = 'DADOS NOVOS'"));
        }
    } configura;
    // The pointer starts null and is dereferenced inside ConfiguraObservacoesNF, so it must be set
    // before the fake is passed to the engine.
    configura.banco = &banco;
    banco.executar(QStringLiteral("UPDATE PARAFAT SET DADOSADICNF = 'DADOS ANTIGOS'"));
    // Makes the engine load 'DADOS ANTIGOS'. The check after PCamposLimpa proves the old value was
    // really in use, so the later change can only come from the dialog.
    TParametrosBO::destruirInstancia();
    motor.PCamposLimpa();
    EXPECT_EQ(visao.textos[QStringLiteral("DadosAdic")], QStringLiteral("DADOS ANTIGOS"));
    // A text typed by the clerk is put in the memo to show that configuring overwrites it instead
    // of keeping or appending to it.
    visao.textos[QStringLiteral("Observacao")] = QStringLiteral("DIGITADA");

    // The parameters are not reset here after the dialog's updates. Configurar1Click itself must
    // get past the values already loaded, or DadosAdic would still read 'DADOS ANTIGOS'.
    motor.Textos().Configurar1Click(configura);

    EXPECT_EQ(visao.textos[QStringLiteral("Observacao")], QStringLiteral("NOVA OBS"));
    EXPECT_EQ(visao.textos[QStringLiteral("DadosAdic")], QStringLiteral("DADOS NOVOS"));
}

// Opening warns of a branch without tax regime, or of a regime its NF-e
// code contradicts, and proposes the branch's texts, else the settings'.
TEST_F(MotorNfVarPedTeste, OpeningChecksTheRegimeAndProposesTheTexts)
{
    // The NULL regime triggers the warning. The branch has its own observation, which must win
    // over the 'OBS' stored in PARAFAT below, while the additional data falls back to PARAFAT.
    banco.executar(QStringLiteral("UPDATE FILIAIS SET REGIMETRIBUTARIO = NULL, SERIEFILIAIS = '2', "
                                  "OBSERVACAONF = 'OBS DA FILIAL'"));
    banco.executar(QStringLiteral("UPDATE PARAFAT SET DADOSADICNF = 'DADOS DO FATURAMENTO', OBSERVACAONF = 'OBS'"));
    TParametrosBO::destruirInstancia();
    // Drops whatever was recorded earlier, so the comparison below proves that opening shows this
    // one warning and no other.
    dialogos.limpar();
    motor.FormCreate();
    motor.PCamposLimpa();
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Favor acessar a tela de cadastro de filiais e efetuar a "
                                                            "configuração do regime tributário para a\rfilial: 01.")});
    EXPECT_EQ(visao.textos[QStringLiteral("Serie")], QStringLiteral("2"));
    EXPECT_EQ(visao.textos[QStringLiteral("Observacao")], QStringLiteral("OBS DA FILIAL"));
    EXPECT_EQ(visao.textos[QStringLiteral("DadosAdic")], QStringLiteral("DADOS DO FATURAMENTO"));
    EXPECT_TRUE(visao.Visivel(QStringLiteral("BtConfigurar")));

    // The regime letter and the NF-e code are compared as a pair: S with 3 and N with 1 contradict
    // each other, S with 1 and N with 3 agree. The last case repeats the contradictory S and 3
    // with a blank environment, and then nothing is reported.
    struct Caso {
        const char* regime;
        const char* codigo;
        const char* ambiente;
        bool inconsistente;
    } casos[] = {{"S", "3", "1", true}, {"S", "1", "2", false}, {"N", "1", "1", true},
                 {"N", "3", "2", false}, {"S", "3", "", false}};
    for (const Caso& c : casos) {
        banco.executar(QStringLiteral("UPDATE FILIAIS SET REGIMETRIBUTARIO = '%1'").arg(QLatin1String(c.regime)));
        // MATCHING on the company makes the statement insert the row in the first round and
        // overwrite it in the later ones, so there is one NF-e row for the branch whatever the
        // order of the cases.
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, CODREGTRIBUT, TIPOAMBIENTE) "
                                      "VALUES ('01', '%1', '%2') MATCHING (CODEMPRESA)")
                           .arg(QLatin1String(c.codigo), QLatin1String(c.ambiente)));
        // Needed in each round: with the earlier instance still alive, the check would judge the
        // previous case's regime and code.
        TParametrosBO::destruirInstancia();
        EXPECT_EQ(motor.FRegimeTributarioInconsistente(), c.inconsistente) << c.regime << c.codigo << c.ambiente;
    }
}

// No date is typed before the validations. Both accept the blank and write a very wide period into
// the fields, so the search can go on using a start and an end date without a special case.
TEST_F(MotorNfVarPedTeste, BlankPeriodDatesSearchEverything)
{
    EXPECT_TRUE(motor.Selecao().FValidaDataInicial());
    EXPECT_TRUE(motor.Selecao().FValidaDataFinal());
    EXPECT_EQ(visao.textos[QStringLiteral("DataIni")], QStringLiteral("01/01/1950"));
    EXPECT_EQ(visao.textos[QStringLiteral("DataFim")], QStringLiteral("01/01/2999"));
}

// Follows one selection from search to clearing: the totals of each row, the fields locked while a
// list is loaded, the marks by double click and the sums of the marked rows.
TEST_F(MotorNfVarPedTeste, FoundOrdersAreListedWithTheirTotalsAndMarkedOnesAreSummed)
{
    // Two units at 1.2345 make 2.469, rounded to 2.47; the discount of 0.47 and the surcharge of 1
    // bring the order to 3.00. The second order is a plain 10.00, so the two are easy to tell
    // apart in the sums.
    pedido(QStringLiteral("00000001"), 2, 1.2345, 0.47, 1);
    pedido(QStringLiteral("00000002"), 1, 10);
    visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000001");
    ASSERT_TRUE(motor.Selecao().PLocalizaPedidos()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(motor.Pedidos().size(), 2u);
    // This is a reference into the engine's own list, so it is good only until the list is rebuilt
    // or cleared. It is not used after PCamposLimpa below.
    const TLinhaPedidoNfVarPed& l = motor.Pedidos()[0];
    EXPECT_EQ(l.Codpedido, QStringLiteral("00000001"));
    EXPECT_EQ(l.TPPED, QStringLiteral("51 - NF"));
    EXPECT_EQ(l.Datapedido, QDate(2026, 12, 18));
    // 2 x 1.2345 rounded, the header discount taken off, the surcharge added.
    EXPECT_NEAR(l.Totalpedido, 2.47 - 0.47 + 1, 1e-9);
    EXPECT_NEAR(l.Totaldesconto, 0.47, 1e-9);
    EXPECT_EQ(visao.indices[QStringLiteral("cbTipoFrete")], 5);
    // The customer is locked once orders are listed, so the list cannot end up belonging to
    // someone other than the customer on screen. PCamposLimpa unlocks it again.
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("CodCliente")));
    EXPECT_TRUE(visao.Visivel(QStringLiteral("BtEncerraSelecao")));
    EXPECT_EQ(visao.foco, QStringLiteral("grdPedidos"));

    // Rows count from zero, so this marks the second order, worth 10,00. With the first still
    // unmarked, the "mark all" box has to stay at N.
    motor.Selecao().grdPedidosDblClick(1);
    EXPECT_EQ(visao.textos[QStringLiteral("chkMarcarTodos")], QStringLiteral("N"));
    EXPECT_EQ(visao.textos[QStringLiteral("lblTotSelecionados")], QStringLiteral("10,00"));
    // Marking the remaining row by hand turns the "mark all" box to S, since the box follows the
    // state of the rows and not just clicks on itself.
    motor.Selecao().grdPedidosDblClick(0);
    EXPECT_EQ(visao.textos[QStringLiteral("chkMarcarTodos")], QStringLiteral("S"));
    EXPECT_EQ(motor.QtdeSelecionados(), 2);
    // A discount typed on the screen adds to those of the orders: the net is 3 + 10 - 1 = 12, and
    // the discount label shows 0.47 + 1.00 = 1,47. The surcharge label still holds only the first
    // order's 1,00.
    visao.textos[QStringLiteral("DescontoVlr")] = QStringLiteral("1,00");
    EXPECT_TRUE(motor.Selecao().FTotalizaSelecionados());
    EXPECT_NEAR(motor.LiquidoSelecionados(), 3 + 10 - 1, 1e-9);
    EXPECT_EQ(visao.textos[QStringLiteral("labDesconto")], QStringLiteral("1,47"));
    EXPECT_EQ(visao.textos[QStringLiteral("lblAcrescimo")], QStringLiteral("1,00"));

    // With no row marked the totalling returns false, which tells the caller that there is nothing
    // to sum.
    motor.Selecao().PMarcaTodosPedidos(false);
    EXPECT_FALSE(motor.Selecao().FTotalizaSelecionados());
    // Clearing must undo what the search locked: the list is emptied, the customer field is blank
    // and editable, and "mark all" is disabled because it has no rows to act on.
    motor.PCamposLimpa();
    EXPECT_TRUE(motor.Pedidos().empty());
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("CodCliente")));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("chkMarcarTodos")));
    EXPECT_TRUE(visao.textos[QStringLiteral("CodCliente")].isEmpty());
}

// A coupon whose items all came back in a return order is painted as
// wholly returned, says why, and "Marcar Todos" leaves it out.
TEST_F(MotorNfVarPedTeste, AWhollyReturnedCouponCannotBeMarkedByMarkAll)
{
    // A coupon's total asks the main window's database whether it was cut.
    const BancoPrincipalNfVarPed principal(banco.caminho());
    // Both coupons have quantity 2 at price 5. Only the first gets a return below, so the second
    // serves as the control row.
    for (const char* codigo : {"01000123", "01000124"})
        cupom(QLatin1String(codigo), 2, 5);
    // The return refers to the coupon by its last six digits, 000123, with 0001 as the complement
    // and type CF. Its quantity 2 equals the quantity sold, which makes the return total rather
    // than partial.
    banco.executar(QStringLiteral("INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
                                  "SEQUENCIA, ID_ITEM, CODESTOQUE, TIPOESTOQUE, DOCTOORIGEM, COMPDOCTOORIGEM, "
                                  "TIPODOCTOORIGEM, ID_ITEMORIGEM, QUANTIDADE) VALUES ('01', '51', '00000050', "
                                  "'000001', '0000', 1, 1, '000001', 'P', '000123', '0001', 'CF', 1, 2)"));
    // Index 1 switches the search from orders to coupons; it must be set before PLocalizaPedidos,
    // which lists only the chosen kind.
    visao.indices[QStringLiteral("rdgTipopedido")] = 1;
    visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000001");
    ASSERT_TRUE(motor.Selecao().PLocalizaPedidos()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(motor.Pedidos().size(), 2u);
    const TLinhaPedidoNfVarPed& devolvido = motor.Pedidos()[0];
    EXPECT_EQ(devolvido.TPPED, QStringLiteral("56 - Cupom Fiscal"));
    // Type 1 means nothing is left to bill and comes with a message naming the return; type 0
    // means no return was found.
    EXPECT_EQ(devolvido.TipoDevolucao, 1);
    EXPECT_EQ(devolvido.MsgDevolucao,
              QStringLiteral("O cupom não poderá ser selecionado, pois já foi totalmente devolvido no pedido de nota "
                             "00000050."));
    EXPECT_EQ(motor.Pedidos()[1].TipoDevolucao, 0);
    motor.Selecao().PMarcaTodosPedidos(true);
    EXPECT_EQ(motor.Pedidos()[0].Selecionado, 0);
    EXPECT_EQ(motor.Pedidos()[1].Selecionado, 1);
    // The box reads S although the first row is unmarked: rows that cannot be marked do not count,
    // otherwise a list with one returned coupon could never show as fully marked.
    motor.Selecao().PAtualizaMarcarTodos();
    EXPECT_EQ(visao.textos[QStringLiteral("chkMarcarTodos")], QStringLiteral("S"));
}

// On a branch whose pre-sales name their destination, an order bound for
// another destination (2) is not listed among the orders; without either
// switch, or among the fiscal documents, the rule does not apply.
struct CasoDestinoPedido {
    // Becomes the suffix of the test's name, so it must be unique among the cases and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char* nome;
    int utilizaDav;
    int informarDestino;
    // Codes expected in the list, in list order and separated by one space, which is how the test
    // joins them before comparing.
    const char* listados;
};

// Joins the database fixture with the case parameter, so each case starts from its own freshly set
// up fixture and the settings rows inserted by one do not reach another.
class DestinoPedidoNfVarPed : public MotorNfVarPedTeste, public ::testing::WithParamInterface<CasoDestinoPedido> {};

TEST_P(DestinoPedidoNfVarPed, AnOrderBoundElsewhereIsLeftOutWhenDestinationsAreNamed)
{
    const CasoDestinoPedido& c = GetParam();
    pedido(QStringLiteral("00000001"), 1, 10);
    pedido(QStringLiteral("00000002"), 1, 20);
    // Only the second order is bound for destination 2; the first keeps the destination it was
    // created with and must be listed in all three cases.
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET DESTINOPEDIDO = 2 WHERE CODPEDIDO = '00000002'"));
    // The two switches live in different tables: the use of pre-sales is a generic integer
    // parameter, while naming the destination is a column of PARAMDAV. The rule needs both to be
    // 1.
    banco.executar(QStringLiteral("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES "
                                  "('01', 'UTILIZADAV', 'I', %1)")
                       .arg(c.utilizaDav));
    banco.executar(QStringLiteral("INSERT INTO PARAMDAV (CODEMPRESA, INFORMARDESTINOPEDIDO) VALUES ('01', %1)")
                       .arg(c.informarDestino));
    TParametrosBO::destruirInstancia();
    visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000001");
    ASSERT_TRUE(motor.Selecao().PLocalizaPedidos()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    QStringList codigos;
    for (const TLinhaPedidoNfVarPed& l : motor.Pedidos())
        codigos << l.Codpedido;
    EXPECT_EQ(codigos.join(u' ').toStdString(), c.listados);
}

// The first case turns both switches on and loses order 00000002; each of the other two turns off
// a different switch and gets both orders back, which shows that neither is enough alone.
INSTANTIATE_TEST_SUITE_P(Casos, DestinoPedidoNfVarPed,
                         ::testing::Values(CasoDestinoPedido{"destinations_named", 1, 1, "00000001"},
                                           CasoDestinoPedido{"no_pre_sales", 0, 1, "00000001 00000002"},
                                           CasoDestinoPedido{"destinations_not_named", 1, 0, "00000001 00000002"}),
                         [](const auto& Info) { return std::string(Info.param.nome); });

// With exchanges taken off the billing, an order whose goods were all
// exchanged is painted as wholly exchanged and says why; one partly
// exchanged is marked so and loses the exchanged value from its total; the
// invoice total is what the payment covers less what it leaves over.
TEST_F(MotorNfVarPedTeste, ExchangedOrdersAreMarkedAndTheirValueLeavesTheTotal)
{
    // Both orders are worth 20: two units at 10 and four units at 5. Equal totals make it plain
    // that the different results come from the exchanges alone.
    pedido(QStringLiteral("00000001"), 2, 10);
    pedido(QStringLiteral("00000002"), 4, 5);
    banco.executar(QStringLiteral("UPDATE PARANF SET ABATERQUANTIDADETROCANFVARPED = 1"));
    // Records one exchanged item against an order of type 51. The two texts are filled in by a
    // single arg call, and the numbers then take the remaining places, %3 and %4.
    const auto troca = [&](const char* Id, const char* Pedido, double Quantidade, double Valor) {
        banco.executar(QStringLiteral("INSERT INTO TROCA_ITEM (IDTROCA, IDITEMTROCA, CODCLIENTE, CODPROD, CODGRADE, "
                                      "CODEMPRESADOCTOORIGEM, TIPODOCTOORIGEM, CODDOCTOORIGEM, QUANTIDADE, VALOR) "
                                      "VALUES ('%1', 1, '00000001', '000001', '0000', '01', '51', '%2', %3, %4)")
                           .arg(QLatin1String(Id), QLatin1String(Pedido))
                           .arg(Quantidade)
                           .arg(Valor));
    };
    // T1 takes back both units of the first order, so nothing remains. T2 takes one of the four
    // units of the second, worth 5, leaving 20 - 5 = 15.
    troca("T1", "00000001", 2, 20);
    troca("T2", "00000002", 1, 5);
    TParametrosBO::destruirInstancia();
    visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000001");
    ASSERT_TRUE(motor.Selecao().PLocalizaPedidos()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(motor.Pedidos().size(), 2u);
    const TLinhaPedidoNfVarPed& todo = motor.Pedidos()[0];
    EXPECT_EQ(todo.TipoDevolucao, 1);
    EXPECT_EQ(todo.MsgDevolucao, QStringLiteral("O pedido não poderá ser selecionado, pois há \rlançamento de "
                                                "troca(s) para todos os itens.\rTroca(s): T1"));
    const TLinhaPedidoNfVarPed& parte = motor.Pedidos()[1];
    // Type 2 marks a partial exchange. It carries no message because the order can still be
    // selected, with its reduced total.
    EXPECT_EQ(parte.TipoDevolucao, 2);
    EXPECT_TRUE(parte.MsgDevolucao.isEmpty());
    EXPECT_NEAR(parte.Totalpedido, 15, 1e-9);

    // A negative difference is what the payment leaves over: 15,00 with -2,00 gives an invoice
    // total of 13,00. No order is marked, so the return value is ignored and only the label is
    // checked.
    visao.textos[QStringLiteral("TotalFormasPagamento")] = QStringLiteral("15,00");
    visao.textos[QStringLiteral("DiferencaTotal")] = QStringLiteral("-2,00");
    motor.Selecao().FTotalizaSelecionados();
    EXPECT_EQ(visao.textos[QStringLiteral("lbTotalNota")], QStringLiteral("13,00"));
    // With the switch off, the same payment and difference give 15,00: the leftover is deducted
    // only when exchanges are taken off the billing.
    banco.executar(QStringLiteral("UPDATE PARANF SET ABATERQUANTIDADETROCANFVARPED = 0"));
    TParametrosBO::destruirInstancia();
    motor.Selecao().FTotalizaSelecionados();
    EXPECT_EQ(visao.textos[QStringLiteral("lbTotalNota")], QStringLiteral("15,00"));
}

// Escape: a typed operation clears the screen and keeps it; a screen in its
// initial state closes; a search option changed cancels instead.
TEST_F(MotorNfVarPedTeste, EscapeClearsOrCloses)
{
    using R = TMotorNfVarPed::TResultadoEsc;
    // The first Escape finds a typed operation, so it clears and returns Nada. The second finds
    // the initial state and returns Fechar, which shows that the first clearing was complete.
    visao.textos[QStringLiteral("CodOper")] = QStringLiteral("500");
    visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000001");
    EXPECT_EQ(motor.TeclaEsc(false), R::Nada);
    EXPECT_TRUE(visao.textos[QStringLiteral("CodCliente")].isEmpty());
    EXPECT_EQ(visao.foco, QStringLiteral("CodOper"));
    EXPECT_EQ(motor.TeclaEsc(false), R::Fechar);
    // The initial index of this option is 2. Changing it to 0 counts as pending input, so Escape
    // first restores 2 and keeps the screen open; only the next one closes.
    visao.indices[QStringLiteral("tpSituacaoPedido")] = 0;
    EXPECT_EQ(motor.TeclaEsc(false), R::Nada);
    EXPECT_EQ(visao.indices[QStringLiteral("tpSituacaoPedido")], 2);
    EXPECT_EQ(motor.TeclaEsc(false), R::Fechar);
}

// Two orders found and marked, operation "500" chosen.
class EncerramentoNfVarPedTeste : public MotorNfVarPedTeste {
protected:
    // Records each inconsistency list the closing shows. Entries of exibidas pile up over
    // successive closings, so a test that closes twice reads the second list at index 1 or clears
    // the record first.
    ListaGravada lista;

    // The base set-up must run first, as it prepares what the rest uses. Only order 00000001 is
    // marked as checked, so turning on the blind check refuses just the second. The payment button
    // is disabled by hand, so finding it enabled later proves that a closing succeeded.
    void SetUp() override
    {
        MotorNfVarPedTeste::SetUp();
        doisPedidos();
        banco.executar(QStringLiteral("UPDATE PEDIDOC SET CONFERIDO = 'S' WHERE CODPEDIDO = '00000001'"));
        ASSERT_TRUE(motor.Selecao().PLocalizaPedidos());
        motor.Selecao().PMarcaTodosPedidos(true);
        visao.Habilitar(QStringLiteral("btnFormaPagamento"), false);
        dialogos.limpar();
    }
    // Gives the lock rows as code:user text. An empty string means that no order is locked by
    // anyone.
    QString travas() const { return travasDoBanco(banco); }
};

// A partial refusal does not stop the closing: the unchecked order is unmarked and reported, and
// the other is loaded and locked.
TEST_F(EncerramentoNfVarPedTeste, RefusedOrdersAreUnmarkedAndListedAndTheRestLockedForTheUser)
{
    banco.executar(QStringLiteral("UPDATE PARAPDV SET USACONFCEGAPDV = 'S'"));
    TParametrosBO::destruirInstancia();
    motor.Selecao().BtEncerraSelecaoClick();
    ASSERT_EQ(lista.exibidas.size(), 1);
    ASSERT_EQ(lista.exibidas[0].size(), 1);
    const TLinhaInconsistencia& l = lista.exibidas[0][0];
    EXPECT_EQ(l.Codigo, QStringLiteral("00000002"));
    EXPECT_EQ(l.Descricao, QStringLiteral("CONFERÊNCIA CEGA"));
    EXPECT_EQ(l.Mensagem, QStringLiteral("PEDIDO NÃO SELECIONADO"));
    EXPECT_EQ(l.TipoMensagem, 1);
    // The rows waiting to be shown are emptied once displayed, so a later closing does not report
    // these refusals again.
    EXPECT_EQ(lista.linhas.size(), 0);
    EXPECT_EQ(motor.Pedidos()[1].Selecionado, 0);
    EXPECT_EQ(visao.textos[QStringLiteral("chkMarcarTodos")], QStringLiteral("N"));
    ASSERT_NE(motor.PedidosCarregados(), nullptr);
    EXPECT_EQ(motor.PedidosCarregados()->Count(), 1);
    EXPECT_EQ(travas(), QStringLiteral("00000001:ADMIN"));
    // After a successful closing the clerk moves on to payment, and the discount is disabled
    // because the totals are now settled on the loaded orders.
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("btnFormaPagamento")));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("DescontoVlr")));
    EXPECT_FALSE(visao.Visivel(QStringLiteral("panelValidaPedidos")));
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

TEST_F(EncerramentoNfVarPedTeste, AnOrderAnotherOrderWasMadeFromIsRefused)
{
    // Created after the set-up's search, so it is not in the list being closed. The closing has to
    // find it in the database, even though it is marked "N", to learn that 00000002 was already
    // used.
    pedido(QStringLiteral("00000009"), 1, 10, 0, 0, QStringLiteral("N"));
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET CODEMPRESAIMPORTADO = '01', TIPOPEDIDOIMPORTADO = '51', "
                                  "CODPEDIDOIMPORTADO = '00000002' WHERE CODPEDIDO = '00000009'"));
    motor.Selecao().BtEncerraSelecaoClick();
    ASSERT_EQ(lista.exibidas.size(), 1);
    ASSERT_EQ(lista.exibidas[0].size(), 1);
    EXPECT_EQ(lista.exibidas[0][0].Codigo, QStringLiteral("00000002"));
    EXPECT_EQ(lista.exibidas[0][0].Mensagem, QStringLiteral("PEDIDO JÁ IMPORTADO"));
    EXPECT_EQ(lista.exibidas[0][0].MensagemDetalhe,
              QStringLiteral("Pedido já importado. Número do pedido gerado: 00000009"));
    EXPECT_EQ(travas(), QStringLiteral("00000001:ADMIN"));
}

TEST_F(EncerramentoNfVarPedTeste, WithEveryOrderRefusedTheClerkMayGiveUpTheBilling)
{
    banco.executar(QStringLiteral("UPDATE PARAPDV SET USACONFCEGAPDV = 'S'"));
    TParametrosBO::destruirInstancia();
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET CONFERIDO = 'N'"));
    ASSERT_TRUE(motor.Selecao().PLocalizaPedidos());
    // The order of the answers matters. Declining first keeps the list, so the second round can
    // mark the same rows again; accepting empties it, and nothing would be left for another round.
    for (bool abandona : {false, true}) {
        // The refused orders were unmarked by the previous closing, so they must be marked again
        // or the checks would have nothing to refuse.
        motor.Selecao().PMarcaTodosPedidos(true);
        dialogos.limpar();
        dialogos.responder(abandona);
        motor.Selecao().BtEncerraSelecaoClick();
        EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Nenhum pedido selecionado. Abortar este faturamento?")});
        ASSERT_FALSE(lista.exibidas.isEmpty());
        EXPECT_EQ(lista.exibidas.last().size(), 2);
        EXPECT_EQ(motor.Pedidos().empty(), abandona);
        EXPECT_EQ(travas(), QString());
    }
}

TEST_F(EncerramentoNfVarPedTeste, OrdersHeldByAnotherUserStopTheClosingAndFreeTheUsersLocks)
{
    // The lock of another user is placed on the second order only, so the first is one this user
    // could have locked.
    banco.executar(QStringLiteral("INSERT INTO PEDIDOSSELNFVARPED (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, DATASELECAO, "
                                  "USUARIO) VALUES ('01', '51', '00000002', '19.12.2026', 'BETO')"));
    motor.Selecao().BtEncerraSelecaoClick();
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Os seguintes pedidos estão em uso por outros usuários:\r"
                                                            "51/00000002\r\rNão será possível encerrar a seleção.")});
    // The closing is all or nothing as to locks: order 00000001 must not stay locked for the user,
    // and the other user's row must be left alone.
    EXPECT_EQ(travas(), QStringLiteral("00000002:BETO"));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("btnFormaPagamento")));
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("DescontoVlr")));
}

TEST(MultiplosNfVarPed, AQuotientWithAFractionInFifteenDigitsIsRefused)
{
    // 12 / 5 = 2.4 is refused and 10 / 5 = 2 is accepted. In binary, 0.3 / 0.1 and 0.7 / 0.1 fall
    // just below 3 and 7, and must still count as whole once taken to fifteen digits. A multiple
    // of zero means no restriction, so it must not divide or refuse.
    struct Caso {
        double quantidade, multiplo;
        bool fora;
    } casos[] = {{12, 5, true}, {10, 5, false}, {0.3, 0.1, false}, {1, 3, true}, {7, 0, false}, {0.7, 0.1, false}};
    for (const Caso& c : casos)
        EXPECT_EQ(TSelecaoNfVarPed::QuantidadeForaDoMultiplo(c.quantidade, c.multiplo), c.fora)
            << c.quantidade << " / " << c.multiplo;
}

TEST_F(EncerramentoNfVarPedTeste, ItemChecksRefuseMultiplesAndOperationsWithoutItems)
{
    banco.executar(QStringLiteral("UPDATE PARAPDV SET VALIDARMULTIPLOS = 'S'"));
    // Quantity 12 breaks the product's multiple and 10 respects it, so exactly one of the two
    // orders is refused and the other is still locked.
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET QUANTIDADE = 12 WHERE CODPEDIDO = '00000001'"));
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET QUANTIDADE = 10 WHERE CODPEDIDO = '00000002'"));
    TParametrosBO::destruirInstancia();
    motor.Selecao().BtEncerraSelecaoClick();
    ASSERT_EQ(lista.exibidas.size(), 1);
    ASSERT_EQ(lista.exibidas[0].size(), 1);
    EXPECT_EQ(lista.exibidas[0][0].Codigo, QStringLiteral("00000001"));
    EXPECT_EQ(lista.exibidas[0][0].Descricao, QStringLiteral("MÚLTIPLOS ITENS"));
    EXPECT_TRUE(lista.exibidas[0][0].MensagemDetalhe.contains(
        QStringLiteral("produto(s) 000001 - \rno pedido 00000001 não é múltiplo")));
    EXPECT_EQ(travas(), QStringLiteral("00000002:ADMIN"));

    // Under an adjustment operation, having items is itself the reason for refusal, so both orders
    // fail whatever their quantities.
    banco.executar(QStringLiteral("UPDATE CDOPERC SET NFEAJUSTE = '1' WHERE CODOPER = '500'"));
    // Clearing drops the first closing and blanks the customer and the operation, which is why
    // both are typed again before the new search.
    motor.PCamposLimpa();
    digitaClienteEOperacao();
    ASSERT_TRUE(motor.Selecao().PLocalizaPedidos());
    motor.Selecao().PMarcaTodosPedidos(true);
    // Both orders will be refused, which raises the question about giving up; the answer must be
    // set before the closing asks for it.
    dialogos.responder(false);
    motor.Selecao().BtEncerraSelecaoClick();
    ASSERT_EQ(lista.exibidas.size(), 2);
    EXPECT_EQ(lista.exibidas[1].size(), 2);
    EXPECT_EQ(lista.exibidas[1].value(0).Descricao, QStringLiteral("PEDIDO COM ITENS"));
}

TEST_F(EncerramentoNfVarPedTeste, TheOperationComesBeforeTheChecks)
{
    // Without an operation the closing stops before any check or lock. Both orders stay marked, so
    // the clerk can type the operation and close again without redoing the selection.
    visao.textos[QStringLiteral("CodOper")].clear();
    motor.Selecao().BtEncerraSelecaoClick();
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("Favor informar o tipo de operação antes de selecionar os pedidos.")});
    EXPECT_EQ(travas(), QString());
    EXPECT_EQ(motor.QtdeSelecionados(), 2);
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("btnFormaPagamento")));
}

// Under an operation generating receivables the closing refuses an order
// whose receivables were settled or gathered; the operation's observation
// joins the additional data. An order paid with an exchange credit refuses
// the operation itself, before any order is checked.
TEST_F(EncerramentoNfVarPedTeste, ReceivablesAndExchangeCreditsRefuseOrders)
{
    banco.executar(QStringLiteral("UPDATE CDOPERC SET GERAREC = 'S', OBSERVACAO = 'OBS DA OPERACAO'"));
    // The receivable points to its order through NUMDOCORIG, the order type followed by its code:
    // 51 and 00000001 give 5100000001. The grouped one below uses the same form.
    banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                  "SITUACAO) VALUES ('01', '00000001', 'DP', '1', '5100000001', '3')"));
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET DESCONTOTROCA = 7.5 WHERE CODPEDIDO = '00000002'"));
    banco.executar(QStringLiteral("INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES "
                                  "('01', '51', '00000002', '00000001')"));
    ASSERT_TRUE(motor.Selecao().PLocalizaPedidos());
    motor.Selecao().PMarcaTodosPedidos(true);
    dialogos.limpar();
    motor.Selecao().BtEncerraSelecaoClick();
    ASSERT_EQ(dialogos.textos().size(), 1);
    // Only the end of the message is compared: the order's type and code and the credit of 7.5
    // shown as R$7,50.
    EXPECT_TRUE(dialogos.textos()[0].endsWith(
        QStringLiteral("(51 - 00000002) é incompatível com a emissão de nota fiscal de vários pedidos.\r"
                       "Valor da Troca : R$7,50")));
    // The operation is blanked because it is what was refused. No list is shown and no lock taken,
    // since the closing ended before looking at the orders one by one.
    EXPECT_EQ(visao.textos[QStringLiteral("CodOper")], QString());
    EXPECT_TRUE(lista.exibidas.isEmpty());
    EXPECT_EQ(travas(), QString());

    // With the credit removed the closing can reach the checks on each order. The operation has to
    // be typed again because the refusal erased it.
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET DESCONTOTROCA = 0"));
    visao.textos[QStringLiteral("CodOper")] = QStringLiteral("500");
    pedido(QStringLiteral("00000003"), 1, 5);
    banco.executar(QStringLiteral("INSERT INTO DOCURECFATURA (CODEMPRESA, FATURA, NUMDOCORIG, CODCLIENTE) VALUES "
                                  "('01', 'F1', '5100000003', '00000001')"));
    // Order 00000003 was created after the last search, so a new one is needed before it can be
    // marked.
    ASSERT_TRUE(motor.Selecao().PLocalizaPedidos());
    motor.Selecao().PMarcaTodosPedidos(true);
    visao.textos[QStringLiteral("DadosAdic")] = QStringLiteral("DADOS");
    motor.Selecao().BtEncerraSelecaoClick();
    ASSERT_EQ(lista.exibidas.size(), 1);
    ASSERT_EQ(lista.exibidas[0].size(), 2);
    EXPECT_EQ(lista.exibidas[0][0].Descricao, QStringLiteral("LIQUIDAÇÃO"));
    EXPECT_EQ(lista.exibidas[0][1].Codigo, QStringLiteral("00000003"));
    EXPECT_EQ(lista.exibidas[0][1].Descricao, QStringLiteral("DOCUMENTOS AGRUPADOS"));
    // Of the three orders, the first has a settled receivable and the third a grouped one, so only
    // the second is locked. The observation still joins the additional data on a new line.
    EXPECT_EQ(travas(), QStringLiteral("00000002:ADMIN"));
    EXPECT_EQ(visao.textos[QStringLiteral("DadosAdic")], QStringLiteral("DADOS\nOBS DA OPERACAO"));
}

// A walk-in product in two marked orders refuses the first; the second
// then stands alone and is closed, the operation's observation added once
// to the additional data.
TEST_F(EncerramentoNfVarPedTeste, AWalkInProductRepeatedInAnotherOrderRefusesTheFirst)
{
    banco.executar(QStringLiteral("UPDATE CDOPERC SET OBSERVACAO = 'Obs da operacao'"));
    visao.textos[QStringLiteral("DadosAdic")] = QStringLiteral("DADOS");
    // The loop variable hides the fixture's pedido helper inside the loop. Each order gets the
    // same product P00001 as a second item, next to the regular one it already has.
    for (const char* pedido : {"00000001", "00000002"})
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALITEM, CANCELADO) "
                                      "VALUES ('01', '51', '%1', '00000001', 'P00001', '0000', 2, 2, 1, 1, 1, 'N')")
                           .arg(QLatin1String(pedido)));
    motor.Selecao().BtEncerraSelecaoClick();
    ASSERT_EQ(lista.exibidas.size(), 1);
    // The walk-in product of the order closed has no NCM either.
    ASSERT_EQ(lista.exibidas[0].size(), 2);
    EXPECT_EQ(lista.exibidas[0][0].Codigo, QStringLiteral("00000001"));
    EXPECT_EQ(lista.exibidas[0][0].Descricao, QStringLiteral("ITEM AVULSO"));
    // This row carries a product code in Codigo, not an order code. It reports the missing NCM
    // without refusing the order, which is still locked below.
    EXPECT_EQ(lista.exibidas[0][1].Codigo, QStringLiteral("P00001"));
    EXPECT_EQ(lista.exibidas[0][1].MensagemDetalhe, QStringLiteral("A Classificação Fiscal (NCM) não está preenchida."));
    EXPECT_EQ(travas(), QStringLiteral("00000002:ADMIN"));
    EXPECT_EQ(visao.textos[QStringLiteral("DadosAdic")], QStringLiteral("DADOS\nObs da operacao"));
}

// The tax checks of the closing, one configuration at a time: ST typed by
// hand, IPI on a printed invoice, a code without ST on a product with ST.
TEST_F(EncerramentoNfVarPedTeste, TaxChecksRefuseOrdersTheNFeCannotCarry)
{
    // The statements of a case are separated by "; " and run one by one. Each case also turns off
    // the setting of the one before, since the database is not reset between rounds: without that,
    // the earlier category could be reported again.
    struct Caso {
        const char* sql;
        const char* categoria;
    } casos[] = {
        {"UPDATE CDOPERC SET SUBSTRIBMANUAL = 'S'", "ST MANUAL"},
        {"UPDATE CDOPERC SET SUBSTRIBMANUAL = 'N', IPI = 'S'; UPDATE PEDIDOI SET ALIQIPI = 4", "ALÍQUOTA DE IPI"},
        {"UPDATE CDOPERC SET IPI = 'N'; UPDATE OR INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2') "
         "MATCHING (CODEMPRESA); UPDATE FILIAIS SET REGIMETRIBUTARIO = 'N'; UPDATE PARACAD SET SUBSTRIBSAIDA = 'S'; "
         "UPDATE CLIENTE SET TIPOCLIENTE = '1', PESSOA_FJ = 'J'; UPDATE PEDIDOI SET CODTRIBUT = '000'; "
         "UPDATE PRODUTODETALHE SET PRECOMAXVENDA = 10",
         "SUBSTITUIÇÃO TRIBUTÁRIA"},
    };
    visao.textos[QStringLiteral("CheckImprimir")] = QStringLiteral("S");
    for (const Caso& c : casos) {
        for (const QString& sql : QString::fromUtf8(c.sql).split(QStringLiteral("; ")))
            banco.executar(sql);
        // The cases change customer data as well as parameters, so both shared instances must go
        // before FormCreate; otherwise the third case would be checked against the old customer
        // type.
        TParametrosBO::destruirInstancia();
        TClienteBO::destruirInstancia();
        motor.FormCreate();
        // Operation and customer are typed again in each round, after FormCreate, so that the
        // search and the closing always start from the same input.
        visao.textos[QStringLiteral("CodOper")] = QStringLiteral("500");
        visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000001");
        ASSERT_TRUE(motor.Selecao().PLocalizaPedidos());
        motor.Selecao().PMarcaTodosPedidos(true);
        dialogos.limpar();
        dialogos.responder(false);
        // Makes index 0 refer to this round's list. Both orders must appear in it under the
        // expected category, which leaves nothing to lock.
        lista.exibidas.clear();
        motor.Selecao().BtEncerraSelecaoClick();
        ASSERT_EQ(lista.exibidas.size(), 1) << c.categoria;
        ASSERT_EQ(lista.exibidas[0].size(), 2) << c.categoria;
        EXPECT_EQ(lista.exibidas[0][0].Descricao, QString::fromUtf8(c.categoria));
        EXPECT_EQ(lista.exibidas[0][1].Descricao, QString::fromUtf8(c.categoria));
        EXPECT_EQ(travas(), QString());
    }
}

// A fiscal-printer coupon is closed only when its sale is found and is the
// customer's.
TEST_F(MotorNfVarPedTeste, ACouponClosesOnlyWithItsSaleAndCustomer)
{
    ListaGravada lista;
    const BancoPrincipalNfVarPed principal(banco.caminho());
    // Two coupons of five units at 2 are created, but a matching sale is inserted only for 000123.
    // Coupon 01000124 is therefore refused in all three cases.
    for (const char* codigo : {"01000123", "01000124"})
        cupom(QLatin1String(codigo), 5, 2);
    banco.executar(QStringLiteral("INSERT INTO VENDPDV (CODEMPRESA, PDV, CUPOM, ITEM, CODPROD, CODGRADE, QUANTIDADE, VLRUNIT) "
                                  "VALUES ('01', '0001', '000123', '001', '000001', '0000', 5, 2)"));
    // Links the sale to its customer. The cases below rewrite this row only, while the customer
    // typed on the screen stays the same.
    banco.executar(QStringLiteral("INSERT INTO ENCERRA (CUPOM, PDV, CODEMPRESA, CODCLIENTE) VALUES ('000123', '0001', "
                                  "'01', '00000001')"));
    // The operation invoices coupons of the customer's state.
    banco.executar(QStringLiteral("UPDATE CDOPERC SET NOP = '5929' WHERE CODOPER = '500'"));
    visao.indices[QStringLiteral("rdgTipopedido")] = 1;
    digitaClienteEOperacao();
    // Refusals are written as code:category, joined by spaces in the order shown. The sale's
    // customer is in turn the one on screen, a different one and blank; the last two give separate
    // categories, and both end without locks.
    struct Caso {
        const char* cliente;
        const char* recusas;
        const char* travas;
    } casos[] = {{"00000001", "01000124:CUPOM NÃO ENCONTRADO", "01000123:ADMIN"},
                 {"00000002", "01000123:CLIENTE DIVERGENTE 01000124:CUPOM NÃO ENCONTRADO", ""},
                 {"", "01000123:CLIENTE NÃO CADASTRADO 01000124:CUPOM NÃO ENCONTRADO", ""}};
    for (const Caso& c : casos) {
        // The lock taken in the first case must be gone by the second, where the expected text is
        // empty, so the rounds also show that no lock outlives its selection.
        banco.executar(QStringLiteral("UPDATE ENCERRA SET CODCLIENTE = '%1'").arg(QLatin1String(c.cliente)));
        ASSERT_TRUE(motor.Selecao().PLocalizaPedidos()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
        motor.Selecao().PMarcaTodosPedidos(true);
        lista.exibidas.clear();
        // With every coupon refused the clerk is asked whether to give up.
        if (!*c.travas)
            dialogos.responder(false);
        motor.Selecao().BtEncerraSelecaoClick();
        ASSERT_EQ(lista.exibidas.size(), 1) << c.cliente;
        QStringList recusas;
        for (const TLinhaInconsistencia& l : lista.exibidas[0])
            recusas << l.Codigo + QLatin1Char(':') + l.Descricao;
        EXPECT_EQ(recusas.join(QLatin1Char(' ')), QString::fromUtf8(c.recusas)) << c.cliente;
        EXPECT_EQ(travasDoBanco(banco), QString::fromUtf8(c.travas)) << c.cliente;
        // Clearing ends the round's selection. The coupon option, the customer and the operation
        // are then set again, so that the next search looks for coupons and not orders.
        motor.PCamposLimpa();
        visao.indices[QStringLiteral("rdgTipopedido")] = 1;
        digitaClienteEOperacao();
    }
}

}  // namespace

}  // namespace teste_invoicing_several_orders_engine_motor_nf_var_ped_test
