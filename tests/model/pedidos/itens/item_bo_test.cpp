// The item business object against a real database, with stand-ins for the
// stock and the tax rules: a sale item to an order-item row and back, the
// item list of a loaded order, single-row writes, free descriptions and the
// product's tax letter.
#include "access/sessao/sessao.h"
#include "core/db/comando.h"
#include "core/db/sql_connection.h"
#include "model/impostos/tributos/cofins.h"
#include "model/impostos/tributos/fcp.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/ipi.h"
#include "model/impostos/tributos/pis.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/itens/ambiente.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/itens/item_servicos.h"
#include "model/pedidos/itens/item_variacao_estoque.h"
#include "model/pedidos/kits/kitcab.h"
#include "model/pedidos/kits/kitcab_dao.h"
#include "model/pedidos/kits/kititem.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/itens/veiculos/pedidoi_veiculo.h"
#include "model/pedidos/itens/veiculos/pedidoi_veiculo_dao.h"
#include "model/pedidos/pedido/tipos/tipovenda.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/unidades/produnid.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/detalhes/produtodetalhe.h"
#include "refdata/filiais/filiais.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/estoque_pedido_falso.h"

#include <QMap>
#include <algorithm>
#include <gtest/gtest.h>

namespace teste_model_pedidos_itens_item_bo_test {

namespace {

class ImpostosFalsos : public IImpostosPedido {
public:
    QString RetornaCSOSNProduto(const TCliente*, const TProduto&) override { return csosn; }
    std::optional<QString> RetornaIsentoOutrasCst(const QString& Codtribut) override
    {
        // An unknown code answers nullopt, which is different from a known code whose value is
        // "0". The tax letter test uses both cases.
        if (!cst.contains(Codtribut))
            return std::nullopt;
        return cst.value(Codtribut);
    }
    QString csosn;
    QMap<QString, QString> cst;
};

// Fixture around the shared TItemBO instance. Stock, taxes and session branch are global state, so
// SetUp registers them before asking for the instance and TearDown clears them again; a leftover
// would leak into the next test.
class ItemBO : public TesteComBanco {
protected:
    void SetUp() override
    {
        // These values come back in the conversion test: price 12, weight 0.5, one CFOP for inside
        // the state and one for outside, and a standard deferral of 3.
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE, PRECO, PESO, CFOPDENTROUF, CFOPFORAUF, "
                       "PERCPADRAODIFERIMENTO) VALUES ('000123', 'CAFÉ', 'R', 0, 12, 0.5, '5102', '6102', 3)");
        banco.executar("INSERT INTO PRODUNID (CODPROD, UNIDADE, FATORCONVERSAO, CODEMPRESA) VALUES ('000123', 'CX', 6, '01')");
        cn = banco.novaConexao();
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        TItemBO::DefinirEstoque([](TSQLConnection*) { return std::make_shared<EstoquePedidoFalso>(); });
        TItemBO::DefinirImpostos(impostos);
        bo = TItemBO::getInstancia(cn.get(), QStringLiteral("01"));
    }
    void TearDown() override
    {
        // The instance was made with a raw pointer to cn, which is destroyed with the fixture
        // after this method, so it has to go first.
        TItemBO::destruirInstancia();
        TItemBO::DefinirEstoque({});
        TItemBO::DefinirImpostos(nullptr);
        TSessao::destruirInstancia();
    }

