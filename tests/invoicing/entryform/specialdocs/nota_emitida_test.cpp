/*
 * Runs the selection of an issued invoice against a test database and checks what it leaves in the
 * orders, the reversal links, the engine and the screen. The selection dialog is replaced by a
 * fake that returns a choice prepared by the test and records what it was handed. Each fixture
 * registers that fake after the base set-up and unregisters it before the base tear-down. The
 * engine works on its own copy of the operation, so a test that changes CDOPERC in the database
 * loads it again before the call.
 */
#include "invoicing/entryform/specialdocs/nota_emitida_dig_em_nf.h"

#include "core/db/sql_query.h"
#include "invoicing/entryform/header/gravacao_cabecalho_fixture.h"
#include "invoicing/entryform/itementry/gravacao_item_cenario.h"
#include "linhas_devolucao_teste.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "model/pedidos/itens/relacionados/pedidoirelacionado.h"
#include "support/dialogos_roteirizados.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/checagens_devolucao_dig_em_nf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_entryform_specialdocs_nota_emitida_test {

using ::testing::ElementsAre;

namespace {

// The issued-invoice selection hands back the choice of the test.
class NotaEmitidaFalsa : public IDialogosDigEmNf {
public:
    // Answer of the selection dialog: true accepts Escolha, false stands for a cancelled
    // selection.
    bool Ok = true;
    TNotaEmitidaEscolhida Escolha;
    // Copy of the opening data the engine passed in, kept so a test can check what the dialog
    // would have started with.
    TAberturaNotaEmitida Abertura;
    // Links handed over per delivery item: product, quantity of each link.
    QList<QPair<QString, QList<double>>> Relacionados;
    // The output is written only on acceptance, so after a cancel the caller still holds whatever
    // it had before the call. The opening data is recorded in both cases.
    bool SelecionaNotaEmitida(const TAberturaNotaEmitida& A, TNotaEmitidaEscolhida& E) override
    {
        Abertura = A;
        if (Ok)
            E = Escolha;
        return Ok;
    }
    // Adds one entry per call, so the order of Relacionados is the order in which items were
    // handed over. The product is read from the first link, which requires a list that is not
    // empty; the links of one call are taken to share that product.
    bool GravaItensRelacionados(const TColPedidoIRelacionado& Lista) override
    {
        QList<double> quantidades;
        for (const auto& l : Lista.Itens())
            quantidades.append(l->GetQuantidade());
        Relacionados.append({Lista.Itens().first()->GetCodprod(), quantidades});
        return true;
    }
};

// A line of the billing invoice the delivery relates an item to.
std::shared_ptr<TPedidoIRelacionado> relacionado(const char* CodProd, double Preco, double Quantidade)
{
    // The rate of 18 and the base of 100 are deliberately not zero: the delivery test expects both
    // to be cleared on the item, which would prove nothing if they started at zero.
    auto l = std::make_shared<TPedidoIRelacionado>();
    l->SetCodprod(QLatin1String(CodProd));
    l->SetCodgrade(QStringLiteral("0000"));
    l->SetPreco(Preco);
    l->SetQuantidade(Quantidade);
    l->SetUnidade(QStringLiteral("UN"));
    l->GetImpostos()->GetICMS()->SetCST(QStringLiteral("000"));
    l->GetImpostos()->GetICMS()->SetAliquota(18);
    l->GetImpostos()->GetICMS()->SetBasePerc(100);
    return l;
}

// A reversal of the coupon order 00000300 (type "56", NFC-e 00000500
// series 1) typed on the scenario's order 000100, under an operation that
// does not move stock.
class NotaEmitida : public CenarioGravacaoItem {
protected:
    // The base set-up has to run first, because the statements below use its database and its
    // engine.
    void SetUp() override
    {
        CenarioGravacaoItem::SetUp();
        // Changed before the operation is read into the engine further down; in the opposite order
        // the engine would keep the old values.
        banco.executar("UPDATE CDOPERC SET TPOPERACAO = '2', ICMS = 'S', ATUALEST = 'N' WHERE CODOPER = '001'");
        // Only these two products are added; the lines below also use 000001, which the base
        // scenario has to supply.
        for (const char* p : {"000002", "000003"})
            banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, UNIDADESAIDA, PRECO, "
                                          "GRADE, CONTROLELOTE, CONTROLESERIE) VALUES ('%1', 'P', 'P', 'UN', 5, 0, "
                                          "'N', 'N')")
                               .arg(QLatin1String(p)));
        // The import reference 00000299 is what the tests watch: a successful reversal empties it,
        // a failed one must leave it as it is.
        banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, TIPOPEDIDOIMPORTADO, "
                       "CODPEDIDOIMPORTADO) VALUES ('01', '56', '00000300', '00000001', '55', '00000299')");
        banco.executar("INSERT INTO COMPLNFCE (CODEMPRESA, NUMNFCE, SERIE, CHAVEACESSO) VALUES ('01', '00000500', "
                       "'1', '35261211222333000181650010000005001000005004')");
        motor->CdOperc() = *TCdopercDaoImpl(cn.get()).BuscaPorCodigo(QStringLiteral("001"));
        motor->Cabecalho().DefinirTpOperacaoAtual(QStringLiteral("2"));
        motor->Quadro().DefinirOpcaoCab(QStringLiteral("A"));
        motor->Quadro().DefinirOpcaoItem({});
        // The registry receives the address of a member of this fixture, so the registration must
        // not outlive the test; TearDown clears it.
        Registro<IDialogosDigEmNf>::registrar(&selecao);

        auto& e = selecao.Escolha;
        e.CodCliente = QStringLiteral("00000001");
        e.TipoPedidoOrigem = QStringLiteral("56");
        e.CodPedidoOrigem = QStringLiteral("00000300");
        e.NumNF = QStringLiteral("00000500");
        e.Serie = QStringLiteral("1");
        e.Justificativa = QStringLiteral("Estorno pedido pelo cliente");
        e.Devolvidos = std::make_shared<TColPedidoidevolucao>();
        // Five lines that make four items: product 000001 at price 10 appears twice, with
        // quantities 1 and 2, and at price 12 once. The two lines at 10 are not neighbours, so
        // grouping must go by product and price and not by position.
        for (const auto& l : {linha("000001", 10, 1), linha("000002", 5, 2),
                              linha("000001", 12, 1), linha("000001", 10, 2),
                              linha("000003", 7, 1)})
            e.Devolvidos->Adiciona(l);
    }
    // The fake is unregistered before the base class takes its own objects down, so nothing can
    // reach the dialog through the registry during that step.
    void TearDown() override
    {
        Registro<IDialogosDigEmNf>::registrar(nullptr);
        CenarioGravacaoItem::TearDown();
    }
    int contar(const char* Sql) const { return banco.valor(QString::fromUtf8(Sql)).toInt(); }

    DialogosRoteirizados dialogos;
    NotaEmitidaFalsa selecao;
};

