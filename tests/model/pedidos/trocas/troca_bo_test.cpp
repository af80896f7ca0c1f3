// The exchange business object on a real database: the credit an exchange
// gives, the stock it moves back, the documents that use it, the serial
// numbers and lots it may take back, and its origin documents.
#include "access/sessao/sessao.h"
#include "core/funcoes/relogio.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/valores_login.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/trocas/troca_bo.h"
#include "model/pedidos/trocas/troca_cab.h"
#include "model/pedidos/trocas/troca_cab_dao.h"
#include "model/produto/cadastro/produto.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"

#include "core/conexao/conexao.h"
#include "core/db/field.h"
#include "core/db/sql_query.h"

#include <gtest/gtest.h>

namespace teste_model_pedidos_trocas_troca_bo_test {

namespace {

// Runs a query the business object built (its values bound) and hands
// each row to Linha until it answers false.
void percorrer(TCustomConnection* Conexao, const TCondicaoSQL& Consulta, const std::function<bool(TSQLQuery&)>& Linha)
{
    TSQLQuery q(Conexao);
    q.SQL() << Consulta.Texto;
    // The values are bound after the text is set and before Open, which runs the query with them.
    for (const auto& [nome, valor] : Consulta.Parametros)
        q.ParamByName(nome).Value = valor;
    // The break after a false answer still leads to Close below, so a caller may stop at the first
    // row.
    for (q.Open(); !q.Eof(); q.Next())
        if (!Linha(q))
            break;
    q.Close();
}

// Fixture for the exchange business object. It fixes the clock and the session and stores a
// customer, the branch's own customer and one product; the helpers below build exchanges in memory
// and write order items straight into the tables.
class TrocaBO : public TesteComBanco {
protected:
    void SetUp() override
    {
        // Dates in the tests are chosen around this fixed day, such as the cash opening of
        // 2026-05-04 that gives a credit its shift.
        relogio::fixar(QDateTime(QDate(2026, 5, 4), QTime(15, 0)));
        // The branch gets the same CGC that customer 00000090 is stored with below. That shared
        // number is what lets the business object find the customer that stands for the branch.
        banco.executar("UPDATE FILIAIS SET CGC = '11222333000181' WHERE CODEMPRESA = '01'");
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        // The user in session ends up in the credit row as USUARIOINC.
        TSessao::getInstancia()->DefineUsuario(QStringLiteral("ADMIN"));
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000001', 'ANA', '12345678909')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000090', 'LOJA', '11222333000181')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE) VALUES ('000010', 'CAMISA', 'R', 0)");
        bo = TTrocaBO::getInstancia();
    }
    void TearDown() override
    {
        // The business object and the session are singletons, so they are destroyed here to keep
        // their state out of the next test.
        TTrocaBO::destruirInstancia();
        TSessao::destruirInstancia();
        // An empty date lets the clock run again.
        relogio::fixar({});
    }

    // Tabela is put right after FROM, so a caller can add a WHERE clause to the table name, as the
    // lot checks do.
    int linhas(const QString& Tabela) { return banco.valor(QStringLiteral("SELECT COUNT(*) FROM ") + Tabela).toInt(); }

    // An exchanged item of product 000010 from order Tipo/Codigo of customer 00000001.
    static TTroca_item* item(const char* Id, int Numero, double Quantidade, double Valor, const char* Tipo = "55",
                             const char* Codigo = "00000777", int IdOrigem = 0)
    {
        auto* i = new TTroca_item;
        i->SetIdtroca(QLatin1String(Id));
        i->SetIditemtroca(Numero);
        i->SetCodprod("000010");
        i->SetCodgrade("0000");
        i->SetQuantidade(Quantidade);
        // Valor is the value of the whole line, not of one unit: quantity 10 with value 100 gives
        // an entry price of 10 in the stock test.
        i->SetValor(Valor);
        i->SetUnidade("UN");
        i->SetCodempresadoctoorigem("01");
        i->SetTipodoctoorigem(QLatin1String(Tipo));
        i->SetCoddoctoorigem(QLatin1String(Codigo));
        i->SetCodclienteorigem("00000001");
        // 0 stands for an item whose origin item is not known.
        i->SetIditemdocorigem(IdOrigem);
        return i;
    }
    // An exchange header of customer 00000001 dated on the fixed day. It has no items yet, and
    // some tests use it that way to see what an empty exchange does.
    static std::unique_ptr<TTroca_cab> troca(const char* Id)
    {
        auto t = std::make_unique<TTroca_cab>();
        t->SetIdtroca(QLatin1String(Id));
        t->SetCodempresa("01");
        t->SetData(QDateTime(QDate(2026, 5, 4), QTime(0, 0)));
        t->SetCodcliente("00000001");
        t->SetCodVendedor("0001");
        return t;
    }
    // Stores the exchange through the DAO on a connection of its own, which lasts until the end of
    // this statement. Details such as items, serials and lots must be added before the call.
    void grava(const TTroca_cab& Troca) { ASSERT_TRUE(TTroca_cabDao(banco.novaConexao().get()).InsereTroca(Troca)); }
    // An order item of the order Tipo/Codigo of customer 00000001.
    void pedidoi(const char* Tipo, const char* Codigo, const char* Prod, double Quantidade, double Rateado,
                 int IdItem, int Sequencia = 1)
    {
        // TOTALITEM and TOTALRATEADO both receive Rateado, and the unit price is Rateado /
        // Quantidade, so Quantidade must not be 0. For 4 units at 100 the price is 25.
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, QUANTIDADE, PRECOUNIT, TOTALITEM, TOTALRATEADO, ID_ITEM, SEQUENCIA) "
                                      "VALUES ('01', '%1', '%2', '00000001', '%3', '0000', %4, %5, %6, %7, %8, %9)")
                           .arg(QLatin1String(Tipo), QLatin1String(Codigo), QLatin1String(Prod))
                           .arg(Quantidade)
                           .arg(Rateado / Quantidade)
                           .arg(Rateado)
                           .arg(Rateado)
                           .arg(IdItem)
                           .arg(Sequencia));
    }

    // Points to the singleton and is not owned here; TearDown destroys the instance.
    TTrocaBO* bo = nullptr;
    ConexaoDosParametros parametros;
};

}  // namespace

