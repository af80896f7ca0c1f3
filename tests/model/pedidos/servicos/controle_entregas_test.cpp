// Exchanges and sale returns meeting the delivery control on a real
// database: the lines of what comes back per origin document and product,
// the delivery items an exchange took over, wrote and gives back, the
// in-use mark of a delivery, and the origin questions of the exchange
// screen about deliveries.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "model/estoque/entregas/entregac.h"
#include "model/estoque/entregas/entregai.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/servicos/controle_entregas_controller.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "model/pedidos/trocas/troca_bo.h"
#include "model/pedidos/trocas/troca_cab.h"
#include "params/faturamento/cdoperc.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <gtest/gtest.h>

namespace teste_model_pedidos_servicos_controle_entregas_test {

namespace {

// Sets up one delivery that the tests share, with a fixed clock and a logged user. The tests call
// the controller's static methods and then look at the rows through banco, so a change to the
// three base items alters the counts and pending sums expected in several of them.
class ControleEntregas : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The clock is global to the program, so it is fixed here and let go again in TearDown.
        relogio::fixar(QDateTime(QDate(2026, 5, 4), QTime(15, 30)));
        // Branch and user come from the session; ADMIN is the name that the in-use mark is
        // expected to carry.
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        TSessao::getInstancia()->DefineUsuario(QStringLiteral("ADMIN"));
        // Order 55/00000777 is delivered under header 5: product 000010 in
        // two pending items (2 + 3) and product 000011 in one (4).
        banco.executar("INSERT INTO ENTREGAC (IDENTREGAC, CODEMPRESA, DOCUMENTO, TIPO) VALUES (5, '01', '00000777', '55')");
        item(51, "000010", 2, "01");
        item(52, "000010", 3, "02");
        item(53, "000011", 4, "02");
    }
    void TearDown() override
    {
        TSessao::destruirInstancia();
        relogio::fixar({});
    }
    // Adds an item to delivery 5 of branch 01. IDITEM is 7 in every row, the number that the last
    // part of the table for ItemEmEntrega depends on. The two optional texts are for items that an
    // exchange has taken over.
    void item(int Id, const char* Prod, double Qtde, const char* Status, const char* Idtroca = "",
              const char* TipoOriginal = "")
    {
        banco.executar(QStringLiteral("INSERT INTO ENTREGAI (IDENTREGAI, CODEMPRESA, IDENTREGAC, CODPROD, QUANTIDADE, "
                                      "STATUS, IDTROCA, TIPOENTREGAORIGINAL, IDITEM) VALUES (%1, '01', 5, '%2', %3, "
                                      "'%4', '%5', '%6', 7)")
                           .arg(Id)
                           .arg(QLatin1String(Prod))
                           .arg(Qtde)
                           .arg(QLatin1String(Status), QLatin1String(Idtroca), QLatin1String(TipoOriginal)));
    }
    // One exchanged item with origin in the delivered order 01/55/00000777. Original is the
    // quantity sold there, so Qtde below it makes a partial exchange. The callers pass the pointer
    // straight to the exchange's item list, and no test deletes it.
    static TTroca_item* trocado(int Numero, const char* Prod, double Qtde, double Original)
    {
        auto* i = new TTroca_item;
        i->SetIdtroca("2600000001");
        i->SetIditemtroca(Numero);
        i->SetCodprod(QLatin1String(Prod));
        i->SetQuantidade(Qtde);
        i->SetQuantNoPedidoOriginal(Original);
        i->SetCodempresadoctoorigem("01");
        i->SetTipodoctoorigem("55");
        i->SetCoddoctoorigem("00000777");
        return i;
    }
    // The filter is placed in the WHERE as it comes, so "1 = 1" counts the whole table.
    int linhas(const QString& Filtro)
    {
        return banco.valor(QStringLiteral("SELECT COUNT(*) FROM ENTREGAI WHERE ") + Filtro).toInt();
    }
    ConexaoDosParametros parametros;
};

}  // namespace

