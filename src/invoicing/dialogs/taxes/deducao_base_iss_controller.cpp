/*
 * Supports deducting the value of goods from the ISS base of a service sale: it lists the sales,
 * checks the amount and the goods invoice entered, and stores them in the sale in memory. Sales
 * with TipoNota 0 supply the products and the others the service rows. Each service row remembers
 * its sale by position, so Grava must receive the same list, in the same order, as Servicos did.
 * The checks return an empty text when they pass, and Grava does not repeat them.
 */
#include "invoicing/dialogs/taxes/deducao_base_iss_controller.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/funcoes.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/numeracao/numeracao_nf_dao.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto.h"

TDeducaoBaseISSController* TDeducaoBaseISSController::getInstancia()
{
    static TDeducaoBaseISSController instancia;
    return &instancia;
}

std::shared_ptr<TNfsaidc> TDeducaoBaseISSController::BuscaNFRemessa(const QString& CodEmpresa, const QString& NumNF,
                                                                    const QString& Serie)
{
    return TNfsaidcDao(TConexao::get()->GetConexao()).Busca(CodEmpresa, NumNF, Serie, false);
}

bool TDeducaoBaseISSController::NFRemessaJaReferenciada(const QString& CodEmpresa, const QString& NumNF,
                                                        const QString& Serie)
{
    return TNfsaidcdeducaobaseissDAO(TConexao::get()->GetConexao()).RemessaReferenciada(CodEmpresa, NumNF, Serie);
}

QString TDeducaoBaseISSController::VerificaValorDeducao(double Valor, double ValorServico)
{
    // The deduction may be zero but has to stay below the service: for a service of 100.00, 99.99
    // passes and 100.00 is refused. A service of zero refuses even a zero deduction.
    if (Valor < 0)
        return QStringLiteral("Valor da dedução não pode ser negativo.");
    if (Valor >= ValorServico)
        return QStringLiteral("Valor da dedução não pode maior ou igual ao valor do serviço.");
    return {};
}

QString TDeducaoBaseISSController::VerificaNFRemessa(const QString& CodEmpresa, const QString& NumNF, QString& Serie,
                                                     const QString& CodClienteServico)
{
    // A blank series ends the check as passed, before any invoice is looked up.
    if (Serie.trimmed().isEmpty())
        return {};
    bool numero = false;
    const int valor = Serie.trimmed().toInt(&numero);
    // A positive number is brought to two digits, so "1" and "001" both become "01"; a series with
    // letters stays as typed. Serie is changed for the caller too, and both lookups below use the
    // new form.
    if (numero && valor > 0)
        Serie = TFuncoes::PreencherZerosEsquerda(QString::number(valor), 2);
    const auto nota = BuscaNFRemessa(CodEmpresa, NumNF, Serie);
    if (!nota)
        return QStringLiteral("Nota fiscal informada não encontrada na base de dados.");
    // An NFS-e number on the invoice marks it as a service invoice, which cannot stand for the
    // goods.
    if (!nota->GetNumeronfse().trimmed().isEmpty())
        return QStringLiteral("Nota fiscal informada é uma nota de serviço. Informe uma Nf-e de produtos.");
    if (nota->GetCancelado() == QLatin1String("S"))
        return QStringLiteral("Nota fiscal informada está cancelada.");
    if (nota->GetCodcliente() != CodClienteServico)
        return QStringLiteral("Nota fiscal informada não pertence ao cliente da nota de serviço.");
    // Asked last, so this second query runs only for an invoice that meets the other conditions.
    if (NFRemessaJaReferenciada(CodEmpresa, NumNF, Serie))
        return QStringLiteral("Nota fiscal informada já está referênciada em outra NFSE.");
    return {};
}