    // A sale of branch "01" (state SP) to customer 00000001 (state RJ).
    void cabecalho(TVenda& Venda, const char* Tipopedido = "55", const char* Codpedido = "00000042")
    {
        TPedidoc& c = *Venda.vCabecalho;
        c.GetFilial()->SetCodempresa(QStringLiteral("01"));
        c.GetFilial()->SetEstado(QStringLiteral("SP"));
        c.GetCliente()->SetCodcliente(QStringLiteral("00000001"));
        c.GetCliente()->SetEstado(QStringLiteral("RJ"));
        c.SetTipopedido(QLatin1String(Tipopedido));
        c.SetCodpedido(QLatin1String(Codpedido));
        // No sale type by default. The presence of one changes how RetornaItens works out prices,
        // so the test about that sets its own.
        c.SetTipovenda(nullptr);
    }
    // Stores one line of order 00000042. The unit price 10.005 has a third decimal on purpose, so
    // a cut to cents can be told from the stored price. Sequence and item id are separate
    // arguments because some tests need them to disagree.
    void linha(int Sequencia, int IdItem, const char* Cancelado, double Totalrateado = 0, double Qtdeunidpadrao = 0)
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, NUMSERIE, CONTRATO, CANCELADO, PRECOUNIT, QUANTIDADE, "
                                      "TOTALRATEADO, QTDEUNIDPADRAO) VALUES ('01', '55', '00000042', '00000001', '000123', "
                                      "'0000', %1, %2, '', '', '%3', 10.005, 1, %4, %5)")
                           .arg(Sequencia)
                           .arg(IdItem)
                           .arg(QLatin1String(Cancelado))
                           .arg(Totalrateado)
                           .arg(Qtdeunidpadrao));
    }
    // The vehicle of line IdItem of order 00000042, chassis 9BWZZZ377VT004251.
    void veiculo(int IdItem)
    {
        TPedidoiVeiculo v;
        v.SetCodEmpresa(QStringLiteral("01"));
        v.SetTipoPedido(QStringLiteral("55"));
        v.SetCodPedido(QStringLiteral("00000042"));
        v.SetCodProd(QStringLiteral("000123"));
        v.SetCodGrade(QStringLiteral("0000"));
        v.SetId_Item(IdItem);
        v.SetChassi(QStringLiteral("9BWZZZ377VT004251"));
        TPedidoiVeiculoDAO(cn.get()).Inserir(v);
    }
    std::shared_ptr<TColPedidoi> linhasGravadas()
    {
        TPedidoiDaoImpl dao(cn.get());
        // Sorted by item id, so the positions used in the tests follow IdItem and not the sequence
        // number.
        std::shared_ptr<TColPedidoi> l = dao.RetornaItens(TCondicaoSQL(QStringLiteral("CODPEDIDO = '00000042'")),
                                                          QStringLiteral("ID_ITEM"));
        // Turns a null answer into an empty list, so callers can use the result without checking
        // it.
        return l ? l : std::make_shared<TColPedidoi>();
    }

    ConexaoDosParametros conexaoParametros;
    std::unique_ptr<TSQLConnection> cn;
    // Shared with TItemBO, so a test may change csosn or cst after SetUp and the object already
    // created sees the new answers.
    std::shared_ptr<ImpostosFalsos> impostos = std::make_shared<ImpostosFalsos>();
    // Not owned here; destruirInstancia ends its life.
    TItemBO* bo = nullptr;
};

}  // namespace