TEST_F(TrocaBO, CreditOfTheExchange)
{
    auto t = troca("2600000001");
    // Line values are added without multiplying by the quantity: 10.005 + 20 = 30.005, which the
    // credit rounds to 30.01.
    t->GetItens()->Add(item("2600000001", 1, 1, 10.005));
    t->GetItens()->Add(item("2600000001", 2, 2, 20));
    // ADMIN's open cash register on the fixed day supplies the shift T2 that the credit row must
    // show.
    banco.executar("INSERT INTO ABERTURACAIXA (USUARIO, DT_ABERTURA, HORA_AB, CODEMPRESA, CODTURNO) "
                   "VALUES ('ADMIN', '2026-05-04', '08:00', '01', 'T2')");

    EXPECT_FALSE(bo->GravaCreditoTroca(nullptr, true));
    EXPECT_FALSE(bo->ExisteCreditoTroca(t.get()));
    // With true the credit is inserted, with false an existing one is updated. No row exists yet,
    // so the update has nothing to work on.
    EXPECT_FALSE(bo->GravaCreditoTroca(t.get(), false)) << "a change without a credit row changes nothing";
    ASSERT_TRUE(bo->GravaCreditoTroca(t.get(), true));
    // Reading the key in one string checks its parts together: branch 01, document type 99, the
    // exchange number, the customer and record type C. The zeros after it mean that no document
    // has used the credit.
    EXPECT_EQ(banco.valor("SELECT CODEMPRESA || TIPODOCUMENTO || DOCUMENTO || CODCLIENTE || TIPOREGISTRO || "
                          "TIPODOCUMENTOBAIXA || DOCUMENTOBAIXA || '|' || USUARIOINC || '|' || FORMORIGEMREGISTRO "
                          "|| '|' || CODTURNO FROM CREDITOS")
                  .toString(),
              "0199260000000100000001C000000000|ADMIN|FrmLancamentoDeTrocas|T2");
    EXPECT_DOUBLE_EQ(banco.valor("SELECT VALORMOVIMENTO FROM CREDITOS").toDouble(), 30.01)
        << "without a credit value of its own the exchange total, rounded";
    EXPECT_TRUE(bo->ExisteCreditoTroca(t.get()));

    // A credit value set on the business object takes the place of the items' total, here 12.5
    // instead of 30.01.
    bo->ValorCreditoTroca = 12.5;
    EXPECT_TRUE(bo->GravaCreditoTroca(t.get(), false));
    EXPECT_DOUBLE_EQ(banco.valor("SELECT VALORMOVIMENTO FROM CREDITOS").toDouble(), 12.5);

    // The reason is written when the change is refused; on success it keeps the value the caller
    // gave it.
    int motivo = -1;
    EXPECT_TRUE(bo->TrocaPodeSerAlterada(motivo, t.get()));
    EXPECT_EQ(motivo, -1);
    // Two uses by one document count once.
    for (const char* baixa : {"00000010", "00000010", "00000011"})
        banco.executar(QStringLiteral("INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, "
                                      "TIPOREGISTRO, TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, CODEMPRESAORIGEM, "
                                      "VALORMOVIMENTO) VALUES ('01', '99', '2600000001', '00000001', 'M', '51', "
                                      "'%1', '%2', 1)")
                           .arg(QLatin1String(baixa), QString::number(linhas("CREDITOS"))));
    // Reason 1 stands for a credit that documents have already used.
    EXPECT_FALSE(bo->TrocaPodeSerAlterada(motivo, t.get()));
    EXPECT_EQ(motivo, 1);
    int quantidade = 0;
    QString documentos;
    // Of the three movements, two belong to document 00000010, so the count is 2 and the list has
    // two entries. Each is quoted as type-number, ready for an SQL list.
    bo->RetornaMovimentosCredito(quantidade, "2600000001", documentos);
    EXPECT_EQ(quantidade, 2);
    EXPECT_EQ(documentos, "'51-00000010','51-00000011'");
    // Both results are overwritten when nothing is found, so the values of the previous call do
    // not survive.
    bo->RetornaMovimentosCredito(quantidade, "2600000009", documentos);
    EXPECT_EQ(quantidade, 0);
    EXPECT_EQ(documentos, "");

    // The second item is tied to an order in memory only. The credit movements are still stored,
    // yet the reason becomes 0: the items' document is reported ahead of the used credit.
    t->GetItens()->GetItem(1)->SetCodpedido("00000900");
    EXPECT_FALSE(bo->TrocaPodeSerAlterada(motivo, t.get()));
    EXPECT_EQ(motivo, 0) << "used by a document";

    EXPECT_TRUE(bo->ExcluiCreditoTroca(t.get()));
    EXPECT_FALSE(bo->ExisteCreditoTroca(t.get()));
}

