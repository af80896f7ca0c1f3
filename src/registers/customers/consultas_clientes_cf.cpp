/*
 * Builds one SELECT over CLIENTE and CLIENTEAUT, adding a condition and its bound value together
 * for each filter that was given, and runs it through db::TodasLinhas.
 */
#include "registers/customers/consultas_clientes_cf.h"

#include "core/db/sql_direto.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

QList<QVariantHash> TConsultasClientesCF::Clientes(const QString& ParteNome, const QString& CodCliente,
                                                   bool SoCartaFrete)
{
    // Customers without a CLIENTEAUT row fail this test, as their A columns are NULL, so the LEFT
    // JOIN acts as an inner one. The parentheses keep the OR whole once AND conditions follow.
    QStringList condicoes{u"(A.USACTF = 'S' OR A.USANOTINHAS = 'S')"_s};
    db::ValoresSql valores;
    if (!ParteNome.isEmpty()) {
        condicoes << u"C.NOME LIKE :pNome"_s;
        // The wildcard travels in the value: "MAR" is bound as "MAR%".
        valores.append({u"pNome"_s, ParteNome + u'%'});
    }
    if (!CodCliente.trimmed().isEmpty()) {
        condicoes << u"C.CODCLIENTE = :pCodCliente"_s;
        valores.append({u"pCodCliente"_s, CodCliente.trimmed()});
    }
    if (SoCartaFrete)
        condicoes << u"A.USACARTAFRETE = 'S'"_s;
    return db::TodasLinhas(conexao_,
                           u"SELECT C.NOME AS NOMECLIENTE, C.CODCLIENTE AS CODCLI, A.USACARTAFRETE AS CARTAFRETE, "
                           "A.USANOTINHAS AS NOTINHAS, A.USACTF AS CTF FROM CLIENTE C "
                           "LEFT JOIN CLIENTEAUT A ON A.CODCLIENTE = C.CODCLIENTE WHERE "_s
                               + condicoes.join(u" AND "_s) + u" ORDER BY C.NOME"_s,
                           valores);
}