// A sale item written as a row, stored, read back and made an item again
// keeps what the two shapes share.
TEST_F(ItemBO, ItemParaLinhaEDeVolta)
{
    impostos->csosn = QStringLiteral("102");
    TVenda venda;
    cabecalho(venda);
    // The kits read their components' products the same way.
    IProdutoComEstoque& produtos = *bo;
    std::shared_ptr<TProduto> produto = produtos.RetornaProdutoComEstoque(QStringLiteral("000123"), QStringLiteral("01"),
                                                                          false, true, false, false, false);
    ASSERT_TRUE(produto);
    if (!produto->GetProdutodetalhe())
        produto->SetProdutodetalhe(std::make_unique<TProdutodetalhe>());
    // A conversion factor of 6 on the product: the quantity of 2 CX below becomes 12 standard
    // units in the row.
    auto unidade = std::make_unique<TProdunid>();
    unidade->SetFatorconversao(6);
    produto->SetProdunid(std::move(unidade));

    auto item = std::make_shared<TItem>();
    item->SetVenda(&venda);
    item->SetProduto(produto);
    item->SetQuantidade(2);
    item->SetPrecoVenda(10);
    // Discount and surcharge apply per unit: (10 - 1 + 0.5) x 2 = 19, the total expected further
    // down. Taken once on the whole line, they would give 19.5.
    item->SetDesconto(1);
    item->SetAcrescimo(0.5);
    item->SetUnidade(QStringLiteral("CX"));
    item->SetSequencial(1);
    item->SetDt_Inclusao(QDateTime(QDate(2026, 12, 17), QTime()));
    item->SetDescricaoLivre(QStringLiteral("Embalar para presente"));
    item->SetTemICMSDesonerado(true);
    item->SetId_PerfilImposto_Tributacao(4);
    item->SetNumPecas(2);
    item->SetComissaoPerc(3);
    item->SetDescontopercentual(10);
    item->SetTipoPreco(QStringLiteral("2"));
    TImposto& imp = *item->GetImpostos();
    imp.GetICMS()->SetAliquota(18);
    imp.GetICMS()->SetBasePerc(100);
    imp.GetICMS()->SetCST(QStringLiteral("000"));
    imp.GetICMS()->SetValorICMSST(1.23);
    imp.GetICMS()->SetBaseICMSST(12.345);
    imp.GetICMS()->GetFCPST()->SetAliquota(2);
    imp.GetIPI()->SetCST(QStringLiteral("50"));
    imp.GetIPI()->SetAliquota(5);
    imp.GetIPI()->SetValor(1);
    imp.GetPIS()->SetCST(QStringLiteral("01"));
    imp.GetPIS()->SetAliquota(1.65);
    imp.GetCOFINS()->SetAliquota(7.6);

    // Branch, order type and customer of the row come from the sale's header, which the item
    // reaches through SetVenda.
    std::unique_ptr<TPedidoi> row = bo->ConvertePedidoi(*item);
    EXPECT_EQ(row->GetCodempresa(), QStringLiteral("01"));
    EXPECT_EQ(row->GetTipopedido(), QStringLiteral("55"));
    EXPECT_EQ(row->GetCodcliente(), QStringLiteral("00000001"));
    // The row refers to the same product object as the item, not to a copy, so changes to the
    // product are seen from both.
    EXPECT_EQ(row->GetProduto(), produto);
    EXPECT_EQ(row->GetCfop(), QStringLiteral("6102"));  // another state than the branch's
    // Two different 12s follow: this one is 2 x 6 standard units, the next is the product's list
    // price from PRECO, not the sale price of 10.
    EXPECT_DOUBLE_EQ(row->GetQtdeunidpadrao(), 12);
    EXPECT_DOUBLE_EQ(row->GetPrecotabela(), 12);
    EXPECT_DOUBLE_EQ(row->GetTotalitem(), 19);
    // Equal to the item total; the ICMS-ST of 1.23 and the IPI of 1 set above are not added.
    EXPECT_DOUBLE_EQ(row->GetTotalrateado(), 19);
    // 2 x 0.5: the weight follows the quantity sold, not the 12 standard units, which would give
    // 6.
    EXPECT_DOUBLE_EQ(row->GetPesoTotal(), 1);
    EXPECT_EQ(row->GetCodgrade(), QStringLiteral("0000"));
    EXPECT_EQ(row->GetCodcsosn(), QStringLiteral("102"));
    // The item sets no deferral; the 3 is the product's PERCPADRAODIFERIMENTO.
    EXPECT_DOUBLE_EQ(row->GetPercDiferim(), 3);
    EXPECT_EQ(row->GetIcmsdesonerado(), 1);
    EXPECT_DOUBLE_EQ(row->GetAliqFCPST(), 2);

    row->SetNumserie(QStringLiteral(""));
    row->SetContrato(QStringLiteral(""));
    // The insert gives the row its id and writes it back into the object.
    bo->InsereItem(*row);
    ASSERT_GT(row->GetId_Item(), 0);
    // The free description is stored under the item id, so the item must take the new id before
    // GravaDescricaoLivre; otherwise the read below would not find the text.
    item->SetIdItem(row->GetId_Item());
    ASSERT_TRUE(bo->GravaDescricaoLivre(venda.vCabecalho.get(), item.get()));

    TPedidoiDaoImpl dao(cn.get());
    auto lida = dao.RetornaItemChave("01", "55", "00000042", "000123", "0000", 1, row->GetId_Item());
    ASSERT_TRUE(lida);
    auto volta = bo->ConverteItem(*lida, 0);
    // Conversion shares the product in this direction too.
    EXPECT_EQ(volta->GetProduto(), lida->GetProduto());
    EXPECT_EQ(volta->GetIdItem(), row->GetId_Item());
    EXPECT_DOUBLE_EQ(volta->GetQuantidade(), 2);
    EXPECT_DOUBLE_EQ(volta->GetPrecoVenda(), 10);
    EXPECT_DOUBLE_EQ(volta->GetDesconto(), 1);
    EXPECT_DOUBLE_EQ(volta->GetAcrescimo(), 0.5);
    EXPECT_DOUBLE_EQ(volta->GetTotalLiquidoDAV(), 19);
    EXPECT_EQ(volta->GetUnidade(), QStringLiteral("CX"));
    EXPECT_EQ(volta->GetSequencial(), 1);
    EXPECT_EQ(volta->GetDt_Inclusao().date(), QDate(2026, 12, 17));
    EXPECT_EQ(volta->GetDescricaoLivre(), QStringLiteral("Embalar para presente"));
    EXPECT_TRUE(volta->GetTemICMSDesonerado());
    EXPECT_EQ(volta->GetId_PerfilImposto_Tributacao(), 4);
    EXPECT_DOUBLE_EQ(volta->GetNumPecas(), 2);
    EXPECT_DOUBLE_EQ(volta->GetComissaoPerc(), 3);
    EXPECT_DOUBLE_EQ(volta->GetDescontopercentual(), 10);
    EXPECT_EQ(volta->GetTipoPreco(), QStringLiteral("2"));
    EXPECT_EQ(volta->GetCodGrade(), QStringLiteral("0000"));
    // A line that is not cancelled comes back as active and already saved.
    EXPECT_EQ(volta->GetStatus(), tsAtivo);
    EXPECT_TRUE(volta->GetGravado());
    // Even this product without grades gets a stock variation, carrying the neutral grade 0000.
    ASSERT_TRUE(volta->GetEstoqueVariacao());
    EXPECT_EQ(volta->GetEstoqueVariacao()->Codgrade(), QStringLiteral("0000"));
    TImposto& vi = *volta->GetImpostos();
    EXPECT_EQ(vi.GetCFOP(), QStringLiteral("6102"));
    EXPECT_DOUBLE_EQ(vi.GetICMS()->GetAliquota(), 18);
    EXPECT_DOUBLE_EQ(vi.GetICMS()->GetBasePerc(), 100);
    EXPECT_EQ(vi.GetICMS()->GetCST(), QStringLiteral("000"));
    EXPECT_EQ(vi.GetICMS()->GetCSOSN(), QStringLiteral("102"));
    EXPECT_DOUBLE_EQ(vi.GetICMS()->GetValorICMSST(), 1.23);
    EXPECT_DOUBLE_EQ(vi.GetICMS()->GetBaseICMSST(), 12.35);  // back rounded to cents
    EXPECT_DOUBLE_EQ(vi.GetICMS()->GetFCPST()->GetAliquota(), 2);
    EXPECT_EQ(vi.GetIPI()->GetCST(), QStringLiteral("50"));
    EXPECT_DOUBLE_EQ(vi.GetIPI()->GetAliquota(), 5);
    EXPECT_DOUBLE_EQ(vi.GetIPI()->GetValor(), 1);
    EXPECT_EQ(vi.GetPIS()->GetCST(), QStringLiteral("01"));
    EXPECT_DOUBLE_EQ(vi.GetPIS()->GetAliquota(), 1.65);
    EXPECT_DOUBLE_EQ(vi.GetCOFINS()->GetAliquota(), 7.6);
    EXPECT_DOUBLE_EQ(vi.GetICMS()->GetPercDiferimento(), 0);  // CST 000 defers nothing
    // The read product got the sale unit of the row.
    ASSERT_TRUE(volta->GetProduto()->GetProdunid());
    EXPECT_DOUBLE_EQ(volta->GetProduto()->GetProdunid()->GetFatorconversao(), 6);

    // A deferred ICMS (x51) takes the row's deferral, else the product's.
    lida->SetCodtribut(QStringLiteral("051"));
    EXPECT_DOUBLE_EQ(bo->ConverteItem(*lida, 0)->GetImpostos()->GetICMS()->GetPercDiferimento(), 3);
    lida->SetPercDiferim(4);
    // The row's 4 wins over the product's 3. Each ConverteItem call works from the row as it
    // stands, so changing the row object is enough and nothing has to be saved.
    EXPECT_DOUBLE_EQ(bo->ConverteItem(*lida, 0)->GetImpostos()->GetICMS()->GetPercDiferimento(), 4);

    // A customer of the branch's own state gets the product's in-state CFOP.
    venda.vCabecalho->GetCliente()->SetEstado(QStringLiteral("SP"));
    // The CFOP is worked out at each conversion from the two states, not remembered by the item:
    // SP to SP gives 5102 where SP to RJ gave 6102.
    EXPECT_EQ(bo->ConvertePedidoi(*item)->GetCfop(), QStringLiteral("5102"));
}

