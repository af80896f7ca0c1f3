#include "sales/tef/consulta_cheque_tef.h"

#include "core/texto/preenchimento.h"

using namespace Qt::Literals::StringLiterals;

namespace consultaChequeTef {

const QList<TCampo>& Campos()
{
    static const QList<TCampo> campos{
        {u"Compensacao"_s, u"Compensação"_s, 3},        {u"Banco"_s, u"Banco:"_s, 3},
        {u"Agencia"_s, u"Agência"_s, 4},                {u"C1"_s, u"C1"_s, 1},
        {u"ContaCorrente"_s, u"Conta Corrente"_s, 10},  {u"C2"_s, u"C2"_s, 1},
        {u"NumeroCheque"_s, u"Número Cheque"_s, 6},     {u"C3"_s, u"C3"_s, 1},
    };
    return campos;
}

QString FPreencheZeros(const QString& Texto, int Largura)
{
    return FPreenche(Texto.trimmed(), u"0"_s, Largura, true);
}

QString Resposta(const QStringList& Textos)
{
    return u"0:"_s + Textos.join(QString());
}

}  // namespace consultaChequeTef
