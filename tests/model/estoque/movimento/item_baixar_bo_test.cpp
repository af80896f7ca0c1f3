// Derived products on a real database: selling, returning or exchanging a
// product listed in ITEMBAIXAR moves its components' stock in fixed shares.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "model/estoque/movimento/cancela_fatur.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/estoque/movimento/estoque_grade.h"
#include "model/estoque/movimento/item_baixar_bo.h"
#include "model/estoque/movimento/mvgeral.h"
#include "model/estoque/movimento/mvgeral_dao.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_variacao_estoque.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/falha.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace teste_model_estoque_movimento_item_baixar_bo_test {

namespace {

// The billing cancellation as the stock rules see it: every reversal asked
// for, one line each.
class CancelaFaturFalso : public ICancelaFatur {
public:
    // Records the six arguments joined by '|', in parameter order, and touches no table, so a test
    // can compare both which reversals were asked for and their sequence.
    void PEstornaMvGeral(const QString& CodEmpresa, const QString& TipoMov, const QString& CodGrade,
                         const QString& CodProd, const QString& Documento, const QString& CodigoAgente) override
    {
        chamadas << QStringList{CodEmpresa, TipoMov, CodGrade, CodProd, Documento, CodigoAgente}.join('|');
    }
    QStringList chamadas;
};

// Fixture with two derived products, 000010 and 000020, the plain product 000030 and one open
// sale, T1. Tests act through bo() or estoque() and then read the tables back as text with
// movimentos() and reservas(), so the expected strings show what reached the database rather than
// what the objects hold.
class ProdutoDerivado : public TesteComBanco {
protected:
    void SetUp() override
    {
        // Branch, user and day are pinned because the results depend on them: the session's day
        // dates the movements, and its branch decides whose cost changes.
        TSessao::getInstancia()->DefineFilial("01");
        TSessao::getInstancia()->DefineUsuario("ADMIN");
        TSessao::getInstancia()->DefineDataMovimento(QDateTime(QDate(2026, 3, 10), QTime()));
        for (const char* p : {"000010", "000011", "000012", "000013", "000020", "000021", "000022", "000030"})
            banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, UNIDADESAIDA) VALUES ('%1', 'UN')").arg(p));
        // 000010 = three thirds; 000020 = 50 % + 40 % (the last share makes
        // up the rest).
        componente("000010", "000011", 33.3333, 50);
        componente("000010", "000012", 33.3333, 30);
        componente("000010", "000013", 33.3333, 20);
        // These shares add up to 90 %, on purpose. Of 10 units the first component takes 5 and the
        // last takes the remaining 5, not the 4 its own 40 % would give.
        componente("000020", "000021", 50, 100);
        componente("000020", "000022", 40, 100);
        banco.executar("INSERT INTO CDOPERC (CODOPER, GRAVACUSTO, DEVVENDA) VALUES ('001', 'N', 'N')");
        // The order exists both as this row and as the vCabecalho object below, with the same key
        // and operation code, so code reading either one finds the same order.
        banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER) "
                       "VALUES ('01', '51', 'T1', '0001', '001')");

        venda.vTipoDAV = 0;
        venda.vCabecalho = std::make_shared<TPedidoc>();
        venda.vCabecalho->SetCodempresa("01");
        venda.vCabecalho->SetTipopedido("51");
        venda.vCabecalho->SetCodpedido("T1");
        venda.vCabecalho->SetCodcliente("0001");
        venda.vCabecalho->SetCodoper("001");
        venda.vCabecalho->SetUsuario("ADMIN");
        venda.vCabecalho->SetDatapedido(QDateTime(QDate(2026, 3, 10), QTime()));
        // The list and the items keep the address of the fixture's sale, so they are meant to be
        // used only while the fixture lives.
        venda.vItens = std::make_shared<TColItens>(&venda);
    }
    void TearDown() override
    {
        // The singletons outlive a test unless destroyed, and would carry their state and the
        // session's branch and day into the next one.
        TItemBaixarBO::destruirInstancia();
        TEstoqueBO::destruirInstancia();
        TSessao::destruirInstancia();
    }

    // Percentual is the share of the quantity that moves in stock, while Fator is the share of the
    // component's cost that goes into the derived product. The two are independent: 000010 moves
    // in thirds but costs 50/30/20.
    void componente(const char* Base, const char* Prod, double Percentual, double Fator)
    {
        // The two texts go in together in one arg call, which fills %1 and %2. The single calls
        // after it then take the lowest marker left, so their order must follow the SQL.
        banco.executar(QStringLiteral("INSERT INTO ITEMBAIXAR (CODPRODBASE, CODPROD, PERCENTUAL, FATORCONVERSAO) "
                                      "VALUES ('%1', '%2', %3, %4)")
                           .arg(Base, Prod)
                           .arg(Percentual)
                           .arg(Fator));
    }
    // Creates the grade row that holds stock, blocked quantity and cost for one branch. The grade
    // is fixed at 0000, the one under which components are moved and reserved.
    void compprod(const char* Prod, double Estoque, double Bloqueada, double Custo = 0, const char* Filial = "01")
    {
        banco.executar(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, "
                                      "QUANTBLOQUEADA, PRECOCUSTO) VALUES ('%1', '%2', '0000', %3, %4, %5)")
                           .arg(Prod, Filial)
                           .arg(Estoque)
                           .arg(Bloqueada)
                           .arg(Custo));
    }

    // Builds a sale item with grade 0007, unlike the 0000 of the components, so the results show
    // which grade was used. The default price 9 less discount 1 gives the 8 seen as sale price in
    // the write-off movements.
    std::shared_ptr<TItem> item(const char* Prod, double Quantidade, double Preco = 9, double Desconto = 1)
    {
        auto i = std::make_shared<TItem>();
        auto produto = std::make_shared<TProduto>();
        produto->SetCodprod(Prod);
        i->SetProduto(produto);
        i->SetVenda(&venda);
        i->SetCodGrade("0007");
        i->SetQuantidade(Quantidade);
        i->SetPrecoVenda(Preco);
        i->SetDesconto(Desconto);
        i->SetUnidade("UN");
        i->SetIdItem(4);
        i->SetSequencial(4);
        return i;
    }

    // Movements read back: product/grade kind document#item quantity, sale
    // and entry price (the procedure keeps no sale price on an entry).
    std::string movimentos()
    {
        // The order by product and kind keeps the text stable, whatever order the rows were
        // written in.
        const auto lista = TMvgeralDao(TConexao::getInstancia()->GetConexao())
                               .RetornarLista(TCondicaoSQL("ORDER BY CODPROD, TIPOMOV"));
        QStringList linhas;
        // A null list is taken as no movements and gives an empty text.
        for (int i = 0; lista && i < lista->Count(); ++i) {
            const TMvgeral* m = lista->Get(i);
            linhas << QStringLiteral("%1/%2 %3 %4#%5 q%6 v%7 e%8")
                          .arg(m->GetCodprod(), m->GetCodgrade(), m->GetTipomov(), m->GetDocumento())
                          .arg(m->GetId_Item())
                          .arg(m->GetQuantidade())
                          .arg(m->GetPrecovenda())
                          .arg(m->GetPrecoentrada());
        }
        return linhas.join("; ").toStdString();
    }

    // Reserved rows read back: product/grade quantity, and what the grade
    // row of the product shows blocked.
    std::string reservas()
    {
        // Both quantities are cast to two decimals so that they print in one form, as in q5.00
        // b5.00. The left join takes the blocked quantity from branch 01, and with no reservations
        // the result is an empty text.
        return banco
            .valor("SELECT LIST(L, '; ') FROM (SELECT TRIM(I.CODPROD) || '/' || TRIM(I.CODGRADE) || ' q' || "
                   "CAST(I.QUANTIDADE AS NUMERIC(9, 2)) || ' b' || CAST(C.QUANTBLOQUEADA AS NUMERIC(9, 2)) AS L "
                   "FROM RESERVASI I LEFT JOIN COMPPROD C ON C.CODPROD = I.CODPROD AND C.CODEMPRESA = '01' "
                   "AND C.CODGRADE = I.CODGRADE ORDER BY I.CODPROD)")
            .toString()
            .toStdString();
    }
    // Headers are counted apart from the reserved rows because a header can outlast them: it goes
    // when the sale's reservations are released, not when the last item is.
    int cabecalhos() { return banco.valor("SELECT COUNT(*) FROM RESERVASC").toInt(); }
    TEstoqueBO& estoque() { return *TEstoqueBO::getInstancia(TConexao::getInstancia()->GetConexao()); }

    ConexaoDosParametros parametros;
    TVenda venda;
    // Asked for anew on each use, so that a test which destroys the singleton gets a fresh
    // instance at the next call instead of a dangling pointer.
    TItemBaixarBO* bo() { return TItemBaixarBO::getInstancia(); }
};

