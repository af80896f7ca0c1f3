// Small routines of the item panel: returned products waiting for delivery,
// the tax fields' enabling, the ICMS deferral and the FCP ST fields, and
// the lot reservations of a pre-sale.

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/nome_classe.h"
#include "core/interface/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/dialogos_dig_em_nf.h"
#include "invoicing/entryform/gravacao_item_contexto.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/visao_dig_em_nf.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "params/vendas/paramentrega.h"

// True means the pending delivery holds the item back; false covers both nothing pending and a
// case that was only warned about. The parameter and operation checks come first, so the delivery
// query runs only when delivery control is on and the operation is a sales return.
bool TGravacaoItemDigEmNf::FEntregaPendenteDevolucao(const digEmNf::CodProd& CodProd,
                                                     const digEmNf::CodPedido& CodPedidoDevol,
                                                     const QString& TipoPedidoDevol)
{
    try {
        Contexto c(*this);
        const auto parafat = c.Parafat();
        const TCdoperc* op = c.Operacao();
        if (!parafat || parafat->GetUtilizacontroleentrega() != QLatin1String("S") || !op
            || op->GetDevvenda() != QLatin1String("S"))
            return false;
        const QString filial = ValoresLogin().FilialLogada;
        TPedidocDaoImpl pedidos(m_.Conexao());
        if (!pedidos.ExisteEntregaPendente(filial, CodProd.texto(), CodPedidoDevol.texto(), TipoPedidoDevol))
            return false;
        // From here on this number serves only the warning text; the pending check above has
        // already used the returned order's own number and type.
        QString pedido = CodPedidoDevol.texto();
        if (TipoPedidoDevol.trimmed() != QLatin1String("55")) {
            // The delivery belongs to the order the returned one came from.
            QString importado;
            pedidos.RetornaPedidoImportado(filial, CodPedidoDevol.texto(), TipoPedidoDevol, importado);
            // The first four characters of the imported reference are dropped, so "ABCD123" is
            // shown as "123". A reference of four characters or fewer leaves the number empty.
            pedido = importado.mid(4);
        }
        const auto entrega = TParametrosBO::getInstancia(m_.Conexao())->RetornaParamentrega();
        const int abate = entrega ? entrega->GetABATEITEMDETROCA() : 0;
        // Without delivery parameters, with the exchange item option off or with a deduction mode
        // of 0, the item is held and the user is told to cancel the delivery first. The null test
        // must stay first, as the second condition dereferences entrega.
        if (!entrega || entrega->GetIncluiitemdetroca() != QLatin1String("S") || abate == 0) {
            PAvisaEntregaPendente(2, CodProd.texto(), pedido);
            return true;
        }
        // Only mode 1 goes on to the quantity rule; other nonzero modes let the item through
        // without a warning.
        if (abate != 1)
            return false;
        // Rule 1 warns and lets the item pass, rule 2 warns and holds it, and rule 3 leaves the
        // decision to a password. An unlisted value passes silently.
        switch (entrega->GetREGRAQTDINFORMADAMENORTROCADA()) {
        case 1:
            PAvisaEntregaPendente(1, CodProd.texto(), pedido);
            return false;
        case 2:
            PAvisaEntregaPendente(2, CodProd.texto(), pedido);
            return true;
        case 3:
            PAvisaEntregaPendente(3, CodProd.texto(), pedido);
            // The answer is inverted: true from the password dialog becomes false here, which
            // releases the item. The warning comes first because it is what asks for the password.
            return !TMotorDigEmNf::Dialogos().SenhaAlcada();
        default:
            return false;
        }
    } catch (const std::exception& e) {
        // Failures are rethrown with context, the original message and the class name, so a
        // database error reaches the caller as an exception and never as "nothing pending".
        throw Exception(QStringLiteral("Houve um problema ao verificar se existem entregas pendentes.\r")
                        + MensagemDe(e) + QLatin1Char('\r') + NomeClasseDe(e));
    }
}

void TGravacaoItemDigEmNf::PAvisaEntregaPendente(int Tipo, const QString& Produto, const QString& Pedido)
{
    QString texto = QStringLiteral("Existe entrega pendente para o produto \"") + Produto
                    + QStringLiteral("\" no pedido \"") + Pedido + QStringLiteral("\".");
    // Type 1 gets no extra line, so it stays a plain notice; types 2 and 3 add what the user has
    // to do next.
    if (Tipo == 2)
        texto += QStringLiteral("\rFaça o cancelamento da entrega no módulo Dravelin e em seguida faça a devolução "
                                "desse item.");
    else if (Tipo == 3)
        texto += QStringLiteral("\rInforme a senha alçada para continuar.");
    TMessageUtil::MostrarAlerta(texto);
}

