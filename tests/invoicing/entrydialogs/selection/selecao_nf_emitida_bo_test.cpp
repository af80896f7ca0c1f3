// The search, checks and hand-back of the issued-invoice selection over a
// real database.
#include "invoicing/entrydialogs/selection/selecao_nf_emitida_bo.h"

#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_query.h"
#include "model/estoque/lotes/lotemovbaixa.h"
#include "model/estoque/lotes/lotes.h"
#include "model/estoque/series/contser.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/ipi.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "model/pedidos/itens/relacionados/pedidoirelacionado.h"
#include "model/pedidos/itens/produto_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/liberacao_gerente_roteirizada.h"
#include "support/lotes_teste.h"
#include "support/sessao_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_entrydialogs_selection_selecao_nf_emitida_bo_test {

using namespace Qt::Literals::StringLiterals;

namespace {

using BO = TSelecaoNFEmitidaBO;

// Branch 01 (SP) issued to customer 00000001 (consumer in RJ) under the sale
// operation 010: invoice 00000100 series 1 (items 000001 x 3 and 000002 x 2,
// CFOP 5102), 00000101 already reversed, 00000102 the invoice of a reversal
// order, 00000103 replaced in SVC contingency by 00000104, and 00000105
// cancelled. Operation 020 reverses sales; 030 complements DIFAL.
class SelecaoNFEmitidaBanco : public TesteComBanco {
protected:
    // As members, the parameters and the session are built before SetUp runs and destroyed after
    // TearDown, so both can rely on them.
    ConexaoDosParametros parametros;
    SessaoDeTeste sessao{u"01"_s};

    void SetUp() override
    {
        TSessao::getInstancia()->DefineFilial(u"01"_s);
        // The branch in SP and the customer in RJ make each sale an interstate one. Together with
        // the customer's TIPOCLIENTE 0 this is what the DIFAL tests need; they change one of these
        // at a time to see the invoice refused.
        banco.executar("UPDATE FILIAIS SET ESTADO = 'SP' WHERE CODEMPRESA = '01'");
        // UPDATE OR INSERT works whether or not the test database already has the state, where a
        // plain INSERT could fail on a duplicate key.
        for (const char* uf : {"SP", "RJ"})
            banco.executar(u"UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('%1', 18) MATCHING (ESTADO)"_s
                               .arg(QLatin1String(uf)));
        banco.executar("UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00002', 'RIO', 'RJ') "
                       "MATCHING (CODCIDADE)");
        banco.executar("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, CODREGTRIBUT) VALUES ('01', '3') MATCHING "
                       "(CODEMPRESA)");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE, CONTRIBUINTEICMS, ESTADO, CODCIDADE) "
                       "VALUES ('00000001', 'MARIA', '0', '0', 'RJ', '00002')");
        for (const char* p : {"000001", "000002"})
            banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, DESCRICAO2, TIPOPROD, FRACIONADO) VALUES "
                           "('%1', 'CAFE', ' MOIDO', 'R', 'N')"_s.arg(QLatin1String(p)));
        // Operation 020 below has the same stock, ICMS and IPI switches as this sale, plus
        // DEVVENDA, and so can reverse it. OperacaoExigidaParaEstornar changes its switches one at
        // a time.
        banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATUALEST, ICMS, IPI, NOP) VALUES "
                       "('010', 'VENDA', '2', 'S', 'S', 'N', '6102')");
        banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATUALEST, ICMS, IPI, DEVVENDA) VALUES "
                       "('020', 'ESTORNO', 'A', 'S', 'S', 'N', 'S')");
        banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOTACOMPLEMENTODIFAL) VALUES "
                       "('030', 'DIFAL', 'C', 1)");
        // Only 1202 is added here. CfopsDosItensEDevolucao needs 5405 to be unregistered at first
        // and inserts it later.
        banco.executar("INSERT INTO CFOP (CFOP) VALUES ('1202')");
        nota(u"00000100"_s, u"01"_s, u"00000010"_s);
        nota(u"00000101"_s, u"01"_s, u"00000011"_s);
        nota(u"00000102"_s, u"01"_s, u"00000012"_s);
        // The replacement is recorded on both invoices: flag 1 in COMPLNFE for 00000103 and,
        // through the UPDATE below, the replaced number and series on 00000104.
        nota(u"00000103"_s, u"01"_s, u"00000013"_s, 1);
        nota(u"00000104"_s, u"01"_s, u"00000014"_s);
        nota(u"00000105"_s, u"01"_s, u"00000015"_s, 0, u"S"_s);
        banco.executar("UPDATE NFSAIDC SET NUMNFSUBSTITUIDA = '00000103', SERIENFSUBSTITUIDA = '01' WHERE NUMNF = "
                       "'00000104'");
        // This row says that invoice 00000101 was reversed by order 00000090. The next one says
        // that order 00000012, which issued invoice 00000102, is itself a reversal. The search for
        // invoices to reverse has to leave out both.
        banco.executar("INSERT INTO PEDIDOESTORNO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NUMNF, SERIE) VALUES "
                       "('01', '51', '00000090', '00000101', '01')");
        banco.executar("INSERT INTO PEDIDOESTORNO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NUMNF, SERIE) VALUES "
                       "('01', '51', '00000012', '00000099', '01')");
    }
    void TearDown() override
    {
        // The connection goes last, after the objects that may still refer to it.
        TImpostoBO::destruirInstancia();
        TProdutoBO::destruirInstancia();
        TSessao::destruirInstancia();
        TEstoqueBO::destruirInstancia();
        TConexao::destruirInstancia();
    }
    // Stores an invoice as header, COMPLNFE row and two items, 3 of 000001 as item 1 and 2 of
    // 000002 as item 2. The COMPLNFE status is A for the cancelled invoice too, so CANCELADO is
    // what tells it apart.
    void nota(const QString& Numero, const QString& Serie, const QString& Pedido, int Substituida = 0,
              const QString& Cancelado = u"N"_s)
    {
        banco.executar(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                       "CANCELADO, NOP, DT_EMISSAO, TOTALFCPUFDEST, TOTALICMSUFDEST) VALUES ('01', '%1', '%2', '51', "
                       "'%3', '00000001', '010', '%4', '5102/6102', '2026-12-01', 1.5, 7.25)"_s
                           .arg(Numero, Serie, Pedido, Cancelado));
        banco.executar(u"INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, NFSUBSTITUIDASVC, STATUS) VALUES ('01', "
                       "'%1', '%2', %3, 'A')"_s.arg(Numero, Serie).arg(Substituida));
        item(Numero, Serie, Pedido, u"000001"_s, 1, 3);
        item(Numero, Serie, Pedido, u"000002"_s, 2, 2);
    }
    // Stores one item with price 10, CFOP 5102, ICMS rate 18 and IPI value 3, the amounts that the
    // tests expect to find again in the search and in the hand-back.
    void item(const QString& Numero, const QString& Serie, const QString& Pedido, const QString& Produto, int Id,
              double Quantidade)
    {
        // The call with four strings fills %1 to %4, and each later arg fills the lowest marker
        // left, so Id must come before Quantidade.
        banco.executar(u"INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
                       "ID_ITEM, QUANTIDADE, PRECOUNIT, CFOP, CODTRIBUT, ALIQICM, ALIQIPI, VALORIPI, UNIDADESAIDA) "
                       "VALUES ('01', '%1', '%2', '51', '%3', '%4', '0000', %5, %6, 10, '5102', '000', 18, 10, 3, "
                       "'UN')"_s.arg(Numero, Serie, Pedido, Produto)
                           .arg(Id)
                           .arg(Quantidade));
    }
    // Asked for on each use instead of being stored, because TearDown destroys the connection
    // singleton.
    static TSQLConnection* cn() { return TConexao::get()->GetConexao(); }
    // Writes each invoice as number/order, so that one comparison covers which invoices were
    // found, their sequence and the order each one carries.
    static QStringList numeros(const QList<BO::TNota>& Notas)
    {
        QStringList r;
        for (const auto& n : Notas)
            r << n.NumNF + u"/"_s + n.CodPedido;
        return r;
    }
};

