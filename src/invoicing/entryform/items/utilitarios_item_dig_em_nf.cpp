/*
 * Holds item rules that work directly on the form through the engine. The largest decides whether
 * a returned product must be refused because its delivery is pending, choosing between a plain
 * warning, a refusal and a supervisor password by the delivery parameters. The others switch
 * groups of tax controls by name, work out the FCP ST value from the fields on screen and edit the
 * deferral percentage kept by the item taxes. Nothing is stored in this class besides the
 * reference to the engine.
 */
#include "invoicing/entryform/items/utilitarios_item_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/estoque/lotes/lotemovbaixa_dao.h"
#include "model/pedidos/devolucoes/devolucao_venda_bo.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "params/vendas/paramentrega.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"

namespace {

// Names of form controls, which must match the form's own spelling, mixed case included, since
// they are looked up as text. Labels are listed with their fields so that both change state
// together.
const char* const kImpostosItem[] = {
    "LbAliqIpi", "AliqIpi",      "edtCstIpi",     "LbAliqIcm",      "AliqIcm",       "LbBaseIcm",     "BaseIcm",
    "lbBaseSt",  "BaseST",       "lbAliqIcmsST",  "AliqIcmsST",     "grpFCPST",      "lblBaseFCPST",  "lblValorFCPST",
    "lblAliqFCPST", "edtBaseFCPST", "edtValorFCPST", "edtaliqFCPST", "LbCt",         "CT",            "btnICMSDiferim",
    "lbCsosn",   "CodCsosn",     "LbCFOPItens",   "CFOPItens",      "LbCSTPis",      "CSTPis",        "LbAliqPis",
    "AliqPis",   "LbCSTCofins",  "CSTCofins",     "LbAliqCofins",   "AliqCofins"};

// These seven names are also in the list above: that one enables and disables them, this one shows
// and hides them. A control added to the group belongs in both.
const char* const kFCPST[] = {"grpFCPST",      "lblBaseFCPST",  "lblValorFCPST", "lblAliqFCPST",
                              "edtBaseFCPST", "edtValorFCPST", "edtaliqFCPST"};

// Looks at the second and third characters, so the code must carry its leading origin digit: "051"
// and "151" match, while a bare "51" leaves only "1" and does not.
bool diferimento(const QString& CST)
{
    return CST.mid(1, 2) == QLatin1String("51");
}

}  // namespace

// False lets the return go on, which also happens after a mere warning or an accepted password.
// True refuses it, and the clerk has been told why by then.
bool TUtilitariosItemDigEmNf::FEntregaPendenteDevolucao(const QString& CodProd, const QString& CodPedidoDevol,
                                                        const QString& TipoPedidoDevol)
{
    try {
        TParametrosBO* parametros = TParametrosBO::get(m_.Conexao());
        const auto parafat = parametros->RetornaParafat();
        // The cheap tests come first, so pending deliveries are looked up only for a sale return
        // in a company that uses delivery control.
        if (!parafat || parafat->GetUtilizacontroleentrega() != QLatin1String("S") || !m_.CdOperc() ||
            m_.CdOperc()->GetDevvenda() != QLatin1String("S") ||
            !TDevolucaoVendaBO::getInstancia()->ProdutoPossuiEntregaPendente(CodProd, CodPedidoDevol, TipoPedidoDevol))
            return false;
        QString pedido = CodPedidoDevol;
        // For a type other than "55" the warning names the order this document was imported from,
        // without the first four characters of the stored value. This changes only the text shown;
        // the lookup above has already used the original document.
        if (TipoPedidoDevol.trimmed() != QLatin1String("55")) {
            QString importado;
            TPedidocDaoImpl(m_.Conexao())
                .RetornaPedidoImportado(sessaoAtual::codigoFilial(), CodPedidoDevol, TipoPedidoDevol, importado);
            pedido = importado.mid(4);
        }
        const auto entrega = parametros->RetornaParamentrega();
        // Missing delivery parameters act as an empty flag and 0, which leads to the refusal just
        // below.
        const QString inclui = entrega ? entrega->GetIncluiitemdetroca() : QString();
        const int abate = entrega ? entrega->GetABATEITEMDETROCA() : 0;
        if (inclui != QLatin1String("S") || abate == 0) {
            PAvisaEntregaPendente(2, CodProd, pedido);
            return true;
        }
        // A value other than 0 and 1 lets the return through with no warning. Past this point the
        // value is 1, which only loaded parameters can give, so entrega is not null in the switch.
        if (abate != 1)
            return false;
        switch (entrega->GetREGRAQTDINFORMADAMENORTROCADA()) {
        case 1:
            PAvisaEntregaPendente(1, CodProd, pedido);
            return false;
        case 2:
            PAvisaEntregaPendente(2, CodProd, pedido);
            return true;
        case 3:
            PAvisaEntregaPendente(3, CodProd, pedido);
            // The result is inverted: an accepted password gives false, and the return continues;
            // a refused one gives true, and the product is rejected.
            return !TMotorDigEmNf::Dialogos().SenhaAlcada();
        default:
            return false;
        }
    } catch (const std::exception& e) {
        // Errors are not turned into an answer, since either one would decide the return without
        // knowing about the delivery. The new message keeps the original text and its class name.
        throw Exception(QStringLiteral("Houve um problema ao verificar se existem entregas pendentes.\r") +
                        MensagemDe(e) + QLatin1Char('\r') + pedidos::ClasseDe(e));
    }
}