// Shares are rounded to four decimals and the last component takes what is left. For 1 unit in
// thirds that is 0.3333 + 0.3333 + 0.3334, and for 10 units at 50 % and 40 % it is 5 + 5.
TEST_F(ProdutoDerivado, SharesOfTheComponentsAddUpToTheSoldQuantity)
{
    const struct {
        const char* base;
        double quantidade;
        std::string esperado;
    } casos[] = {
        {"000010", 1,
         "000011/0000 06 T1#0 q0.3333 v0 e0; 000012/0000 06 T1#0 q0.3333 v0 e0; 000013/0000 06 T1#0 q0.3334 v0 e0"},
        {"000020", 10, "000021/0000 06 T1#0 q5 v0 e0; 000022/0000 06 T1#0 q5 v0 e0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.base);
        // Movements of the previous case would otherwise show up in the text compared below.
        banco.executar("DELETE FROM MVGERAL");
        auto i = item(c.base, c.quantidade);
        EXPECT_TRUE(bo()->EntrarEstoqueComponentes(*i));
        EXPECT_EQ(movimentos(), c.esperado);
        EXPECT_EQ(i->GetQuantidade(), c.quantidade);  // the item itself is left as it was
    }
}

// Tries the two date settings against a billed DAV and an ordinary sale. The order's date is used
// only with vTipoDAV 10 and DTMVGERALDTPEDIDO at 'S'; the other cases fall back to the session's
// day.
TEST_F(ProdutoDerivado, AnEntryFromABilledDavIsDatedAsTheSettingsSay)
{
    // The cases below change the settings with UPDATE, which does nothing on an empty table, so a
    // row has to be there first.
    if (banco.valor("SELECT COUNT(*) FROM PARATLM").toInt() == 0)
        banco.executar("INSERT INTO PARATLM DEFAULT VALUES");
    // The order's date is moved away from the session's 10 March, so the day found in the
    // movements tells which of the two was used.
    venda.vCabecalho->SetDatapedido(QDateTime(QDate(2026, 2, 1), QTime()));
    const struct {
        int tipoDav;
        const char* pedido;
        const char* entrega;
        QDate dia;
    } casos[] = {
        {10, "S", "N", QDate(2026, 2, 1)},   // the order's date
        {10, "N", "S", QDate(2026, 3, 10)},  // no delivery date: the session's
        {10, "N", "N", QDate(2026, 3, 10)},
        {0, "S", "N", QDate(2026, 3, 10)},   // not a billed DAV: the session's
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipoDav);
        banco.executar("DELETE FROM MVGERAL");
        banco.executar(QStringLiteral("UPDATE PARATLM SET DTMVGERALDTPEDIDO = '%1', DTMVGERALDTENTREGA = '%2'")
                           .arg(c.pedido, c.entrega));
        // The settings are held by a singleton, so it must be dropped after the UPDATE for the
        // next call to see the new values.
        TParametrosBO::destruirInstancia();
        venda.vTipoDAV = c.tipoDav;
        EXPECT_TRUE(bo()->EntrarEstoqueComponentes(*item("000020", 2)));
        // Two components are moved. The earliest and the latest date both matching the expected
        // day means that neither movement was dated differently.
        EXPECT_EQ(banco.valor("SELECT MIN(DT_MOVIMENTO) FROM MVGERAL").toDateTime().date(), c.dia);
        EXPECT_EQ(banco.valor("SELECT MAX(DT_MOVIMENTO) FROM MVGERAL").toDateTime().date(), c.dia);
    }
}