TEST_F(SelecaoNFEmitidaBanco, EstornoListaNotasValidasComCfopSugerido)
{
    // The mode is not passed in but follows from the operation code, here 020. The last argument
    // holds the CFOPs of the document being entered.
    BO bo(cn(), u"020"_s, {u"1202"_s});
    ASSERT_EQ(bo.Modo(), BO::mdEstorno);
    // Neither the reversed invoice, the reversal's own invoice nor the
    // cancelled one; the replaced one with the order of its replacement.
    const auto notas = bo.Pesquisa({{}, {}, u"00000001"_s, {}, {}});
    EXPECT_EQ(numeros(notas), (QStringList{u"00000100/00000010"_s, u"00000103/00000014"_s, u"00000104/00000014"_s}));
    ASSERT_EQ(notas[0].Itens.size(), 2);
    const auto& i = notas[0].Itens[0];
    EXPECT_EQ(i.CodProd, u"000001"_s);
    // The two description columns are joined as stored; the space between the words is the one at
    // the start of ' MOIDO'.
    EXPECT_EQ(i.Produto, u"CAFE MOIDO"_s);
    // The item was issued with 5102 but comes back with the CFOP suggested for its reversal, while
    // the header keeps the CFOPs of the invoice.
    EXPECT_EQ(i.CFOP, u"1949"_s);
    EXPECT_EQ(i.CSTIcms, u"000"_s);
    EXPECT_DOUBLE_EQ(i.ValorIPI, 3);
    EXPECT_EQ(notas[0].CFOPs, u"5102/6102"_s);
    EXPECT_EQ(notas[0].TipoOperacao, u"010 - VENDA"_s);
    EXPECT_EQ(bo.CFOPsSugeridos(), QStringList{u"1949"_s});

    // A one-character series matches the stored "01"; the period and
    // number filters are bound.
    EXPECT_EQ(bo.Pesquisa({{}, {}, {}, {}, u"1"_s}).size(), 3);
    QStringList progresso;
    EXPECT_EQ(numeros(bo.Pesquisa({{}, {}, {}, u"00000100"_s, u"01"_s},
                                  [&](const QString& Texto) { progresso << Texto; })),
              QStringList{u"00000100/00000010"_s});
    // The status line counts the invoices, then names the invoice and each
    // product as it is read.
    ASSERT_EQ(progresso.size(), 4);
    // One invoice with two items gives four lines: the count at 0, the invoice itself and one for
    // each product.
    EXPECT_EQ(progresso[0], u"Processando registros 0/1"_s);
    EXPECT_EQ(progresso[1], u"Processando registros 1/1 | NF-e: 00000100 | Série: 01"_s);
    EXPECT_TRUE(progresso.contains(u"Processando registros 1/1 | NF-e: 00000100 | Série: 01 || Produto: 000001 "
                                   "CAFE MOIDO"_s));
    // The filters are start date, end date, customer, number and series, and an empty one doesn't
    // restrict. The invoices are dated 01/12/2026: a period from the 2nd finds none, and the next
    // search shows that both ends of a period are included.
    EXPECT_TRUE(bo.Pesquisa({u"02/12/2026"_s, u"31/12/2026"_s, {}, {}, {}}).isEmpty());
    EXPECT_EQ(bo.Pesquisa({u"01/12/2026"_s, u"01/12/2026"_s, {}, u"00000100"_s, {}}).size(), 1);
    // The quote is compared as part of the customer code, which no customer has, so the list is
    // empty.
    EXPECT_TRUE(bo.Pesquisa({{}, {}, u"1' OR '1"_s, {}, {}}).isEmpty());
}