// Goes through the stock types to see which ones put the variation's grade on the row. Types up to
// EstoqueSimples write 0000; the later ones write 0107.
TEST_F(ItemBO, GradeDaLinhaPeloTipoDeEstoque)
{
    TVenda venda;
    cabecalho(venda);
    auto c = std::make_shared<TCompprod>();
    c->SetCodgrade(QStringLiteral("0107"));
    // Relies on the type constants being consecutive numbers, with EstoqueSimples dividing the two
    // groups. A type inserted between them is tested automatically and must fit its side.
    for (uint8_t tipo = TProduto::EstoqueLote; tipo <= TProduto::EstoqueGradeComposta; ++tipo) {
        auto p = std::make_shared<TProduto>();
        p->SetCodprod(QStringLiteral("000123"));
        p->SetTipoEstoque(tipo);
        // The conversion also has to work for a product with no detail object.
        p->SetProdutodetalhe(nullptr);
        TItem item;
        item.SetVenda(&venda);
        item.SetProduto(p);
        // Every type gets a variation with grade 0107, so a 0000 in the row comes from the type
        // and not from a missing variation.
        item.SetEstoqueVariacao(std::make_shared<TVariacaoGrade>(c));
        EXPECT_EQ(bo->ConvertePedidoi(item)->GetCodgrade(),
                  tipo <= TProduto::EstoqueSimples ? QStringLiteral("0000") : QStringLiteral("0107"))
            << int(tipo);
    }
    TItem semVenda;
    // Without a sale there is no header to take the row's key from, so the conversion throws.
    EXPECT_THROW(bo->ConvertePedidoi(semVenda), std::exception);
}

