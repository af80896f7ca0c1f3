// The items' CFOPs of a closing (the confirmation window of the pre-sales,
// or the operation's CFOP for items without one) and the list of the
// customer's orders still to be billed.

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "invoicing/dialogs/taxes/dm_impostos.h"
#include "invoicing/several_orders/engine/conexao_nf_var_ped.h"
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"
#include "invoicing/documents/documento_bo.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/perfilimposto_config.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "params/parametros_bo.h"
#include "refdata/fiscal/cst_cfop_dao.h"

// Settles the CFOPs of the marked orders' items by one of two routes: a dialog for each order, or
// a direct write to the items. Both routes read the marks in pedidos_ and the operation code on
// the screen when they run, so both must be set beforehand. The direct route tests the codes of
// the operation against the CST found for each item and saves the first one allowed. The list of
// unbilled orders shares only the view and the dialogs with this.
void TSelecaoNfVarPed::PCFOPItensSelecao()
{
    TParametrosBO* parametros = TParametrosBO::getInstancia();
    const auto paranf = parametros->RetornaParanf();
    bool confirma = false;
    // In a DF branch the screen's check box decides alone; elsewhere only the parameters count.
    if (ValoresLogin().EstadoFilial == QLatin1String("DF")) {
        confirma = v_.Texto(QStringLiteral("chkAlterarInfoItens")) == QLatin1String("S");
    } else {
        const auto perfil = parametros->RetornaPerfilImpostoConfig();
        // Without paranf both alternatives are false and the CFOPs are written directly. A missing
        // tax profile setting counts as a profile that is not mandatory.
        confirma = (paranf && paranf->GetImportacfoporcpdv() == QLatin1String("S")) ||
                   (m_.UsaNFSe() && !(perfil && perfil->GetObrigaPerfilImposto()) && paranf &&
                    paranf->GetExibirItensNfVarPed() == 1);
    }
    if (confirma)
        PConfirmaItensPreVenda();
    else
        PDefineCFOPItens();
}

void TSelecaoNfVarPed::PConfirmaItensPreVenda()
{
    const QString codOper = v_.Texto(QStringLiteral("CodOper")).trimmed();
    const std::unique_ptr<TCdoperc> operacao = TDocumentoBO::getInstancia()->RetornaOperacao(codOper);
    const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
    const bool abaterTrocas = paranf && paranf->GetAbaterQuantidadeTrocaNfVarPed() == 1;
    for (const TLinhaPedidoNfVarPed& l : pedidos_) {
        // Marked orders of other types are passed over, so on this route nothing here changes
        // their items.
        if (l.Selecionado != 1 || l.Tipopedido != QLatin1String("55"))
            continue;
        // Tested inside the loop, so a selection without a marked "55" order needs no dialogs at
        // all.
        if (!m_.Dialogos())
            registroDetalhe::naoImplementada();
        m_.Dialogos()->FConfirmaItensPedido(operacao ? operacao->GetNop() : QString(),
                                           operacao ? operacao->GetNop2() : QString(), l.Codempresa,
                                           QStringLiteral("55"), l.Codpedido, codOper, abaterTrocas);
    }
}

bool TSelecaoNfVarPed::FCFOPPermitidoCST(const QString& CodTribut, const QString& CFOP)
{
    return TCst_cfopDao(conexaoNfVarPed()).ExisteLigacao(CodTribut, CFOP);
}

void TSelecaoNfVarPed::PDefineCFOPItens()
{
    // Each order gets a transaction of its own: an error in a later order ends the loop but leaves
    // the earlier ones as they were saved.
    for (const TLinhaPedidoNfVarPed& l : pedidos_)
        if (l.Selecionado == 1)
            PDefineCFOPItensPedido(l.Codempresa, l.Tipopedido, l.Codpedido);
}

void TSelecaoNfVarPed::PDefineCFOPItensPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                              const QString& CodPedido)
{
    const QString codOper = v_.Texto(QStringLiteral("CodOper")).trimmed();
    const QString codCliente = v_.Texto(QStringLiteral("CodCliente")).trimmed();
    const std::unique_ptr<TCdoperc> operacao = TDocumentoBO::getInstancia()->RetornaOperacao(codOper);
    const QString nop = operacao ? operacao->GetNop() : QString();
    const QString nop2 = operacao ? operacao->GetNop2() : QString();
    // Each text may hold two codes with one separator between them: "5102/5405" gives "5102" and,
    // from position 5, "5405". The list order is the order of preference.
    const QStringList candidatos = {nop.left(4).trimmed(), nop.mid(5, 9).trimmed(), nop2.left(4).trimmed(),
                                    nop2.mid(5, 9).trimmed()};
    TSQLConnection* conexao = conexaoNfVarPed();
    // Declared outside the try so that the error message can name the item in hand; it is still
    // empty if the failure comes before the first item.
    QString produto;
    try {
        // The CFOPs written here are the closing's own: they stay whatever
        // becomes of the billing.
        conexao->ExecutarEmTransacao([&] {
            TPedidoiDaoImpl dao(conexao);
            // Built at the first item that needs it, so an order whose items are all skipped never
            // creates it.
            std::unique_ptr<TdmImpostos> impostos;
            dao.PercorreItensCfop(CodEmpresa, TipoPedido, CodPedido, [&](const TPedidoiDaoImpl::TItemCfop& Item) {
                produto = Item.CodProd;
                // Items of type "55" are worked out again even when they have a CFOP; the others
                // keep theirs, and one made of blanks counts as none.
                if (Item.TipoPedido != QLatin1String("55") && !Item.CFOP.trimmed().isEmpty())
                    return;
                if (!impostos)
                    impostos = std::make_unique<TdmImpostos>(conexao);
                TImpostosProd tributacao;
                impostos->CarregaImpostos(produto, codCliente, tributacao, false, codOper);
                // Stays as the fallback when no candidate is linked to the item's CST; it is empty
                // when the operation was not found.
                QString cfop = nop.left(4);
                for (const QString& c : candidatos)
                    if (!c.isEmpty() && FCFOPPermitidoCST(tributacao.CST, c)) {
                        // The first match wins: with "5102/5405" and a CST linked only to 5405,
                        // the first test fails and 5405 is taken.
                        cfop = c;
                        break;
                    }
                dao.AtualizaCfopItem(cfop, produto, CodEmpresa, TipoPedido, CodPedido, Item.IdItem);
            });
        });
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Não foi possível atualizar o CFOP do item de código ") + produto +
                        QStringLiteral(" solicitamos que entre em contato com o suporte técnico.\r\r\n") +
                        MensagemDe(e));
    }
}

void TSelecaoNfVarPed::btNaoFaturadosClick()
{
    if (!m_.Dialogos())
        registroDetalhe::naoImplementada();
    // Both dates go out with the time 00:00, so DataFim stands for the start of its day.
    const auto data = [this](const char* Campo) {
        return QDateTime(formatoBR::lerData(v_.Texto(QString::fromLatin1(Campo))), QTime(0, 0));
    };
    m_.Dialogos()->FPedidosNaoFaturados(v_.Texto(QStringLiteral("CodCliente")).trimmed(), data("DataIni"),
                                       data("DataFim"));
}