TEST_F(ControleEntregas, OriginKindsAndStatusTexts)
{
    // Several origin kinds lead to the same order type, 65 stands for itself, and an unknown or
    // empty kind gives an empty text, not an error.
    const std::pair<const char*, const char*> tipos[] = {{"NE", "51"}, {"NP", "51"}, {"ST", "56"}, {"CF", "56"},
                                                         {"PD", "55"}, {"65", "65"}, {"XX", ""},  {"", ""}};
    for (auto [origem, tipo] : tipos)
        EXPECT_EQ(TControleEntregasController::ConverteTipoDocumentoOrigem(QLatin1String(origem)), QLatin1String(tipo))
            << origem;
    // Codes 00 and 16 fall outside the known ones and, like the empty code, have no description.
    const std::pair<const char*, const char*> status[] = {{"01", "Aguardando retirada pelo cliente"},
                                                          {"13", "Item de troca não devolvido"},
                                                          {"15", "Aguardando baixa automática"},
                                                          {"", ""}, {"00", ""}, {"16", ""}};
    for (auto [codigo, texto] : status)
        EXPECT_EQ(TControleEntregasController::RetornaDescricaoStatus(QLatin1String(codigo)), QString::fromUtf8(texto))
            << codigo;
}

TEST_F(ControleEntregas, LinesOfAnExchangeMergedAndMarked)
{
    TTroca_cab troca;
    troca.SetIdtroca("2600000001");
    troca.SetCodempresa("01");
    // Two items of product 000010 (2 + 3 of the 5 sold) and a partial one
    // of product 000011 (3 of 5, against 4 pending).
    troca.GetItens()->Add(trocado(1, "000010", 2, 2));
    troca.GetItens()->Add(trocado(2, "000010", 3, 3));
    troca.GetItens()->Add(trocado(3, "000011", 3, 5));
    // The lines are built from deliveries held by the exchange itself. Before CarregaEntregasTroca
    // has filled them there is nothing to compare with, and the result is null.
    EXPECT_FALSE(TControleEntregasController::MontaDadosTroca(&troca)) << "no delivery loaded yet";

    TControleEntregasController::CarregaEntregasTroca(&troca, false);
    EXPECT_TRUE(troca.GetPossuiControleEntrega());
    auto linhasTroca = TControleEntregasController::MontaDadosTroca(&troca);
    ASSERT_TRUE(linhasTroca);
    // Three items become two lines because those of the same product are added up: 2 + 3
    // exchanged, 2 + 3 sold, against 2 + 3 pending in the delivery.
    ASSERT_EQ(linhasTroca->Count(), 2);
    const TDadosTrocaControleEntrega* camisa = linhasTroca->GetItem(0);
    EXPECT_DOUBLE_EQ(camisa->Quantidade, 5);
    EXPECT_DOUBLE_EQ(camisa->QuantidadeOriginal, 5);
    EXPECT_DOUBLE_EQ(camisa->QuantidadeEntrega(), 5);
    EXPECT_EQ(camisa->Identregac, 5);
    EXPECT_TRUE(camisa->AbateAutomatico) << "the whole product against 5 pending";
    EXPECT_FALSE(linhasTroca->GetItem(1)->AbateAutomatico) << "partial, and the settings do not allow it";

    // Against 6 pending the whole product is not taken over.
    item(54, "000010", 1, "01");
    // The new item raises the pending quantity to 2 + 3 + 1 = 6, above the 5 exchanged, so the
    // mark goes. The load has to be repeated because the exchange still holds the deliveries read
    // before.
    TControleEntregasController::CarregaEntregasTroca(&troca, false);
    EXPECT_FALSE(TControleEntregasController::MontaDadosTroca(&troca)->GetItem(0)->AbateAutomatico);

    // A partial exchange (3 of 5) against 2 pending: only when the delivery
    // settings let a partly exchanged product take its items over.
    banco.executar("DELETE FROM ENTREGAI WHERE IDENTREGAI = 53");
    // Pending for product 000011 is now 2, less than the 3 exchanged; before, with 4 pending, the
    // line could not be marked on quantity either.
    item(53, "000011", 2, "02");
    // Rule 1 keeps the partial exchange unmarked and rule 2 marks it, with the same quantities in
    // both passes.
    for (auto [regra, marcado] : {std::pair{1, false}, std::pair{2, true}}) {
        banco.executar(QStringLiteral("UPDATE PARAMENTREGA SET REGRAQTDINFORMADAMENORTROCADA = %1").arg(regra));
        // The old parameters are dropped before the deliveries are loaded and the lines built,
        // otherwise both passes would work with the rule read first.
        TParametrosBO::destruirInstancia();
        TControleEntregasController::CarregaEntregasTroca(&troca, false);
        EXPECT_EQ(TControleEntregasController::MontaDadosTroca(&troca)->GetItem(1)->AbateAutomatico, marcado) << regra;
    }
}