void TGravacaoItemDigEmNf::PHabilitaImpostosItem(bool Habilita)
{
    // Fields are addressed by name through the view, labels included, so a tax field added to the
    // panel follows this switch only if its name is listed here too.
    static const char* const campos[] = {
        "LbAliqIpi",     "AliqIpi",       "edtCstIpi",    "LbAliqIcm",     "AliqIcm",       "LbBaseIcm",
        "BaseIcm",       "lbBaseSt",      "BaseST",       "lbAliqIcmsST",  "AliqIcmsST",    "grpFCPST",
        "lblBaseFCPST",  "lblValorFCPST", "lblAliqFCPST", "edtBaseFCPST",  "edtValorFCPST", "edtaliqFCPST",
        "LbCt",          "CT",            "btnICMSDiferim", "lbCsosn",     "CodCsosn",      "LbCFOPItens",
        "CFOPItens",     "LbCSTPis",      "CSTPis",       "LbAliqPis",     "AliqPis",       "LbCSTCofins",
        "CSTCofins",     "LbAliqCofins",  "AliqCofins"};
    for (const char* campo : campos)
        m_.Visao().Habilitar(QString::fromLatin1(campo), Habilita);
}

void TGravacaoItemDigEmNf::PPermiteAlterarImportado()
{
    // Both tests only return early: the buttons are enabled here but never disabled, so whatever
    // state they had stays when the order isn't imported or the parameter is off.
    if (!Contexto::chamar(operacoes_.FImportadoDeDAV))
        return;
    Contexto c(*this);
    const auto paranf = c.Paranf();
    if (!paranf || paranf->GetPermitealterarpdvimportado() != QLatin1String("S"))
        return;
    m_.Visao().Habilitar(QStringLiteral("BtIncItem"), true);
    m_.Visao().Habilitar(QStringLiteral("BtExcItem"), true);
}

void TGravacaoItemDigEmNf::PZeraDiferimento()
{
    // The percentage lives in the engine and not in a form field, so it has to be reset explicitly
    // or the value typed for one item would carry over to another.
    m_.PercDiferimentoItem = 0;
}

void TGravacaoItemDigEmNf::btnICMSDiferimClick()
{
    // Compares the second and third characters of the CT field, skipping the origin digit: "051"
    // and "151" go on, while a bare "51" yields "1" and stops here.
    if (texto(QStringLiteral("CT")).mid(1, 2) != QLatin1String("51"))
        return;
    const bool editavel = m_.OpcaoItem == QLatin1String("I") || m_.OpcaoItem == QLatin1String("A");
    // The dialog works on a copy, so cancelling it, or opening it in a mode other than "I" or "A",
    // leaves the stored percentage as it was.
    double percentual = m_.PercDiferimentoItem;
    if (TMotorDigEmNf::Dialogos().InformaPercentualDiferimento(percentual, editavel) && editavel)
        m_.PercDiferimentoItem = percentual;
}

void TGravacaoItemDigEmNf::PCalculaValorFCPST()
{
    // The rate is a percentage: a base of 200 at 2 gives 4, written to the field with two
    // decimals. The value field is overwritten on each call, so anything typed there is lost.
    const double valorFcp = valor(QStringLiteral("edtBaseFCPST")) * (valor(QStringLiteral("edtaliqFCPST")) / 100);
    m_.Visao().DefinirTexto(QStringLiteral("edtValorFCPST"), formatoBR::numero(valorFcp, 2));
}

void TGravacaoItemDigEmNf::PMostraFCPST(bool Visivel)
{
    // The same seven names are in the list of PHabilitaImpostosItem, which sets whether they are
    // enabled; visibility is handled separately here, so a change to this group has to be made in
    // both.
    for (const char* campo : {"grpFCPST", "lblBaseFCPST", "lblValorFCPST", "lblAliqFCPST", "edtBaseFCPST",
                              "edtValorFCPST", "edtaliqFCPST"})
        m_.Visao().Mostrar(QString::fromLatin1(campo), Visivel);
}

// The reservation is looked up by document, product and lot in the logged-in branch, among
// movements of type '55' only.
bool TGravacaoItemDigEmNf::FLoteReservadoDAV(const QString& Documento, const digEmNf::CodProd& CodProd,
                                             const QString& CodLote)
{
    TSQLQuery q(m_.Conexao());
    q.SQL() << QStringLiteral("SELECT QUANTRESERVADA FROM LOTEMOVBAIXA WHERE CODEMPRESA = :E AND TIPOMOV = '55' "
                              "AND DOCUMENTO = :D AND CODPROD = :P AND CODLOTE = :L");
    q.ParamByName(QStringLiteral("E")).SetAsString(ValoresLogin().FilialLogada);
    q.ParamByName(QStringLiteral("D")).SetAsString(Documento);
    q.ParamByName(QStringLiteral("P")).SetAsString(CodProd.texto());
    q.ParamByName(QStringLiteral("L")).SetAsString(CodLote);
    q.Open();
    // The end-of-data test must come first, as there is no row to read otherwise. A row whose
    // reserved quantity is down to zero counts as not reserved, the same as no row.
    return !q.Eof() && q.FieldByName(QStringLiteral("QUANTRESERVADA")).AsFloat() > 0;
}
