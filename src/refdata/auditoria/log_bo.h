#pragma once

#include "core/db/condicao_sql.h"

#include <QString>

class TSQLConnection;

// Leaves traces in the audit journal on the shared connection, inside the
// caller's transaction when one is open there.
class TLogBO {
public:
    static TLogBO* getInstancia();
    static TLogBO* get() { return getInstancia(); }

    TLogBO(const TLogBO&) = delete;
    TLogBO& operator=(const TLogBO&) = delete;

    // Writes one row for the logged user: the table name upper-cased, the
    // key, the remark and the words of the action (0 "Inclusão" to 14
    // "Conferência Cega"; any other number leaves the action empty), the
    // server's date-time and the workstation's time. Raises "Falha ao
    // registrar Log da movimentação.\r" and the reason; nothing is written
    // then. With a connection, the row joins whatever transaction that
    // connection holds (a save that writes it with its own rows and rolls
    // everything back on failure leaves no trace of a change that never
    // happened).
    bool RegistraLog(const QString& Tabela, const QString& Chave, const QString& Observacao, int Acao,
                     TSQLConnection* Conexao = nullptr);
    // True when some row matches the condition; an empty condition is false.
    // Raises "Falha ao verificar existência de Log.\r" and the reason.
    bool ExisteLog(const TCondicaoSQL& Filtro);

    // The words written for an action number.
    static QString DescricaoAcao(int Acao);

private:
    TLogBO() = default;
};