TEST_F(TrocaBO, StockMovementsOfTheItems)
{
    // Product 000020 takes its stock from 000021. The factor of 0 on a multiplying conversion must
    // leave the quantity as it is instead of making it 0.
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE, CODPRODBAIXA, FATORCONVBAIXA, "
                   "MULTDIVBAIXA) VALUES ('000020', 'CAIXA', 'R', 0, '000021', 0, 'M')");
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE) VALUES ('000021', 'UNIDADE', 'R', 0)");
    auto t = troca("2600000001");
    t->GetItens()->Add(item("2600000001", 1, 10, 100));
    auto* baixa = item("2600000001", 2, 3, 30);
    baixa->SetCodprod("000020");
    t->GetItens()->Add(baixa);

    EXPECT_FALSE(bo->GravaMovimentoEstoque(troca("2600000009").get(), "I")) << "no items";
    // "I" writes the movements and "E", further down, removes them again.
    ASSERT_TRUE(bo->GravaMovimentoEstoque(t.get(), "I"));
    // An exchange moves stock under type 09 with the customer as agent, and ID_ITEM is the item's
    // number within the exchange.
    EXPECT_EQ(banco.valor("SELECT TIPOMOV || '|' || CODIGOAGENTE || '|' || ID_ITEM FROM MVGERAL "
                          "WHERE CODPROD = '000010'")
                  .toString(),
              "09|00000001|1");
    // 10 units at a line value of 100 enter at a price of 100 / 10 = 10.
    EXPECT_DOUBLE_EQ(banco.valor("SELECT QUANTIDADE FROM MVGERAL WHERE CODPROD = '000010'").toDouble(), 10);
    EXPECT_DOUBLE_EQ(banco.valor("SELECT PRECOENTRADA FROM MVGERAL WHERE CODPROD = '000010'").toDouble(), 10)
        << "entry price = value / quantity";
    // The movement is booked on 000021, the product deducted from, with the 3 units that were
    // exchanged of 000020.
    EXPECT_DOUBLE_EQ(banco.valor("SELECT QUANTIDADE FROM MVGERAL WHERE CODPROD = '000021' AND CODGRADE = '0000'")
                         .toDouble(),
                     3)
        << "a deduction product without factor takes the quantity unchanged";

    ASSERT_TRUE(bo->GravaMovimentoEstoque(t.get(), "E"));
    EXPECT_EQ(linhas("MVGERAL"), 0);

    // A unit that divides by a factor of 0 is refused, not moved.
    banco.executar("INSERT INTO PRODUNID (CODPROD, UNIDADE, FATORCONVERSAO, MULTDIVIDE) VALUES ('000010', 'CX', 0, 'D')");
    // From here the first item uses a unit that divides by 0. Unlike the deduction factor above,
    // this one has no harmless reading, so the call must throw.
    t->GetItens()->GetItem(0)->SetUnidade("CX");
    try {
        bo->GravaMovimentoEstoque(t.get(), "I");
        ADD_FAILURE() << "a division by a factor of 0";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Fator de conversão zero na unidade do produto 000010.\rException");
    }
    // Nothing is left behind for the second item either, although its own conversion is valid.
    EXPECT_EQ(linhas("MVGERAL"), 0);

    // A row written without a stock mark counts as pending, provided it is tied to an order.
    banco.executar("INSERT INTO TROCA_ITEM (IDTROCA, IDITEMTROCA, CODCLIENTE, TIPODOCTO, CODPEDIDO) "
                   "VALUES ('2600000002', 1, '00000001', '51', '00000900')");
    EXPECT_TRUE(bo->ExistemTrocasEstoquePendente());
    // The row is picked by customer, order type and order number. Once it is marked with 1 the
    // pending check turns false.
    EXPECT_TRUE(bo->AtualizaEstoqueProcessado("00000001", "51", 1, "00000900"));
    EXPECT_FALSE(bo->ExistemTrocasEstoquePendente());
    // No item is tied to order 00000901, and an update that touches no row answers false.
    EXPECT_FALSE(bo->AtualizaEstoqueProcessado("00000001", "51", 1, "00000901"));
    EXPECT_FALSE(bo->ExistemTrocasNaoImportadas());
}

TEST_F(TrocaBO, SerialAndLotRowsOfTheExchange)
{
    auto t = troca("2600000001");
    auto* comSerie = item("2600000001", 1, 1, 50);
    auto* s = new TTroca_item_complemento_serie;
    s->SetCodserie("SN-1");
    comSerie->GetSeries()->Add(s);
    auto* comLote = item("2600000001", 2, 3, 30);
    // The two lots add up to the item's quantity: 1 of L1 and 2 of L2 make 3.
    for (auto [codigo, quantidade] : {std::pair{"L1", 1.0}, std::pair{"L2", 2.0}}) {
        auto* l = new TTroca_item_complemento_lote;
        l->SetCodlote(QLatin1String(codigo));
        l->SetQuantidade(quantidade);
        comLote->GetLotes()->Add(l);
    }
    t->GetItens()->Add(comSerie);
    t->GetItens()->Add(comLote);

    ASSERT_TRUE(bo->GravaSeriesTroca(t.get()));
    // The serial row is keyed like a stock movement: type 09, the exchange number as document and
    // the customer as agent.
    EXPECT_EQ(banco.valor("SELECT TRIM(NUMSERIE) || '|' || TIPOMOV || '|' || DOCUMENTO || '|' || CODIGOAGENTE || "
                          "'|' || ID_ITEM FROM CONTSER")
                  .toString(),
              "SN-1|09|2600000001|00000001|1");
    ASSERT_TRUE(bo->GravaLotesTroca(t.get()));
    // LOTES keeps a row per lot with the origin order in NUMDOCORIG, while MVLOTES ties the same
    // lots to item 2 of the exchange.
    EXPECT_EQ(linhas("LOTES WHERE DOCUMENTO = '2600000001' AND TIPOMOV = '09' AND NUMDOCORIG = '00000777'"), 2);
    EXPECT_EQ(linhas("MVLOTES WHERE DOCUMENTO = '2600000001' AND ID_ITEM = 2"), 2);
    // The price is the line value over the whole quantity, 30 / 3 = 10, and not the value shared
    // out by lot.
    EXPECT_DOUBLE_EQ(banco.valor("SELECT PRECO FROM LOTES WHERE CODLOTE = 'L2'").toDouble(), 10)
        << "every unit of the item at one price";

    EXPECT_TRUE(bo->ExcluiSeriesTroca(t.get()));
    EXPECT_EQ(linhas("CONTSER"), 0);
    EXPECT_TRUE(bo->ExcluiLotesTroca(t.get()));
    EXPECT_EQ(linhas("LOTES") + linhas("MVLOTES"), 0);
    EXPECT_FALSE(bo->ExcluiLotesTroca(t.get())) << "the stored lots are gone: the deletion fails";

    auto semComplementos = troca("2600000002");
    semComplementos->GetItens()->Add(item("2600000002", 1, 1, 1));
    // Items without serials or lots are a success with nothing to store, while the exchange
    // without any item further down is refused.
    EXPECT_TRUE(bo->GravaSeriesTroca(semComplementos.get()));
    EXPECT_TRUE(bo->GravaLotesTroca(semComplementos.get()));
    EXPECT_FALSE(bo->GravaLotesTroca(troca("2600000003").get()));
}

