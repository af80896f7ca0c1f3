#include "invoicing/entryform/specialdocs/documentos_origem_dig_em_nf.h"

#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/itementry/gravacao_item_cenario.h"
#include "linhas_devolucao_teste.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "model/pedidos/itens/item.h"
#include "model/produto/cadastro/produto.h"
#include "support/dialogos_roteirizados.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace teste_invoicing_entryform_specialdocs_documentos_origem_test {

using ::testing::ElementsAre;

namespace {

// The selection dialog hands back the rows it was given.
class SelecaoOrigemFalsa : public IDialogosDigEmNf {
public:
    QList<std::shared_ptr<TPedidoidevolucao>> Linhas;
    bool Ok = true;
    int Aberturas = 0;
    TAberturaDocumentoOrigem Ultima;
    bool SelecaoDocumentoOrigem(const TAberturaDocumentoOrigem& Abertura, TItem*,
                                TColPedidoidevolucao& Destino) override
    {
        ++Aberturas;
        Ultima = Abertura;
        for (const auto& l : Linhas)
            Destino.Adiciona(l);
        return Ok;
    }
};

// A sales return made item by item on the entry scenario's order 000100.
class DocumentosOrigem : public CenarioGravacaoItem {
protected:
    void SetUp() override
    {
        CenarioGravacaoItem::SetUp();
        banco.executar("UPDATE CDOPERC SET TPOPERACAO = 'A', DEVVENDA = 'S', ICMS = 'S', ATUALEST = 'N' "
                       "WHERE CODOPER = '001'");
        banco.executar("UPDATE PARANF SET USADEVOLUCAOPORITEM = 1");
        for (const char* p : {"000002", "000003"})
            banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, UNIDADESAIDA, PRECO, "
                                          "GRADE, CONTROLELOTE, CONTROLESERIE) VALUES ('%1', 'P', 'P', 'UN', 5, 0, "
                                          "'N', 'N')")
                               .arg(QLatin1String(p)));
        TCdoperc op;
        op.SetCodoper(QStringLiteral("001"));
        op.SetTpoperacao(QStringLiteral("A"));
        op.SetDevvenda(QStringLiteral("S"));
        op.SetDevcmp(QStringLiteral("N"));
        op.SetIcms(QStringLiteral("S"));
        motor->CdOperc() = op;
        Registro<IDialogosDigEmNf>::registrar(&selecao);
    }
    void TearDown() override
    {
        Registro<IDialogosDigEmNf>::registrar(nullptr);
        CenarioGravacaoItem::TearDown();
    }

    TDocumentosOrigemDigEmNf origens() { return TDocumentosOrigemDigEmNf(*motor); }

    // The item on the panel with its rows, the panel's quantity as typed.
    void itemComLinhas(double QuantidadeItem, std::initializer_list<double> Quantidades)
    {
        motor->VendaNF().DefinirItemAtual(std::make_shared<TItem>());
        motor->VendaNF().ItemAtual()->SetQuantidade(QuantidadeItem);
        auto lista = std::make_shared<TColPedidoidevolucao>();
        for (double q : Quantidades)
            lista->Adiciona(linha("000001", 10, q));
        motor->VendaNF().ItemAtual()->SetDevolucaoItens(lista);
    }

    DialogosRoteirizados dialogos;
    SelecaoOrigemFalsa selecao;
};

struct ItemMontado {
    QString CodProd;
    double Preco;
    double Quantidade;
    int IdItem;
    int Linhas;
    bool operator==(const ItemMontado&) const = default;
};
void PrintTo(const ItemMontado& i, std::ostream* os)
{
    *os << i.CodProd.toStdString() << " " << i.Preco << " x" << i.Quantidade << " id " << i.IdItem << " ("
        << i.Linhas << " rows)";
}

QList<ItemMontado> resumo(const QList<std::shared_ptr<TItem>>& Itens)
{
    QList<ItemMontado> r;
    for (const auto& i : Itens)
        r << ItemMontado{i->GetProduto()->GetCodprod(), i->GetPrecoVenda(), i->GetQuantidade(), i->GetIdItem(),
                         i->GetDevolucaoItens()->Count()};
    return r;
}