TEST_F(ControleEntregas, ItemsTakenByAnExchangeGiveBackAndInUseMark)
{
    // Two items held by the exchange under status 13, one whose original delivery type was R and
    // one whose type was E.
    item(60, "000010", 2, "13", "2600000001", "R");
    item(61, "000010", 1, "13", "2600000001", "E");
    // With true the held items are given back as pending ones according to their original type: R
    // returns as status 01 and E as 02, each with its quantity. The filters below exclude the base
    // items 51 to 53, so they do not depend on the numbers the new rows get.
    ASSERT_TRUE(TControleEntregasController::EstornaItensTroca("01", "2600000001", true));
    EXPECT_EQ(linhas("STATUS = '13'"), 0);
    EXPECT_EQ(linhas("IDENTREGAI NOT IN (51, 52, 53) AND STATUS = '01' AND TIPOENTREGA = 'R' AND QUANTIDADE = 2"), 1);
    EXPECT_EQ(linhas("IDENTREGAI NOT IN (51, 52, 53) AND STATUS = '02' AND TIPOENTREGA = 'E' AND QUANTIDADE = 1"), 1);
    item(62, "000010", 1, "13", "2600000002", "R");
    ASSERT_TRUE(TControleEntregasController::EstornaItensTroca("01", "2600000002", false));
    // The three base items and the two given back above make 5; item 62 has gone and nothing took
    // its place.
    EXPECT_EQ(linhas("1 = 1"), 5) << "without recreating, the item only goes";

    // The in-use mark is written in the caller's transaction and leaves it running.
    TSQLConnection* cn = TConexao::getInstancia()->GetConexao();
    // The caller opens the transaction, so the controller must write inside it and not end it; the
    // check after the call would fail if it had committed.
    cn->StartTransaction({});
    EXPECT_TRUE(TControleEntregasController::MarcaEntregaEmUso("01", 5, true));
    EXPECT_TRUE(cn->InTransaction());
    cn->Commit({});
    EXPECT_EQ(banco.valor("SELECT REGISTROEMUSOPOR FROM ENTREGAC").toString(), "ADMIN");
    EXPECT_TRUE(TControleEntregasController::MarcaEntregaEmUso("01", 5, false));
    // A released delivery may hold null or an empty text, and COALESCE makes both read the same.
    EXPECT_EQ(banco.valor("SELECT COALESCE(REGISTROEMUSOPOR, '') FROM ENTREGAC").toString(), "");
    // No delivery has number 99, so there was nothing to mark and the answer is false.
    EXPECT_FALSE(TControleEntregasController::MarcaEntregaEmUso("01", 99, true));
}