TEST_F(SelecaoNFEmitidaBanco, DifalListaVendasAConsumidorDeForaDoEstado)
{
    // Operation 030 carries NOTACOMPLEMENTODIFAL 1 and so puts the selection in the DIFAL mode.
    BO bo(cn(), u"030"_s, {u"6949"_s});
    ASSERT_EQ(bo.Modo(), BO::mdDifal);
    EXPECT_EQ(bo.Pesquisa({{}, {}, u"00000001"_s, u"00000100"_s, {}}).size(), 1);
    // Now the customer is in the branch's own state, and the same object with the same filters
    // finds nothing: the state is read again by each search.
    banco.executar("UPDATE CLIENTE SET ESTADO = 'SP'");
    EXPECT_TRUE(bo.Pesquisa({{}, {}, u"00000001"_s, u"00000100"_s, {}}).isEmpty());
}

TEST_F(SelecaoNFEmitidaBanco, EntregaListaSoItensComSaldo)
{
    // The value 2 on operation 040 gives the delivery mode. The value 1, set on 010 by the next
    // statement, makes the stored invoices sales billed for later delivery.
    banco.executar("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, FATURAMENTOENTREGAFUTURA) VALUES ('040', '2', 2)");
    banco.executar("UPDATE CDOPERC SET FATURAMENTOENTREGAFUTURA = 1 WHERE CODOPER = '010'");
    // Each invoice gets a billed order header, copied from NFSAIDC so that the keys agree.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, FATURADO) SELECT CODEMPRESA, "
                   "TIPOPEDIDO, CODPEDIDO, 'S' FROM NFSAIDC");
    // Order 00000050 (billed) delivered 2.9995 of item 1 of invoice 100; 51
    // (billed) returned 1 of item 2.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, FATURADO) VALUES ('01', '51', "
                   "'00000050', 'S')");
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, FATURADO) VALUES ('01', '51', "
                   "'00000051', 'S')");
    // Deliveries are counted from this table and returns from PEDIDOIDEVOLUCAO, inserted next.
    // Item 1 keeps 3 - 2.9995 = 0.0005, which is treated as no balance, so it isn't listed; item 2
    // keeps 2 - 1 = 1.
    banco.executar("INSERT INTO PEDIDOIRELACIONADO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
                   "SEQUENCIA, ID_ITEM, DOCTOORIGEM, COMPDOCTOORIGEM, TIPODOCTOORIGEM, ID_ITEMORIGEM, QUANTIDADE, "
                   "CODESTOQUE, TIPOESTOQUE) VALUES ('01', '51', '00000050', '000001', '0000', 1, 1, '00000100', '01', 'NF', 1, 2.9995, '0000', 'N')");
    banco.executar("INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
                   "SEQUENCIA, ID_ITEM, DOCTOORIGEM, COMPDOCTOORIGEM, TIPODOCTOORIGEM, ID_ITEMORIGEM, QUANTIDADE, "
                   "CODESTOQUE, TIPOESTOQUE) VALUES ('01', '51', '00000051', '000002', '0000', 1, 1, '00000100', '01', 'NF', 2, 1, '0000', 'N')");
    BO bo(cn(), u"040"_s, {u"5117"_s});
    ASSERT_EQ(bo.Modo(), BO::mdEntrega);
    // In this mode a search without filters is allowed.
    EXPECT_EQ(bo.ValidaFiltros({}, {}, {}, {}, {}), QString());
    const auto notas = bo.Pesquisa({{}, {}, {}, u"00000100"_s, {}});
    ASSERT_EQ(notas.size(), 1);
    ASSERT_EQ(notas[0].Itens.size(), 1);
    const auto& i = notas[0].Itens[0];
    EXPECT_EQ(i.CodProd, u"000002"_s);
    EXPECT_DOUBLE_EQ(i.SaldoEntregar, 1);
    EXPECT_DOUBLE_EQ(i.QtdeEntregar, 1);

    // The quantity rules: the balance, whole units, multiples (the stock
    // is there).
    banco.executar("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA) VALUES ('000002', "
                   "'01', '0000', 100, 0)");
    bo.DefineParametroMultiplo(u"S"_s);
    // The item was listed before this change, yet the cases below obey the multiple of 2, so it is
    // read after the search.
    banco.executar("UPDATE PRODUTO SET MULTIPLO = 2 WHERE CODPROD = '000002'");
    // saldo and fracionado are set on the item, q is the quantity typed, esperado the one that
    // remains, and inicio the beginning of the refusal, empty where none is expected.
    struct Caso {
        double saldo;
        double q;
        bool fracionado;
        double esperado;
        const char* inicio;
    };
    // The quantity 12 is above the balance of 10, and 3 is not a multiple of 2. The 2.5 is tried
    // on an item that may be divided, so it is the multiple that refuses it. Zero is no error: it
    // clears the item without a message.
    const QList<Caso> casos = {
        {10, 4, false, 4, ""},
        {10, 12, false, 0, "A quantidade a entregar não pode ser maior"},
        {10, 3, false, 0, "A validação de múltiplos"},
        {10, 2.5, true, 0, "A validação de múltiplos"},
        {10, 0, false, 0, ""},
    };
    for (const Caso& c : casos) {
        // AlteraQuantidadeEntregar writes into the item it gets, so each case works on a copy of
        // the listed one.
        BO::TItemNota item = i;
        item.SaldoEntregar = c.saldo;
        item.Fracionado = c.fracionado;
        const QString r = bo.AlteraQuantidadeEntregar(item, c.q);
        if (*c.inicio)
            EXPECT_TRUE(r.startsWith(QString::fromUtf8(c.inicio))) << c.q << " [" << r.toStdString() << "]";
        else
            EXPECT_TRUE(r.isEmpty()) << c.q << " [" << r.toStdString() << "]";
        // A refusal also changes the item: the quantity goes to 0, the mark is removed and the
        // whole balance of 10 remains. An accepted 4 marks the item and leaves 6.
        EXPECT_DOUBLE_EQ(item.QtdeEntregar, c.esperado);
        EXPECT_EQ(item.Selecionado, c.esperado > 0);
        EXPECT_DOUBLE_EQ(item.SaldoRestante, c.saldo - c.esperado);
    }
    bo.DefineParametroMultiplo(u"N"_s);
    // With multiples switched off, 0.5 is within the balance of 1 and is refused just because the
    // product is not sold in fractions.
    BO::TItemNota inteiro = i;
    EXPECT_EQ(bo.AlteraQuantidadeEntregar(inteiro, 0.5), u"O item não pode ser fracionado."_s);

    // The hand-back: related rows numbered from 1.
    BO::TNota escolhida = notas[0];
    escolhida.Itens[0].Selecionado = true;
    escolhida.Itens[0].QtdeEntregar = 1;
    TColPedidoIRelacionado relacionados;
    // The three zeros are the DIFAL amounts, and the two pointers are the lists for a reversal and
    // for a delivery; the list that doesn't apply is null.
    bo.RetornaSelecao(escolhida, 0, 0, 0, nullptr, &relacionados);
    ASSERT_EQ(relacionados.Count(), 1);
    const auto* r = relacionados.GetItem(0);
    // The new row has its own number 1 and keeps 2 as the item number on the invoice. Likewise the
    // quantity is the 1 now delivered, and the origin quantity the 2 invoiced.
    EXPECT_EQ(r->GetId_item(), 1);
    EXPECT_EQ(r->GetId_itemOrigem(), 2);
    EXPECT_DOUBLE_EQ(r->GetQuantidade(), 1);
    EXPECT_DOUBLE_EQ(r->GetQuantidadeOrigem(), 2);
    EXPECT_EQ(r->GetDoctoOrigem(), u"00000100"_s);
    EXPECT_EQ(r->GetTipoDoctoOrigem(), u"NF"_s);
}