// Rows of one product, price, grade and taxes make one item; another price
// or another CST makes another. Ids follow the order's highest per product;
// without ICMS on the operation the CSTs no longer tell rows apart.
TEST_F(DocumentosOrigem, ItensMontadosDasLinhas)
{
    banco.executar("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, ID_ITEM, "
                   "QUANTIDADE, PRECOUNIT) VALUES ('01', '51', '000100', '00000001', '000001', '0000', 4, 1, 10)");
    TColPedidoidevolucao linhas;
    for (const auto& l : {linha("000001", 10, 1), linha("000002", 5, 2), linha("000001", 12, 1),
                          linha("000001", 10, 2), linha("000003", 7, 1), linha("000003", 7, 1, "020")})
        linhas.Adiciona(l);
    EXPECT_THAT(resumo(origens().FMontaItensDevolucao(linhas, false)),
                ElementsAre(ItemMontado{"000001", 10, 3, 5, 2}, ItemMontado{"000002", 5, 2, 5, 1},
                            ItemMontado{"000001", 12, 1, 6, 1}, ItemMontado{"000003", 7, 1, 5, 1},
                            ItemMontado{"000003", 7, 1, 6, 1}));

    TColPedidoidevolucao semIcms;
    for (const auto& l : {linha("000003", 7, 1), linha("000003", 7, 1, "020")})
        semIcms.Adiciona(l);
    const auto itens = origens().FMontaItensDevolucao(semIcms, true);
    EXPECT_THAT(resumo(itens), ElementsAre(ItemMontado{"000003", 7, 2, 5, 2}));
    EXPECT_TRUE(itens.first()->GetImpostos()->GetICMS()->GetCST().isEmpty());
    EXPECT_EQ(itens.first()->GetImpostos()->GetICMS()->GetAliquota(), 0);
}

// The item quantity agrees with its rows to 0,001; without rows the clerk
// is told and the selection opens.
TEST_F(DocumentosOrigem, QuantidadeDoItemContraAsLinhas)
{
    struct Caso {
        const char* quantidade;
        double linha1, linha2;
        bool aceito;
    } casos[] = {{"10,00", 5, 5.0005, true}, {"10,00", 5, 5.002, false}, {"10,00", 10, 0, true}};
    for (const Caso& c : casos) {
        dialogos.limpar();
        painel({{"Quantidade", c.quantidade}});
        itemComLinhas(10, {c.linha1, c.linha2});
        EXPECT_EQ(origens().FValidaDevolucaoVendaItem(), c.aceito) << c.linha2;
        EXPECT_EQ(dialogos.textos().isEmpty(), c.aceito);
        if (!c.aceito) {
            EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral(
                                               "A quantidade informada para o item difere da quantidade informada nos "
                                               "documentos de origem referenciados.")));
        }
    }
    EXPECT_TRUE(origens().FValidaDevolucaoCompraItem());  // not a purchase return

    dialogos.limpar();
    painel({{"CodProd", ""}});
    motor->VendaNF().DefinirItemAtual(std::make_shared<TItem>());
    motor->VendaNF().ItemAtual()->SetQuantidade(10);
    selecao.Ok = false;
    EXPECT_FALSE(origens().FValidaDevolucaoVendaItem());
    EXPECT_EQ(selecao.Aberturas, 1);
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(
        QStringLiteral("O tipo de operação selecionado é uma devolução de venda, porém não foi informado")));

    // Returns named in the header need no rows at the item.
    banco.executar("UPDATE PARANF SET USADEVOLUCAOPORITEM = 0");
    TParametrosBO::destruirInstancia();
    EXPECT_TRUE(origens().FValidaDevolucaoVendaItem());
}

