#pragma once

#include <QString>

class TCustomConnection;

// What the sales registers read of the tables other registers write: the
// rows that use a key (a deletion's usage lists) and the counts a register
// shows of them. Statements run on the connection given, in its transaction;
// failures pass unchanged.
class TConsultasRegistros {
public:
    explicit TConsultasRegistros(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Sale types

    // Units

    // Document types

    // Routes

    // Customer statuses, market segments and manufacturers

    // Whether some customer has the status (CLIENTE.CODCLASCLI), some
    // customer the segment (CLIENTE.CODSEGMENTO), some product the
    // manufacturer (PRODUTO.CODFABRIC).
    bool StatusEmUso(const QString& CodClasCli);
    bool SegmentoEmUso(const QString& CodSegmento);
    bool FabricanteEmUso(const QString& CodFabric);

private:
    TCustomConnection* conexao_;
};
