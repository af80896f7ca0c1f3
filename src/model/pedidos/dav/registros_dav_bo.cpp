#include "model/pedidos/dav/registros_dav_bo.h"

#include "core/funcoes/relogio.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/dav/grava_log.h"
#include "model/pedidos/dav/grava_log_dao.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/produto.h"
#include "params/dav/paramdav.h"
#include "refdata/filiais/filiais_dao.h"

namespace {

// The sale billed as a DAV: its items keep no D3 records.
constexpr uint8_t kRegistrosDavFaturado = 10;

// The places after the last "." of a number mask; 0 without one.
int casasDecimaisDaMascara(const QString& Mascara)
{
    const int ponto = Mascara.lastIndexOf(QLatin1Char('.'));
    return ponto < 0 ? 0 : Mascara.size() - ponto - 1;
}

const TPedidoc& cabecalhoDoRegistro(const TVenda* Venda)
{
    if (!Venda || !Venda->vCabecalho)
        throw Exception(QStringLiteral("Não há cabeçalho na venda."));
    return *Venda->vCabecalho;
}

const TProduto& produtoDoRegistro(const TItem& Item)
{
    if (!Item.GetProduto())
        throw Exception(QStringLiteral("O item não tem produto."));
    return *Item.GetProduto();
}

}  // namespace

TRegistrosDavBO::TRegistrosDavBO(TSQLConnection* Conexao)
    : conexao_(Conexao), dao_(std::make_unique<TGravaLogDao>(Conexao))
{
}

TRegistrosDavBO::~TRegistrosDavBO() = default;

void TRegistrosDavBO::GravaRegistroD2(const TVenda& Venda)
{
    try {
        const TPedidoc& cab = cabecalhoDoRegistro(&Venda);
        TGravaLog log;
        log.SetCODEMPRESA(cab.GetCodempresa());
        log.SetNUMDAV(cab.GetId_davpv());
        QString cnpj;
        TFiliaisDao(conexao_).RetornaCnpj(cab.GetCodempresa(), cnpj);
        log.SetCNPJEMITENTE(cnpj);
        log.SetSEQUENCIALECFFISCAL(0);
        log.SetDATADAV(cab.GetDatapedido());
        log.SetTITULODAV(cab.GetTipodav() == QLatin1String("O") ? QStringLiteral("ORÇAMENTO")
                                                                 : QStringLiteral("PEDIDO"));
        log.SetVALORDAV(cab.GetTotalpedido());
        std::shared_ptr<const TCliente> cliente = cab.GetCliente();
        if (!cliente || cliente->GetCodcliente() != cab.GetCodcliente())
            cliente = TClienteDao(conexao_).RetornaCliente(cab.GetCodcliente());
        if (cliente) {
            log.SetNOMECLIENTE(cliente->GetNome());
            log.SetCNPJCLIENTE(cliente->GetCgccpf());
        }
        if (dao_->ExisteD2(log))
            dao_->AtualizarD2(log);
        else
            dao_->InserirD2(log);
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(QStringLiteral("Erro ao gravar registro D2."), e);
    }
}

TGravaLog TRegistrosDavBO::PreencheRegistroD3(const TItem& Item, bool Renumerando)
{
    const TVenda* venda = Item.GetVenda();
    const TPedidoc& cab = cabecalhoDoRegistro(venda);
    const TProduto& produto = produtoDoRegistro(Item);
    TGravaLog log;
    log.SetCODEMPRESA(cab.GetCodempresa());
    log.SetNUMDAV(cab.GetId_davpv());
    log.SetNUMITEM(Item.GetSequencial());
    log.SetDT_INCLUSAO(relogio::agora());
    log.SetCODPROD(produto.GetCodprod());
    // The record keeps 14 characters of a reference of up to 50: a longer
    // one would make the whole DAV fail to save.
    log.SetREFERENCIA(produto.GetReferencia().left(14));
    log.SetDESCRICAO(produto.GetDescricao());
    log.SetUNIDADE(Item.GetUnidade().left(3));
    log.SetQUANTIDADE(Item.GetQuantidade());
    log.SetVLRUNIT(Item.GetPrecoVenda());
    if (Renumerando) {
        log.SetVLRDESC(Item.GetDesconto());
        log.SetVLRACRESC(Item.GetAcrescimo());
        log.SetTOTALLIQUIDO(Item.GetTotalLiquido());
    } else {
        log.SetVLRDESC(Item.GetQuantidade() * Item.GetDesconto());
        log.SetVLRACRESC(Item.GetQuantidade() * Item.GetAcrescimo());
        log.SetTOTALLIQUIDO(Item.GetTotalLiquidoDAV());
    }
    QString situacao;
    TItemBO::getInstancia(conexao_, cab.GetCodempresa())->RetornaSituacaoTributaria(produto, situacao);
    log.SetSITTRIBUT(situacao);
    log.SetALIQUOTA(produto.GetTipoprod() == QLatin1String("S") ? produto.GetAliqiss() : produto.GetAliqicmspdv());
    log.SetCANCELADO(Item.GetStatus() == tsCancelado ? QStringLiteral("S") : QStringLiteral("N"));
    if (const TParamdav* parametros = venda->vParametrosDav.get()) {
        log.SetCASASDECIMAISQTDE(casasDecimaisDaMascara(parametros->GetMascaraquant()));
        log.SetCASASDECIMAISVALOR(casasDecimaisDaMascara(parametros->GetMascaravalor()));
    }
    return log;
}

