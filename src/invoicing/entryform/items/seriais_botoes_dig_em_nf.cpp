// The serial button of an item, the captions that count its serials and the
// checks whether a serial or an exchange part is on record.
#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/engine/chaves_dig_em_nf.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/itementry/gravacao_item_dig_em_nf.h"
#include "invoicing/entryform/items/seriais_item_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/documentos_origem_dig_em_nf.h"
#include "invoicing/entryform/engine/itens_dig_em_nf_dados.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/estoque/series/contser_dao.h"
#include "model/estoque/series/ctpermu_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/checagens_devolucao_dig_em_nf.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"

#include <cmath>

namespace seriaisBotoesDetalhe {

// Flags count as on only when the trimmed value is exactly a capital "S": "S " passes, while "s",
// "N" and an empty value are off.
bool ligado(const QString& Valor)
{
    return Valor.trimmed() == QLatin1String("S");
}

}  // namespace seriaisBotoesDetalhe

using seriaisBotoesDetalhe::ligado;

// Runs its checks in order, and each one that fails shows a message and leaves before the
// selection is touched. Only then is the dialog request built from the form, the dialog opened on
// SeriaisSel, the rows stamped with the current item and the button caption recounted.
void TSeriaisItemDigEmNf::BtSerieClick()
{
    IVisaoDigEmNf& v = m_.Visao();
    const auto bo = TParametrosBO::getInstancia(m_.Conexao());
    const auto parafat = bo->RetornaParafat();
    const auto paranf = bo->RetornaParanf();
    // With no operation loaded this stays null, so each use tests op first; a null op counts as an
    // operation whose flags are all off.
    const TCdoperc* op = m_.CdOperc() ? &*m_.CdOperc() : nullptr;
    const QString codProd = v.Texto(QStringLiteral("CodProd")).trimmed();
    // The product's own flag is looked up only when the company parameter turns serial control on
    // and the operation updates stock. In the other cases the dialog can open for a product
    // without serial control.
    if (parafat && ligado(parafat->GetControleserie()) && op && ligado(op->GetAtualest())) {
        const QString controle =
            TProdutoDaoImpl(m_.Conexao()).ControleSerie(codProd).value(QStringLiteral("CONTROLESERIE")).toString();
        if (!ligado(controle)) {
            TMessageUtil::MostrarInformacao(QStringLiteral("O produto atual não possui controle de série."));
            return;
        }
    }
    const bool devVenda = op && ligado(op->GetDevvenda());
    const bool porItem = paranf && paranf->GetUsaDevolucaoPorItem();
    // A sale return by item takes its serials from the item's origin
    // documents.
    if (devVenda && porItem && !TDocumentosOrigemDigEmNf(m_).FConfirmaQuantidadeDevolucao()
        && !ligado(op->GetDevolucaovariospedidos())) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Para produtos com controle de série, é necessário informar os documentos de origem."));
        return;
    }
    // A purchase return is turned away here whatever the parameters say, so the dialog below is
    // reached only by other operations.
    if (op && ligado(op->GetDevcmp())) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Para produtos com controle de série, é necessário informar os documentos de origem."));
        return;
    }
    IDialogosDigEmNf::TAberturaSeriais a;
    // Only a sale return opens the dialog as "D"; everything else that got this far, a missing
    // operation included, opens it as "E".
    a.Tipo = devVenda ? QStringLiteral("D") : QStringLiteral("E");
    a.CodEmpresa = sessaoAtual::codigoFilial();
    // The serials can be changed only while the item is being included ("I") or altered ("A"), and
    // not in a sale return by item, where the origin documents decide them.
    a.SomenteLeitura =
        !(m_.Quadro().OpcaoItem() == QLatin1String("I") || m_.Quadro().OpcaoItem() == QLatin1String("A")) ||
        (devVenda && porItem);
    a.TipoPedidoDevol = v.Texto(QStringLiteral("TipoPedidoDevol")).trimmed();
    a.DocumentoDevolvido = m_.Devolucao().DocumentoDevolvido();
    // Serials are counted in whole units, so the fraction is cut and not rounded: a quantity of
    // 2.9 asks for 2 serials. A text that can't be read as a number counts as 0.
    a.Quantidade = static_cast<int>(std::trunc(formatoBR::lerNumero(v.Texto(QStringLiteral("Quantidade"))).value_or(0)));
    a.CodProd = codProd;
    a.CodPedido = v.Texto(QStringLiteral("CodPedido")).trimmed();
    a.TipoPedido = QStringLiteral("51");
    a.VariosPedidos = devVenda && op && ligado(op->GetDevolucaovariospedidos());
    // The dialog takes the selection by dereference, so a list must exist first. One that is
    // already there is kept, so the dialog starts from the earlier choice.
    if (!m_.SeriaisSel())
        m_.SeriaisSel().emplace();
    TMotorDigEmNf::Dialogos().DevEntSeriais(*m_.SeriaisSel(), a);
    // Rows may come back without the item's id, and PCarregaSeriesItem itself loads returned
    // serials with id 0, so every row is stamped with the current item after the dialog closes.
    for (TSerialSelecionado& s : *m_.SeriaisSel())
        s.idItem = m_.Itens().IdItemAtual();
    // The dialog changes the list directly, so the caption has to be refreshed by hand once it
    // returns.
    SeriaisSelAfterPost();
    if (v.Habilitado(QStringLiteral("BtOkItem")))
        v.Focar(QStringLiteral("BtOkItem"));
}