// Follows the copies that ParaCadaComponente hands to its callback. They carry the component's
// code, grade and share, but keep the price, the item number and the sale of the original.
TEST_F(ProdutoDerivado, EachComponentGetsACopyOfTheItemAndTheLastAnswerCounts)
{
    // Only 000012 has a grade row, so its copy shows stock 7 while the other two, having none,
    // show 0.
    compprod("000012", 7, 2);
    QStringList copias;
    int chamada = 0;
    auto i = item("000010", 1);
    const bool feito = bo()->ParaCadaComponente(*i, "Falha ao baixar o estoque do produto ",
                                                [&](TItem& Copia, const TItemBaixar& c) {
                                                    // The copy's stock variation must be a grade one,
                                                    // since the component's COMPPROD row is reached
                                                    // through it.
                                                    auto* v = dynamic_cast<TVariacaoGrade*>(
                                                        Copia.GetEstoqueVariacao().get());
                                                    // The final value prints 1 when the copy still
                                                    // points to the fixture's sale.
                                                    copias << QStringLiteral("%1 %2 %3 q%4 v%5 id%6 est%7 %8")
                                                                  .arg(Copia.GetProduto()->GetCodprod(),
                                                                       c.GetCodprodbase(), Copia.GetCodGrade())
                                                                  .arg(Copia.GetQuantidade())
                                                                  .arg(Copia.GetPrecoVenda())
                                                                  .arg(Copia.GetIdItem())
                                                                  .arg(v->GetCompprod()->GetEstoque())
                                                                  .arg(Copia.GetVenda() == &venda);
                                                    // Answers true, true and then false. The whole call
                                                    // must come back false although two components
                                                    // succeeded.
                                                    return ++chamada != 3;
                                                });
    EXPECT_FALSE(feito);
    EXPECT_EQ(copias.join("; ").toStdString(),
              "000011 000010 0000 q0.3333 v9 id4 est0 1; 000012 000010 0000 q0.3333 v9 id4 est7 1; "
              "000013 000010 0000 q0.3334 v9 id4 est0 1");

    // Without components nothing runs and the answer is true.
    EXPECT_TRUE(bo()->ParaCadaComponente(*item("000030", 1), "x", [](TItem&, const TItemBaixar&) -> bool {
        ADD_FAILURE() << "no component to act on";
        return false;
    }));

    // A failure names the component and the derived product.
    EXPECT_EQ(falha([&] {
                  bo()->ParaCadaComponente(*i, "Falha ao baixar o estoque do produto ",
                                           [](TItem&, const TItemBaixar&) -> bool { throw Exception("sem saldo"); });
              }),
              QString::fromUtf8("Falha ao baixar o estoque do produto \"000011\", contido na subdivisão do produto "
                                "\"000010\".\r\nMotivo: \r\nsem saldo"));
}

