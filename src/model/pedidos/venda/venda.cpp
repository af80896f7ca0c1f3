/*
 * Builds and restarts the state of one sale. Both constructors end in Inicializa, which releases
 * the old parts, creates the empty ones a new sale needs and turns the flags off. The number
 * getters and LimpaNumeracao then work through the header and tolerate its absence, and the
 * service city is created when first asked for.
 */
#include "model/pedidos/venda/venda.h"

#include "core/funcoes/excecao.h"
#include "core/log/log_arquivo.h"
#include "model/fiscal/emissao/municipionfse.h"
#include "model/pagamentos/fechamento/col_pagamentos.h"
#include "model/pedidos/pedido/comppedidoc.h"
#include "model/pedidos/kits/documentokit.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidocfretes.h"
#include "model/pedidos/pedido/tipos/tipovenda.h"
#include "model/produto/precos/valoresdescontoatacado.h"
#include "params/dav/paramdav.h"

TVenda::TVenda()
{
    Inicializa(9);
}

TVenda::TVenda(uint8_t TipoDAV, std::shared_ptr<IDav> DAV, std::function<void()> AoGravarCabecalho)
    : vDocumentoDAV(std::move(DAV)),
      vAoGravarCabecalho(std::move(AoGravarCabecalho))
{
    // The DAV document and the header notification are set before this call and Inicializa doesn't
    // touch them, so they survive a later restart of the sale.
    Inicializa(TipoDAV);
}

TVenda::~TVenda() = default;

void TVenda::Inicializa(uint8_t TipoDAV)
{
    // Each step names itself first, so a failure in the log says where the
    // sale stopped.
    QString passo;
    try {
        passo = QStringLiteral("Libera Memoria Self.vCabecalho");
        // This drops the sale's own hold; another holder keeps the old object alive. Complement,
        // sale type, reservation and discount values get no replacement below and stay null until
        // someone sets them.
        vCabecalho.reset();
        vComplemento.reset();
        vItens.reset();
        vTipoDeVenda.reset();
        vPagamentos.reset();
        vFretes.reset();
        vReservasC.reset();
        vDocumentosKit.reset();
        vMunicipioNFSe.reset();
        vValoresDescontoAtacado.reset();

        passo = QStringLiteral("Setou vTipoDAV");
        vTipoDAV = TipoDAV;

        passo = QStringLiteral("Create vCabecalho");
        vCabecalho = std::make_shared<TPedidoc>();
        passo = QStringLiteral("Create vItens");
        // The item list is handed this sale, unlike the other parts, which are created without it.
        vItens = std::make_shared<TColItens>(this);
        vParametrosDav.reset();
        passo = QStringLiteral("Create vPagamentos");
        vPagamentos = std::make_shared<TColPagamentos>();
        passo = QStringLiteral("Create vFretes");
        vFretes = std::make_shared<TFrete>();
        passo = QStringLiteral("Create vDocumentosKit");
        vDocumentosKit = std::make_shared<TColDocumentokit>();
        vObservacao.clear();
        vGravado = false;
        vIndexLista = 0;
        vDAVFaturado = false;
        vExcluiPrevendaGravada = false;
        vGravaFatura = TGravaFatura::toNenhum;
        vExibeEntrega = false;
        vVendaAntigaPDVORC = false;

        passo = QStringLiteral("Setou vCabecalho.TipoDocto");
        // Kinds 2 and 10 get "55"; with another kind, such as 9, the type stays as the new header
        // has it.
        if (TipoDAV == 2 || TipoDAV == 10)
            vCabecalho->SetTipodocto(QStringLiteral("55"));
    } catch (const std::exception& e) {
        if (!passo.isEmpty())
            GetLogArquivo()->Debug(this, passo + QStringLiteral(" Erro: ") + MensagemDe(e));
        // Only the message travels on, not the original exception type. Parts after the failed
        // step are still null, so the sale needs a successful Inicializa before use.
        throw Exception(MensagemDe(e));
    }
}

QString TVenda::GetId_davpv() const
{
    return vCabecalho ? vCabecalho->GetId_davpv() : QString();
}

QString TVenda::GetCodpedido() const
{
    return vCabecalho ? vCabecalho->GetCodpedido() : QString();
}

void TVenda::LimpaNumeracao()
{
    // Clears just the header's copies of the numbers; the database isn't touched.
    if (vGravado || !vCabecalho)
        return;
    vCabecalho->SetId_davpv(QString());
    vCabecalho->SetCodpedido(QString());
}

const std::shared_ptr<TMunicipionfse>& TVenda::GetMunicipioNFSe()
{
    if (!vMunicipioNFSe)
        vMunicipioNFSe = std::make_shared<TMunicipionfse>();
    // The reference is to the member itself, so a later Inicializa or SetMunicipioNFSe changes
    // what it shows; copy the pointer to keep this city.
    return vMunicipioNFSe;
}
