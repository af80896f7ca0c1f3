#include "invoicing/issuing/base/consulta_fatura.h"

#include "core/db/sql_connection.h"

namespace consultaFatura {

void vincula(TSQLQuery& Query, const Parametros& Valores)
{
    for (const auto& [nome, valor] : Valores) {
        TParam& p = Query.ParamByName(nome);
        // A value left unset (no date, say) goes to the server as NULL.
        if (!valor.isValid()) {
            p.Clear();
            continue;
        }
        switch (valor.typeId()) {
            case QMetaType::QDateTime:
                p.SetAsDateTime(valor.toDateTime());
                break;
            case QMetaType::Int:
                p.SetAsInteger(valor.toInt());
                break;
            case QMetaType::Double:
                p.SetAsFloat(valor.toDouble());
                break;
            default:
                p.SetAsString(valor.toString());
                break;
        }
    }
}

}  // namespace consultaFatura