// A derived product's stock is what its scarcest component allows, scaled back by that component's
// percentage. Blocked quantity is scaled the same way, and the available quantity is the
// difference of the two.
TEST_F(ProdutoDerivado, StockOfADerivedProductFollowsItsScarcestComponent)
{
    // 000010 (thirds): 000011 30, 000012 none (passed over), 000013 5
    // (ratio 0.15 < 0.9: it decides). Reserved: only 000011, 3.
    compprod("000011", 30, 3);
    // Here 5 * 100 / 33.3333 gives about 15 units in stock and 3 * 100 / 33.3333 about 9 blocked,
    // leaving about 6 available. The component that limits the stock need not be the one with the
    // reservation.
    compprod("000013", 5, 0);
    // 000020: its first component has no stock, so the product has none.
    compprod("000022", 40, 0);
    const struct {
        const char* base;
        double estoque;
        double bloqueada;
    } casos[] = {{"000010", 5 * 100 / 33.3333, 3 * 100 / 33.3333}, {"000020", 0, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.base);
        const auto linha = bo()->RetornaEstoqueProdutoBase(c.base);
        ASSERT_TRUE(linha);
        EXPECT_EQ(linha->GetCodgrade(), "0000");
        EXPECT_EQ(linha->GetDescricaoGrade(), QString::fromUtf8("GRADE PADRÃO"));
        // The division by 33.3333 leaves no exact value, hence the small tolerance.
        EXPECT_NEAR(linha->GetEstoque(), c.estoque, 1e-9);
        EXPECT_NEAR(linha->GetQuantbloqueada(), c.bloqueada, 1e-9);
        EXPECT_NEAR(bo()->RetornaEstoqueDisponivel(c.base), c.estoque - c.bloqueada, 1e-9);
        // The same row, as the grade view the sale screens show.
        const auto grade = bo()->RetornaEstoqueGrade(c.base);
        ASSERT_TRUE(grade);
        ASSERT_EQ(grade->Count(), 1);
        EXPECT_EQ(grade->Codigo(0), "0000");
        EXPECT_EQ(grade->Descricao(0), QString::fromUtf8("GRADE PADRÃO"));
        EXPECT_NEAR(grade->QuantidadeEstoque(0), c.estoque, 1e-9);
        EXPECT_NEAR(grade->QuantidadeDisponivel(0), c.estoque - c.bloqueada, 1e-9);
    }
    // A product without components has no row and no view, so callers must be ready for null; the
    // available quantity alone answers 0.
    EXPECT_EQ(bo()->RetornaEstoqueProdutoBase("000030"), nullptr);
    EXPECT_EQ(bo()->RetornaEstoqueGrade("000030"), nullptr);
    EXPECT_EQ(bo()->RetornaEstoqueDisponivel("000030"), 0);

    // One component with 30 at 50 % gives 60.
    componente("000030", "000021", 50, 100);
    // Until now 000021 had no stock row, which is what kept 000020 at zero above.
    compprod("000021", 30, 0);
    EXPECT_EQ(bo()->RetornaEstoqueProdutoBase("000030")->GetEstoque(), 60);
}

