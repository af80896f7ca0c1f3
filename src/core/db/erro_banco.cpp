/*
 * Turns failures into messages that name the operation and the table, and keeps the database codes
 * on the way. TextoDaOperacao gives the opening words, FalhaNaTabela joins them with the table and
 * the cause, and RelancarComMensagem throws the result.
 */
#include "core/db/erro_banco.h"

namespace db {

EDatabaseError::EDatabaseError(QString mensagem, int sqlCode, QList<qint64> gdsCodes, QString sql)
    : EMovanta(std::move(mensagem)), sqlCode_(sqlCode), gdsCodes_(std::move(gdsCodes)), sql_(std::move(sql))
{
}

// Searches the whole list of codes, as the lock code need not be the first.
bool EDatabaseError::EhConflitoDeBloqueio() const
{
    return TemGds(gds::lock_conflict) || TemGds(gds::lock_timeout) || TemGds(gds::deadlock)
        || TemGds(gds::update_conflict);
}

void RelancarComMensagem(const QString& Mensagem, const std::exception& Causa)
{
    // The cast tests the real type of the cause, so the codes survive even where it was caught as
    // std::exception.
    if (const auto* d = dynamic_cast<const EDatabaseError*>(&Causa))
        throw EDatabaseError(Mensagem, d->SqlCode(), d->GdsCodes(), d->Sql());
    throw Exception(Mensagem);
}

void FalhaNaTabela(const QString& Operacao, const QString& Tabela, const std::exception& Causa)
{
    RelancarComMensagem(Operacao + Tabela + QStringLiteral(". ") + MensagemDe(Causa), Causa);
}

// The texts end in a blank because the table's name is joined straight on.
QString TextoDaOperacao(OperacaoTabela Operacao)
{
    switch (Operacao) {
    case OperacaoTabela::Retornar:
        return QStringLiteral("Não foi possível retornar o registro da tabela ");
    case OperacaoTabela::RetornarLista:
        return QStringLiteral("Não foi possível retornar os registros da tabela ");
    case OperacaoTabela::Inserir:
        return QStringLiteral("Não foi possível inserir o registro da tabela ");
    case OperacaoTabela::Atualizar:
        return QStringLiteral("Não foi possível atualizar o registro na tabela ");
    case OperacaoTabela::Excluir:
        return QStringLiteral("Não foi possível excluir o registro da tabela ");
    }
    return {};
}

void FalhaNaTabela(OperacaoTabela Operacao, const QString& Tabela, const std::exception& Causa)
{
    FalhaNaTabela(TextoDaOperacao(Operacao), Tabela, Causa);
}

}  // namespace db