// Takes one of two paths. While the item is being typed and no origin fixes its serials, the clerk
// picks freely and the method ends there. Otherwise the dialog loads the serials by document, and
// for an imported item that yields none the reservation is written at once.
void TSeriaisItemDigEmNf::BtReservaSerieClick()
{
    IVisaoDigEmNf& v = m_.Visao();
    // Both ways out of the method end with the focus on the item's OK button, provided it is
    // enabled.
    const auto focaOk = [&v] {
        if (v.Habilitado(QStringLiteral("BtOkItem")))
            v.Focar(QStringLiteral("BtOkItem"));
    };
    const TCdoperc* op = m_.CdOperc() ? &*m_.CdOperc() : nullptr;
    const auto paranf = TParametrosBO::getInstancia(m_.Conexao())->RetornaParanf();
    const QString filial = sessaoAtual::codigoFilial();
    const QString codProd = v.Texto(QStringLiteral("CodProd")).trimmed();
    const QString codPedido = v.Texto(QStringLiteral("CodPedido")).trimmed();
    IDialogosDigEmNf::TAberturaReservaSeriais a;
    a.CodEmpresa = filial;
    a.CodProd = codProd;
    a.Quantidade = static_cast<int>(std::trunc(formatoBR::lerNumero(v.Texto(QStringLiteral("Quantidade"))).value_or(0)));
    a.IdItem = m_.Itens().IdItemAtual();
    if (!m_.SeriaisSel())
        m_.SeriaisSel().emplace();

    // While the item is typed the clerk picks among the free serials,
    // unless the document's origin fixes them.
    if (!m_.Quadro().OpcaoItem().isEmpty() && m_.Quadro().OpcaoItem() != QLatin1String("C")) {
        // An order imported from a DAV fixes the serials only when the parameter is explicitly
        // "N"; with the parameters missing or the value empty, this test leaves the choice free.
        const bool origemFixa = m_.FImportadoDeDAV() && paranf &&
                                paranf->GetPermitealterarpdvimportado().trimmed() == QLatin1String("N");
        // All of these must hold for a free choice; a single one that fails, such as one exchange
        // in the document or a purchase return, sends even an item being typed to the load by
        // document below.
        if (!origemFixa && !m_.FVerificaUtilizacaoDAV() && !m_.FImportadoDeCupom() &&
            !m_.GravacaoCab().FImportadoDeCupomSat() && m_.Importacao().QtdeTrocasDocumento() <= 0 &&
            !(op && ligado(op->GetDevcmp()))) {
            // Only the destination is filled here, since the serials come from free stock and not
            // from another document.
            a.TipoDestino = QStringLiteral("51");
            a.CodDestino = codPedido;
            TMotorDigEmNf::Dialogos().ReservaSeriais(*m_.SeriaisSel(), a);
            SeriaisSelAfterPost();
            focaOk();
            return;
        }
    }

    // Stays empty when there is no order record or it was not imported. A filled value therefore
    // also proves that PedidoC exists, which the condition below relies on when it reads it.
    const QString importado = m_.PedidoC() ? m_.PedidoC()->GetCodpedidoimportado().trimmed() : QString();
    a.PorDocumento = true;
    if (!importado.isEmpty() && m_.PedidoC()->GetFaturado() == QLatin1String("N") && !faltamSeriesImportadas_ &&
        !m_.Importacao().OrcamentoImportado() && !(op && op->GetFaturamentoEntregaFutura() == 2)) {
        // The serials go from the imported document to this one, so both ends are given. This
        // needs an origin not yet invoiced ("N") that is not a quote, and an operation whose
        // future delivery code is not 2.
        a.Modo = 5;
        a.TipoOrigem = m_.PedidoC()->GetTipopedidoimportado().trimmed();
        a.CodOrigem = importado;
        a.TipoDestino = QStringLiteral("51");
        a.CodDestino = codPedido;
    } else {
        // Here the document is its own origin: the serials are looked up under type "51" and the
        // number on screen, and no destination is set.
        a.Modo = 3;
        a.TipoOrigem = QStringLiteral("51");
        a.CodOrigem = codPedido;
    }
    const bool carregados = TMotorDigEmNf::Dialogos().ReservaSeriais(*m_.SeriaisSel(), a);
    for (TSerialSelecionado& s : *m_.SeriaisSel())
        s.idItem = m_.Itens().IdItemAtual();
    SeriaisSelAfterPost();
    // Nothing is written for a document that was not imported, or when the dialog reported that it
    // loaded serials. The validation comes last, so it runs only when the first two tests pass.
    if (!importado.isEmpty() && !carregados && m_.GravacaoItem().FValidaSeriaisReservados()) {
        try {
            m_.Conexao()->ExecutarEmTransacao([&] {
                // The origin item is passed as 0 and the current item as the one that receives the
                // serials.
                m_.GravacaoItem().PGravaSeriaisItem(filial, QStringLiteral("51"), digEmNf::IdItem(0),
                                                    digEmNf::IdItem(m_.Itens().IdItemAtual()),
                                                    digEmNf::CodProd(codProd), digEmNf::CodPedido(codPedido));
            });
        } catch (const std::exception& e) {
            // A failed write is shown to the clerk and goes no further, so the form stays open and
            // the focus still moves to OK.
            TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu um erro durante a gravação do serial do item:\r") +
                                        MensagemDe(e));
        }
    }
    focaOk();
}

