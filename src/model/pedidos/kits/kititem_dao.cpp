/*
 * Reads the component rows first and then gives each its product, either from a map filled by one
 * bulk read or by asking a stock source row by row. Rows left without a product are dropped, so
 * code that uses a returned list can call GetProduto without a null check. VerificaTipoItensKit
 * relies on that: it goes through TKitcabDao, which reads the components with this same class. The
 * product sources are created at first need and kept for later reads.
 */
#include "model/pedidos/kits/kititem_dao.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/sessao_atual.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/kits/kit_produto_estoque.h"
#include "model/pedidos/kits/kitcab_dao.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"

#include <QHash>
#include <vector>

TKititemDao::TKititemDao(TSQLConnection* Conexao, IProdutoComEstoque* Produtos)
    : TDaoModelo(Conexao, QStringLiteral("KITITEM"),
                 {QStringLiteral("ID_KIT"), QStringLiteral("CODPROD"), QStringLiteral("CODGRADE")}),
      conexao_(Conexao), produtos_(Produtos)
{
}

TKititemDao::~TKititemDao() = default;

IProdutoComEstoque& TKititemDao::produtosComEstoque()
{
    // The source handed in wins; the registered one is built once and reused by the following
    // rows.
    if (produtos_)
        return *produtos_;
    if (!produtosRegistrados_)
        produtosRegistrados_ = kits::novoProdutoComEstoque(conexao_);
    return *produtosRegistrados_;
}

std::unique_ptr<TColKititem> TKititemDao::RetornaItens(const TCondicaoSQL& Where, bool PrecosEspeciais,
                                                       bool ProdutosEmLote)
{
    std::vector<std::unique_ptr<TKititem>> linhas;
    Selecionar(Where, {}, [&](const db::TLeitorModelo& l) {
        linhas.emplace_back(l.Novo<TKititem>());
        return true;
    });
    // No row gives nullptr, while rows whose products are all missing give an empty list, so a
    // caller has to expect both.
    if (linhas.empty())
        return nullptr;

    // The product register's full read always brings the special prices of
    // the movement date, so there is nothing to ask of it for them.
    Q_UNUSED(PrecosEspeciais);
    // The bulk read takes the products of the logged branch that are
    // components of some kit, once; the list stays alive as long as a
    // component holds one of its products.
    QHash<QString, std::shared_ptr<TProduto>> emLote;
    if (ProdutosEmLote) {
        try {
            if (!produtoDao_)
                produtoDao_ = std::make_unique<TProdutoDaoImpl>(conexao_);
            std::shared_ptr<TColProduto> produtos = produtoDao_->RetornaProdutos(
                TCondicaoSQL(QStringLiteral("PRODUTO.CODPROD IN (SELECT KITITEM.CODPROD FROM KITITEM)")),
                sessaoAtual::codigoFilial(), false, false);
            // The first product of a code wins. The aliasing shared_ptr points at p but counts
            // references on the whole list, so p is not deleted on its own.
            if (produtos)
                for (TProduto* p : produtos->Itens())
                    if (!emLote.contains(p->GetCodprod()))
                        emLote.insert(p->GetCodprod(), std::shared_ptr<TProduto>(produtos, p));
        } catch (const std::exception& e) {
            throw Exception(QStringLiteral("Ocorreu um erro ao buscar o produto do kit.\rMotivo: ") + MensagemDe(e));
        }
    }

    // Only the row-by-row reads below need the branch; the bulk read has already applied it.
    const QString filial = ProdutosEmLote ? QString() : sessaoAtual::codigoFilial();
    auto lista = std::make_unique<TColKititem>();
    for (auto& linha : linhas) {
        std::shared_ptr<TProduto> produto;
        // For a code the bulk read did not bring, value() gives a null pointer, and the row is
        // skipped below.
        if (ProdutosEmLote)
            produto = emLote.value(linha->GetCodprod());
        else
            produto = produtosComEstoque().RetornaProdutoComEstoque(linha->GetCodprod(), filial, true, true, false,
                                                                    false, false);
        if (!produto)
            continue;
        linha->SetProduto(std::move(produto));
        // Add takes a shared_ptr, so this move turns sole ownership of the row into shared
        // ownership.
        lista->Add(std::move(linha));
    }
    return lista;
}

bool TKititemDao::VerificaTipoItensKit(const QString& Codprod, const QString& Tipo)
{
    try {
        if (Codprod.trimmed().isEmpty())
            return true;
        TKitcabDao kits(conexao_, produtos_);
        const auto kit = kits.RetornaKitPorProduto(Codprod);
        if (!kit)
            return true;
        // For a kit with a service and then a good, Tipo "S" passes the first component and
        // returns false at the second; Tipo "P" returns false at the first.
        for (const TKititem* item : kit->GetItens()->Itens()) {
            const bool servico = item->GetProduto()->GetTipoprod() == QLatin1String("S");
            if (Tipo == QLatin1String("S") && !servico)
                return false;
            if (Tipo == QLatin1String("P") && servico)
                return false;
        }
        return true;
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(QStringLiteral("Houve um problema ao verificar se existe um serviço no kit informado.."),
                                e);
    }
}
