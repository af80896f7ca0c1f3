/*
 * Reads the card register for a list and for a single card. Both queries share one condition for
 * what counts as in use, so a card missing from Cartoes is not found by Cartao either.
 */
#include "sales/closing/consultas_convenios_pdv_enc.h"

#include "core/db/sql_direto.h"

namespace {
// A NULL flag counts as in use. Without COALESCE, NULL <> 'S' would be unknown in SQL and those
// cards would drop out of both queries.
const QString kConveniosEmUso = QStringLiteral("COALESCE(DESATIVADO, 'N') <> 'S'");
}  // namespace

QList<QPair<QString, QString>> TConsultasConveniosPDVEnc::Cartoes()
{
    QList<QPair<QString, QString>> lista;
    for (const QVariantHash& l :
         db::TodasLinhas(conexao_, QStringLiteral("SELECT CODIGO, NOME FROM CARTCON WHERE ") + kConveniosEmUso
                                       + QStringLiteral(" ORDER BY CODIGO")))
        lista << qMakePair(db::TextoDaLinha(l, QStringLiteral("CODIGO")).trimmed(),
                           db::TextoDaLinha(l, QStringLiteral("NOME")).trimmed());
    return lista;
}

std::optional<TConsultasConveniosPDVEnc::TCartao> TConsultasConveniosPDVEnc::Cartao(const QString& Codigo)
{
    const QVariantHash l = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT NOME, DIAVENCIMENTO, CODPRAZO FROM CARTCON WHERE CODIGO = :PCODIGO AND ")
            + kConveniosEmUso,
        {{QStringLiteral("PCODIGO"), Codigo}});
    // Reached for an unregistered code and for a deactivated card alike; the caller cannot tell
    // which.
    if (l.isEmpty())
        return std::nullopt;
    TCartao c;
    c.Nome = db::TextoDaLinha(l, QStringLiteral("NOME")).trimmed();
    c.DiaVencimento = db::InteiroDaLinha(l, QStringLiteral("DIAVENCIMENTO"));
    c.CodPrazo = db::TextoDaLinha(l, QStringLiteral("CODPRAZO")).trimmed();
    return c;
}