// Must be called after each change to SeriaisSel, because the captions don't follow the list by
// themselves. An absent list and an empty one are treated alike, and both put the plain captions
// back.
void TSeriaisItemDigEmNf::SeriaisSelAfterPost()
{
    IVisaoDigEmNf& v = m_.Visao();
    const int n = m_.SeriaisSel() ? static_cast<int>(m_.SeriaisSel()->size()) : 0;
    if (n <= 0) {
        SeriaisSelAfterClose();
        return;
    }
    const TCdoperc* op = m_.CdOperc() ? &*m_.CdOperc() : nullptr;
    // Anything that is neither an entry (type "A") nor a sale return counts as a sale, a missing
    // operation included. With 3 serials a sale shows "&Reserva Série (3)" and an entry "Sé&rie
    // (3)"; the other button keeps its caption.
    const bool venda = !(op && (op->GetTpoperacao().trimmed() == QLatin1String("A") || ligado(op->GetDevvenda())));
    if (venda)
        v.DefinirTexto(QStringLiteral("BtReservaSerie"), QStringLiteral("&Reserva Série (%1)").arg(n));
    else
        v.DefinirTexto(QStringLiteral("BtSerie"), QStringLiteral("Sé&rie (%1)").arg(n));
}

// Resets both buttons, since the operation may have changed since the count was written on one of
// them.
void TSeriaisItemDigEmNf::SeriaisSelAfterClose()
{
    m_.Visao().DefinirTexto(QStringLiteral("BtReservaSerie"), QStringLiteral("&Reserva Série"));
    m_.Visao().DefinirTexto(QStringLiteral("BtSerie"), QStringLiteral("Sé&rie"));
}

bool TSeriaisItemDigEmNf::FMontaSqlContSer(const QString& CodEmpresa, const QString& TipoMov,
                                           const QString& NumeroNF, const QString& CodFornec,
                                           const QString& CodPedido, const QString& CodProd,
                                           const QString& NumSerie, bool SemNotaFornecedor, int IdItem)
{
    // The arguments go on unchanged and in the same order; several neighbours are strings, so the
    // compiler would not notice two of them swapped.
    return TContserDaoImpl(m_.Conexao())
        .ExisteSerie(CodEmpresa, TipoMov, NumeroNF, CodFornec, CodPedido, CodProd, NumSerie, SemNotaFornecedor, IdItem);
}

bool TSeriaisItemDigEmNf::FMontaSqlCtPermu(const QString& CodEmpresa, const QString& TipoPedido,
                                           const QString& CodPedido, const QString& CodProdNovo)
{
    return TCtpermuDao(m_.Conexao()).ExistePermuta(CodEmpresa, TipoPedido, CodPedido, CodProdNovo);
}