// The chosen lines become the items (three products, two prices for one:
// four items), the reversal link names the origin NFC-e by its key, and the
// coupon's order may be imported again; the items stay locked.
TEST_F(NotaEmitida, ItensEVinculoDoEstorno)
{
    // One header text holds both codes; the part before the slash must arrive as Cfop1 and the
    // part after it as Cfop2.
    visao.textos[QStringLiteral("CFOPCabec")] = QStringLiteral("5102/6102");
    EXPECT_TRUE(TNotaEmitidaDigEmNf(*motor).FSelecionaNotaEmitida());
    EXPECT_EQ(selecao.Abertura.Cfop1, QStringLiteral("5102"));
    EXPECT_EQ(selecao.Abertura.Cfop2, QStringLiteral("6102"));
    EXPECT_EQ(selecao.Abertura.TipoPedido, QStringLiteral("51"));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOI WHERE CODPEDIDO = '000100'"), 4);
    // The lines of 1 and 2 at price 10 add up to 3; the line at price 12 is left out by the price
    // condition.
    EXPECT_EQ(banco.valor("SELECT SUM(QUANTIDADE) FROM PEDIDOI WHERE CODPEDIDO = '000100' AND CODPROD = '000001' "
                          "AND PRECOUNIT = 10")
                  .toDouble(),
              3);
    EXPECT_EQ(banco.valor("SELECT CHAVEACESSO FROM PEDIDOESTORNO WHERE CODEMPRESA = '01' AND TIPOPEDIDO = '51' AND "
                          "CODPEDIDO = '000100' AND NUMNF = '00000500'")
                  .toString()
                  .trimmed(),
              QStringLiteral("35261211222333000181650010000005001000005004"));
    // COALESCE lets a NULL and an empty reference both count as released.
    EXPECT_EQ(banco.valor("SELECT COALESCE(CODPEDIDOIMPORTADO, '') FROM PEDIDOC WHERE TIPOPEDIDO = '56'")
                  .toString()
                  .trimmed(),
              QString());
    EXPECT_TRUE(motor->GravacaoCab().ItensDaOrigem());
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("BtDown")));
}