TEST_F(TrocaBO, ExchangesTakenOffAnOrderOfASeveralOrdersInvoice)
{
    // Order 55/00000777: item 41 of 4 units (net 100), item 42 of 2 units
    // (net 50) and item 43 of 5 units (net 60).
    pedidoi("55", "00000777", "000010", 4, 100, 41, 1);
    pedidoi("55", "00000777", "000010", 2, 50, 42, 2);
    pedidoi("55", "00000777", "000010", 5, 60, 43, 3);
    auto t = troca("2600000001");
    // One of the 4 units of item 41 comes back, and both units of item 42. Item 43 is not
    // exchanged.
    t->GetItens()->Add(item("2600000001", 1, 1, 25, "55", "00000777", 41));
    t->GetItens()->Add(item("2600000001", 2, 2, 50, "55", "00000777", 42));
    grava(*t);

    // Builds a new order on each call, because AbateTrocasPedido changes the order it is given.
    auto pedido = [] {
        auto p = std::make_unique<TPedidoc>();
        p->SetCodempresa("01");
        p->SetTipopedido("55");
        p->SetCodpedido("00000777");
        auto itens = std::make_shared<TColPedidoi>();
        // The gross price of 30 differs from the net one on purpose. Item 41 has a net price of
        // 100 / 4 = 25 against 30 gross, so the two ways of reducing the order give different
        // totals.
        const double quantidades[] = {4, 2, 5}, rateados[] = {100, 50, 60}, unitarios[] = {30, 30, 30};
        for (int i = 0; i < 3; ++i) {
            auto it = std::make_unique<TPedidoi>();
            it->SetCodempresa("01");
            it->SetTipopedido("55");
            it->SetCodpedido("00000777");
            it->SetCodcliente("00000001");
            auto produto = std::make_shared<TProduto>();
            produto->SetCodprod("000010");
            it->SetProduto(produto);
            it->SetCodgrade("0000");
            it->SetQuantidade(quantidades[i]);
            it->SetTotalrateado(rateados[i]);
            it->SetPrecounit(unitarios[i]);
            it->SetTotalitem(unitarios[i] * quantidades[i]);
            // The ids 41 to 43 match the stored rows, and the exchanges refer to those ids.
            it->SetId_Item(41 + i);
            it->SetSequencia(1 + i);
            itens->Add(std::move(it));
        }
        p->SetItens(itens);
        return p;
    };

    const struct {
        bool liquido;
        double totalPrimeiro;
        double totalPedido;
    } casos[] = {
        {true, 75, 75 + 150},    // (100 / 4) x 3 left, plus item 43 unchanged
        {false, 90, 90 + 150},   // 30 x 3 left
    };
    for (const auto& c : casos) {
        auto p = pedido();
        // The first flag chooses the base for the units that remain: the net price with true, the
        // gross unit price with false.
        bo->AbateTrocasPedido(c.liquido, p.get());
        ASSERT_EQ(p->GetItens()->Count(), 2) << "the item exchanged whole leaves the order";
        EXPECT_DOUBLE_EQ(p->GetItens()->GetItem(0)->GetQuantidade(), 3);
        EXPECT_DOUBLE_EQ(p->GetItens()->GetItem(0)->GetTotalitem(), c.totalPrimeiro) << c.liquido;
        // Item 43 has moved up to index 1, since item 42 was removed and not just set to zero.
        EXPECT_EQ(p->GetItens()->GetItem(1)->GetId_Item(), 43);
        // The order was built without a total, so this value comes from the call: 75 + 150 = 225
        // net, or 90 + 150 = 240 gross. Item 43 keeps its gross 5 x 30 = 150 in both cases.
        EXPECT_DOUBLE_EQ(p->GetTotalpedido(), c.totalPedido) << c.liquido;
    }

    // The order's products (11 units) are not all exchanged: the message stays.
    auto p = pedido();
    double quantidade = 0, valor = 0;
    QString mensagem = "antes";
    // Exchanged so far: 1 + 2 = 3 units worth 25 + 50 = 75.
    bo->VerificaTrocasPedido(p.get(), quantidade, mensagem, valor);
    EXPECT_DOUBLE_EQ(quantidade, 3);
    EXPECT_DOUBLE_EQ(valor, 75);
    EXPECT_EQ(mensagem, "antes");
    auto resto = troca("2600000002");
    // The second exchange takes the last 3 units of item 41 and the 5 of item 43. With the 3 from
    // before that makes 11, the whole order, and the message is now written with both exchange
    // numbers.
    resto->GetItens()->Add(item("2600000002", 1, 3, 10, "55", "00000777", 41));
    resto->GetItens()->Add(item("2600000002", 2, 5, 10, "55", "00000777", 43));
    grava(*resto);
    bo->VerificaTrocasPedido(p.get(), quantidade, mensagem, valor);
    EXPECT_EQ(mensagem, "O pedido não poderá ser selecionado, pois há \rlançamento de troca(s) para todos os itens.\r"
                        "Troca(s): 2600000001, 2600000002");
}