TEST_F(SelecaoNFEmitidaBanco, OperacaoExigidaParaEstornar)
{
    BO bo(cn(), u"020"_s, {u"1202"_s});
    auto notas = bo.Pesquisa({{}, {}, {}, u"00000100"_s, {}});
    ASSERT_EQ(notas.size(), 1);
    // An empty string means that the invoice is accepted; a refusal is the text to show.
    EXPECT_EQ(bo.ValidaNotaSelecionada(notas[0]), QString());
    EXPECT_EQ(bo.TipoMovSeries(), u"51"_s);

    // Each switch that differs refuses, with the configuration needed.
    const QList<const char*> diferencas = {
        "UPDATE CDOPERC SET DEVVENDA = 'N' WHERE CODOPER = '020'",
        "UPDATE CDOPERC SET ATUALEST = 'N' WHERE CODOPER = '020'",
        "UPDATE CDOPERC SET IPI = 'S' WHERE CODOPER = '020'",
        "UPDATE CDOPERC SET PISCOFINSINCIDEFRETE = 'S' WHERE CODOPER = '020'",
        "UPDATE CDOPERC SET TPOPERACAO = 'B' WHERE CODOPER = '020'",
    };
    for (const char* sql : diferencas) {
        // The switches are first put back to the accepted state, so each round differs from it in
        // one switch.
        banco.executar("UPDATE CDOPERC SET DEVVENDA = 'S', ATUALEST = 'S', IPI = 'N', PISCOFINSINCIDEFRETE = 'N', "
                       "TPOPERACAO = 'A' WHERE CODOPER = '020'");
        banco.executar(sql);
        // A new selection is built after the change so that it works with operation 020 as it now
        // stands; the invoice found earlier can be used again.
        BO outro(cn(), u"020"_s, {u"1202"_s});
        const QString m = outro.ValidaNotaSelecionada(notas[0]);
        // The message gives the complete configuration needed and not the switch at fault, which
        // is why the same lines are expected in each round.
        EXPECT_TRUE(m.contains(u"\"A - Ent. via Doc. Próprio\" e estar configurado"_s)) << sql;
        EXPECT_TRUE(m.contains(u" - Devolução de Venda: Sim \r"_s)) << sql;
        EXPECT_TRUE(m.contains(u" - Atualiza estoque: Sim\r"_s)) << sql;
        EXPECT_FALSE(m.contains(u"Integração"_s)) << sql;
    }

    // A replaced invoice: only an operation that moves nothing.
    banco.executar("UPDATE CDOPERC SET DEVVENDA = 'S', ATUALEST = 'S', IPI = 'N', PISCOFINSINCIDEFRETE = 'N', "
                   "TPOPERACAO = 'A' WHERE CODOPER = '020'");
    // Changing the number is enough for the check to treat it as the replaced invoice, although
    // the other fields are still those of 00000100.
    BO::TNota substituida = notas[0];
    substituida.NumNF = u"00000103"_s;
    BO comEstoque(cn(), u"020"_s, {});
    const QString m = comEstoque.ValidaNotaSelecionada(substituida);
    EXPECT_TRUE(m.contains(u" - Atualiza estoque: Não\r"_s));
    EXPECT_TRUE(m.endsWith(u" - Usa forma de pagamento: Não"_s));
    // For the operation to count as moving nothing, the three INT columns hold '1' while the other
    // switches hold 'N'.
    banco.executar("UPDATE CDOPERC SET ATUALEST = 'N', INTBAN = '1', INTCXA = '1', INTPREDATA = '1', COMISSAO = 'N', "
                   "MAPAVENDA = 'N', MAPACOMPRAS = 'N', USAFORMADEPAGAMENTO = 'N' WHERE CODOPER = '020'");
    BO semEstoque(cn(), u"020"_s, {});
    EXPECT_EQ(semEstoque.ValidaNotaSelecionada(substituida), QString());

    // The customer's NF-e address.
    banco.executar("INSERT INTO COMPCLIE (CODCLIENTE, ENDERECONFE, NUMERONFE) VALUES ('00000001', 'RUA A', ' ')");
    // The number is a single blank, which counts as not filled in although the address has text.
    // The fixture stores no COMPCLIE row, and without one the same invoice was accepted at the
    // start of this test.
    EXPECT_EQ(bo.ValidaNotaSelecionada(notas[0]),
              u"Os dados de endereço de NF-e do cliente \"00000001 - MARIA\" não estão preenchidos.\rAcesse o "
              "cadastro do cliente para realizar a alteração."_s);
}