TEST_F(ItemBO, ItensDoPedidoCarregado)
{
    TVenda venda;
    cabecalho(venda);
    venda.vCabecalho->SetItens(nullptr);
    // A header whose list is null gives null, while an empty list gives an empty result whose last
    // sequence is 0. Callers can tell "not loaded" from "no lines".
    EXPECT_FALSE(bo->RetornaItens(venda, 0, false));
    venda.vCabecalho->SetItens(std::make_shared<TColPedidoi>());
    auto vazia = bo->RetornaItens(venda, 0, false);
    ASSERT_TRUE(vazia);
    EXPECT_EQ(vazia->Count(), 0);
    EXPECT_EQ(vazia->GetUltimoSequencial(), 0);

    linha(1, 101, "N");
    // The cancelled line has the highest sequence but the middle item id, so it lands at position
    // 1 of the list.
    linha(3, 102, "S");
    linha(2, 103, "N");
    venda.vCabecalho->SetItens(linhasGravadas());
    venda.vCabecalho->SetTruncaValor(1);
    venda.vCabecalho->SetTipodav(QStringLiteral("D"));

    auto todos = bo->RetornaItens(venda, 0, false);
    ASSERT_EQ(todos->Count(), 3);
    EXPECT_EQ(todos->GetItem(1)->GetStatus(), tsCancelado);
    // The cancelled line still counts for the last sequence when it is part of the result.
    EXPECT_EQ(todos->GetUltimoSequencial(), 3);
    // Items point to the caller's sale object itself, so that object must outlive the list.
    EXPECT_EQ(todos->GetItem(0)->GetVenda(), &venda);
    EXPECT_TRUE(todos->GetItem(0)->GetTruncaValorItem());
    // RetornaItens also writes the order total into the header. Each valid line is cut from 10.005
    // to 10.00, giving 20; the cancelled one is left out although it is in the list.
    EXPECT_DOUBLE_EQ(venda.vCabecalho->GetTotalpedido(), 20);  // 10.005 cut, twice

    auto validos = bo->RetornaItens(venda, 0, true);
    ASSERT_EQ(validos->Count(), 2);
    EXPECT_EQ(validos->GetItem(1)->GetIdItem(), 103);
    // With cancelled lines filtered out, the last sequence is taken from the remaining ones, hence
    // 2 and not 3.
    EXPECT_EQ(validos->GetUltimoSequencial(), 2);
}

TEST_F(ItemBO, PrecoRefeitoPeloTotalRateadoNoDavComDescontoDoTipoDeVenda)
{
    // The price is rebuilt as apportioned total over standard quantity: 30 / 2 = 15. The second
    // line has quantity 0 and must give price 0 instead of a division by zero.
    linha(1, 201, "N", 30, 2);
    linha(2, 202, "N", 30, 0);
    TVenda venda;
    cabecalho(venda);
    venda.vCabecalho->SetItens(linhasGravadas());
    auto tipo = std::make_shared<TTipovenda>();
    // The 5 percent is not taken off again: the expected price is 15, not 14.25. It only makes the
    // header one that has its prices rebuilt.
    tipo->SetDescperc(5);
    venda.vCabecalho->SetTipovenda(tipo);

    auto itens = bo->RetornaItens(venda, 0, false);
    EXPECT_DOUBLE_EQ(itens->GetItem(0)->GetPrecoVenda(), 15);
    EXPECT_DOUBLE_EQ(itens->GetItem(1)->GetPrecoVenda(), 0);
    // Only while the list is rebuilt.
    EXPECT_DOUBLE_EQ(bo->ConverteItem(*venda.vCabecalho->GetItens()->GetItem(0), 0)->GetPrecoVenda(), 10.005);

    // A numbered DAV keeps the row's price.
    venda.vCabecalho->SetId_davpv(QStringLiteral("0000000009"));
    // The sale type with its discount is still set, so the DAV number alone switches the
    // rebuilding off.
    EXPECT_DOUBLE_EQ(bo->RetornaItens(venda, 0, false)->GetItem(0)->GetPrecoVenda(), 10.005);
}