TEST_F(TrocaBO, ItemsTiedToAndUntiedFromTheDocumentThatUsesThem)
{
    auto t = troca("2600000001");
    t->GetItens()->Add(item("2600000001", 1, 1, 25));
    t->GetItens()->Add(item("2600000001", 2, 1, 25));
    grava(*t);
    // COALESCE turns NULL into an empty string, so a column that was not filled and one that was
    // cleared compare alike.
    auto campo = [&](const char* Coluna, int Item) {
        return banco.valor(QStringLiteral("SELECT COALESCE(%1, '') FROM TROCA_ITEM WHERE IDITEMTROCA = %2")
                               .arg(QLatin1String(Coluna))
                               .arg(Item))
            .toString();
    };

    EXPECT_FALSE(bo->AtualizaDocumentoTroca("01", "", "", {}, 1, "1", "00000055", "", "", "", ""))
        << "no return rows and no exchange: nothing to update";
    EXPECT_TRUE(bo->ItensTrocaLivres("2600000001"));

    // The invoice entry ties the whole exchange to order 51/00000900.
    EXPECT_TRUE(bo->AtualizaDocumentoTroca("01", "", "2600000001", {}, 2, "", "", "00000900", "51", "00000090", ""));
    EXPECT_EQ(campo("CODPEDIDO", 2) + campo("TIPODOCTO", 2) + campo("CODCLIENTE", 2), "000009005100000090");
    EXPECT_FALSE(bo->ItensTrocaLivres("2600000001"));
    // The situation goes from 2 here to 1 when the return row and its coupon are recorded, and
    // back to 0 after the items are untied.
    EXPECT_EQ(bo->RetornaSituacaoTrocaPedido({}, "00000900", "01"), 2);

    // A return row of the order names item 2 only, with its coupon.
    banco.executar("INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, SEQUENCIA, "
                   "ID_ITEM, CODESTOQUE, TIPOESTOQUE, DOCTOORIGEM, COMPDOCTOORIGEM, TIPODOCTOORIGEM, ID_ITEMORIGEM, "
                   "QUANTIDADE, IDTROCA, IDITEMTROCA) VALUES ('01', '51', '00000900', '000010', '0000', 1, 1, '', '', "
                   "'0000001234', '02', 'CF', 1, 1, '2600000001', 2)");
    EXPECT_TRUE(bo->AtualizaDocumentoTroca("01", "51", "", {}, 0, "", "", "00000900", "51", "00000090", "00000900"));
    // The coupon number joins COMPDOCTOORIGEM "02" with the last eight digits of DOCTOORIGEM
    // "0000001234", which gives "0200001234".
    EXPECT_EQ(campo("DOCUMENTOFISCAL", 2), "0200001234");
    EXPECT_EQ(campo("DOCUMENTOFISCAL", 1), "");
    EXPECT_EQ(bo->RetornaSituacaoTrocaPedido({}, "00000900", "01"), 1);

    EXPECT_TRUE(bo->AtualizaDocumentoTroca("01", "51", "2600000001", {}, 1, "1", "00000055", "", "", "", "00000900"));
    // Number and series are read together: "00000055" followed by "1".
    EXPECT_EQ(campo("NUMNF", 2) + campo("SERIE", 2), "000000551");
    EXPECT_EQ(campo("NUMNF", 1), "") << "the return rows name item 2 only";

    // Marks the stock as processed first, so that the next call's reset to 0 can be seen.
    banco.executar("UPDATE TROCA_ITEM SET ESTOQUEPROCESSADO = 1");
    // With true the invoice is taken off while the order stays tied; with false, further down, the
    // order and the coupon are removed too.
    EXPECT_TRUE(bo->DesvinculaTrocaDocumento("00000090", "00000900", true));
    EXPECT_EQ(campo("NUMNF", 2) + campo("CODPEDIDO", 2), "00000900");
    EXPECT_EQ(campo("ESTOQUEPROCESSADO", 2), "0") << "the stock moves with the document's billing";
    EXPECT_TRUE(bo->DesvinculaTrocaDocumento("00000090", "00000900", false));
    // Item 1 is untied as well, although the return row did not name it: the rows are found by
    // customer and order.
    EXPECT_EQ(campo("CODPEDIDO", 2) + campo("DOCUMENTOFISCAL", 2) + campo("TIPODOCTO", 1), "");
    EXPECT_EQ(bo->RetornaSituacaoTrocaPedido({}, "00000900", "01"), 0);

    EXPECT_TRUE(bo->ExisteTrocaDocumento("55", "00000777", "01"));
    EXPECT_FALSE(bo->ExisteTrocaDocumento("51", "00000777", "01"));
    EXPECT_FALSE(bo->ExisteTrocaDocumento("55", "", "01"));
    QString ids;
    bo->RetornaTrocasDocumento("01", "000010", "", "00000777", "55", false, ids);
    // Both items of the exchange match the document, yet its number is listed once.
    EXPECT_EQ(ids, "2600000001");
}

TEST_F(TrocaBO, OrderBuiltFromExchanges)
{
    // The stored item has id 41, while the exchange item made below gives 7 as its origin id.
    // Finding 41 therefore cannot rest on that id.
    pedidoi("55", "00000777", "000010", 4, 100, 41);
    banco.executar("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO) "
                   "VALUES ('01', '00000321', '1', '55', '00000777')");
    TColTroca_cab trocas;
    auto t = troca("2600000001");
    auto* achado = item("2600000001", 1, 2, 50, "55", "00000777", 7);
    achado->SetValorUnitarioOriginal(25);
    // Order 55/00000778 has no stored items, so this item and the next one exercise the two
    // fallbacks for the id.
    auto* semOrigemItem = item("2600000001", 2, 1, 10, "55", "00000778", 7);
    auto* semNada = item("2600000001", 3, 1, 10, "55", "00000778", 0);
    t->GetItens()->Add(achado);
    t->GetItens()->Add(semOrigemItem);
    t->GetItens()->Add(semNada);
    // release() hands the exchange over to the list; t must not be used after this line.
    trocas.Add(t.release());

    EXPECT_FALSE(bo->MontaPedidoTrocas(false, false, nullptr));
    // With both flags false the header takes its order and customer from the origin of the items.
    // The items come from orders 777 and 778, and the first one decides.
    const auto pedido = bo->MontaPedidoTrocas(false, false, &trocas);
    ASSERT_TRUE(pedido);
    EXPECT_EQ(pedido->GetTipopedido() + pedido->GetCodpedido() + pedido->GetCodcliente(), "550000077700000001");
    EXPECT_EQ(pedido->GetCodprazo(), "000");
    EXPECT_EQ(pedido->GetCodvendedor(), "0001");
    ASSERT_EQ(pedido->GetItens()->Count(), 3);
    const TPedidoi* primeiro = pedido->GetItens()->GetItem(0);
    EXPECT_EQ(primeiro->GetId_Item(), 41) << "the origin item found";
    // 2 units at the original unit price of 25 make 50.
    EXPECT_DOUBLE_EQ(primeiro->GetTotalitem(), 50);
    EXPECT_EQ(primeiro->GetIdTroca(), "2600000001");
    EXPECT_EQ(primeiro->GetDescricaoLivre(), "00000321") << "the pre-sale's several-orders invoice";
    EXPECT_EQ(pedido->GetItens()->GetItem(1)->GetId_Item(), 7) << "not found: the item's origin id";
    EXPECT_EQ(pedido->GetItens()->GetItem(2)->GetId_Item(), 3) << "nor that: the exchange item's number";

    // With the first flag true the order is made for the branch: its own customer, found by the
    // shared CGC, and no order number.
    const auto daFilial = bo->MontaPedidoTrocas(true, false, &trocas);
    EXPECT_EQ(daFilial->GetCodcliente(), "00000090");
    EXPECT_EQ(daFilial->GetCodpedido(), "");
}