TEST_F(SelecaoNFEmitidaBanco, DifalExigeVendaAConsumidorDeFora)
{
    BO bo(cn(), u"030"_s, {});
    auto notas = bo.Pesquisa({{}, {}, {}, u"00000100"_s, {}});
    ASSERT_EQ(notas.size(), 1);
    EXPECT_EQ(bo.ValidaNotaSelecionada(notas[0]), QString());
    // Operation 010 belongs to the origin invoice, and with type B it is no longer a sale. The
    // same object notices the change, so the operation is read at each check.
    banco.executar("UPDATE CDOPERC SET TPOPERACAO = 'B' WHERE CODOPER = '010'");
    EXPECT_TRUE(bo.ValidaNotaSelecionada(notas[0]).startsWith(u"A nota fiscal selecionada deve ser referente"_s));
    // The sale type is restored first, so that the next refusal comes from the customer type
    // alone.
    banco.executar("UPDATE CDOPERC SET TPOPERACAO = '2' WHERE CODOPER = '010'");
    banco.executar("UPDATE CLIENTE SET TIPOCLIENTE = '1'");
    EXPECT_EQ(bo.ValidaNotaSelecionada(notas[0]),
              u"A NF-e de origem deve ser para fora do estado e o cliente da mesma deve ser consumidor final."_s);

    // With amounts to complement nothing else is handed back.
    TColPedidoidevolucao devolucoes;
    const auto e = bo.RetornaSelecao(notas[0], 0, 5, 0, &devolucoes, nullptr);
    EXPECT_EQ(devolucoes.Count(), 0);
    // Of the three amounts passed, the second is the ICMS of the destination state.
    EXPECT_DOUBLE_EQ(e.ValorICMSUFDestino, 5);
    EXPECT_EQ(e.CodPedidoOrigem, u"00000010"_s);
    EXPECT_EQ(BO::ValidaValoresDifal(0, 0, 0), u"É necessário informa algum valor para complementar."_s);
    // A single cent in one of the amounts is enough; three zeros are refused.
    EXPECT_EQ(BO::ValidaValoresDifal(0, 0, 0.01), QString());
}

TEST_F(SelecaoNFEmitidaBanco, CfopsDosItensEDevolucao)
{
    BO bo(cn(), u"020"_s, {u"1202"_s});
    auto notas = bo.Pesquisa({{}, {}, {}, u"00000100"_s, {}});
    ASSERT_EQ(notas.size(), 1);
    // A code that is too short is invalid. 2949 passes although it is not among the document's
    // CFOPs, and 1202 passes as one of them. 5405 stops at the register, before its fit with the
    // document is looked at.
    const QList<QPair<QString, QString>> digitados = {
        {u"12"_s, u"CFOP do item inválido."_s},
        {u"2949"_s, QString()},  // a reversal CFOP, none of the document's
        {u"1202"_s, QString()},
        {u"5405"_s, u"CFOP do item não cadastrado."_s},
    };
    for (const auto& [cfop, esperado] : digitados)
        EXPECT_EQ(bo.ValidaCFOPDigitado(cfop), esperado) << cfop.toStdString();
    banco.executar("INSERT INTO CFOP (CFOP) VALUES ('5405')");
    // Once registered, 5405 reaches the comparison with the document and is refused, with the
    // acceptable codes listed: 1202 from the document and 1949 as suggested.
    EXPECT_TRUE(bo.ValidaCFOPDigitado(u"5405"_s).startsWith(u"O CFOP \"5405\" do item não corresponde"_s));
    EXPECT_TRUE(bo.ValidaCFOPDigitado(u"5405"_s).endsWith(u"\r\r1202\r1949"_s));

    // OK: a CFOP unfit for a reversal is a notice; an empty one refuses.
    BO::TNota n = notas[0];
    for (auto& i : n.Itens)
        i.Selecionado = true;
    // The first item keeps the suggested 1949, so the single notice expected is about this one.
    n.Itens[1].CFOP = u"1202"_s;
    QStringList info;
    QString recusa;
    // There are two outputs: info collects notices that don't stop the OK, while recusa holds the
    // reason when the result is false.
    EXPECT_TRUE(bo.ValidaItens(n, info, recusa));
    EXPECT_EQ(recusa, QString());
    ASSERT_EQ(info.size(), 1);
    EXPECT_TRUE(info[0].startsWith(u"Atenção:\r\rO CFOP 1202 não é compatível"_s));
    EXPECT_TRUE(info[0].endsWith(u"Lista de CFOPs sugeridos: 1949/2949/5949/6949/2102."_s));
    n.Itens[1].CFOP.clear();
    EXPECT_FALSE(bo.ValidaItens(n, info, recusa));
    EXPECT_EQ(recusa, u"Existem produtos sem a informação do CFOP."_s);
    // A filled CFOP is needed again because the hand-back copies it into the taxes of the returned
    // row.
    n.Itens[1].CFOP = u"1949"_s;

    TColPedidoidevolucao devolucoes;
    // The result carries the identity of the invoice, and the marked items go to the list of
    // returns.
    const auto e = bo.RetornaSelecao(n, 0, 0, 0, &devolucoes, nullptr);
    EXPECT_EQ(e.NumNF, u"00000100"_s);
    EXPECT_EQ(e.CodClienteOrigem, u"00000001"_s);
    ASSERT_EQ(devolucoes.Count(), 2);
    const auto* d = devolucoes.GetItem(1);
    EXPECT_EQ(d->GetCodprod(), u"000002"_s);
    // Number, quantity and tax amounts of the returned row are those of the invoice item; only the
    // CFOP is the one chosen for the reversal.
    EXPECT_EQ(d->GetId_item(), 2);
    EXPECT_DOUBLE_EQ(d->GetQuantidade(), 2);
    EXPECT_EQ(d->GetTipoDoctoOrigem(), u"NF"_s);
    EXPECT_EQ(d->GetCompDoctoOrigem(), u"01"_s);
    EXPECT_EQ(d->GetImpostos()->GetCFOP(), u"1949"_s);
    EXPECT_DOUBLE_EQ(d->GetImpostos()->GetICMS()->GetAliquota(), 18);
    EXPECT_DOUBLE_EQ(d->GetImpostos()->GetIPI()->GetValor(), 3);
}

