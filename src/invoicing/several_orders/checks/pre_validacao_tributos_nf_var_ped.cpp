// The tax pre-check of an order of the selection: each item taxed in a
// document of its own, as it would be invoiced, and put through the item
// checks.

#include "invoicing/several_orders/checks/checagens_nf_var_ped.h"
#include "invoicing/several_orders/electronic/agrupamento_nf_var_ped.h"
#include "invoicing/several_orders/closing/encerramento_nf_var_ped.h"
#include "invoicing/several_orders/engine/conexao_nf_var_ped.h"
#include "invoicing/documents/documento_bo.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"

#include "core/funcoes/registro.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "invoicing/entrydialogs/imports/consulta_parceiro_tributario.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/parceiros/parceiro_tributario_bo.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/tipos/tipo_de_pedido_util.h"
#include "model/pedidos/venda/venda_bo.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/grades/prodgrade.h"
#include "model/produto/grades/prodgrade_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"

// Taxes the items of one order as they would be invoiced and reports whether all passed. Each item
// is put in a document obtained for it alone, gets its product with stock, is taxed by the tax
// partner or the tax engine, and then goes to FValidaImpostosItem, which files its problems in
// ListasTrib_. The result is false for an order that cannot be loaded, for failed items and for a
// failed profile check, but only failed items set ProblemaTributarioBloqueante_. The caller must
// therefore clear that flag and the lists beforehand and read both afterwards.
bool TChecagensNfVarPed::FPreValidaTributacaoItens(const QString& CodEmpresa, const QString& TipoPedido,
                                                   const QString& CodPedido)
{
    TSQLConnection* conexao = conexaoNfVarPed();
    const QString filial = sessaoAtual::codigoFilial();
    TVendaBC::getInstancia(conexao,
                           static_cast<uint8_t>(TTipoDePedidoUtil::RetornaTipoDAVPorNome(QStringLiteral("PEDIDO"))),
                           filial);
    std::unique_ptr<TPedidoc> pedido = TDocumentoBO::getInstancia()->RetornaPedido(CodEmpresa, TipoPedido, CodPedido);
    if (!pedido) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não foi possível carregar o pedido."));
        return false;
    }
    const auto paranfe = TParametrosBO::getInstancia()->RetornaParanfe(filial);
    const bool servicoFormulario = paranfe && paranfe->GetNfservformcont().trimmed() == QLatin1String("S");
    const bool parceiro = TParceiroTributarioBO::getInstancia(conexao)->UtilizaParceiroTributario();
    TImpostoBO* impostos = TImpostoBO::getInstancia(conexao, filial);
    TItemBO* itemBO = TItemBO::getInstancia(conexao, filial);
    bool falhou = false;
    // Outlives the loop because the profile check below needs the operation and client of a
    // document header. It stays null when the order has no items or all of them were skipped, and
    // then that check does not run.
    std::shared_ptr<TVendaNF> ultimo;
    if (pedido->GetItens()) {
        for (TPedidoi* pi : pedido->GetItens()->Itens()) {
            const bool servico = pi->GetProduto() && pi->GetProduto()->GetTipoprod() == QLatin1String("S");
            // Skipped items get no document and cannot fail the order. The selection is asked only
            // about services, so goods are left out here only for a confirmed warranty.
            if (pi->GetGarantiaConfirmada() == QLatin1String("S") || (servico && m_.Selecao().FItemRecusado(*pi)))
                continue;
            // A service takes type 1 only when it goes to an NFS-e or to the service form;
            // otherwise it shares type 0 with the goods.
            const uint8_t tipo = servico && (m_.UsaNFSe() || servicoFormulario) ? 1 : 0;
            ultimo = m_.Agrupamento().novoDocumentoNfVarPed(tipo, *pi, false);
            auto item = std::make_shared<TItem>();
            item->SetProduto(std::shared_ptr<TProduto>(
                itemBO->RetornaProdutoComEstoque(pi->GetCodprod(), pi->GetCodempresa(), false, true, false, false,
                                                 false)));
            item->SetCodGrade(pi->GetCodgrade());
            item->SetSequencial(item->GetSequencial() + 1);
            item->SetVenda(ultimo.get());
            // The count is read before the item is added, so in a document that still has no items
            // this one gets number 1.
            item->SetIdItem(ultimo->vItens->Count() + 1);
            ultimo->vItens->Adiciona(item);
            // Either branch loads the rates: the partner routine calls CarregarAliquotasItem
            // itself before laying the partner's result over it.
            if (parceiro)
                PConsultaParceiroTributario(*item, *ultimo);
            else
                impostos->CarregarAliquotasItem(item.get());
            // The loop goes on after a failure so that the problems of the remaining items are
            // collected too and can be shown together.
            if (!FValidaImpostosItem(*item, *pi, *ultimo))
                ProblemaTributarioBloqueante_ = falhou = true;
        }
    }
    // The header of the last document built stands for the whole order in the profile check.
    const TCdoperc* operacao = ultimo ? ultimo->vCabecalho->GetCdoperc().get() : nullptr;
    const TCliente* cliente = ultimo ? ultimo->vCabecalho->GetCliente().get() : nullptr;
    // ValidaPerfilImpostoItens comes last in the condition, so it runs only for orders of a type
    // other than "56" whose operation prints an invoice and is not a return. It compares against
    // the last document only.
    if (operacao && cliente && m_.Encerramento().FPriorizaPerfilSimplesNacional(cliente->GetEstado()) &&
        TipoPedido != QLatin1String("56") && operacao->GetImprimenf().trimmed() != QLatin1String("N") &&
        operacao->GetDevvenda().trimmed() == QLatin1String("N") &&
        !impostos->ValidaPerfilImpostoItens(*pedido, *ultimo)) {
        // Unmarks the order in the selection. A row matches only by company, type and number
        // together, since the method is given the order's key and not its row.
        // ProblemaTributarioBloqueante_ is not set here, so the caller can tell this failure from
        // one of the items.
        for (size_t i = 0; i < m_.Pedidos().size(); ++i)
            if (m_.Pedidos()[i].Codempresa == CodEmpresa && m_.Pedidos()[i].Tipopedido == TipoPedido &&
                m_.Pedidos()[i].Codpedido == CodPedido)
                m_.Selecao().PMarcaPedido(static_cast<int>(i), false);
        return false;
    }
    return !falhou;
}