TEST_F(TrocaBO, SerialsAndLotsStillOpenOnTheOriginDocument)
{
    // Invoice order 51/00000500 sold lot L1 (10 units) on item 7 and lot L2
    // (3 units) on item 8; pre-sale 55/00000501 sold L1 on two items.
    auto lote = [&](const char* Tipo, const char* Doc, const char* Codlote, double Qtde, int IdItem) {
        banco.executar(QStringLiteral("INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, "
                                      "ID_ITEM, QUANTIDADE) VALUES ('01', '%1', '%2', '000010', '%3', %4, %5)")
                           .arg(QLatin1String(Tipo), QLatin1String(Doc), QLatin1String(Codlote))
                           .arg(IdItem)
                           .arg(Qtde));
    };
    lote("51", "00000500", "L1", 10, 7);
    lote("51", "00000500", "L2", 3, 8);
    lote("55", "00000501", "L1", 2, 1);
    lote("55", "00000501", "L1", 3, 2);
    // Two exchanges take 4 and 6 units of L1 back from item 7, which uses up the 10 that were
    // sold.
    for (auto [id, qtde] : {std::pair{"2600000001", 4.0}, std::pair{"2600000002", 6.0}}) {
        auto t = troca(id);
        auto* i = item(id, 1, qtde, 10, "51", "00000500", 7);
        auto* l = new TTroca_item_complemento_lote;
        l->SetIdtroca(QLatin1String(id));
        l->SetIditemtroca(1);
        l->SetCodlote("L1");
        l->SetQuantidade(qtde);
        i->GetLotes()->Add(l);
        t->GetItens()->Add(i);
        grava(*t);
    }
    const auto lotes = bo->RetornaLotesDisponiveis("000010", "01", 7, "00000500", "51");
    ASSERT_TRUE(lotes);
    // L2 belongs to item 8 and stays out. L1 is still listed although nothing of it is open, so a
    // caller has to look at the available quantity and not just at the list.
    ASSERT_EQ(lotes->Count(), 1);
    EXPECT_EQ(lotes->GetItem(0)->GetCodlote(), "L1");
    EXPECT_DOUBLE_EQ(lotes->GetItem(0)->GetQuantidadeDisponivel(), 0) << "10 sold, 4 and 6 exchanged";
    // Item 99 does not exist on the pre-sale. The item id is ignored for this type, and the 2 and
    // 3 units of L1 add up to 5.
    const auto preVenda = bo->RetornaLotesDisponiveis("000010", "01", 99, "00000501", "55");
    ASSERT_TRUE(preVenda);
    EXPECT_DOUBLE_EQ(preVenda->GetItem(0)->GetQuantidadeDisponivel(), 5) << "a pre-sale's items are taken together";
    EXPECT_EQ(bo->RetornaLotesItemTroca("2600000002", "000010", 1)->GetItem(0)->GetQuantidade(), 6);

    // Serials SN-1 and SN-2 left with item 7; SN-1 came back in exchange 3.
    auto serie = [&](const char* Numero, const char* Tipo, const char* Doc, int Sequencia, const char* Atual) {
        // Sequencia orders the movements of a serial number; the check for a later sale at the end
        // depends on it. Item 7 is fixed for every row.
        banco.executar(QStringLiteral("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                                      "CODIGOAGENTE, SEQUENCIA, MOVATUAL, ID_ITEM) VALUES ('%1', '000010', '01', '%2', "
                                      "'%3', '00000001', %4, '%5', 7)")
                           .arg(QLatin1String(Numero), QLatin1String(Tipo), QLatin1String(Doc))
                           .arg(Sequencia)
                           .arg(QLatin1String(Atual)));
    };
    serie("SN-1", "51", "00000500", 1, "S");
    serie("SN-2", "51", "00000500", 2, "S");
    auto t = troca("2600000003");
    auto* i = item("2600000003", 1, 1, 10, "51", "00000500", 7);
    auto* s = new TTroca_item_complemento_serie;
    s->SetIdtroca("2600000003");
    s->SetIditemtroca(1);
    s->SetCodserie("SN-1");
    i->GetSeries()->Add(s);
    t->GetItens()->Add(i);
    grava(*t);
    const auto abertas = bo->RetornaSeriesDisponiveis("000010", "01", 7, "00000500", "51");
    ASSERT_TRUE(abertas);
    // A serial taken back leaves the list, unlike a used-up lot, which stays with quantity 0.
    ASSERT_EQ(abertas->Count(), 1);
    EXPECT_EQ(abertas->GetItem(0)->GetCodserie(), "SN-2");
    const auto tomadas = bo->RetornaSeriesTroca("01", "00000500", "51", "000010", "2600000003");
    ASSERT_TRUE(tomadas);
    EXPECT_EQ(tomadas->GetItem(0)->GetCodserie(), "SN-1");
    // An empty product gives no result at all instead of the serials of every product.
    EXPECT_FALSE(bo->RetornaSeriesTroca("01", "00000500", "51", "", "2600000003"));
    EXPECT_EQ(bo->RetornaSeriesItemTroca("2600000003", "000010", 1)->Count(), 1);
    const auto porSerie = bo->RetornaTrocaPorSerie("SN-1");
    ASSERT_TRUE(porSerie);
    // The search by serial returns the exchanged item, which leads back to the order that sold it.
    EXPECT_EQ(porSerie->GetCoddoctoorigem(), "00000500");
    EXPECT_FALSE(bo->RetornaTrocaPorSerie("SN-9"));

    // The exchange's own serial row, then a later sale of it.
    EXPECT_FALSE(bo->SerieVendidaAposTroca("000010", "SN-1", "2600000003")) << "no row of the exchange";
    serie("SN-1", "09", "2600000003", 3, "N");
    // The sale with sequence 1 came before the exchange's row with sequence 3 and does not count.
    // The one added next has sequence 4 and does.
    EXPECT_FALSE(bo->SerieVendidaAposTroca("000010", "SN-1", "2600000003"));
    serie("SN-1", "51", "00000600", 4, "S");
    EXPECT_TRUE(bo->SerieVendidaAposTroca("000010", "SN-1", "2600000003"));
}