TEST_F(SelecaoNFEmitidaBanco, EstornoGravadoReaberto)
{
    // The saved reversal keeps invoice and justification here, and the CFOPs in the items of its
    // order. The order below has a row for item 2 only.
    banco.executar("INSERT INTO PEDIDOESTORNO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NUMNF, SERIE, JUSTIFICATIVA) "
                   "VALUES ('01', '51', '00000200', '00000100', '01', 'ERRO DE PRECO')");
    banco.executar("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, SEQUENCIA, ID_ITEM, "
                   "CFOP, QUANTIDADE) VALUES ('01', '51', '00000200', '000002', '0000', 0, 2, '1949', 2)");
    BO bo(cn(), u"020"_s, {});
    QString justificativa;
    const auto n = bo.CarregaEstorno(u"51"_s, u"00000200"_s, justificativa);
    ASSERT_TRUE(n);
    EXPECT_EQ(justificativa, u"ERRO DE PRECO"_s);
    EXPECT_EQ(n->NumNF, u"00000100"_s);
    ASSERT_EQ(n->Itens.size(), 2);
    // Both items come from the invoice, but item 1 has no row on the order, so its CFOP stays
    // empty instead of getting a suggestion.
    EXPECT_EQ(n->Itens[0].CFOP, QString());
    EXPECT_EQ(n->Itens[1].CFOP, u"1949"_s);
    // An order without a reversal record gives no invoice.
    EXPECT_FALSE(bo.CarregaEstorno(u"51"_s, u"00000201"_s, justificativa));
}

// The choosers a delivery opens, scripted: the serials offered are kept and
// the first Series of them chosen; the lot chooser hands back Lotes rows.
class EscolhasRoteirizadas : public BO::IEscolhasEstoque {
public:
    // How many of the offered serials are chosen; 0 plays the user who picks none.
    int series = 0;
    QStringList oferecidas;
    QList<double> quantidadesLote;  // one movement per entry, planned for the quantity asked
    // Grows with each call of the lot chooser, so a test sets it to 0 before counting anew.
    int pedidosLote = 0;
    QString clienteLote;

    // Records the serials offered in this call and returns the first ones, up to series. With
    // nothing chosen the result is an empty list, not null, and it belongs to the caller.
    std::unique_ptr<TColContser> EscolheSeries(const TColContser& Disponiveis, double, const QString&,
                                               const QString&) override
    {
        oferecidas.clear();
        auto r = std::make_unique<TColContser>(true);
        for (const TContser* c : Disponiveis.Itens()) {
            oferecidas << c->GetNumserie().trimmed();
            if (r->Count() < series) {
                // The offered serial stays in the list it came from, so the result gets an object
                // of its own with the product and number.
                auto* copia = new TContser;
                copia->SetCodprod(c->GetCodprod());
                copia->SetNumserie(c->GetNumserie());
                r->Adicionar(copia);
            }
        }
        return r;
    }
    // Returns one movement for each entry of quantidadesLote, all on the first lot offered, so
    // Lotes must not be empty when there are entries. Without entries the result is an empty list,
    // as if no lot had been picked.
    std::unique_ptr<TColLotemovbaixa> EscolheLotes(const TColLotes& Lotes, const QString& CodCliente,
                                                   double Quantidade, int, const QString&) override
    {
        ++pedidosLote;
        clienteLote = CodCliente;
        auto r = std::make_unique<TColLotemovbaixa>();
        for (double q : quantidadesLote) {
            auto* m = new TLotemovbaixa;
            m->SetCodProd(Lotes.GetItem(0)->GetCodProd());
            m->SetCodlote(Lotes.GetItem(0)->GetCodlote());
            m->SetQuantidade(q);
            // Each movement carries the full quantity asked for beside its own part: for 3 asked
            // and entries 2 and 1, both plan 3.
            m->SetQuantPrevista(Quantidade);
            r->Adicionar(m);
        }
        return r;
    }
};

// Adds the delivery operation and two products with controlled stock, 000003 by serial number and
// 000004 by lot. The items are built by hand, so these tests need no search.
class EntregaEstoque : public SelecaoNFEmitidaBanco {
protected:
    void SetUp() override
    {
        // The test framework calls just this override, so the registers of the base fixture have
        // to be stored from here.
        SelecaoNFEmitidaBanco::SetUp();
        banco.executar("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, FATURAMENTOENTREGAFUTURA) VALUES ('040', '2', 2)");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLESERIE, FRACIONADO) VALUES ('000003', "
                       "'TV', 'S', 'N')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLELOTE, FRACIONADO) VALUES ('000004', "
                       "'VACINA', 'S', 'N')");
    }
    // Builds an item as if it had been listed from invoice 00000100, with 10 left to deliver. It
    // hides the inherited item, which stores a database row instead.
    static BO::TItemNota item(const QString& CodProd, const QString& TipoEstoque)
    {
        BO::TItemNota i;
        i.NumNF = u"00000100"_s;
        i.Serie = u"01"_s;
        i.TipoPedido = u"51"_s;
        i.CodPedido = u"00000010"_s;
        i.CodProd = CodProd;
        // The code stands in for the description, so a message built from the item reads "000003 -
        // 000003", while one built from the register reads "000003 - TV".
        i.Produto = CodProd;
        i.TipoEstoque = TipoEstoque;
        i.CFOP = u"5117"_s;
        i.SaldoEntregar = 10;
        return i;
    }
    // Puts a serial of 000003 in stock at branch 01. Reserva is the order it is held for, and an
    // empty one leaves it free.
    void serie(const char* Numero, const char* Reserva = "")
    {
        banco.executar(u"INSERT INTO CONTSER (CODEMPRESA, CODPROD, NUMSERIE, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
                       "MOVATUAL, TIPODOCRESERVA, DOCTORESERVA) VALUES ('01', '000003', '%1', '01', 'NF1', 'X', 'S', "
                       "'51', '%2')"_s
                           .arg(QLatin1String(Numero), QLatin1String(Reserva)));
    }
};