namespace {

// A return invoice 51/00000900 whose operation returns a sale (DevVenda),
// with one item per group of returned-item rows: {product, quantity,
// original quantity, origin kind, origin number}.
struct Devolvido {
    const char* prod;
    double qtde;
    double original;
    const char* tipoOrigem;
    const char* origem;
};

// The outer list has one entry for each invoice item and the inner one the returned rows of that
// item. An empty outer list gives an invoice without items, while {{}} gives one item without
// rows.
std::unique_ptr<TVendaNF> notaDevolucao(std::initializer_list<std::initializer_list<Devolvido>> Itens,
                                        const char* DevVenda = "S")
{
    auto venda = std::make_unique<TVendaNF>();
    venda->vCabecalho = std::make_shared<TPedidoc>();
    venda->vCabecalho->SetCodempresa("01");
    venda->vCabecalho->SetTipopedido("51");
    venda->vCabecalho->SetCodpedido("00000900");
    auto operacao = std::make_shared<TCdoperc>();
    operacao->SetDevvenda(QLatin1String(DevVenda));
    venda->vCabecalho->SetCdoperc(operacao);
    for (const auto& linhas : Itens) {
        auto item = std::make_shared<TItem>();
        // The item needs its own list of returned rows before the loop can add to it.
        item->SetDevolucaoItens(std::make_shared<TColPedidoidevolucao>());
        for (const Devolvido& d : linhas) {
            auto linha = std::make_shared<TPedidoidevolucao>();
            linha->SetCodempresa("01");
            linha->SetCodprod(QLatin1String(d.prod));
            linha->SetQuantidade(d.qtde);
            linha->SetQuantidadeOrigem(d.original);
            linha->SetTipoDoctoOrigem(QLatin1String(d.tipoOrigem));
            linha->SetDoctoOrigem(QLatin1String(d.origem));
            item->GetDevolucaoItens()->Adiciona(linha);
        }
        venda->vItens->Adiciona(item);
    }
    return venda;
}

// "document|branch|type|number|product|quantity|original|delivery|pending|marked" per line.
QStringList descreve(const TColDadosTrocaControleEntrega* Lista)
{
    // The loop condition tests the pointer first, so a null list comes out as an empty text list
    // and a failed comparison is reported instead of crashing the test.
    QStringList linhas;
    for (int i = 0; Lista && i < Lista->Count(); ++i) {
        const TDadosTrocaControleEntrega* l = Lista->GetItem(i);
        // The first arg fills the five texts in a single pass, so a text with a percent sign would
        // not disturb the markers. The others follow one by one, and %10 is read by Qt as marker
        // ten, not as marker one followed by a zero.
        linhas << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10")
                      .arg(l->Documento, l->Codempresaorigem, l->Tipodoctoorigem, l->Coddoctoorigem, l->Codprod)
                      .arg(l->Quantidade)
                      .arg(l->QuantidadeOriginal)
                      .arg(l->Identregac)
                      .arg(l->QuantidadeEntrega())
                      .arg(l->AbateAutomatico ? "S" : "N");
    }
    return linhas;
}

}  // namespace

