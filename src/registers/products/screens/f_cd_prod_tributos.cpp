// The product register's window: the dialogs of its tax pages, each the
// real dialog of the taxes register.
#include "core/screens/dialogo_modal.h"
#include "model/impostos/beneficios/codigobeneficio.h"
#include "model/impostos/codigos/situacoes/csosn_por_produto.h"
#include "model/produto/cadastro/produto.h"
#include "registers/products/screens/f_cd_prod.h"
#include "registers/taxes/natreceita_dao.h"
#include "registers/taxes/parceiro/json_retorno_parceiro.h"
#include "registers/taxes/screens/f_pesq_nat_receita.h"
#include "registers/taxes/screens/frm_codigo_beneficio.h"
#include "registers/taxes/screens/frm_csosn_por_produto.h"
#include "registers/taxes/screens/frm_perfil_imposto.h"
#include "registers/taxes/screens/frm_perfil_imposto_pesq.h"
#include "registers/taxes/screens/parceiro/frm_exibe_tributacoes.h"

using namespace Qt::Literals::StringLiterals;

std::optional<std::unique_ptr<TColCSOSNPorProduto>> TFCdProd::MostrarCSOSNPorProduto(const TColCSOSNPorProduto* Lista,
                                                                                     const QString& CodProd,
                                                                                     bool Editavel,
                                                                                     bool VinculadoPerfil)
{
    // The dialog works on a copy: the form's list stays as it was until the
    // engine takes the one the dialog leaves.
    std::unique_ptr<TColCSOSNPorProduto> copia;
    if (Lista) {
        copia = std::make_unique<TColCSOSNPorProduto>();
        for (const TCSOSNPorProduto* linha : Lista->Itens())
            copia->Add(new TCSOSNPorProduto(*linha));
    }
    if (!TFrmCSOSNPorProduto::Exibir(copia, CodProd, Editavel, false, VinculadoPerfil))
        return std::nullopt;
    return std::optional<std::unique_ptr<TColCSOSNPorProduto>>(std::move(copia));
}

std::optional<TNatReceita> TFCdProd::PesquisarNatReceita()
{
    return TFPesqNatReceita::Escolher(this);
}

void TFCdProd::MostrarCodigosBeneficio(const TProduto& Produto, TColCodigobeneficio& Lista, const QString& Opcao)
{
    // The dialog reads the code, the descriptions and the reference.
    auto produto = new TProduto;
    produto->SetCodprod(Produto.GetCodprod());
    produto->SetDescricao(Produto.GetDescricao());
    produto->SetDescricao2(Produto.GetDescricao2());
    produto->SetDescricao3(Produto.GetDescricao3());
    produto->SetReferencia(Produto.GetReferencia());
    TColProduto produtos;
    produtos.Add(produto);
    TfrmCodigoBeneficio::Executar(&Lista, Opcao, &produtos, objectName());
}

std::optional<std::pair<int, QString>> TFCdProd::PesquisarPerfilImposto()
{
    TfrmPerfilImpostoPesq pesquisa(this);
    dialogoModal::executar(pesquisa);
    const int id = pesquisa.IdPerfilSelecionado;
    const QString descricao = pesquisa.DescricaoPerfilSelecionado;
    pesquisa.IdPerfilSelecionado = 0;
    if (id <= 0)
        return std::nullopt;
    return std::pair{id, descricao};
}

void TFCdProd::MostrarPerfilImposto(int Id)
{
    // The program has one profile screen: the menu's, when it is open.
    const bool existia = TfrmPerfilImposto::Instancia() != nullptr;
    if (Id > 0)
        TfrmPerfilImposto::AbrePerfil(Id);
    else
        TfrmPerfilImposto::Abrir();
    if (!existia && !perfilImposto_)
        perfilImposto_ = TfrmPerfilImposto::Instancia();
}

std::optional<int> TFCdProd::EscolherProdutoParceiro(const TJSONRetornoPesquisa& Produtos)
{
    const std::unique_ptr<TJSONPesquisaProduto> escolhido = TfrmExibeTributacoes::SelecionaProduto(Produtos, this);
    if (!escolhido)
        return std::nullopt;
    // The picker keeps its rows cut to its columns: the product is the first
    // of the answer that reads the same.
    for (int i = 0; i < Produtos.produtos.Count() && i < TfrmExibeTributacoes::kMaximoProdutos; ++i) {
        const TJSONPesquisaProduto& p = Produtos.produtos.GetItem(i);
        if (p.codParceiro.left(20) == escolhido->codParceiro && p.descricao.left(40) == escolhido->descricao
            && p.ncm.left(20) == escolhido->ncm && p.cest.left(20) == escolhido->cest)
            return i;
    }
    return std::nullopt;
}
