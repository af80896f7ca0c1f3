/*
 * Groups the invoices of one run, so that amounts can be shared over all of them, and finds or
 * creates invoices and items within the group. Each invoice refers back to its collection:
 * CalcularTotais asks it for the total of the whole run and weighs each item against that, not
 * against its own invoice. The collection searches its list in the order of insertion. The
 * approximate tax sentence is built per invoice from amounts already held by the items.
 */
#include "model/impostos/motor/varios_pedidos_bo.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/funcoes.h"
#include "model/impostos/tributos/trib_aproximados.h"
#include "params/parametros_bo.h"
#include "params/faturamento/paranf.h"

using documentoImpostos::TIdentificacaoNF;
using documentoImpostos::TIdentificacaoProduto;
using documentoImpostos::TItemDocumento;

// The collection is kept by reference, so it must outlive the invoice.
TVariosPedidosBO::TVariosPedidosBO(TColecaoDocumentoVariosPedidos& Colecao, TSQLConnection* Conexao)
    : TDocumento(Conexao), colecao_(Colecao)
{
}

void TVariosPedidosBO::CalcularTotais()
{
    // Read once: the run's total does not change while the shares are made.
    const double totalDaColecao = colecao_.TotalItens();
    // The function gives an item's share of the whole run: an item of 50 in a run of 200 weighs
    // 0.25, even if its own invoice totals 100. A total of zero or less gives a share of 0 and
    // avoids the division.
    CalcularIncidencias(Incidencias, [totalDaColecao](const TItemDocumento& Item) {
        return totalDaColecao > 0 ? Item.ValorTotal() / totalDaColecao : 0;
    });
}

void TVariosPedidosBO::TextoTributosAproximados(QString& Texto) const
{
    textoTributos(false, Texto);
}

void TVariosPedidosBO::TextoTributosAproximadosServicos(QString& Texto) const
{
    textoTributos(true, Texto);
}

void TVariosPedidosBO::textoTributos(bool SoServicos, QString& Texto) const
{
    Texto.clear();
    // The parameters are fetched anew at each call. Since Texto was cleared first, a branch that
    // does not state the taxes leaves it empty.
    const std::unique_ptr<TParanf> paranf = TParametrosBO::NovaInstancia(Conexao)->BuscaParanf();
    if (!paranf || paranf->GetCalctributoaprox() != QLatin1String("S"))
        return;
    const QString fonte = paranf->GetFontetributoaprox();

    double federal = 0, estadual = 0, municipal = 0;
    for (int i = 0; i < Count(); ++i) {
        const TItemDocumento& item = *Item(i);
        if (SoServicos && !item.EhServico())
            continue;
        federal += item.TributoFederal();
        estadual += item.TributoEstadual();
        municipal += item.TributoMunicipal();
    }
    const QString chave = Count() > 0 ? Item(0)->CargaTributaria->GetChave() : QString();
    // Rounding comes after the sums, so fractions of a cent on single items are not lost one by
    // one.
    Texto = tributosAproximados::Texto(TFuncoes::Arredondar(2, federal), TFuncoes::Arredondar(2, estadual),
                                       TFuncoes::Arredondar(2, municipal), fonte, chave);
}

TVariosPedidosBO* TColecaoDocumentoVariosPedidos::RetornarDocumento(const TIdentificacaoNF& NF) const
{
    const QString serie = NF.Serie.trimmed();
    for (TVariosPedidosBO* documento : documentos_)
        if (documento->NumNF == NF.NumNF && documento->Serie.trimmed() == serie)
            return documento;
    return nullptr;
}

TVariosPedidosBO* TColecaoDocumentoVariosPedidos::RetornarOuCriarDocumento(const TIdentificacaoNF& NF)
{
    if (TVariosPedidosBO* documento = RetornarDocumento(NF))
        return documento;
    // Two containers take part: criados_ owns the new invoice, while the inherited list holds the
    // plain pointer that the searches use. Growing either one does not move the invoice, so the
    // returned pointer stays good while the collection lives.
    auto novo = std::make_unique<TVariosPedidosBO>(*this, conexao_);
    novo->NumNF = NF.NumNF;
    novo->Serie = NF.Serie;
    TVariosPedidosBO* documento = novo.get();
    criados_.push_back(std::move(novo));
    Adicionar(documento);
    return documento;
}

TItemDocumento* TColecaoDocumentoVariosPedidos::LocalizarItem(const TIdentificacaoProduto& Produto) const
{
    for (TVariosPedidosBO* documento : documentos_)
        if (TItemDocumento* item = documento->LocalizarItem(Produto))
            return item;
    return nullptr;
}

TItemDocumento* TColecaoDocumentoVariosPedidos::LocalizarItemNota(const QString& NumNF, const QString& Serie,
                                                                  const TIdentificacaoProduto& Produto) const
{
    // A matching invoice without the product does not end the search; a later one with the same
    // number and series may still have it.
    for (TVariosPedidosBO* documento : documentos_)
        if (documento->NumNF == NumNF && documento->Serie == Serie)
            if (TItemDocumento* item = documento->LocalizarItem(Produto))
                return item;
    return nullptr;
}

std::shared_ptr<TItemDocumento> TColecaoDocumentoVariosPedidos::CopiarItem(documentoImpostos::TDocumento* Documento,
                                                                           const TIdentificacaoProduto& Produto) const
{
    const TItemDocumento* item = LocalizarItem(Produto);
    return item ? TItemDocumento::Copiar(Documento, *item) : nullptr;
}

void TColecaoDocumentoVariosPedidos::RemoverProduto(const TIdentificacaoProduto& Produto)
{
    // The loop does not stop at the first hit, because the same product may stand in several
    // invoices.
    for (TVariosPedidosBO* documento : documentos_)
        documento->RemoverItem(Produto);
}

double TColecaoDocumentoVariosPedidos::TotalItens() const
{
    double total = 0;
    for (const TVariosPedidosBO* documento : documentos_)
        total += documento->TotalItens();
    return total;
}
