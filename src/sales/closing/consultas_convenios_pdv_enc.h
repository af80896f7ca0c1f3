#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class TCustomConnection;

// The reads of the closing's convênio page over the card register
// (CARTCON), on the connection given (not owned).
class TConsultasConveniosPDVEnc {
public:
    explicit TConsultasConveniosPDVEnc(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The cards in use (not deactivated), (code, name) by code.
    QList<QPair<QString, QString>> Cartoes();
    // A card in use: its due day and its term.
    struct TCartao {
        QString Nome;
        int DiaVencimento = 0;
        QString CodPrazo;
    };
    std::optional<TCartao> Cartao(const QString& Codigo);

private:
    TCustomConnection* conexao_;
};
