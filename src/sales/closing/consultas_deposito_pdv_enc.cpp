/*
 * Fetches the type of one bank movement code by a single-row read.
 */
#include "sales/closing/consultas_deposito_pdv_enc.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

std::optional<QString> TConsultasDepositoPDVEnc::TipoLancamento(const QString& Codigo)
{
    const QVariantHash linha = db::PrimeiraLinha(conexao_, u"SELECT CODIGO, TIPO FROM TIPOLAN WHERE CODIGO = :CODIGO"_s,
                                                 {{u"CODIGO"_s, Codigo}});
    // No value means the code is not registered, while a registered code with a blank TIPO gives
    // empty text.
    if (linha.isEmpty())
        return std::nullopt;
    return db::TextoDaLinha(linha, u"TIPO"_s).trimmed();
}