// Separates the lookups that pad a short code from those that take it as it stands, and those that
// read the product table from those that look at the item in memory.
TEST_F(ProdutoDerivado, LookupsOfDerivedProductsAndComponents)
{
    componente("000123", "000011", 100, 100);
    // The registered code is 000123, so the short form is found because it is padded with zeros to
    // six digits.
    EXPECT_TRUE(bo()->ExisteProdutoBase("123"));
    EXPECT_FALSE(bo()->ExisteProdutoBase("124"));
    // Many products at once answer as one by one, padding included.
    EXPECT_EQ(bo()->ProdutosBase({"123", "124", "000010", "000010"}), (QSet<QString>{"123", "000010"}));
    // An empty set of products gives an empty answer.
    EXPECT_TRUE(bo()->ProdutosBase({}).isEmpty());
    // Unlike ExisteProdutoBase, this lookup does not pad: 123 finds nothing even though 000123 has
    // a component.
    EXPECT_EQ(bo()->RetornaComponentes("123"), nullptr);
    const auto lista = bo()->RetornaComponentes("000010");
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->Count(), 3);
    // Positions start at zero, so 2 is the third component.
    EXPECT_EQ(ItemBaixarDaLista(*lista, 2)->GetCodprod(), "000013");
    // This asks in the other direction, whether the product is a part of some derived product.
    EXPECT_TRUE(bo()->ExisteComponente("000022"));
    EXPECT_FALSE(bo()->ExisteComponente("000030"));

    banco.executar("UPDATE PRODUTO SET CODPRODBAIXA = '000011' WHERE CODPROD = '000030'");
    // Goes by code to the product table, so it sees the UPDATE at once.
    EXPECT_TRUE(bo()->ProdutoTemProdutoBaixa("000030"));
    EXPECT_FALSE(bo()->ProdutoTemProdutoBaixa("000011"));
    auto i = item("000030", 1);
    // Goes by the product object the item carries, which the UPDATE did not touch. It answers true
    // only after the code is set on that object as well.
    EXPECT_FALSE(bo()->TemProdutoBaixa(*i));
    i->GetProduto()->SetCodprodbaixa("000011");
    EXPECT_TRUE(bo()->TemProdutoBaixa(*i));
}

TEST_F(ProdutoDerivado, ReversalsGoThroughTheRegisteredBillingCancellation)
{
    // Without a registered cancellation nothing claims to be reversed.
    banco.executar("INSERT INTO MVGERAL (CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODPROD, CODGRADE, "
                   "DT_MOVIMENTO, TIPOMOV, QUANTIDADE) VALUES ('01', 'C', '0001', 'NF9', '000011', '0000', "
                   "'2026-03-10', '51', 2)");
    const QString semCancelamento = QString::fromUtf8(
        "O cancelamento de faturamento não está disponível: não há como estornar os movimentos de estoque.");
    EXPECT_EQ(falha([&] { bo()->EstornarMvGeralDocumento("01", "51", "NF9"); }),
              QString::fromUtf8("Houve um erro ao excluir os registros da tabela MVGERAL.\r") + semCancelamento +
                  "\rException");
    auto i = item("000020", 10);
    // The same cause is wrapped differently here: the reversal by components names the component
    // and the derived product, while the one by document names the table.
    EXPECT_EQ(falha([&] { bo()->EstornarMvGeralComponentes(*i); }),
              QString::fromUtf8("Falha ao retornar o estoque do produto \"000021\", contido na subdivisão do "
                                "produto \"000020\".\r\nMotivo: \r\n") +
                  semCancelamento);

    auto falso = std::make_shared<CancelaFaturFalso>();
    // The instance used so far worked without a registered cancellation. Dropping it makes the
    // next bo() start anew, with the factory below in place.
    TItemBaixarBO::destruirInstancia();
    // The factory captures falso by reference, so falso is declared first and is destroyed after
    // it.
    Registro<TFabricaCancelaFatur>::Substituicao fabrica([&](TSQLConnection*, bool) { return falso; });
    EXPECT_TRUE(bo()->EstornarMvGeralDocumento("01", "51", "NF9"));
    // A document without movements and a blank movement kind both answer false and reverse
    // nothing, so just the NF9 call is recorded.
    EXPECT_FALSE(bo()->EstornarMvGeralDocumento("01", "51", "NF8"));
    EXPECT_FALSE(bo()->EstornarMvGeralDocumento("01", " ", "NF9"));
    EXPECT_EQ(falso->chamadas, QStringList{"01|51|0000|000011|NF9|0001"});

    // An invoice: the cancelled item and the plain product move nothing.
    falso->chamadas.clear();
    // Three items go in, but only 000020 is both active and divided into components, so two
    // reversals are expected.
    TColItens itens(&venda);
    itens.Adiciona(item("000020", 10));
    itens.Adiciona(item("000030", 1));
    auto cancelado = item("000010", 1);
    cancelado->SetStatus(tsCancelado);
    itens.Adiciona(cancelado);
    // The answer is false although two reversals were asked for, so it must not be read as nothing
    // having been done.
    EXPECT_FALSE(bo()->EstornarMvGeralNota(itens));
    // The reversals carry the component's grade 0000, not the item's 0007, with the order number
    // as document and the customer as agent.
    EXPECT_EQ(falso->chamadas, (QStringList{"01|51|0000|000021|T1|0001", "01|51|0000|000022|T1|0001"}));
}

