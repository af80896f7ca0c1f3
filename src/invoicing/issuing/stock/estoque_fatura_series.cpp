// The serial numbers of the invoice's items and their text in the items'
// free description (PRDNCAD) on an NF-e.

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/stock/estoque_fatura.h"
#include "invoicing/issuing/printing/linhas_formulario_fatura.h"
#include "invoicing/issuing/stock/estoque_fatura_util.h"
#include "invoicing/issuing/motor_fatura.h"
#include "model/estoque/series/contser_dao.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/descricoes/prdncad.h"
#include "model/pedidos/itens/descricoes/prdncad_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"

// Looks for the item's serials in up to two places and stops at the first that has some: this
// order's own records, then those of the order it was imported from. The item number is the same
// in both lookups. An empty list means neither place has serials.
QStringList TEstoqueFatura::PAbreSeriesItem(const QString& CodEmpresa, const QString& TipoMov,
                                            const QString& CodPedido, const QString& CodProd, int IdItem)
{
    TSQLConnection* cn = m_.Conexao();
    const TCdoperc* op = m_.CdOperc() ? m_.CdOperc() : m_.Entrada().CdOperc();
    // Chooses which records are read: an operation with Atualest "N" reads the reserved serials.
    // With any other value, or no operation at all, the moved ones are read.
    const bool movidas = !op || op->GetAtualest() != QLatin1String("N");
    TContserDaoImpl seriais(cn);
    QStringList series = movidas ? seriais.SeriesMovidasDoItem(CodEmpresa, TipoMov, CodPedido, CodProd, IdItem)
                                 : seriais.SeriesReservadasDoItem(CodEmpresa, TipoMov, CodPedido, CodProd, IdItem);
    if (!series.isEmpty())
        return series;

    QString codImportado, tipoImportado;
    if (!TPedidocDaoImpl(cn).LeOrigemImportada(CodEmpresa, TipoMov, CodPedido, codImportado, tipoImportado)
        || codImportado.trimmed().isEmpty())
        return series;
    // The imported order is searched under its own type and code, but in the same company.
    return seriais.SeriesDoPedidoImportado(CodEmpresa, tipoImportado, codImportado, CodProd, IdItem);
}

// Returns one string such as "A1 / A2", or an empty one when serial control is off or nothing was
// found.
QString TEstoqueFatura::FRetSeries(const QString& CodProd, int IdItem)
{
    const auto parafat = m_.Parametros()->RetornaParafat();
    if (!parafat || parafat->GetControleserie() != QLatin1String("S"))
        return {};
    // Without NF-e, the serials are fetched only if the form layout has a line for them, which
    // spares the queries otherwise.
    if (!m_.FUsaNFe() && !TLinhasFormularioFatura(m_).FLinhaLayout(QStringLiteral("Número de Séries")))
        return {};
    return PAbreSeriesItem(TMotorFatura::Filial(), tipoMovimento(), numOrdem(), CodProd, IdItem)
        .join(QStringLiteral(" / "))
        .trimmed();
}

void TEstoqueFatura::PGravaSeriesPrdNCad(TVendaNF& Venda)
{
    const auto parafat = m_.Parametros()->RetornaParafat();
    if (!m_.FUsaNFe() || !parafat || parafat->GetControleserie() != QLatin1String("S") || !Venda.vItens)
        return;
    const TPedidoc* cab = Venda.vCabecalho.get();
    const QString empresa = cab ? cab->GetCodempresa() : TMotorFatura::Filial();
    const QString tipo = cab ? cab->GetTipopedido() : TMotorFatura::TipoPedidoNota;
    const QString pedido = cab ? cab->GetCodpedido() : numOrdem();
    for (const auto& item : Venda.vItens->Itens()) {
        const QString codProd = item->GetProduto() ? item->GetProduto()->GetCodprod() : QString();
        const QString series = FRetSeries(codProd, item->GetIdItem()).trimmed();
        // An item without serials is skipped, so its existing PRDNCAD row stays untouched.
        if (!series.isEmpty())
            PGravaLinhasPrdNCad(empresa, tipo, pedido, codProd, QStringLiteral("No.Serie(s) - ") + series,
                                item->GetIdItem());
    }
}

void TEstoqueFatura::PGravaLinhasPrdNCad(const QString& CodEmpresa, const QString& TipoPedido,
                                         const QString& CodPedido, const QString& CodProd, const QString& Texto,
                                         int IdItem)
{
    TSQLConnection* cn = m_.Conexao();
    // Kept as a lambda so that the product is queried only in the branches that need its
    // description.
    const auto descricaoProduto = [&] { return TProdutoDaoImpl(cn).DescricaoPorCodigo(CodProd); };
    TPrdncadDao dao(cn);
    QString descricao;
    if (const auto atual = dao.RetornaPrdncad(CodEmpresa, TipoPedido, CodPedido, CodProd, IdItem)) {
        descricao = atual->GetLinha1().trimmed();
        // A blank first line is filled from the product only for serial text; other text is then
        // stored without a description.
        if (descricao.isEmpty() && Texto.contains(QLatin1String("No.Serie")))
            descricao = descricaoProduto();
        // The old row goes only after its first line has been read, and before the new row is
        // inserted under the same key.
        dao.Excluir(CodEmpresa, TipoPedido, CodPedido, CodProd, IdItem);
    } else {
        descricao = descricaoProduto();
    }
    const QString texto = descricao + QLatin1Char(' ') + Texto;
    const QString cortado = texto.trimmed();
    TPrdncad linha;
    linha.SetCodempresa(CodEmpresa);
    linha.SetTipopedido(TipoPedido);
    linha.SetCodpedido(CodPedido);
    linha.SetCodprod(CodProd);
    // The trimmed text is cut at fixed positions 0, 50 and 100. "CABO No.Serie(s) - A1 / A2" has
    // 26 characters, so it fits in Linha1 and the other two stay empty.
    linha.SetLinha1(cortado.mid(0, 50).trimmed());
    linha.SetLinha2(cortado.mid(50, 50).trimmed());
    linha.SetLinha3(cortado.mid(100, 50).trimmed());
    // Holds the uncut text, so whatever passes 150 characters is found only here.
    linha.SetDesclivre(texto);
    linha.SetId_item(IdItem);
    dao.Inserir(linha);
}