// A failed item fails the whole copy: no item, no link, the coupon's
// order keeps its import.
TEST_F(NotaEmitida, FalhaNumItemNaoDeixaNada)
{
    // The trigger refuses only product 000003, the last line of the choice. The lines before it
    // are acceptable, so an empty PEDIDOI afterwards shows that the copy is undone as a whole and
    // not just stopped.
    banco.executar("CREATE EXCEPTION E_LINHA_RECUSADA 'linha recusada'");
    banco.executar("CREATE TRIGGER T_LINHA_RECUSADA FOR PEDIDOI BEFORE INSERT AS BEGIN "
                   "IF (NEW.CODPROD = '000003') THEN EXCEPTION E_LINHA_RECUSADA; END");
    EXPECT_FALSE(TNotaEmitidaDigEmNf(*motor).FSelecionaNotaEmitida());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOI WHERE CODPEDIDO = '000100'"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOESTORNO"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOC WHERE TIPOPEDIDO = '56' AND CODPEDIDOIMPORTADO = '00000299'"), 1);
    EXPECT_EQ(dialogos.textos().size(), 1);
    // The failure must also end the transaction; one left open would carry over into the next
    // operation on this connection.
    EXPECT_FALSE(cn->InTransaction());
}

// Cancelling the selection of a DIFAL complement warns and stops; any
// other operation goes on.
TEST_F(NotaEmitida, CancelamentoDaSelecao)
{
    // The operation is still of type "2" here, so the cancel returns true without a message.
    selecao.Ok = false;
    EXPECT_TRUE(TNotaEmitidaDigEmNf(*motor).FSelecionaNotaEmitida());
    EXPECT_TRUE(dialogos.textos().isEmpty());

    // Both values are set straight on the engine's copy of the operation, so no reload from the
    // database is needed, and the earlier call in this test does not affect them.
    motor->CdOperc()->SetTpoperacao(QStringLiteral("C"));
    motor->CdOperc()->SetNotacomplementodifal(true);
    EXPECT_FALSE(TNotaEmitidaDigEmNf(*motor).FSelecionaNotaEmitida());
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("É necessário que seja informada uma nota fiscal de "
                                                              "origem para a complementação do DIFAL.")));
    EXPECT_EQ(visao.foco, QStringLiteral("CodOper"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOESTORNO"), 0);
}

// A new header copied from the sale order 00000150 (invoice 00000600): the
// header and the reversal link are written in one run.
class NotaEmitidaCabecalho : public GravacaoCabecalhoTeste {
protected:
    // The choice names an origin order but holds no lines, so the run writes only a header and its
    // link. The origin gets payment term 030 first, which lets the test recognise the value in the
    // copied header.
    void SetUp() override
    {
        GravacaoCabecalhoTeste::SetUp();
        banco.executar("UPDATE PEDIDOC SET CODPRAZO = '030', CODVENDEDOR = '0012' WHERE CODPEDIDO = '00000150'");
        digitarCabecalhoNovo();
        motor->CdOperc() = *TCdopercDaoImpl(cn.get()).BuscaPorCodigo(QStringLiteral("007"));
        motor->Cabecalho().DefinirTpOperacaoAtual(QStringLiteral("2"));
        selecao.Escolha.CodCliente = QStringLiteral("00000001");
        selecao.Escolha.CodVendedor = QStringLiteral("0012");
        selecao.Escolha.TipoPedidoOrigem = QStringLiteral("51");
        selecao.Escolha.CodPedidoOrigem = QStringLiteral("00000150");
        selecao.Escolha.NumNF = QStringLiteral("00000600");
        selecao.Escolha.Serie = QStringLiteral("1");
        Registro<IDialogosDigEmNf>::registrar(&selecao);
    }
    void TearDown() override
    {
        Registro<IDialogosDigEmNf>::registrar(nullptr);
        GravacaoCabecalhoTeste::TearDown();
    }
    NotaEmitidaFalsa selecao;
};

// The same call is made twice on the same engine: first with the link refused, then with it
// accepted. The second run succeeds only if the first left neither data nor a changed header mode
// behind.
TEST_F(NotaEmitidaCabecalho, CabecalhoEVinculoNumaSoExecucao)
{
    // The trigger looks at a session variable, so the refusal can be switched on and off between
    // the calls without creating or dropping database objects.
    banco.executar("CREATE EXCEPTION E_ESTORNO_RECUSADO 'estorno recusado'");
    banco.executar("CREATE TRIGGER T_ESTORNO_RECUSADO FOR PEDIDOESTORNO BEFORE INSERT AS BEGIN "
                   "IF (RDB$GET_CONTEXT('USER_SESSION', 'FALHA') = 'S') THEN EXCEPTION E_ESTORNO_RECUSADO; END");
    // The variable belongs to the connection, so it has to be set through cn for the trigger to
    // see it. USER_SESSION values also survive a rollback, which keeps the switch under the
    // control of the test. The argument is raw SQL: "'S'" carries its own quotes, while NULL goes
    // in bare and removes the variable.
    const auto falha = [&](const char* Valor) {
        TSQLQuery q(cn.get());
        q.SQL() << QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'FALHA', %1) FROM RDB$DATABASE")
                       .arg(QLatin1String(Valor));
        q.Open();
    };
    falha("'S'");
    EXPECT_FALSE(TNotaEmitidaDigEmNf(*motor).FSelecionaNotaEmitida());
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(QStringLiteral("Falha ao gravar notas fiscais de estorno. \r")));
    // The one order left is the origin 00000150; the new header was rolled back together with the
    // refused link.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOC"), 1);
    // The mode must still be "I" after the failure, otherwise the retry would not insert a header.
    EXPECT_EQ(motor->Quadro().OpcaoCab(), QStringLiteral("I"));

    // With the variable gone the comparison with 'S' is not true, so the trigger lets the link
    // through.
    falha("NULL");
    dialogos.limpar();
    EXPECT_TRUE(TNotaEmitidaDigEmNf(*motor).FSelecionaNotaEmitida());
    // The origin is excluded, so MAX picks the new order. If none was written, MAX gives NULL and
    // the text is empty, which the assertion below catches and reports with the dialog messages.
    const QString pedido =
        banco.valor("SELECT MAX(CODPEDIDO) FROM PEDIDOC WHERE CODPEDIDO <> '00000150'").toString();
    ASSERT_FALSE(pedido.isEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CODPRAZO FROM PEDIDOC WHERE CODPEDIDO = '%1'").arg(pedido))
                  .toString()
                  .trimmed(),
              QStringLiteral("030"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT NUMNF FROM PEDIDOESTORNO WHERE CODPEDIDO = '%1'").arg(pedido))
                  .toString()
                  .trimmed(),
              QStringLiteral("00000600"));
    EXPECT_NE(motor->Quadro().OpcaoCab(), QStringLiteral("I"));
}