// Types 2 and 3 add a second line, after "\r", saying what the clerk must do; another type, such
// as 1, shows only the first sentence.
void TUtilitariosItemDigEmNf::PAvisaEntregaPendente(int Tipo, const QString& Produto, const QString& Pedido)
{
    QString texto = QStringLiteral("Existe entrega pendente para o produto \"") + Produto +
                    QStringLiteral("\" no pedido \"") + Pedido + QStringLiteral("\".");
    if (Tipo == 2)
        texto += QStringLiteral("\r") + QStringLiteral("Faça o cancelamento da entrega no ") +
                 QStringLiteral("módulo Dravelin e em seguida faça a devolução desse item.");
    else if (Tipo == 3)
        texto += QStringLiteral("\r") + QStringLiteral("Informe a senha alçada para continuar.");
    TMessageUtil::MostrarAlerta(texto);
}

void TUtilitariosItemDigEmNf::PHabilitaImpostosItem(bool Habilita)
{
    for (const char* controle : kImpostosItem)
        m_.Visao().Habilitar(QLatin1String(controle), Habilita);
}

// Only ever enables the two buttons. When the condition fails they keep the state set elsewhere,
// so this has to run after the code that disables them.
void TUtilitariosItemDigEmNf::PPermiteAlterarImportado()
{
    const auto paranf = TParametrosBO::get(m_.Conexao())->RetornaParanf();
    if (m_.FImportadoDeDAV() && paranf && paranf->GetPermitealterarpdvimportado() == QLatin1String("S")) {
        m_.Visao().Habilitar(QStringLiteral("BtIncItem"), true);
        m_.Visao().Habilitar(QStringLiteral("BtExcItem"), true);
    }
}

void TUtilitariosItemDigEmNf::PZeraDiferimento() { m_.ImpostosItem().DefinirPercDiferimentoItem(0); }

void TUtilitariosItemDigEmNf::btnICMSDiferimClick()
{
    if (!diferimento(m_.Visao().Texto(QStringLiteral("CT"))))
        return;
    const bool editavel =
        m_.Quadro().OpcaoItem() == QLatin1String("I") || m_.Quadro().OpcaoItem() == QLatin1String("A");
    // The dialog edits a local copy, so cancelling leaves the item's percentage as it was.
    double percentual = m_.ImpostosItem().PercDiferimentoItem();
    // The dialog is called before editavel is tested, so the clerk can look at the percentage in
    // any item mode, but it is stored only while the item is being included or altered.
    if (TMotorDigEmNf::Dialogos().InformaPercentualDiferimento(percentual, editavel) && editavel)
        m_.ImpostosItem().DefinirPercDiferimentoItem(percentual);
}

// The rate is a percentage: a base of 200 at 2 gives 4. An empty or unreadable field counts as 0,
// so the value becomes zero instead of keeping an old result.
void TUtilitariosItemDigEmNf::PCalculaValorFCPST()
{
    IVisaoDigEmNf& v = m_.Visao();
    const double base = formatoBR::lerNumero(v.Texto(QStringLiteral("edtBaseFCPST"))).value_or(0);
    const double aliquota = formatoBR::lerNumero(v.Texto(QStringLiteral("edtaliqFCPST"))).value_or(0);
    v.DefinirTexto(QStringLiteral("edtValorFCPST"), formatoBR::numero(base * (aliquota / 100), 2));
}

void TUtilitariosItemDigEmNf::PMostraFCPST(bool Visivel)
{
    for (const char* controle : kFCPST)
        m_.Visao().Mostrar(QLatin1String(controle), Visivel);
}

bool TUtilitariosItemDigEmNf::FLoteReservadoDAV(const QString& Documento, const QString& CodProd,
                                                const QString& CodLote)
{
    // The branch comes from the session and not from the caller, so only reservations of the
    // branch in use are found.
    return TLotemovbaixaDaoImpl(m_.Conexao())
        .LoteReservadoNaPreVenda(sessaoAtual::codigoFilial(), Documento, CodProd, CodLote);
}