TEST_F(EntregaEstoque, FaltaDeEstoqueSegueOParametroEALiberacaoDoSupervisor)
{
    // Product 000001 has no stock row at the branch: the stock check
    // refuses it, and ACAONFSEMESTOQUE says what becomes of that.
    banco.executar("DELETE FROM PARATLM");
    // The table needs one row, because the loop below changes the parameter with an UPDATE.
    banco.executar("INSERT INTO PARATLM (ACAONFSEMESTOQUE) VALUES ('B')");
    // respostas answers the question about entering a password, liberar is the supervisor's
    // decision, and esperado is the quantity that remains. recusaVazia says whether the returned
    // text is empty.
    struct Caso {
        const char* acao;
        QList<bool> respostas;
        bool liberar;
        double esperado;
        bool recusaVazia;
    };
    // B refuses with a text, while A and an empty parameter let the quantity pass. S asks first: a
    // no, or a yes without release, leaves 0 and yet returns an empty text. A caller must
    // therefore look at the quantity and not only at the text.
    const QList<Caso> casos = {
        {"B", {}, false, 0, false},
        {"A", {}, false, 2, true},
        {"", {}, false, 2, true},
        {"S", {false}, false, 0, true},
        {"S", {true}, false, 0, true},
        {"S", {true}, true, 2, true},
    };
    for (const Caso& c : casos) {
        banco.executar(u"UPDATE PARATLM SET ACAONFSEMESTOQUE = '%1'"_s.arg(QLatin1String(c.acao)));
        // Emptied so that the count below belongs to this case alone.
        banco.executar("DELETE FROM MOVLOG");
        // The parameter was changed in the table, so the singleton is destroyed to have it read
        // again.
        TParametrosBO::destruirInstancia();
        DialogosRoteirizados dialogos;
        for (bool r : c.respostas)
            dialogos.responder(r);
        LiberacaoGerenteRoteirizada gerente;
        gerente.liberar = c.liberar;
        BO bo(cn(), u"040"_s, {u"5117"_s});
        BO::TItemNota i = item(u"000001"_s, u"N"_s);
        const QString r = bo.AlteraQuantidadeEntregar(i, 2);
        EXPECT_DOUBLE_EQ(i.QtdeEntregar, c.esperado) << c.acao;
        EXPECT_EQ(i.Selecionado, c.esperado > 0) << c.acao;
        EXPECT_EQ(r.isEmpty(), c.recusaVazia) << c.acao << " [" << r.toStdString() << "]";
        // For a case without answers value gives false, so a request to the supervisor is expected
        // only after a yes to the question.
        EXPECT_EQ(gerente.pedidos, c.respostas.value(0, false) ? 1 : 0) << c.acao;
        // Only a release leaves a log row; a shortage that is refused or let pass leaves none.
        EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM MOVLOG"_s).toInt(), c.liberar ? 1 : 0) << c.acao;
        if (QLatin1String(c.acao) == QLatin1String("A")) {
            EXPECT_EQ(dialogos.textos(TipoMensagem::Informacao).size(), 1);
        }
        if (!c.liberar)
            continue;
        EXPECT_TRUE(dialogos.textos().at(0).endsWith(u"\rDeseja informar a senha para continuar?"_s));
        EXPECT_TRUE(i.Liberou);
        EXPECT_DOUBLE_EQ(i.QtdeLiberado, 2);
        TSQLQuery log(cn());
        log.SQL() << u"SELECT NOMETAB, CHAVE, ACAO, USUARIO, OBSERVACAO FROM MOVLOG"_s;
        log.Open();
        EXPECT_EQ(log.Fields(0).AsString().trimmed(), u"PEDIDOIRELACIONADO"_s);
        // The key begins with branch 01, invoice 00000100, series 01 and product 000001 run
        // together; what follows is not compared.
        EXPECT_TRUE(log.Fields(1).AsString().startsWith(u"0100000100010000010000"_s)) << log.Fields(1).AsString().toStdString();
        EXPECT_EQ(log.Fields(2).AsString().trimmed(), u"Liberou"_s);
        EXPECT_EQ(log.Fields(3).AsString().trimmed(), u"SUPERVISOR"_s);
        EXPECT_EQ(log.Fields(4).AsString(), u"Usuário liberou quantidade sem estoque "_s);

        // The release holds for the released quantity only.
        EXPECT_EQ(bo.AlteraQuantidadeEntregar(i, 2), QString());
        // Entering the released 2 again asks nobody, so the count stays at one.
        EXPECT_EQ(gerente.pedidos, 1);
        // The 3 is above the released 2, so the question comes again, and this scripted no leaves
        // the item at 0.
        dialogos.responder(false);
        bo.AlteraQuantidadeEntregar(i, 3);
        EXPECT_DOUBLE_EQ(i.QtdeEntregar, 0);
    }
}