TEST_F(ControleEntregas, LinesOfAReturnInvoiceByTheHeadersOriginOrEachRowsOwn)
{
    // Invoice order 51/00000950 was imported from the delivered order 55/00000777.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, "
                   "CODPEDIDOIMPORTADO) VALUES ('01', '51', '00000950', '01', '55', '00000777')");
    // The quantities of product 000010 are split over two rows of one item to check the adding up.
    // The second item mixes an invoice origin with an origin kind, XX, that names no order; only
    // the reading by each row's own origin cares about the difference.
    auto nota = notaDevolucao({{{"000010", 2, 2, "PD", "00000777"}, {"000010", 3, 3, "PD", "00000777"}},
                               {{"000011", 1, 4, "NF", "00000950"}, {"000012", 1, 1, "XX", "00000777"}}});

    // Ways the header can lead to a delivery. The returned order is given in the first three cases
    // and left empty in the last two, where the imported document is used instead.
    const struct {
        const char* tipoDevolucao;
        const char* codDevolucao;
        const char* tipoImportado;
        bool comLinhas;
    } origens[] = {
        {"55", "00000777", "", true},   // the returned order itself
        {"51", "00000950", "", true},   // the order it was imported from
        {"51", "00000951", "", false},  // no delivery anywhere
        {"", "", "55", true},           // the DAV the return imported
        {"", "", "51", false},          // only a DAV counts
    };
    for (const auto& o : origens) {
        SCOPED_TRACE(std::string(o.tipoDevolucao) + o.codDevolucao + o.tipoImportado);
        // The same invoice is used in every case and only its header changes, so the differences
        // in the result come from the header alone.
        nota->vCabecalho->SetTipopedidodevolucao(QLatin1String(o.tipoDevolucao));
        nota->vCabecalho->SetCodpedidodevolucao(QLatin1String(o.codDevolucao));
        nota->vCabecalho->SetCodEmpresaImportado("01");
        nota->vCabecalho->SetTipopedidoimportado(QLatin1String(o.tipoImportado));
        // The imported number is filled in every case, so in the last two it is the type alone
        // that decides: 55 finds the delivery and 51 does not.
        nota->vCabecalho->SetCodpedidoimportado("00000777");
        const auto linhas = TControleEntregasController::MontaDadosDevolucao(nota.get());
        if (!o.comLinhas) {
            // When no delivery is found the result is null, not a list of lines with nothing
            // pending.
            EXPECT_FALSE(linhas);
            continue;
        }
        // The lines name the document of the header, even when the delivery was found further
        // back: for 51/00000950 they say 51|00000950, though delivery 5 belongs to 55/00000777.
        const QString origem = QLatin1String(*o.tipoDevolucao ? o.tipoDevolucao : o.tipoImportado) + QLatin1Char('|')
                               + QLatin1String(*o.codDevolucao ? o.codDevolucao : "00000777");
        // Product 000010 returns 5 of 5 with 5 pending and is marked. Product 000011 returns 1 of
        // 4 with 4 pending, a partial return, and is not. Product 000012 is not in the delivery,
        // so 0 is pending, and as 1 of 1 came back it is marked.
        EXPECT_EQ(descreve(linhas.get()),
                  QStringList({"5100000900|01|" + origem + "|000010|5|5|5|5|S",
                               "5100000900|01|" + origem + "|000011|1|4|5|4|N",
                               "5100000900|01|" + origem + "|000012|1|1|5|0|S"}));
    }

    // By each row's own origin: "PD" is the DAV, "NF" the invoice order
    // imported from it; a kind that names no order is left out.
    EXPECT_EQ(descreve(TControleEntregasController::MontaDadosDevolucaoItens(nota.get()).get()),
              QStringList({"5100000900|01|55|00000777|000010|5|5|5|5|S",
                           "5100000900|01|51|00000950|000011|1|4|5|4|N"}));

    // Nothing unless the operation returns a sale and there are items.
    EXPECT_FALSE(TControleEntregasController::MontaDadosDevolucao(notaDevolucao({{}}, "N").get()));
    // Operation "N" does not return a sale, so both readings give null even though the invoice has
    // an item. The next two calls cover an invoice without items and a null invoice.
    EXPECT_FALSE(TControleEntregasController::MontaDadosDevolucaoItens(notaDevolucao({{}}, "N").get()));
    EXPECT_FALSE(TControleEntregasController::MontaDadosDevolucao(notaDevolucao({}).get()));
    EXPECT_FALSE(TControleEntregasController::MontaDadosDevolucao(nullptr));
}