namespace deducaoIssDetalhe {

// Leaves out null and cancelled items. The pointers returned still belong to the sale and are
// valid only while it keeps its items.
QList<TItem*> itensAtivos(const TVendaNF& Venda)
{
    QList<TItem*> itens;
    if (!Venda.vItens)
        return itens;
    for (const auto& i : Venda.vItens->Itens())
        if (i && i->GetStatus() != tsCancelado)
            itens << i.get();
    return itens;
}

}  // namespace deducaoIssDetalhe

QList<TServicoDeducaoISS> TDeducaoBaseISSController::Servicos(const QList<TVendaNF*>& Vendas)
{
    QList<TServicoDeducaoISS> linhas;
    for (int i = 0; i < Vendas.size(); ++i) {
        TVendaNF* venda = Vendas[i];
        if (!venda || venda->TipoNota == 0)
            continue;
        TServicoDeducaoISS l;
        // The position in Vendas, not in the result: with goods at 0 and a service at 1, the only
        // row has IdVenda 1.
        l.IdVenda = i;
        // Joins the items' descriptions, each after a blank, so the text also begins with one. An
        // item's free description comes before its product's, and an item with neither adds only
        // the blank.
        for (TItem* item : deducaoIssDetalhe::itensAtivos(*venda)) {
            const QString livre = item->GetDescricaoLivre();
            l.Descricao += QLatin1Char(' ')
                           + (!livre.isEmpty() ? livre : item->GetProduto() ? item->GetProduto()->GetDescricao()
                                                                            : QString());
        }
        l.Descricao = l.Descricao.left(500);
        // The withheld taxes are added back to the total: 950 with 50 withheld gives 1000.
        l.Valor = venda->TotalNFSe + venda->GetTotalRetencoesServico();
        l.ValorDeducao = venda->VlrDeducaoBaseIss;
        // The series is taken over only together with an invoice number.
        if (!venda->NumNotaRemessaProduto.isEmpty()) {
            l.NumNfRemessa = venda->NumNotaRemessaProduto;
            l.SerieNfRemessa = venda->SerieNfRemessaProduto;
        }
        linhas << l;
    }
    return linhas;
}

QList<TProdutoDeducaoISS> TDeducaoBaseISSController::Produtos(const QList<TVendaNF*>& Vendas)
{
    QList<TProdutoDeducaoISS> produtos;
    for (TVendaNF* venda : Vendas) {
        if (!venda || venda->TipoNota != 0)
            continue;
        // The list starts afresh at each goods sale, so the result holds the items of the last
        // one.
        produtos.clear();
        for (TItem* item : deducaoIssDetalhe::itensAtivos(*venda)) {
            TProdutoDeducaoISS p;
            // An item without a product still gives a row, with its value but no code or
            // description.
            if (item->GetProduto()) {
                p.CodProd = item->GetProduto()->GetCodprod();
                p.Descricao = item->GetProduto()->GetDescricao();
            }
            p.Valor = item->GetTotalLiquido();
            produtos << p;
        }
    }
    return produtos;
}

void TDeducaoBaseISSController::Grava(const TServicoDeducaoISS& Linha, const QList<TVendaNF*>& Vendas)
{
    // A position outside the list or a null sale is passed over silently, with nothing stored.
    if (Linha.IdVenda < 0 || Linha.IdVenda >= Vendas.size() || !Vendas[Linha.IdVenda])
        return;
    TVendaNF& venda = *Vendas[Linha.IdVenda];
    venda.VlrDeducaoBaseIss = Linha.ValorDeducao;
    venda.NumNotaRemessaProduto = Linha.NumNfRemessa;
    venda.SerieNfRemessaProduto = Linha.SerieNfRemessa;
}

QString TDeducaoBaseISSController::ClienteServico(const QList<TVendaNF*>& Vendas)
{
    // Only the first sale is consulted, whatever its type; without it or its header the answer is
    // empty.
    if (Vendas.isEmpty() || !Vendas.first() || !Vendas.first()->vCabecalho)
        return {};
    return Vendas.first()->vCabecalho->GetCodcliente();
}