TEST_F(ItemBO, DavNumeradoCujoUltimoItemNaoTemSequenciaRenumera)
{
    linha(4, 301, "N");
    linha(5, 302, "N");
    TVenda venda;
    cabecalho(venda);
    venda.vCabecalho->SetId_davpv(QStringLiteral("0000000009"));
    venda.vCabecalho->SetItens(linhasGravadas());
    venda.vCabecalho->GetItens()->GetItem(1)->SetSequencia(0);  // as typed, before saving
    auto itens = bo->RetornaItens(venda, 0, false);
    ASSERT_EQ(itens->Count(), 2);
    // Renumbering starts at 0 and follows the position in the list, replacing the 4 the first line
    // had.
    EXPECT_EQ(itens->GetItem(0)->GetSequencial(), 0);
    EXPECT_EQ(itens->GetItem(1)->GetSequencial(), 1);
    // The last sequence is still the highest one the rows carried, 4, and not the highest after
    // renumbering, which is 1.
    EXPECT_EQ(itens->GetUltimoSequencial(), 4);
}

// The lines of a loaded order take their own environment documents (in the
// order stored) and vehicle, read once for the whole order; a document of
// another order with the same item id is not theirs, and two lines with
// the same product, grade and item id both get theirs.
TEST_F(ItemBO, DocumentosDeAmbienteEVeiculosLidosUmaVezParaOPedido)
{
    linha(1, 101, "N");
    linha(2, 102, "N");
    linha(3, 103, "N");
    // Two lines with item id 0 share product, grade and id, so a lookup by that key alone cannot
    // tell them apart.
    linha(4, 0, "N");
    linha(5, 0, "N");
    const auto documento = [&](int Codigo, const char* Codorc, int IdItem, const char* Descricao) {
        banco.executar(QStringLiteral("INSERT INTO DOCUMENTOAMBIENTE (CODDOCUMENTOAMBIENTE, CODEMPRESA, CODORC, CODPROD, "
                                      "CODGRADE, ID_ITEM, ORCDAV, DESCAMBIENTEAVULSO) VALUES (%1, '01', '%2', '000123', "
                                      "'0000', %3, 1, '%4')")
                           .arg(Codigo)
                           .arg(QLatin1String(Codorc))
                           .arg(IdItem)
                           .arg(QLatin1String(Descricao)));
    };
    documento(1, "00000042", 103, "SALA");
    // Item 101 gets two documents; their codes 2 and 3 set the order COZINHA, VARANDA expected
    // below.
    documento(2, "00000042", 101, "COZINHA");
    documento(3, "00000042", 101, "VARANDA");
    documento(4, "00000099", 102, "OUTRO PEDIDO");
    documento(5, "00000042", 0, "SEM ID");
    veiculo(102);

    TVenda venda;
    cabecalho(venda);
    venda.vCabecalho->SetCodempresa(QStringLiteral("01"));
    venda.vCabecalho->SetItens(linhasGravadas());
    QHash<QString, quint64> contagem;
    // Counts statements by their SQL text. It is switched on just around RetornaItens, so the
    // inserts and the loading of the rows stay out, and switched off again before the local hash
    // goes away.
    db::Comando::definirContagem(&contagem);
    auto itens = bo->RetornaItens(venda, 0, false);
    db::Comando::definirContagem(nullptr);
    ASSERT_EQ(itens->Count(), 5);

    QStringList lidos;
    for (const auto& item : itens->Itens()) {
        QStringList ambientes;
        // A line without documents has a null list, which shows as an empty middle part in the
        // text.
        if (const auto& d = item->GetDocumentosAmbiente())
            for (const TDocumentoambiente* a : d->Itens())
                ambientes << a->GetDescambienteavulso();
        const auto& doItem = item->GetPedidoiVeiculo();
        lidos << QStringLiteral("%1:%2:%3").arg(item->GetIdItem()).arg(ambientes.join(QLatin1Char('+')),
                                                                     doItem ? doItem->GetChassi() : QString());
    }
    // Sorting makes the comparison independent of the list order; the two lines with id 0 have no
    // defined order between them.
    std::sort(lidos.begin(), lidos.end());
    EXPECT_EQ(lidos, (QStringList{QStringLiteral("0:SEM ID:"), QStringLiteral("0:SEM ID:"),
                                  QStringLiteral("101:COZINHA+VARANDA:"), QStringLiteral("102::9BWZZZ377VT004251"),
                                  QStringLiteral("103:SALA:")}));
    // Once for the order, once more for each of the two lines that share a key.
    quint64 documentos = 0;
    quint64 veiculos = 0;
    for (auto i = contagem.cbegin(); i != contagem.cend(); ++i) {
        if (i.key().contains(QLatin1String("FROM DOCUMENTOAMBIENTE")))
            documentos += i.value();
        if (i.key().contains(QLatin1String("FROM PEDIDOIVEICULO")))
            veiculos += i.value();
    }
    // One read for the order plus one for each of the two lines with id 0 makes 3. Reading line by
    // line would take 5.
    EXPECT_EQ(documentos, 3u);
    EXPECT_EQ(veiculos, 3u);
}

