// The items' CFOPs of a closing (the confirmation window of the pre-sales,
// or the operation's CFOP for items without one) and the list of the
// customer's orders still to be billed.

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "invoicing/dialogs/dm_impostos.h"
#include "invoicing/several_orders/conexao_nf_var_ped.h"
#include "invoicing/several_orders/dialogos_nf_var_ped.h"
#include "invoicing/several_orders/documento_bo.h"
#include "invoicing/several_orders/motor_nf_var_ped.h"
#include "invoicing/several_orders/visao_nf_var_ped.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/perfilimposto_config.h"
#include "params/parametros_bo.h"

namespace nfvarped_tributos {
// Declared by hand, so the signature has to match the definition exactly or the link fails.
bool existeLigacao(const QString& Tabela, const QString& Coluna, const QString& Codigo, const QString& Cfop);
}  // namespace nfvarped_tributos

// Picks one of two routes for the whole selection: the confirmation window or the automatic choice
// of PDefineCFOPItens. In the DF branch the screen's checkbox decides alone; elsewhere the
// parameters decide.
void TMotorNfVarPed::PCFOPItensSelecao()
{
    TParametrosBO* parametros = TParametrosBO::getInstancia();
    const auto paranf = parametros->RetornaParanf();
    bool confirma = false;
    if (ValoresLogin().EstadoFilial == QLatin1String("DF")) {
        confirma = v_.Texto(QStringLiteral("chkAlterarInfoItens")) == QLatin1String("S");
    } else {
        const auto perfil = parametros->RetornaPerfilImpostoConfig();
        // The import parameter at "S" is enough by itself. Otherwise three things must hold
        // together: UsaNFSe_, no obligatory tax profile, and the show-items parameter at 1. A
        // missing profile record counts as not obligatory, while a missing paranf leaves confirma
        // false.
        confirma = (paranf && paranf->GetImportacfoporcpdv() == QLatin1String("S")) ||
                   (UsaNFSe_ && !(perfil && perfil->GetObrigaPerfilImposto()) && paranf &&
                    paranf->GetExibirItensNfVarPed() == 1);
    }
    if (confirma)
        PConfirmaItensPreVenda();
    else
        PDefineCFOPItens();
}

void TMotorNfVarPed::PConfirmaItensPreVenda()
{
    const QString codOper = v_.Texto(QStringLiteral("CodOper")).trimmed();
    const std::unique_ptr<TCdoperc> operacao = TDocumentoBO::getInstancia()->RetornaOperacao(codOper);
    const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
    const bool abaterTrocas = paranf && paranf->GetAbaterQuantidadeTrocaNfVarPed() == 1;
    // Opens the dialog once for each selected order of type 55; selected orders of other types are
    // passed over on this route.
    for (const TLinhaPedidoNfVarPed& l : pedidos_) {
        if (l.Selecionado != 1 || l.Tipopedido != QLatin1String("55"))
            continue;
        // Tested inside the loop, so a selection without type 55 orders does not need the dialogs
        // at all.
        if (!Dialogos_)
            registroDetalhe::naoImplementada();
        Dialogos_->FConfirmaItensPedido(operacao ? operacao->GetNop() : QString(),
                                        operacao ? operacao->GetNop2() : QString(), l.Codempresa,
                                        QStringLiteral("55"), l.Codpedido, codOper, abaterTrocas);
    }
}

bool TMotorNfVarPed::FCFOPPermitidoCST(const QString& CodTribut, const QString& CFOP)
{
    return nfvarped_tributos::existeLigacao(QStringLiteral("CST_CFOP"), QStringLiteral("CODTRIBUT"), CodTribut, CFOP);
}

// Each selected order is handled by a separate call with its own transaction. An exception in one
// stops the loop, so the orders after it are not reached.
void TMotorNfVarPed::PDefineCFOPItens()
{
    for (const TLinhaPedidoNfVarPed& l : pedidos_)
        if (l.Selecionado == 1)
            PDefineCFOPItensPedido(l.Codempresa, l.Tipopedido, l.Codpedido);
}