TEST_F(TrocaBO, ChosenOriginDocumentIsCheckedAndReplacedByTheOrderThatImportedIt)
{
    // Catches the messages the business object shows, so that they can be compared and no window
    // waits for an answer.
    DialogosRoteirizados dialogos;
    auto pedido = [&](const char* Tipo, const char* Codigo, const char* Faturado, const char* TipoImp = "",
                      const char* CodImp = "") {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO, "
                                      "CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO, DATAPEDIDO, "
                                      "TOTALPEDIDO, CODOPER) VALUES ('01', '%1', '%2', '00000001', '%3', '01', '%4', "
                                      "'%5', '2026-05-02', 100, '001')")
                           .arg(QLatin1String(Tipo), QLatin1String(Codigo), QLatin1String(Faturado),
                                QLatin1String(TipoImp), QLatin1String(CodImp)));
    };
    // Order 777 was imported into 51/00000900, which is billed, and 778 into 51/00000901, which is
    // not. That one difference separates the accepted case from the refused one below.
    pedido("55", "00000777", "S");
    pedido("51", "00000900", "S", "55", "00000777");
    pedido("55", "00000778", "S");
    pedido("51", "00000901", "N", "55", "00000778");
    // Document 779 has no order header; its link to an invoice of several orders is enough to
    // refuse it.
    banco.executar("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO) "
                   "VALUES ('01', '00000321', '1', '55', '00000779')");

    // Each case gives the document chosen, whether it is accepted, the document it ends up as, and
    // the message shown, with null for none.
    const struct {
        const char* tipo;
        const char* codigo;
        bool aceito;
        const char* tipoFinal;
        const char* codigoFinal;
        const char* mensagem;
    } casos[] = {
        {"56", "01000090", true, "56", "01000090", nullptr},
        {"55", "00000777", true, "51", "00000900",
         "O documento selecionado foi importado para um novo pedido. A troca será feita referênciando o pedido "
         "51/00000900."},
        {"55", "00000778", false, "51", "00000901",
         "O documento selecionado foi importado para um novo pedido e este não está faturado. Para realizar a "
         "troca, desfaça a importação, excluindo o pedido 51/00000901, ou fature o mesmo."},
        {"55", "00000779", false, "55", "00000779",
         "O documento selecionado está associado a uma nota de vários pedidos:\rNúmero 00000321, série 1.\r\r"
         "A troca não poderá ser realizada!\rNeste caso será necessário emitir uma nota fiscal de devolução."},
        {"51", "00000900", true, "51", "00000900", nullptr},
    };
    for (const auto& c : casos) {
        // Clears the texts of the previous case, since the list below must match exactly.
        dialogos.limpar();
        // The starting values match no document, so the check below shows that both results are
        // written even when the document is refused.
        QString tipo = "XX", codigo = "YY";
        EXPECT_EQ(bo->ValidaDocumentoOrigem(tipo, codigo, QLatin1String(c.codigo), QLatin1String(c.tipo)), c.aceito)
            << c.codigo;
        EXPECT_EQ(tipo + "/" + codigo, QLatin1String(c.tipoFinal) + "/" + QLatin1String(c.codigoFinal));
        EXPECT_EQ(dialogos.textos(), c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{})
            << c.codigo;
    }

    bool noPeriodo = true;
    // The orders are dated 2026-05-02, inside this range.
    const QDateTime de(QDate(2026, 5, 1), QTime(0, 0)), ate(QDate(2026, 5, 3), QTime(0, 0));
    EXPECT_TRUE(bo->PedidoPossuiDocumentoFiscal("00000777", "01", {}, de, ate, noPeriodo));
    EXPECT_TRUE(noPeriodo);
    EXPECT_FALSE(bo->PedidoPossuiDocumentoFiscal("00000778", "01", {"55"}, de, ate, noPeriodo)) << "not billed";
    EXPECT_TRUE(noPeriodo);
    // No order of type 56 has this number, and the flag turns false. In the call before, the
    // answer was false while the flag stayed true, so the two results have to be read separately.
    EXPECT_FALSE(bo->PedidoPossuiDocumentoFiscal("00000777", "01", {"56"}, de, ate, noPeriodo));
    EXPECT_FALSE(noPeriodo);

    QString codigos;
    QStringList lista{"velha"};
    // One importing order is not several: 51/00000900 is the only one until 00000902 is added
    // below.
    EXPECT_FALSE(bo->PedidoImportadoVariosDocumentos("01", "55", "00000777", {}, codigos, lista));
    pedido("51", "00000902", "S", "55", "00000777");
    pedidoi("55", "00000777", "000010", 1, 10, 41);
    EXPECT_TRUE(bo->PedidoImportadoVariosDocumentos("01", "55", "00000777", "000010", codigos, lista));
    EXPECT_EQ(codigos, "\"00000900\",\"00000902\"");
    // The old entry "velha" is gone: the list is replaced, not added to.
    EXPECT_EQ(lista, QStringList({"Tipo: \"51\" Docto: \"00000900\"", "Tipo: \"51\" Docto: \"00000902\""}));

    QString cliente;
    bo->RetornaClienteFilial("01", cliente);
    EXPECT_EQ(cliente, "00000090");
}