void TRegistrosDavBO::GravaRegistroD3(const TItem& Item)
{
    try {
        const TGravaLog log = PreencheRegistroD3(Item, false);
        if (!dao_->ExisteD3(log.GetCODEMPRESA(), log.GetNUMDAV(), log.GetNUMITEM()))
            dao_->InserirD3(log);
        else if (Item.GetStatus() == tsCancelado)
            dao_->ExcluirD3(log);
        else
            dao_->AtualizarD3(log);
    } catch (const std::exception& e) {
        db::RelancarComMensagem(QStringLiteral("Erro ao gravar registro D3.\r") + MensagemDe(e), e);
    }
}

void TRegistrosDavBO::GravaRegistroD4(const TItem& Item, int Tipo, const TGravaLog* Anterior)
{
    try {
        const TGravaLog d3 = PreencheRegistroD3(Item, false);
        TGravaLog log;
        log.SetCODEMPRESA(d3.GetCODEMPRESA());
        log.SetNUMDAV(d3.GetNUMDAV());
        log.SetNUMITEM(d3.GetNUMITEM());
        const QDateTime agora = relogio::agora();
        log.SetDT_ALTERACAO(agora);
        log.SetHORA_ALTERACAO(agora.time().toString(QStringLiteral("hh:mm:ss")).left(8));
        log.SetCODPROD(d3.GetCODPROD());
        log.SetREFERENCIA(d3.GetREFERENCIA());
        log.SetDESCRICAO(d3.GetDESCRICAO());
        log.SetUNIDADE(d3.GetUNIDADE());
        const TGravaLog* valores = Tipo == Inclusao ? &d3 : Anterior;
        if (valores) {
            log.SetQUANTIDADE(valores->GetQUANTIDADE());
            log.SetVLRUNIT(valores->GetVLRUNIT());
            log.SetVLRDESC(valores->GetVLRDESC());
            log.SetVLRACRESC(valores->GetVLRACRESC());
            log.SetTOTALLIQUIDO(valores->GetTOTALLIQUIDO());
        }
        log.SetSITTRIBUT(d3.GetSITTRIBUT());
        log.SetALIQUOTA(d3.GetALIQUOTA());
        log.SetCANCELADO(d3.GetCANCELADO());
        log.SetCASASDECIMAISQTDE(d3.GetCASASDECIMAISQTDE());
        log.SetCASASDECIMAISVALOR(d3.GetCASASDECIMAISVALOR());
        switch (Tipo) {
        case Inclusao:
            log.SetTIPOALTERACAO(QStringLiteral("I"));
            break;
        case Alteracao:
            log.SetTIPOALTERACAO(QStringLiteral("A"));
            break;
        case Exclusao:
            log.SetTIPOALTERACAO(QStringLiteral("E"));
            break;
        default:
            break;
        }
        dao_->InserirD4(log);
    } catch (const std::exception& e) {
        db::RelancarComMensagem(QStringLiteral("Erro ao gravar registro D4.\r") + MensagemDe(e), e);
    }
}

std::unique_ptr<TGravaLog> TRegistrosDavBO::RetornaRegistroD3(const QString& Codempresa, const QString& Numdav,
                                                              const QString& Codprod)
{
    return dao_->RetornarD3Produto(Codempresa, Numdav, Codprod);
}

bool TRegistrosDavBO::AjustaSequencialItens(TVenda& Venda)
{
    try {
        const TPedidoc& cab = cabecalhoDoRegistro(&Venda);
        if (!Venda.vItens)
            return false;
        const bool temLinhas = TPedidoiDaoImpl(conexao_).AjustaSequenciaItensDAV(cab.GetCodpedido(),
                                                                                cab.GetCodempresa(),
                                                                                cab.GetTipopedido());
        int sequencia = 0;
        if (!temLinhas) {
            for (const std::shared_ptr<TItem>& item : Venda.vItens->Itens())
                if (item->GetStatus() != tsCancelado)
                    item->SetSequencial(++sequencia);
            return true;
        }
        TGravaLog dav;
        dav.SetCODEMPRESA(cab.GetCodempresa());
        dav.SetNUMDAV(cab.GetId_davpv());
        dao_->ExcluirD3DoDAV(dav);
        for (const std::shared_ptr<TItem>& item : Venda.vItens->Itens()) {
            if (item->GetStatus() == tsCancelado) {
                item->SetSequencial(-1);
                continue;
            }
            item->SetSequencial(++sequencia);
            if (Venda.vTipoDAV == kRegistrosDavFaturado)
                continue;
            TGravaLog log;
            try {
                log = PreencheRegistroD3(*item, true);
            } catch (const std::exception& e) {
                db::RelancarComMensagem(QStringLiteral("Erro ao preencher o log do registro D3.\r") + MensagemDe(e), e);
            }
            dao_->InserirD3(log);
        }
        Venda.vItens->SetUltimoSequencial(sequencia);
        return true;
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(QStringLiteral("Houve um problema ao ajustar o sequencial dos itens do DAV."), e);
    }
}