// An exchange enters stock as the components of the returned product, under kind 09 and with the
// number of the exchange line, and unlike a sale movement it records an entry price.
TEST_F(ProdutoDerivado, AnExchangedDerivedProductComesBackAsItsComponents)
{
    TLinhaTroca troca;
    troca.Codprod = "000010";
    troca.Unidade = "UN";
    troca.Quantidade = 1;
    troca.Valor = 30;
    troca.IdItem = 7;
    // For 1 unit worth 30, each component enters 0.3333 at 30 / 0.3333 = 90.009.
    EXPECT_TRUE(bo()->GravarEntradaTroca(troca, "01", QDateTime(QDate(2026, 3, 11), QTime()), "I", "TR1", "0001"));
    // Each third is 0.3333, the last one not made up to the quantity; the
    // entry price is the line's value over the component's quantity.
    EXPECT_EQ(movimentos(), "000011/0000 09 TR1#7 q0.3333 v0 e90.009; 000012/0000 09 TR1#7 q0.3333 v0 e90.009; "
                            "000013/0000 09 TR1#7 q0.3333 v0 e90.009");
    // A product without components is not handled here and answers false, which leaves its entry
    // to the caller.
    troca.Codprod = "000030";
    EXPECT_FALSE(bo()->GravarEntradaTroca(troca, "01", QDateTime(QDate(2026, 3, 11), QTime()), "I", "TR2", "0001"));
}

// Covers both ways a cost spreads: from components to the product made of them, by their factors,
// and from a product to those that write off their stock from it, as a plain copy.
TEST_F(ProdutoDerivado, CostsFlowFromComponentsToDerivedProducts)
{
    // 000010 costs 50 % of 000011 + 30 % of 000012 + 20 % of 000013.
    for (const char* filial : {"01", "02"}) {
        // Both branches start with the same rows, so a cost that differs between them afterwards
        // shows which branches were updated.
        compprod("000010", 0, 0, 0, filial);
        compprod("000011", 0, 0, 10, filial);
        compprod("000012", 0, 0, 20, filial);
        compprod("000013", 0, 0, 30, filial);
    }
    banco.executar("UPDATE PRODUTO SET CODPRODBAIXA = '000011' WHERE CODPROD = '000030'");
    compprod("000030", 0, 0, 0, "01");
    compprod("000030", 0, 0, 0, "02");
    const auto custo = [&](const char* Prod, const char* Filial) {
        return banco
            .valor(QStringLiteral("SELECT PRECOCUSTO FROM COMPPROD WHERE CODPROD = '%1' AND CODEMPRESA = '%2'")
                       .arg(Prod, Filial))
            .toDouble();
    };

    // With 'N' the new cost stays in the session's branch, and with 'S' it reaches branch 02 as
    // well.
    banco.executar("UPDATE PARAFAT SET PRECOCUSTOINT = 'N'");
    // A blank product code is refused with false.
    EXPECT_FALSE(bo()->AtualizarCustoProdutosBase(" ", true));
    EXPECT_TRUE(bo()->AtualizarCustoProdutosBase("000011", false));
    // By the factors, 50 % of 10 + 30 % of 20 + 20 % of 30 = 17.
    EXPECT_DOUBLE_EQ(custo("000010", "01"), 5 + 6 + 6);
    EXPECT_DOUBLE_EQ(custo("000010", "02"), 0);  // the logged branch only
    EXPECT_TRUE(bo()->AtualizarCustoProdutosBaixa("000011", 12));
    EXPECT_DOUBLE_EQ(custo("000030", "01"), 12);
    EXPECT_DOUBLE_EQ(custo("000030", "02"), 0);

    // The setting has already been read in this test, so the held parameters must be dropped
    // before the change to 'S' can count.
    TParametrosBO::destruirInstancia();
    banco.executar("UPDATE PARAFAT SET PRECOCUSTOINT = 'S'");
    EXPECT_TRUE(bo()->AtualizarCustoProdutosBaixa("000011", 14));
    EXPECT_DOUBLE_EQ(custo("000030", "02"), 14);
}