TEST_F(ControleEntregas, DeliveryItemsWrittenAndItemsReturnedByAnExchange)
{
    // Item 51 is already in the table with quantity 2 and item 70 is not, so one call has to
    // change a row and create another.
    TColEntregai itens;
    auto mudado = std::make_shared<TEntregai>();
    mudado->SetIdentregai(51);
    mudado->SetCodempresa("01");
    mudado->SetIdentregac(5);
    mudado->SetCodprod("000010");
    mudado->SetQuantidade(9);
    mudado->SetStatus("01");
    auto novo = std::make_shared<TEntregai>();
    novo->SetIdentregai(70);
    novo->SetCodempresa("01");
    novo->SetIdentregac(5);
    novo->SetCodprod("000011");
    novo->SetQuantidade(1);
    novo->SetStatus("14");
    novo->SetIdtroca("2600000001");
    itens.Adicionar(mudado);
    itens.Adicionar(novo);
    EXPECT_TRUE(TControleEntregasController::GravaItensEntrega(itens));
    EXPECT_DOUBLE_EQ(banco.valor("SELECT QUANTIDADE FROM ENTREGAI WHERE IDENTREGAI = 51").toDouble(), 9);
    EXPECT_EQ(linhas("IDENTREGAI = 70 AND STATUS = '14'"), 1);
    // The three base items plus item 70: item 51 was changed in place and not written a second
    // time.
    EXPECT_EQ(linhas("1 = 1"), 4);

    // Item 70, of status 14, was returned by exchange 2600000001.
    TTroca_cab troca;
    troca.SetIdtroca("2600000001");
    troca.SetCodempresa("01");
    // The answers turn to yes only when everything is there: an exchange, an item in it, and the
    // deliveries loaded into it. Each line adds one of these to the state of the line before.
    EXPECT_FALSE(TControleEntregasController::TrocaPossuiItemDevolvido(nullptr));
    EXPECT_FALSE(TControleEntregasController::TrocaPossuiItemDevolvido(&troca)) << "no items";
    troca.GetItens()->Add(trocado(1, "000011", 1, 4));
    EXPECT_FALSE(TControleEntregasController::TrocaPossuiItemDevolvido(&troca)) << "no item under delivery control";
    TControleEntregasController::CarregaEntregasTroca(&troca, false);
    EXPECT_TRUE(TControleEntregasController::TrocaPossuiItemDevolvido(&troca));
    // The loaded deliveries are the same as before; only the exchange number differs from the one
    // written on item 70, and that is enough for a no.
    troca.SetIdtroca("2600000002");
    EXPECT_FALSE(TControleEntregasController::TrocaPossuiItemDevolvido(&troca));

    // The first case has everything in place, and each of the others spoils one condition:
    // delivery control switched off, exchange items not included, another branch, another
    // exchange.
    const struct {
        const char* controle;
        const char* incluiTroca;
        const char* filial;
        const char* idtroca;
        bool devolvido;
    } casos[] = {
        {"S", "S", "01", "2600000001", true},  {"N", "S", "01", "2600000001", false},
        {"S", "N", "01", "2600000001", false}, {"S", "S", "02", "2600000001", false},
        {"S", "S", "01", "2600000002", false},
    };
    for (const auto& c : casos) {
        banco.executar(QStringLiteral("UPDATE PARAFAT SET UTILIZACONTROLEENTREGA = '%1'").arg(QLatin1String(c.controle)));
        banco.executar(
            QStringLiteral("UPDATE PARAMENTREGA SET INCLUIITEMDETROCA = '%1'").arg(QLatin1String(c.incluiTroca)));
        // Both settings have been written by now; dropping the instance makes the question below
        // read them again.
        TParametrosBO::destruirInstancia();
        EXPECT_EQ(TControleEntregasController::ExisteItemTrocaDevolvido(QLatin1String(c.filial),
                                                                         QLatin1String(c.idtroca)),
                  c.devolvido)
            << c.controle << c.incluiTroca << c.filial << c.idtroca;
    }

    // A write the table refuses reaches the caller.
    auto invalido = std::make_shared<TEntregai>();
    // Ten characters, where the status codes of the other items have two.
    invalido->SetIdentregai(71);
    invalido->SetCodempresa("01");
    invalido->SetStatus("0123456789");
    TColEntregai recusados;
    recusados.Adicionar(invalido);
    EXPECT_THROW(TControleEntregasController::GravaItensEntrega(recusados), std::exception);
}