// A changed quantity asks before it drops the rows: No puts the old
// quantity back, Yes empties the list.
TEST_F(DocumentosOrigem, QuantidadeAlteradaComLinhas)
{
    painel({{"Quantidade", "4,00"}});
    itemComLinhas(3, {3});
    dialogos.responder(false);
    EXPECT_TRUE(origens().FConfirmaQuantidadeDevolucao());
    EXPECT_EQ(visao.textos.value(QStringLiteral("Quantidade")), QStringLiteral("3,000"));

    painel({{"Quantidade", "4,00"}});
    dialogos.responder(true);
    EXPECT_FALSE(origens().FConfirmaQuantidadeDevolucao());
    EXPECT_EQ(motor->VendaNF().ItemAtual()->GetDevolucaoItens()->Count(), 0);
}

// Chosen without a product typed, the rows become the document's items:
// each PEDIDOI row with its returned rows, written together, the items
// joined to the sale; the form goes back to item consultation.
TEST_F(DocumentosOrigem, SelecaoSemProdutoGravaOsItens)
{
    painel({{"CodProd", ""}, {"Quantidade", ""}});
    selecao.Linhas = {linha("000001", 10, 1), linha("000002", 5, 2), linha("000001", 12, 1), linha("000001", 10, 2),
                      linha("000003", 7, 1)};
    origens().PSelecionaDocumentosOrigem();
    EXPECT_TRUE(selecao.Ultima.DevolucaoVenda);
    EXPECT_EQ(selecao.Ultima.CodCliente, QStringLiteral("00000001"));
    EXPECT_EQ(itensGravados(), 4);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM PEDIDOIDEVOLUCAO WHERE CODPEDIDO = '000100'").toInt(), 5);
    EXPECT_EQ(banco.valor("SELECT SUM(QUANTIDADE) FROM PEDIDOI WHERE CODPEDIDO = '000100' AND CODPROD = '000001' "
                          "AND PRECOUNIT = 10")
                  .toDouble(),
              3);
    EXPECT_EQ(banco.valor("SELECT CODTRIBUT FROM PEDIDOI WHERE CODPEDIDO = '000100' AND CODPROD = '000002'")
                  .toString(),
              QStringLiteral("000"));
    EXPECT_EQ(visao.Painel(1), QStringLiteral("Consulta"));
}

// A failure on any item leaves none of them: neither the item rows nor the
// returned rows stay, and the failure is told.
TEST_F(DocumentosOrigem, FalhaNumItemNaoDeixaNenhum)
{
    banco.executar("CREATE EXCEPTION E_LINHA_RECUSADA 'linha recusada'");
    banco.executar("CREATE TRIGGER T_LINHA_RECUSADA FOR PEDIDOIDEVOLUCAO BEFORE INSERT AS BEGIN "
                   "IF (NEW.CODPROD = '000003') THEN EXCEPTION E_LINHA_RECUSADA; END");
    painel({{"CodProd", ""}, {"Quantidade", ""}});
    selecao.Linhas = {linha("000001", 10, 1), linha("000002", 5, 2), linha("000003", 7, 1)};
    origens().PSelecionaDocumentosOrigem();
    EXPECT_EQ(itensGravados(), 0);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM PEDIDOIDEVOLUCAO").toInt(), 0);
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_THAT(dialogos.textos().first().toStdString(), ::testing::HasSubstr("Falha ao incluir pedido devolução"));
    EXPECT_NE(visao.Painel(1), QStringLiteral("Consulta"));
}

