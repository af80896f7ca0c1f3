#include "core/db/erro_banco.h"

namespace db {

EDatabaseError::EDatabaseError(QString mensagem, int sqlCode, QList<qint64> gdsCodes, QString sql)
    : EMovanta(std::move(mensagem)), sqlCode_(sqlCode), gdsCodes_(std::move(gdsCodes)), sql_(std::move(sql))
{
}

bool EDatabaseError::EhConflitoDeBloqueio() const
{
    return TemGds(gds::lock_conflict) || TemGds(gds::lock_timeout) || TemGds(gds::deadlock)
        || TemGds(gds::update_conflict);
}

void RelancarComMensagem(const QString& Mensagem, const std::exception& Causa)
{
    if (const auto* d = dynamic_cast<const EDatabaseError*>(&Causa))
        throw EDatabaseError(Mensagem, d->SqlCode(), d->GdsCodes(), d->Sql());
    throw Exception(Mensagem);
}

void FalhaNaTabela(const QString& Operacao, const QString& Tabela, const std::exception& Causa)
{
    RelancarComMensagem(Operacao + Tabela + QStringLiteral(". ") + MensagemDe(Causa), Causa);
}

}  // namespace db