// The delivery of a future-delivery sale: lines of one product at one
// price become one item with the summed quantity, an operation without ICMS
// clears the rate and base, the links go with their item, and no reversal
// link is written.
TEST_F(NotaEmitida, EntregaFuturaRelacionaItensAoFaturamento)
{
    banco.executar("UPDATE CDOPERC SET FATURAMENTOENTREGAFUTURA = 2, ICMS = 'N' WHERE CODOPER = '001'");
    motor->CdOperc() = *TCdopercDaoImpl(cn.get()).BuscaPorCodigo(QStringLiteral("001"));
    auto& e = selecao.Escolha;
    // The reversal lines from SetUp are dropped, so the related lines are the only source of items
    // in this test.
    e.Devolvidos.reset();
    e.Relacionados = std::make_shared<TColPedidoIRelacionado>();
    // The two lines of product 000001 at price 10 stand apart, with 000002 between them, and still
    // have to become one item of 2 + 3 = 5. Three lines thus give two items.
    for (const auto& l : {relacionado("000001", 10, 2), relacionado("000002", 5, 1), relacionado("000001", 10, 3)})
        e.Relacionados->Add(l);

    EXPECT_TRUE(TNotaEmitidaDigEmNf(*motor).FSelecionaNotaEmitida());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOI WHERE CODPEDIDO = '000100'"), 2);
    EXPECT_EQ(banco.valor("SELECT QUANTIDADE FROM PEDIDOI WHERE CODPEDIDO = '000100' AND CODPROD = '000001'")
                  .toDouble(),
              5);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOI WHERE CODPEDIDO = '000100' AND (ALIQICM <> 0 OR BASEICM <> 0)"),
              0);
    using Par = QPair<QString, QList<double>>;
    // The item carries the sum, but its links keep their own quantities of 2 and 3. The handover
    // follows the first appearance of each product, so 000001 comes before 000002.
    EXPECT_THAT(selecao.Relacionados, ElementsAre(Par(QStringLiteral("000001"), {2, 3}),
                                                  Par(QStringLiteral("000002"), {1})));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOESTORNO"), 0);
    // The number and series in this text come from the choice prepared in SetUp, 00000500 and 1.
    EXPECT_EQ(visao.Texto(QStringLiteral("Observacao")),
              QStringLiteral("NF-e de entrega futura referente a NF-e: 00000500/1 de faturamento."));
    // The items are there: no call to select the billing invoice.
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
}