TEST_F(TrocaBO, OriginDocumentSearchAndQuantitiesStillOpen)
{
    // Operation 001 is an ordinary sale; 002 is marked in DEVVENDA as a return of sales, and the
    // search must leave its orders out.
    banco.executar("INSERT INTO CDOPERC (CODOPER, DEVVENDA, DEVCMP, TPOPERACAO) VALUES ('001', 'N', 'N', '2')");
    banco.executar("INSERT INTO CDOPERC (CODOPER, DEVVENDA, DEVCMP, TPOPERACAO) VALUES ('002', 'S', 'N', '2')");
    auto pedido = [&](const char* Tipo, const char* Codigo, const char* Data, const char* Oper = "001") {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO, "
                                      "DATAPEDIDO, TOTALPEDIDO, CODOPER, CODVENDEDOR) VALUES ('01', '%1', '%2', "
                                      "'00000001', 'S', '%3', 100, '%4', '0001')")
                           .arg(QLatin1String(Tipo), QLatin1String(Codigo), QLatin1String(Data), QLatin1String(Oper)));
    };
    // Four orders, each with its own role: 500 is a sale within May, 501 a pre-sale a day later,
    // 502 lies before the period and 503 uses the return operation.
    pedido("51", "00000500", "2026-05-02");
    pedido("55", "00000501", "2026-05-03");
    pedido("51", "00000502", "2026-04-01");
    pedido("51", "00000503", "2026-05-02", "002");
    pedidoi("51", "00000500", "000010", 5, 50, 7);
    pedidoi("55", "00000501", "000010", 1, 10, 8);
    pedidoi("51", "00000502", "000010", 1, 10, 9);
    pedidoi("51", "00000503", "000010", 1, 10, 10);

    // Runs the document query built for a filter and gives the hits as type/number in the order
    // they came. The item query is built by the same call but not used here.
    auto documentos = [&](const TTrocaBO::TFiltroDocumentosOrigem& F) {
        TCondicaoSQL docs, itens;
        bo->MontaSqlDocumentosOrigem(F, docs, itens);
        QStringList achados;
        percorrer(TConexao::getInstancia()->GetConexao(), docs, [&](TSQLQuery& q) {
            achados << q.FieldByName("TIPOPEDIDO").AsString() + "/" + q.FieldByName("CODPEDIDO").AsString();
            return true;
        });
        return achados;
    };
    TTrocaBO::TFiltroDocumentosOrigem filtro;
    filtro.DataInicial = QDateTime(QDate(2026, 5, 1), QTime(0, 0));
    filtro.DataFinal = QDateTime(QDate(2026, 5, 31), QTime(0, 0));
    EXPECT_EQ(documentos(filtro), QStringList({"55/00000501", "51/00000500"}))
        << "newest first; returns and other periods left out";
    filtro.SemPreVenda = true;
    EXPECT_EQ(documentos(filtro), QStringList({"51/00000500"}));
    // SemPreVenda is still set from the step before, and the April order is found although the
    // dates of May are still in the filter.
    filtro.Documentos = QStringList{"00000502"};
    EXPECT_EQ(documentos(filtro), QStringList({"51/00000502"})) << "a number given ignores the period";

    // Item of 5 units: open = 5 - exchanged - returned, never below 0.
    auto aberto = [&] {
        TTrocaBO::TFiltroDocumentosOrigem f;
        TCondicaoSQL docs, itens;
        bo->MontaSqlDocumentosOrigem(f, docs, itens);
        // The item query expects its document from outside, so the three key values are added by
        // hand before it runs.
        itens.Parametros << qMakePair(QStringLiteral("Codempresa"), QVariant("01"))
                         << qMakePair(QStringLiteral("Tipopedido"), QVariant("51"))
                         << qMakePair(QStringLiteral("Codpedido"), QVariant("00000500"));
        // -1 would show that the query returned no row, which is a different outcome from an open
        // quantity of 0.
        double quantidade = -1;
        percorrer(TConexao::getInstancia()->GetConexao(), itens, [&](TSQLQuery& q) {
            quantidade = q.FieldByName("QUANTIDADE").AsFloat();
            EXPECT_DOUBLE_EQ(q.FieldByName("PRECOUNIT").AsFloat(), 10);
            EXPECT_EQ(q.FieldByName("DESCGRADE").AsString(), QString::fromUtf8("0000 - GRADE PADRÃO"));
            return false;
        });
        return quantidade;
    };
    EXPECT_DOUBLE_EQ(aberto(), 5);
    auto t = troca("2600000001");
    t->GetItens()->Add(item("2600000001", 1, 2, 20, "51", "00000500", 7));
    grava(*t);
    // The return row sits on order 00000503 but points to item 7 of 00000500 through DOCTOORIGEM
    // and ID_ITEMORIGEM. It therefore lowers the quantity of 00000500: 5 - 2 - 1 = 2.
    banco.executar("INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, SEQUENCIA, "
                   "ID_ITEM, CODESTOQUE, TIPOESTOQUE, DOCTOORIGEM, COMPDOCTOORIGEM, TIPODOCTOORIGEM, ID_ITEMORIGEM, "
                   "QUANTIDADE) VALUES ('01', '51', '00000503', '000010', '0000', 1, 10, '', '', '00000500', '51', "
                   "'PD', 7, 1)");
    EXPECT_DOUBLE_EQ(aberto(), 2) << "2 exchanged and 1 returned";
    auto mais = troca("2600000002");
    mais->GetItens()->Add(item("2600000002", 1, 4, 40, "51", "00000500", 7));
    grava(*mais);
    // 5 units less 6 exchanged and 1 returned would be -2, and the query answers 0.
    EXPECT_DOUBLE_EQ(aberto(), 0) << "6 exchanged: nothing open, not a negative quantity";
    // Starts from an empty filter, so that neither the document number nor SemPreVenda hides the
    // result.
    filtro = {};
    filtro.DataInicial = QDateTime(QDate(2026, 5, 1), QTime(0, 0));
    filtro.DataFinal = QDateTime(QDate(2026, 5, 31), QTime(0, 0));
    EXPECT_EQ(documentos(filtro), QStringList({"55/00000501"})) << "a document exchanged whole is left out";
}

}  // namespace teste_model_pedidos_trocas_troca_bo_test