// Takes reservations through their whole course: made on the components, redone for a new
// quantity, removed item by item and released with the header. Each step checks the reserved rows
// together with the blocked quantity, which must move in step.
TEST_F(ProdutoDerivado, ADerivedProductIsReservedOnItsComponents)
{
    compprod("000021", 20, 0);
    compprod("000022", 20, 0);
    compprod("000030", 20, 0);
    banco.executar("UPDATE CDOPERC SET ATUALEST = 'S'");
    auto derivado = item("000020", 10);
    auto simples = item("000030", 3);
    // Both items must be in the sale's list, because releasing the reservations depends on whether
    // any item of the sale still holds one.
    venda.vItens->Adiciona(derivado);
    venda.vItens->Adiciona(simples);

    EXPECT_TRUE(bo()->ReservarComponentes(*derivado));
    EXPECT_TRUE(bo()->ReservarComponentes(*simples));  // no components: nothing reserved
    EXPECT_EQ(reservas(), "000021/0000 q5.00 b5.00; 000022/0000 q5.00 b5.00");
    EXPECT_TRUE(bo()->ExisteReservaComponentes(*derivado));

    // A new quantity: the reservation is taken back and made again.
    derivado->SetQuantidade(4);
    // After the change from 10 to 4 the components hold 2 each. A blocked quantity of 7 would mean
    // the old reservation had not been taken back first.
    EXPECT_TRUE(bo()->RefazerReservaItem(*derivado));
    EXPECT_EQ(reservas(), "000021/0000 q2.00 b2.00; 000022/0000 q2.00 b2.00");

    // While any item holds a reservation the sale's reservations stay.
    estoque().ReservarItem(*simples, false, true, false);
    // Refused while both the derived and the plain item still hold reservations.
    EXPECT_FALSE(bo()->LiberarReservasVenda(venda));
    EXPECT_TRUE(bo()->ExcluirReservaItem(*derivado));
    EXPECT_FALSE(bo()->ExisteReservaComponentes(*derivado));
    EXPECT_FALSE(bo()->LiberarReservasVenda(venda));
    // The plain item is reserved under grade 0000 even though it carries 0007.
    EXPECT_EQ(reservas(), "000030/0000 q3.00 b3.00");
    // The header stays as long as one item is reserved.
    EXPECT_EQ(cabecalhos(), 1);

    EXPECT_TRUE(bo()->ExcluirReservaItem(*simples));
    EXPECT_EQ(reservas(), "");
    // With no reserved rows left the release succeeds, and this is the step that removes the
    // header.
    EXPECT_TRUE(bo()->LiberarReservasVenda(venda));
    EXPECT_EQ(cabecalhos(), 0);
    // Nothing may stay blocked once the reservations are gone, or stock would be lost to later
    // sales.
    EXPECT_EQ(banco.valor("SELECT SUM(QUANTBLOQUEADA) FROM COMPPROD").toDouble(), 0);
}

// Runs the same reservation through three sales. It is kept when the operation does not move stock
// and the sale is not being deleted, and dropped when either of these holds.
TEST_F(ProdutoDerivado, ASaleDropsItsReservationsOnlyWhenItMovesStockOrIsDeleted)
{
    compprod("000021", 20, 0);
    compprod("000022", 20, 0);
    const struct {
        const char* atualizaEstoque;
        bool excluindo;
        bool feito;
    } casos[] = {{"N", false, false}, {"N", true, true}, {"S", false, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.atualizaEstoque + std::to_string(c.excluindo));
        banco.executar(QStringLiteral("UPDATE CDOPERC SET ATUALEST = '%1'").arg(c.atualizaEstoque));
        venda.vExcluiPrevendaGravada = c.excluindo;
        // Each case gets a fresh list, so the item of the previous case does not count as part of
        // this sale.
        venda.vItens = std::make_shared<TColItens>(&venda);
        auto derivado = item("000020", 10);
        venda.vItens->Adiciona(derivado);
        ASSERT_TRUE(bo()->ReservarComponentes(*derivado));

        EXPECT_EQ(bo()->ExcluirReservasVenda(venda), c.feito);
        EXPECT_EQ(reservas(), c.feito ? "" : "000021/0000 q5.00 b5.00; 000022/0000 q5.00 b5.00");
        EXPECT_EQ(cabecalhos(), c.feito ? 0 : 1);
        // When the header row goes, the sale must let go of its object too; when the reservation
        // is kept, the object stays.
        EXPECT_EQ(venda.vReservasC == nullptr, c.feito);
        banco.executar("DELETE FROM RESERVASC");
        // Cleared together with the table, so the next case does not hold on to a header that is
        // no longer stored.
        venda.vReservasC.reset();
    }
}

