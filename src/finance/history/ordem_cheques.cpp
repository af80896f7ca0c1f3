/*
 * Keeps the list of fields the cheques are ordered by free of foreign names and repeats: a name is
 * checked against a fixed set, put in upper case, and then either replaces the list or joins its
 * end. The returned flag tells the caller whether a reload is due.
 */
#include "finance/history/ordem_cheques.h"

using namespace Qt::Literals::StringLiterals;

const QStringList& TOrdemCheques::CamposPermitidos()
{
    static const QStringList campos = {u"CODEMPRESA"_s, u"CODBANCO"_s,  u"CODAGEN"_s,    u"CONTA"_s,
                                       u"NUMCHEQUE"_s,  u"DT_EMISSAO"_s, u"DT_ENTRADA"_s, u"PRAZOMEDIO"_s,
                                       u"VLRCHEQUE"_s,  u"VENDEDOR"_s,   u"CGCCPF"_s,     u"BANCO"_s,
                                       u"CARTEIRA"_s,   u"SACADO"_s};
    return campos;
}

bool TOrdemCheques::CampoPermitido(const QString& Campo)
{
    return CamposPermitidos().contains(Campo.toUpper());
}

bool TOrdemCheques::POrdenaCheques(const QString& Campo, bool CtrlPressionado)
{
    if (!CampoPermitido(Campo))
        return false;
    const QString campo = Campo.toUpper();
    // With NUMCHEQUE listed, a plain click on BANCO leaves BANCO alone, while Ctrl gives
    // NUMCHEQUE,BANCO.
    if (!CtrlPressionado || campos_.isEmpty()) {
        campos_ = {campo};
        return true;
    }
    if (FColunaOrdenada(campo))
        return false;
    campos_.append(campo);
    return true;
}

bool TOrdemCheques::FColunaOrdenada(const QString& Campo) const
{
    return campos_.contains(Campo.toUpper());
}