// Taxes one item with the partner's answer laid over the engine's rates. It does nothing when the
// partner is not in use. The document needs a header, which is dereferenced unchecked, while
// client, operation and product may be null.
void TChecagensNfVarPed::PConsultaParceiroTributario(TItem& Item, TVendaNF& Documento)
{
    TSQLConnection* conexao = conexaoNfVarPed();
    if (!TParceiroTributarioBO::getInstancia(conexao)->UtilizaParceiroTributario())
        return;
    const TPedidoc& cab = *Documento.vCabecalho;
    const TCliente* cliente = cab.GetCliente().get();
    const TCdoperc* operacao = cab.GetCdoperc().get();
    const TProduto* produto = Item.GetProduto().get();
    const TDestinatarioParceiroTributario destinatario = FDestinatarioParceiroTributario(cliente, operacao, produto);
    const QString codProd = produto ? produto->GetCodprod() : QString();
    QStringList codigos{codProd};
    const QString grade = Item.GetCodGrade().trimmed();
    // Example: with a blank reference and grade "0001" the partner is asked by barcode and product
    // code, in that order; with grade "0000", or with a reference filled in, by product code
    // alone.
    if (produto && produto->GetReferencia().trimmed().isEmpty() && !grade.isEmpty() &&
        grade != QLatin1String("0000")) {
        // A grade item is known to the partner by its barcode; without its
        // grade register the item is left untaxed.
        const std::unique_ptr<grades::TProdgrade> registro = grades::TProdgradeDaoImpl(conexao).RetornaGrade(codProd, grade);
        if (!registro)
            return;
        codigos = QStringList{registro->GetCodbarra(), codProd};
    }
    const TTributacaoParceiro t = Registro<IConsultaParceiroTributario>::exigido().PConsultaPerfilImposto(
        destinatario, codigos, false, cab.GetCodoper());
    // Must run before the partner's data are applied, because that needs the item's tax object and
    // would otherwise be overwritten by this load. If the partner gives no success, the rates
    // loaded here are the ones that stay.
    TImpostoBO::getInstancia(conexao, sessaoAtual::codigoFilial())->CarregarAliquotasItem(&Item);
    if (t.Sucesso)
        FAplicaTributacaoParceiro(&Item, &t);
}

// True is also returned when there was nothing to apply to, so the result does not tell whether
// the item was changed.
bool TChecagensNfVarPed::FAplicaTributacaoParceiro(TItem* Item, const TTributacaoParceiro* Tributacao)
{
    if (!Item || !Tributacao || !Item->GetImpostos())
        return true;
    PAplicaTributacaoParceiro(*Tributacao, *Item);
    return true;
}