TEST_F(ItemBO, GravacaoDeLinhasEVeiculo)
{
    linha(1, 401, "N");
    auto linhas = linhasGravadas();
    TPedidoi& p = *linhas->GetItem(0);
    p.SetQuantidade(7);
    // Changes the existing row; the check reads the database, not the object that was just
    // modified.
    bo->AtualizaItem(p);
    EXPECT_DOUBLE_EQ(banco.valor("SELECT QUANTIDADE FROM PEDIDOI WHERE ID_ITEM = 401").toDouble(), 7);

    // Each call uses up a number, so asking for an id and not storing it leaves a gap.
    const int antes = bo->RetornaIdItem();
    EXPECT_EQ(bo->RetornaIdItem(), antes + 1);

    // Neither a line without a vehicle nor a null line, further down, is an error: both answer an
    // empty pointer.
    EXPECT_FALSE(bo->RetornaPedidoiVeiculo(&p));
    veiculo(401);
    auto lido = bo->RetornaPedidoiVeiculo(&p);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->GetChassi(), QStringLiteral("9BWZZZ377VT004251"));
    EXPECT_FALSE(bo->RetornaPedidoiVeiculo(nullptr));

    bo->ExcluiItem(p);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM PEDIDOI").toInt(), 0);
}

TEST_F(ItemBO, DescricaoLivrePeloStatusDoItem)
{
    TVenda venda;
    cabecalho(venda);
    auto produto = std::make_shared<TProduto>();
    produto->SetCodprod(QStringLiteral("P00001"));
    TItem item;
    item.SetProduto(produto);
    item.SetIdItem(77);
    // Ten characters longer than what LINHA1 receives, to show that the first column takes exactly
    // the first 50.
    const QString longa = QString(60, QLatin1Char('x'));
    item.SetDescricaoLivre(longa);
    const auto linhas = [&] { return banco.valor("SELECT COUNT(*) FROM PRDNCAD WHERE ID_ITEM = 77").toInt(); };

    // A missing header or item is refused with false before anything is stored.
    EXPECT_FALSE(bo->GravaDescricaoLivre(nullptr, &item));
    EXPECT_FALSE(bo->GravaDescricaoLivre(venda.vCabecalho.get(), nullptr));
    ASSERT_TRUE(bo->GravaDescricaoLivre(venda.vCabecalho.get(), &item));
    EXPECT_EQ(banco.valor("SELECT LINHA1 FROM PRDNCAD WHERE ID_ITEM = 77").toString(), longa.left(50));

    item.SetDescricaoLivre(QStringLiteral("outra"));
    item.SetStatus(tsAlterado);
    ASSERT_TRUE(bo->GravaDescricaoLivre(venda.vCabecalho.get(), &item));
    // Still one row: a changed item replaces its text instead of adding a second description.
    EXPECT_EQ(linhas(), 1);
    EXPECT_EQ(banco.valor("SELECT LINHA1 FROM PRDNCAD WHERE ID_ITEM = 77").toString(), QStringLiteral("outra"));

    item.SetStatus(tsNenhum);
    // This status writes nothing, and the answer tells the caller so.
    EXPECT_FALSE(bo->GravaDescricaoLivre(venda.vCabecalho.get(), &item));
    item.SetStatus(tsCancelado);
    // A cancelled item has its description deleted, and that counts as success.
    ASSERT_TRUE(bo->GravaDescricaoLivre(venda.vCabecalho.get(), &item));
    EXPECT_EQ(linhas(), 0);
    item.SetStatus(tsAlterado);  // nothing stored yet: inserted
    ASSERT_TRUE(bo->GravaDescricaoLivre(venda.vCabecalho.get(), &item));
    EXPECT_EQ(linhas(), 1);
}