// The rows stored with an item come back with it; the origin kind of the
// document is that of its first row.
TEST_F(DocumentosOrigem, LinhasGravadasECarregadas)
{
    motor->VendaNF().DefinirVendaAtual(std::make_shared<TVendaNF>());
    auto cab = std::make_shared<TPedidoc>();
    cab->SetCodempresa(QStringLiteral("01"));
    cab->SetTipopedido(QStringLiteral("51"));
    cab->SetCodpedido(QStringLiteral("000100"));
    motor->VendaNF().VendaAtual()->vCabecalho = cab;
    painel({{"CodProd", ""}, {"Quantidade", ""}});
    auto pedido = linha("000002", 5, 2);
    pedido->SetTipoDoctoOrigem(QStringLiteral("PD"));
    selecao.Linhas = {pedido, linha("000002", 5, 1)};
    origens().PSelecionaDocumentosOrigem();
    ASSERT_EQ(itensGravados(), 1);
    ASSERT_TRUE(motor->VendaNF().VendaAtual());
    EXPECT_EQ(origens().FTipoDocumentoOrigem(), QStringLiteral("PD"));

    TItem& item = *motor->VendaNF().VendaAtual()->vItens->Itens().first();
    item.SetDevolucaoItens({});
    origens().PCarregaItensDevolucao(*motor->VendaNF().VendaAtual());
    ASSERT_TRUE(item.GetDevolucaoItens());
    EXPECT_EQ(item.GetDevolucaoItens()->Count(), 2);
    EXPECT_EQ(item.GetDevolucaoItens()->RetornaTotalQuantidade(), 3);
}

// The origin button replaces the header's return fields, and is enabled
// only for returns while the item is typed or consulted.
TEST_F(DocumentosOrigem, BotaoDeOrigem)
{
    origens().PExibeDocumentoOrigemPorItem(true);
    EXPECT_TRUE(visao.Visivel(QStringLiteral("sbDocumentoOrigem")));
    EXPECT_FALSE(visao.Visivel(QStringLiteral("CodPedidoDevol")));
    origens().PExibeDocumentoOrigemPorItem(false);
    EXPECT_FALSE(visao.Visivel(QStringLiteral("sbDocumentoOrigem")));
    EXPECT_TRUE(visao.Visivel(QStringLiteral("TipoPedidoDevol")));

    for (const char* modo : {"", "I", "A", "E"}) {
        motor->Quadro().DefinirOpcaoItem(QLatin1String(modo));
        origens().PHabilitaDocumentoOrigem();
        EXPECT_EQ(visao.Habilitado(QStringLiteral("sbDocumentoOrigem")), QLatin1String(modo) != QLatin1String("E"))
            << modo;
    }
    motor->CdOperc()->SetDevvenda(QStringLiteral("N"));
    motor->Quadro().DefinirOpcaoItem(QStringLiteral("I"));
    origens().PHabilitaDocumentoOrigem();
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("sbDocumentoOrigem")));
}

}  // namespace

namespace {

// Confirming a return item: without origin rows the clerk is told and
// nothing is written; with rows that agree, the item and its rows are
// written together.
TEST_F(DocumentosOrigem, ConfirmacaoDoItemComOrigem)
{
    banco.executar("UPDATE CDOPERC SET TPOPERACAO = 'B', DEVVENDA = 'N', DEVCMP = 'S' WHERE CODOPER = '001'");
    motor->CdOperc()->SetDevvenda(QStringLiteral("N"));
    motor->CdOperc()->SetDevcmp(QStringLiteral("S"));
    motor->CdOperc()->SetTpoperacao(QStringLiteral("B"));
    selecao.Ok = false;
    confirmar();
    EXPECT_EQ(itensGravados(), 0);
    EXPECT_EQ(selecao.Aberturas, 1);
    EXPECT_TRUE(selecao.Ultima.DevolucaoCompra);
    ASSERT_FALSE(dialogos.textos().isEmpty());
    EXPECT_TRUE(dialogos.textos().first().startsWith(
        QStringLiteral("O tipo de operação selecionado é uma devolução de compra, porém não foi informado")));

    dialogos.limpar();
    itemComLinhas(2, {1.5, 0.5});
    confirmar();
    EXPECT_EQ(itensGravados(), 1);
    EXPECT_EQ(banco.valor("SELECT SUM(QUANTIDADE) FROM PEDIDOIDEVOLUCAO WHERE CODPEDIDO = '000100' AND "
                          "CODPROD = '000001' AND ID_ITEM = 1")
                  .toDouble(),
              2);
}

}  // namespace

}  // namespace teste_invoicing_entryform_specialdocs_documentos_origem_test