// Cancelling the selection of a delivery without items asks for the billing
// NF-e and focuses the selection button.
TEST_F(NotaEmitida, EntregaFuturaCanceladaPedeANotaDeFaturamento)
{
    banco.executar("UPDATE CDOPERC SET FATURAMENTOENTREGAFUTURA = 2 WHERE CODOPER = '001'");
    motor->CdOperc() = *TCdopercDaoImpl(cn.get()).BuscaPorCodigo(QStringLiteral("001"));
    // The engine's item list is emptied because the request for the billing invoice depends on a
    // delivery without items.
    motor->PedidoI().clear();
    selecao.Ok = false;
    // The call returns true even though it shows a message: the request and the focus guide the
    // user without rejecting the operation.
    EXPECT_TRUE(TNotaEmitidaDigEmNf(*motor).FSelecionaNotaEmitida());
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(
        QStringLiteral("Para emissão de NF-e com tipo de operação configurado para \"Simples Remessa (Entrega)\"")));
    EXPECT_EQ(visao.foco, QStringLiteral("btnSelNFEmitidas"));
}

// The DIFAL typed in the selection is kept for the document.
TEST_F(NotaEmitida, ValoresDoDifalFicamComODocumento)
{
    // Three different amounts are used so that a value stored in the wrong field would show.
    auto& e = selecao.Escolha;
    e.ValorFCPUFDestino = 1.25;
    e.ValorICMSUFDestino = 7.5;
    e.ValorICMSUFOrigem = 0.4;
    ASSERT_TRUE(TNotaEmitidaDigEmNf(*motor).FSelecionaNotaEmitida());
    EXPECT_DOUBLE_EQ(motor->Devolucao().DifalComplemento().FcpUfDest, 1.25);
    EXPECT_DOUBLE_EQ(motor->Devolucao().DifalComplemento().IcmsUfDest, 7.5);
    EXPECT_DOUBLE_EQ(motor->Devolucao().DifalComplemento().IcmsUfOrig, 0.4);
}

}  // namespace

}  // namespace teste_invoicing_entryform_specialdocs_nota_emitida_test
