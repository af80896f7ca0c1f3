/*
 * Holds back documents whose operation depends on another note: a delivery above its balance, a
 * delivery with no billing invoice selected, or a counter-note with no producer's note. Each check
 * returns true as soon as the current operation does not concern it. The balance check walks the
 * items already loaded and gathers refusals in the shared inconsistency list, while the other two
 * show a message and lead the clerk to the button that supplies what is missing.
 */
#include "invoicing/entryform/specialdocs/entrega_futura_dig_em_nf.h"

#include "core/interface/relatorios/lista_inconsistencias.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "core/funcoes/message_util.h"
#include "model/pedidos/itens/produto_bo.h"
#include "model/fiscal/notas/nota_produto_rural.h"
#include "params/faturamento/cdoperc.h"

bool TEntregaFuturaDigEmNf::FValidaSaldoEntregaFutura()
{
    if (m_.Itens().Operacao().GetFaturamentoEntregaFutura() != 2)
        return true;
    // The list is shared by static calls, so entries left by an earlier check would make the count
    // below refuse a good document.
    listaInconsistencias::Limpar();
    IDialogosDigEmNf& servicos = TMotorDigEmNf::Dialogos();
    for (const TPedidoi& item : m_.PedidoI()) {
        // A refused item does not stop the loop, so the clerk sees every item above its balance in
        // one list.
        if (servicos.ValidaSaldoRelacionado(item.GetCodempresa(), item.GetTipopedido(), item.GetCodpedido(),
                                            item.GetCodprod(), item.GetCodgrade(), item.GetSequencia(),
                                            item.GetId_Item(), item.GetQuantidade()))
            continue;
        QString descricao;
        TProdutoBO::get()->RetornaDescricao(item.GetCodprod(), descricao);
        listaInconsistencias::Adicionar(item.GetCodprod(), descricao,
                                        QStringLiteral("A quantidade a entregar é superior ao saldo disponível."),
                                        QStringLiteral("Exclua o pedido e faça novamente."), 0);
    }
    if (listaInconsistencias::Quantidade() == 0)
        return true;
    listaInconsistencias::Exibir();
    return false;
}

bool TEntregaFuturaDigEmNf::FValidaEntregaFutura()
{
    // With no operation loaded the pointer is null and the check passes.
    const TCdoperc* op = m_.CdOperc() ? &*m_.CdOperc() : nullptr;
    // The warning needs all of these: type "2" or "3", future-delivery value 2 and an empty item
    // list. One item already present is enough to let the document go on.
    if (!op || (op->GetTpoperacao() != QLatin1String("2") && op->GetTpoperacao() != QLatin1String("3"))
        || op->GetFaturamentoEntregaFutura() != 2 || !m_.PedidoI().isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(QStringLiteral(
        "Para emissão de NF-e com tipo de operação configurado para \"Simples Remessa (Entrega)\" será necessário "
        "selecionar a NF-e de \"Simples Faturamento (Venda)\".\rUtilize o botão de seleção de notas posicionado à "
        "direita do campo de CFOP para executar esta ação."));
    IVisaoDigEmNf& v = m_.Visao();
    if (v.Habilitado(QStringLiteral("btnSelNFEmitidas")))
        v.Focar(QStringLiteral("btnSelNFEmitidas"));
    return false;
}

bool TEntregaFuturaDigEmNf::FValidaContraNotaProdutor()
{
    if (!m_.CdOperc() || m_.CdOperc()->GetContranotaprodutor() != QLatin1String("S"))
        return true;
    // A number made only of spaces counts as missing.
    if (m_.GravacaoCab().NotaProdutorRural() &&
        !m_.GravacaoCab().NotaProdutorRural()->GetNumNfProdutor().trimmed().isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(QStringLiteral(
        "Para emissão de NF-e com tipo de operação configurado para \"Contra nota Produtor Rural\" \rserá necessário "
        "informar os dados da nota do Produto Rural."));
    IVisaoDigEmNf& v = m_.Visao();
    const QString botao = QStringLiteral("btnContraNotaProdRural");
    // The answer stays false even when the clerk fills in the note here, so the caller has to run
    // the check again.
    if (v.Habilitado(botao) && v.Visivel(botao))
        m_.GravacaoCab().btnContraNotaProdRuralClick();
    return false;
}