TEST_F(ItemBO, SituacaoTributariaDoProduto)
{
    // Of the zero-rated cases, only a CST mapped to "1" gives the letter N; "0" and codes absent
    // from the map, such as 090, give I.
    impostos->cst = {{"040", "1"}, {"041", "0"}};
    struct Caso {
        const char* tipoprod;
        const char* substrib;
        double aliquota;
        const char* cst;
        const char* letra;
    } casos[] = {
        {"S", "S", 18, "", "S"},    {"R", "S", 18, "", "F"},    {"R", "N", 18, "040", "T"},
        {"R", "N", 0, "", "I"},     {"R", "N", 0, "040", "N"},  {"R", "N", 0, "041", "I"},
        {"R", "N", 0, "090", "I"},  {"R", "N", -1, "040", "I"},
    };
    for (const Caso& c : casos) {
        TProduto p;
        p.SetTipoprod(QLatin1String(c.tipoprod));
        p.SetSubstrib(QLatin1String(c.substrib));
        p.SetAliqicmsreg00(c.aliquota);
        p.SetCodtribut00(QLatin1String(c.cst));
        QString letra;
        bo->RetornaSituacaoTributaria(p, letra);
        // The inputs are printed on failure, since all cases share this one line.
        EXPECT_EQ(letra, QLatin1String(c.letra)) << c.tipoprod << c.substrib << c.aliquota << c.cst;
    }
}

TEST_F(ItemBO, SemEstoqueRegistradoOItemNaoEConvertido)
{
    // The instance from SetUp already has its stock, so it is dropped and a new one is requested
    // after the registration is cleared. The old bo pointer is no longer valid and has to be
    // replaced.
    TItemBO::destruirInstancia();
    TItemBO::DefinirEstoque({});
    bo = TItemBO::getInstancia(cn.get(), QStringLiteral("01"));
    linha(1, 501, "N");
    auto linhas = linhasGravadas();
    try {
        // With no stock registered, the conversion throws a message meant for the user instead of
        // returning an item without a variation.
        bo->ConverteItem(*linhas->GetItem(0), 0);
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("O controle de estoque não está disponível para os itens do pedido."));
    }
}

// Registered as the kits' source, the item business object answers the
// components' products of a kit read with no source of its own.
TEST_F(ItemBO, ComponentesDoKitPeloObjetoDeItens)
{
    // The kit is sold as product 000900 and holds two units of 000123, the product stored by
    // SetUp.
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE) VALUES ('000900', 'CESTA', 'R', 0)");
    banco.executar("INSERT INTO KITCAB (ID_KIT, CODPROD, TIPOPRECO) VALUES (7, '000900', 1)");
    banco.executar("INSERT INTO KITITEM (ID_KIT, CODPROD, CODGRADE, QUANTIDADE) VALUES (7, '000123', '0000', 2)");
    TItemBO::RegistrarProdutosDosKits();
    // The DAO receives only the connection, so the component's product has to come from the
    // registered source.
    std::unique_ptr<TKitcab> kit = TKitcabDao(cn.get()).RetornaKitPorProduto(QStringLiteral("000900"));
    // Cleared before the assertions, because a failing ASSERT leaves the test at once and the
    // registration would stay for the tests that follow.
    Registro<kits::FabricaProdutoComEstoque>::registrar({});
    ASSERT_TRUE(kit);
    ASSERT_EQ(kit->GetItens()->Count(), 1);
    ASSERT_TRUE(kit->GetItens()->GetItem(0)->GetProduto());
    EXPECT_EQ(kit->GetItens()->GetItem(0)->GetProduto()->GetCodprod(), QStringLiteral("000123"));
}

}  // namespace teste_model_pedidos_itens_item_bo_test