TEST_F(EntregaEstoque, SeriesEscolhidasDasLivresOuReservadasAoPedido)
{
    EscolhasRoteirizadas escolhas;
    BO bo(cn(), u"040"_s, {u"5117"_s});
    // The selection gets a pointer, so escolhas is declared first and outlives it.
    bo.DefineEscolhas(&escolhas);
    BO::TItemNota tv = item(u"000003"_s, u"S"_s);
    // No serial is stored yet, and the refusal also puts the quantity at 0.
    EXPECT_EQ(bo.AlteraQuantidadeEntregar(tv, 2), u"Nenhuma série disponível para esse produto."_s);
    EXPECT_DOUBLE_EQ(tv.QtdeEntregar, 0);

    // S1 and S2 are free, S3 is held for another order and S4 for 00000010, the order of the item.
    // S3 is therefore the one that must not be offered.
    serie("S1");
    serie("S2");
    serie("S3", "00000077");
    serie("S4", "00000010");
    // One serial of the same product and one of another are there beforehand: the new choice has
    // to replace the first and leave the second alone.
    bo.Series() = {{u"000003"_s, u"ANTIGA"_s}, {u"000001"_s, u"OUTRA"_s}};
    escolhas.series = 2;
    EXPECT_EQ(bo.AlteraQuantidadeEntregar(tv, 2), QString());
    EXPECT_EQ(escolhas.oferecidas, (QStringList{u"S1"_s, u"S2"_s, u"S4"_s}));
    EXPECT_EQ(bo.Series(), (QList<QPair<QString, QString>>{
                               {u"000001"_s, u"OUTRA"_s}, {u"000003"_s, u"S1"_s}, {u"000003"_s, u"S2"_s}}));
    EXPECT_DOUBLE_EQ(tv.QtdeEntregar, 2);

    // Serials are available this time, but none is picked, which is refused with a message of its
    // own.
    escolhas.series = 0;
    EXPECT_EQ(bo.AlteraQuantidadeEntregar(tv, 1), u"Não foi identificado a(s) série(s) para o produto 000003 - TV."_s);

    // On OK the serials must be as many as the quantity delivered; rows of
    // a product not being delivered are dropped.
    BO::TNota nota;
    nota.CodCliente = u"00000001"_s;
    tv.Selecionado = true;
    tv.QtdeEntregar = 2;
    nota.Itens = {tv};
    // S4 makes three serials of 000003 against a quantity of 2. Once it is removed below, the
    // numbers agree.
    bo.Series() = {{u"000001"_s, u"OUTRA"_s}, {u"000003"_s, u"S1"_s}, {u"000003"_s, u"S2"_s}, {u"000003"_s, u"S4"_s}};
    QStringList info;
    QString recusa;
    EXPECT_FALSE(bo.ValidaItens(nota, info, recusa));
    EXPECT_EQ(recusa, u"Para o produto \"000003 - 000003\" foi informado a quantidade 2,00, porém foram inseridas "
                      "3,00 séries."_s);
    bo.Series().removeLast();
    EXPECT_TRUE(bo.ValidaItens(nota, info, recusa)) << recusa.toStdString();
    // The row of 000001 is gone, as the invoice has no such item, and S1 and S2 remain.
    EXPECT_EQ(bo.Series().size(), 2);
}

TEST_F(EntregaEstoque, LotesEscolhidosNaEntregaEConferidosNoOk)
{
    EscolhasRoteirizadas escolhas;
    BO bo(cn(), u"040"_s, {u"5117"_s});
    bo.DefineEscolhas(&escolhas);
    BO::TItemNota vacina = item(u"000004"_s, u"L"_s);
    EXPECT_EQ(bo.AlteraQuantidadeEntregar(vacina, 3, u"00000001"_s), u"Nenhum lote disponível para esse produto."_s);

    // A lot is in stock from here on, but the scripted chooser still has no quantities, so the
    // message changes from none available to none identified.
    gravarEntradaDeLote(banco, {.produto = "000004", .lote = "L1"});
    EXPECT_EQ(bo.AlteraQuantidadeEntregar(vacina, 3, u"00000001"_s),
              u"Não foi identificado o(s) lote(s) para o produto 000004 - VACINA."_s);
    // Two movements of 2 and 1 cover the 3 to be delivered.
    escolhas.quantidadesLote = {2, 1};
    EXPECT_EQ(bo.AlteraQuantidadeEntregar(vacina, 3, u"00000001"_s), QString());
    // The customer given with the quantity reaches the lot chooser.
    EXPECT_EQ(escolhas.clienteLote, u"00000001"_s);
    ASSERT_TRUE(bo.LotesSelecionados());
    EXPECT_EQ(bo.LotesSelecionados()->Count(), 2);
    // A second choice for the product replaces the first.
    escolhas.quantidadesLote = {3};
    bo.AlteraQuantidadeEntregar(vacina, 3, u"00000001"_s);
    EXPECT_EQ(bo.LotesSelecionados()->Count(), 1);

    BO::TNota nota;
    nota.CodCliente = u"00000001"_s;
    vacina.Selecionado = true;
    // The item still has the 3 accepted by the last call, which equals the one movement chosen for
    // it.
    nota.Itens = {vacina};
    QStringList info;
    QString recusa;
    EXPECT_TRUE(bo.ValidaItens(nota, info, recusa)) << recusa.toStdString();
    // A quantity raised after the lots were chosen no longer matches them.
    nota.Itens[0].QtdeEntregar = 4;
    EXPECT_FALSE(bo.ValidaItens(nota, info, recusa));
    EXPECT_EQ(recusa, u"A quantidade informado para o lote, não corresponde a quantidade informada para o item "
                      "\r000004 - VACINA."_s);

    // A lot item without lots chosen gets the chooser on OK.
    BO semLotes(cn(), u"040"_s, {u"5117"_s});
    semLotes.DefineEscolhas(&escolhas);
    // Set to 0 so that the request made during the OK below is counted by itself.
    escolhas.pedidosLote = 0;
    // Back at 3, the quantity that the chooser is still set to return.
    nota.Itens[0].QtdeEntregar = 3;
    EXPECT_TRUE(semLotes.ValidaItens(nota, info, recusa)) << recusa.toStdString();
    EXPECT_EQ(escolhas.pedidosLote, 1);
    escolhas.quantidadesLote.clear();
    // Another new selection is needed, because semLotes received its lots during the OK above.
    BO recusado(cn(), u"040"_s, {u"5117"_s});
    recusado.DefineEscolhas(&escolhas);
    EXPECT_FALSE(recusado.ValidaItens(nota, info, recusa));
    EXPECT_EQ(recusa, u"Não foi identificado o(s) lote(s) para o produto 000004 - 000004."_s);
}

}  // namespace

}  // namespace teste_invoicing_entrydialogs_selection_selecao_nf_emitida_bo_test