void TMotorNfVarPed::PDefineCFOPItensPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                            const QString& CodPedido)
{
    const QString codOper = v_.Texto(QStringLiteral("CodOper")).trimmed();
    const QString codCliente = v_.Texto(QStringLiteral("CodCliente")).trimmed();
    const std::unique_ptr<TCdoperc> operacao = TDocumentoBO::getInstancia()->RetornaOperacao(codOper);
    const QString nop = operacao ? operacao->GetNop() : QString();
    const QString nop2 = operacao ? operacao->GetNop2() : QString();
    // The codes sit at fixed positions: four characters, one separator, then the rest. A nop of
    // "5102/5405" gives "5102" and "5405", and nop2 is cut the same way. The list order is the
    // order of preference; a short or empty text yields empty entries, which the loop below skips.
    const QStringList candidatos = {nop.left(4).trimmed(), nop.mid(5, 9).trimmed(), nop2.left(4).trimmed(),
                                    nop2.mid(5, 9).trimmed()};
    TSQLConnection* conexao = conexaoNfVarPed();
    // Lives outside the lambda so that the catch can name the item being processed; it is still
    // empty if the failure comes before the first item is read.
    QString produto;
    try {
        // The CFOPs written here are the closing's own: they stay whatever
        // becomes of the billing.
        conexao->ExecutarEmTransacao([&] {
            TSQLQuery itens(conexao);
            itens.SQL() << QStringLiteral("SELECT CODPROD, ID_ITEM, TIPOPEDIDO, CFOP FROM PEDIDOI WHERE CODEMPRESA = "
                                          ":E AND TIPOPEDIDO = :T AND CODPEDIDO = :C ORDER BY SEQUENCIA, ID_ITEM");
            itens.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
            itens.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
            itens.ParamByName(QStringLiteral("C")).SetAsString(CodPedido);
            // Built at the first item that needs it, so an order whose items all keep their CFOP
            // does not create one.
            std::unique_ptr<TdmImpostos> impostos;
            TSQLQuery grava(conexao);
            // The filter on CANCELADO is here and not in the select: a cancelled item is still
            // read and calculated, but its update matches no row.
            grava.SQL() << QStringLiteral("UPDATE PEDIDOI SET CFOP = :PCFOP WHERE CODPROD = :P AND CODEMPRESA = :E "
                                          "AND TIPOPEDIDO = :T AND CODPEDIDO = :C AND ID_ITEM = :I AND "
                                          "COALESCE(CANCELADO, 'N') = 'N'");
            for (itens.Open(); !itens.Eof(); itens.Next()) {
                produto = itens.FieldByName(QStringLiteral("CODPROD")).AsString();
                // Items of other order types keep a CFOP already filled in. Those of type 55 are
                // recalculated even when they have one.
                if (itens.FieldByName(QStringLiteral("TIPOPEDIDO")).AsString() != QLatin1String("55") &&
                    !itens.FieldByName(QStringLiteral("CFOP")).AsString().trimmed().isEmpty())
                    continue;
                if (!impostos)
                    impostos = std::make_unique<TdmImpostos>(conexao);
                // Declared inside the loop, so no item starts from the tax data of the one before.
                TImpostosProd tributacao;
                impostos->CarregaImpostos(produto, codCliente, tributacao, false, codOper);
                // Fallback when the CST accepts none of the candidates: the first four characters
                // of nop, taken without a check. With no operation found this is empty text.
                QString cfop = nop.left(4);
                // The first candidate linked to the item's CST wins. With "5102" and "5405" and a
                // CST linked only to 5405, the first is refused, the second is taken and the
                // search stops.
                for (const QString& c : candidatos)
                    if (!c.isEmpty() && FCFOPPermitidoCST(tributacao.CST, c)) {
                        cfop = c;
                        break;
                    }
                grava.ParamByName(QStringLiteral("PCFOP")).SetAsString(cfop);
                grava.ParamByName(QStringLiteral("P")).SetAsString(produto);
                grava.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
                grava.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
                grava.ParamByName(QStringLiteral("C")).SetAsString(CodPedido);
                // ID_ITEM tells apart two lines of the same product in one order, which CODPROD
                // alone would update together.
                grava.ParamByName(QStringLiteral("I")).SetAsInteger(itens.FieldByName(QStringLiteral("ID_ITEM")).AsInteger());
                grava.ExecSQL();
            }
        });
    } catch (const std::exception& e) {
        // Caught outside ExecutarEmTransacao, so the original exception has already passed through
        // it before being replaced by this message, which carries the original text at its end.
        throw Exception(QStringLiteral("Não foi possível atualizar o CFOP do item de código ") + produto +
                        QStringLiteral(" solicitamos que entre em contato com o suporte técnico.\r\r\n") +
                        MensagemDe(e));
    }
}

void TMotorNfVarPed::btNaoFaturadosClick()
{
    if (!Dialogos_)
        registroDetalhe::naoImplementada();
    // Turns a date field of the screen into a QDateTime at midnight; both ends of the period are
    // built this way.
    const auto data = [this](const char* Campo) {
        return QDateTime(formatoBR::lerData(v_.Texto(QString::fromLatin1(Campo))), QTime(0, 0));
    };
    Dialogos_->FPedidosNaoFaturados(v_.Texto(QStringLiteral("CodCliente")).trimmed(), data("DataIni"),
                                    data("DataFim"));
}