TEST_F(ControleEntregas, FutureDeliveryBillingAndItemsUnderDelivery)
{
    // Operation 102 bills for future delivery. In 103 the flag is null, and that must count as no.
    banco.executar("INSERT INTO CDOPERC (CODOPER, FATURAMENTOENTREGAFUTURA) VALUES ('102', 1)");
    banco.executar("INSERT INTO CDOPERC (CODOPER, FATURAMENTOENTREGAFUTURA) VALUES ('103', NULL)");
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODOPER) VALUES ('01', '51', '00000960', '102')");
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODOPER) VALUES ('01', '51', '00000961', '103')");
    // This invoice order was imported from 55/00000778, which has no row of its own here. It lets
    // the question be asked through the imported order.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODOPER, TIPOPEDIDOIMPORTADO, "
                   "CODPEDIDOIMPORTADO) VALUES ('01', '51', '00000962', '102', '55', '00000778')");
    TTrocaBO* bo = TTrocaBO::getInstancia();
    // 55/00000778 is found only when the question is asked as an imported order; asked directly,
    // it gives no. An empty branch, a blank type or an empty number also gives no, without an
    // error.
    const struct {
        const char* filial;
        const char* tipo;
        bool importado;
        const char* codigo;
        bool futura;
    } faturamentos[] = {
        {"01", "51", false, "00000960", true},  {"01", "51", false, "00000961", false},
        {"01", "55", true, "00000778", true},   {"01", "55", false, "00000778", false},
        {"02", "51", false, "00000960", false}, {"", "51", false, "00000960", false},
        {"01", " ", false, "00000960", false},  {"01", "51", false, "", false},
    };
    for (const auto& f : faturamentos)
        EXPECT_EQ(bo->EhFaturamentoEntregaFutura(QLatin1String(f.filial), QLatin1String(f.tipo), f.importado,
                                                 QLatin1String(f.codigo)),
                  f.futura)
            << f.filial << f.tipo << f.importado << f.codigo;

    // Only the first case matches the set-up on every part. Each of the others changes one: the
    // item number (the rows carry 7), the product, the order type, the branch, or the product left
    // empty.
    const struct {
        const char* filial;
        const char* tipo;
        const char* documento;
        const char* prod;
        int idItem;
        bool emEntrega;
    } itens[] = {
        {"01", "55", "00000777", "000010", 7, true},  {"01", "55", "00000777", "000010", 8, false},
        {"01", "55", "00000777", "000012", 7, false}, {"01", "51", "00000777", "000010", 7, false},
        {"02", "55", "00000777", "000010", 7, false}, {"01", "55", "00000777", "", 7, false},
    };
    for (const auto& i : itens)
        EXPECT_EQ(bo->ItemEmEntrega(QLatin1String(i.filial), QLatin1String(i.tipo), QLatin1String(i.documento),
                                    QLatin1String(i.prod), i.idItem),
                  i.emEntrega)
            << i.filial << i.tipo << i.documento << i.prod << i.idItem;
    // The instance is shared by the whole program, so it is destroyed here and not left for the
    // tests that follow.
    TTrocaBO::destruirInstancia();
}

// A delivery another user holds is not marked again: the holder is named
// and the mark stays theirs; the logged user's own mark is renewed.
TEST_F(ControleEntregas, InUseMarkOfAnotherUserIsNotTakenOver)
{
    // The mark is written directly in the table, because through the controller it would carry the
    // logged user, ADMIN.
    banco.executar("UPDATE ENTREGAC SET REGISTROEMUSOPOR = 'MARIA'");
    try {
        TControleEntregasController::MarcaEntregaEmUso("01", 5, true);
        ADD_FAILURE() << "the mark of another user was taken over";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), "A entrega 5 está em uso pelo usuário MARIA.");
    }
    // The refusal must come without a write: the name in the table is still that of the holder.
    EXPECT_EQ(banco.valor("SELECT REGISTROEMUSOPOR FROM ENTREGAC").toString(), "MARIA");
    // The logged user already holds the delivery now, and marking it again succeeds and keeps the
    // name.
    banco.executar("UPDATE ENTREGAC SET REGISTROEMUSOPOR = 'ADMIN'");
    EXPECT_TRUE(TControleEntregasController::MarcaEntregaEmUso("01", 5, true));
    EXPECT_EQ(banco.valor("SELECT REGISTROEMUSOPOR FROM ENTREGAC").toString(), "ADMIN");
}

}  // namespace teste_model_pedidos_servicos_controle_entregas_test
