#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

class TCustomConnection;

// The tax messages by code (TABMENS), each with the period it holds for,
// read on the connection given (not owned), in its transaction.
class TTabmensDao {
public:
    explicit TTabmensDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The text of the message of that code in force on the day (a period
    // open at either end holds); none when no message holds.
    std::optional<QString> MensagemVigente(const QString& CodMensagem, const QDateTime& Data);


    // DESCRICAO of the message valid on the day (a period's missing end
    // does not limit it); false when there is none.
    bool LeMensagemValida(const QString& CodMensagem, const QDateTime& Dia, QString& Descricao);

private:
    TCustomConnection* conexao_;
};
