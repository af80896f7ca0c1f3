// The serial numbers of the order items written into their free
// descriptions (PRDNCAD) before an electronic billing, so that the document
// carries them.

#include "invoicing/several_orders/electronic/series_itens_nf_var_ped.h"
#include "invoicing/several_orders/engine/conexao_nf_var_ped.h"
#include "invoicing/several_orders/engine/consultas_nf_var_ped.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/descricoes/prdncad_dao.h"
#include "model/pedidos/pedido/pedidoc.h"

QStringList TSeriesItensNfVarPed::FLinhasDescricao(const QString& Texto)
{
    const QString t = Texto.trimmed();
    QStringList linhas;
    // Three entries come out whatever the length, since mid() past the end gives an empty string:
    // 70 characters fill the first line, leave 20 for the second and nothing for the third.
    // Characters beyond the 150th reach no line.
    for (int i = 0; i < 3; ++i)
        linhas << t.mid(i * 50, 50).trimmed();
    return linhas;
}

void TSeriesItensNfVarPed::PGravaPrdNCad(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                         const QString& CodProd, int IdItem, const QString& Texto)
{
    TSQLConnection* conexao = conexaoNfVarPed();
    // The current text is looked up by order and product code; IdItem plays no part here and is
    // just passed on with the new lines.
    const auto atual = TConsultasNfVarPed(conexao).LinhaEDescricaoItem(CodEmpresa, TipoPedido, CodPedido, CodProd);
    const QString linha1 = atual ? atual->first : QString();
    const QString descricao = atual ? atual->second : QString();
    // A billing run again after an undone one finds its own text there.
    if (!linha1.isEmpty() && linha1.contains(Texto.trimmed()))
        return;
    QString texto;
    TPrdncadDao textos(conexao);
    // The old lines go before the insert because the new text already starts with the first of
    // them: "Azul" becomes "Azul No.Série ->123". Without an old line the product's description
    // takes that place.
    if (!linha1.isEmpty()) {
        textos.ExcluiDoProduto(CodEmpresa, TipoPedido, CodPedido, CodProd);
        texto = linha1 + QLatin1Char(' ') + Texto;
    } else {
        texto = descricao + QLatin1Char(' ') + Texto;
    }
    const QStringList linhas = FLinhasDescricao(texto);
    textos.InsereLinhas(CodEmpresa, TipoPedido, CodPedido, CodProd, linhas, texto, IdItem);
}

void TSeriesItensNfVarPed::PGravaNumeroSerieItens()
{
    if (!m_.PedidosCarregados())
        return;
    int id = 0;
    for (int i = 0; i < m_.PedidosCarregados()->Count(); ++i) {
        const TPedidoc* p = m_.PedidosCarregados()->GetItem(i);
        if (!p || !p->GetItens())
            return;
        if (p->GetSistemaorigem().trimmed() != QLatin1String("VL"))
            continue;
        for (int j = 0; j < p->GetItens()->Count(); ++j) {
            const TPedidoi* item = p->GetItens()->GetItem(j);
            // Counted before the serial check, so items without a serial take a number too, and it
            // runs on from order to order: "VL" orders of 2 and 3 items use 1 to 5. Orders of
            // another origin do not advance it.
            ++id;
            if (!item || item->GetNumserie().trimmed().isEmpty())
                continue;
            PGravaPrdNCad(p->GetCodempresa(), p->GetTipopedido(), p->GetCodpedido(), item->GetCodprod(), id,
                          QStringLiteral("No.Série ->") + item->GetNumserie());
        }
    }
}