// Product 000030 takes its stock from 000011, so the reservation for the sold item is stored under
// the other product, and lookup and removal have to find it there.
TEST_F(ProdutoDerivado, AProductWritingOffAnotherHoldsItsReservationThere)
{
    compprod("000011", 10, 0);
    banco.executar("UPDATE PRODUTO SET CODPRODBAIXA = '000011' WHERE CODPROD = '000030'");
    auto i = item("000030", 2);
    // Set on the object as well as in the table, since the item's own product is not reloaded
    // after the UPDATE.
    i->GetProduto()->SetCodprodbaixa("000011");
    venda.vItens->Adiciona(i);
    EXPECT_FALSE(bo()->ExisteReservaProdutoBaixa(*i));

    auto base = std::shared_ptr<TProduto>(TProdutoDaoImpl(TConexao::getInstancia()->GetConexao())
                                              .RetornaProduto("000011", {}, false, true));
    // Reserves the item's 2 units on the product passed in, so 000011 shows them blocked and
    // 000030 has no reserved row.
    ASSERT_TRUE(estoque().ReservarProdutoBase(i.get(), false, base, true, false));
    EXPECT_EQ(reservas(), "000011/0000 q2.00 b2.00");
    EXPECT_TRUE(bo()->ExisteReservaProdutoBaixa(*i));
    // A reservation held on the other product also counts as one of the sale's and stops the
    // release.
    EXPECT_FALSE(bo()->LiberarReservasVenda(venda));

    EXPECT_TRUE(bo()->ExcluirReservaItem(*i));
    EXPECT_EQ(reservas(), "");
    EXPECT_FALSE(bo()->ExisteReservaProdutoBaixa(*i));

    // A product it writes off from that is not registered holds nothing.
    i->GetProduto()->SetCodprodbaixa("000099");
    EXPECT_FALSE(bo()->ExisteReservaProdutoBaixa(*i));
}

// Billing writes off the components when the item has any, and the item itself otherwise. Both
// ways refuse products controlled by lot, with a message that fits the case.
TEST_F(ProdutoDerivado, BillingWritesOffTheComponentsOrTheItemItself)
{
    auto derivado = item("000020", 10);
    EXPECT_TRUE(bo()->BaixarEstoqueItem(*derivado));
    auto simples = item("000030", 2);
    EXPECT_TRUE(bo()->BaixarEstoqueItem(*simples));
    // The components move under grade 0000 and the plain item under its own 0007. The sale price
    // is 9 - 1 = 8 for all three.
    EXPECT_EQ(movimentos(), "000021/0000 51 T1#0 q5 v8 e0; 000022/0000 51 T1#0 q5 v8 e0; 000030/0007 51 T1#0 q2 v8 e0");

    // A lot product cannot be written off from an ordinary sale: the
    // failure names the product, and the derived product it belongs to.
    banco.executar("UPDATE PRODUTO SET CONTROLELOTE = 'S' WHERE CODPROD = '000022'");
    const QString lote = QString::fromUtf8("Esta rotina não suporta baixa de estoque de produtos com lote.");
    // The first component, 000021, has no lot control, so the failure names the second one.
    EXPECT_EQ(falha([&] { bo()->BaixarEstoqueItem(*derivado); }),
              QString::fromUtf8("Falha ao baixar o estoque do produto \"000022\", contido na subdivisão do produto "
                                "\"000020\".\r\nMotivo: \r\n") +
                  lote);
    // For the plain item the flag goes on the object it carries, not in the table, and
    // AtualizarTipoEstoque must follow so that the product's stock type matches it.
    simples->GetProduto()->SetControlelote("S");
    simples->GetProduto()->AtualizarTipoEstoque();
    EXPECT_EQ(falha([&] { bo()->BaixarEstoqueItem(*simples); }),
              QString::fromUtf8("Falha ao baixar o estoque do produto \"000030\".\r\nMotivo: \r\n") + lote);
}

TEST_F(ProdutoDerivado, AnInvoiceItemMovementGoesThroughTheStockBusinessObject)
{
    // A blank grade is the product without grades; the day is a text.
    EXPECT_TRUE(bo()->GravaMvGeral("01", "000030", " ", "05/03/2026", "C", "0001", "51", "NF9", 2, 0, 7.5, 0, "", "UN",
                                   "S", "S"));
    // The document is the invoice number passed in, not the order T1, and the price is stored as
    // given, with no discount taken off.
    EXPECT_EQ(movimentos(), "000030/0000 51 NF9#0 q2 v7.5 e0");
    // A failure names the product the way a write-off does, the stock
    // business object's own text underneath.
    EXPECT_TRUE(falha([&] {
                    // There is no 35 March, so the day cannot be read. The blank grade already
                    // appears as 0000 in the message, and just the start is compared because the
                    // cause follows it.
                    bo()->GravaMvGeral("01", "000030", "", "35/03/2026", "C", "0001", "51", "NF9", 1, 0, 1, 0, "",
                                       "UN", "S", "S");
                }).startsWith(QString::fromUtf8("Falha ao baixar o estoque do produto \"000030\".\r\nMotivo: \r\n"
                                                "Erro ao baixar estoque do produto: '000030' grade: '0000'.\r\n")));
    // The failed call left no movement behind; the earlier one is still the only row.
    EXPECT_EQ(movimentos(), "000030/0000 51 NF9#0 q2 v7.5 e0");
}

}  // namespace

}  // namespace teste_model_estoque_movimento_item_baixar_bo_test
