#pragma once

#include <QString>

class TSQLConnection;

// The training videos of the screens (VIDEOS_TREINAMENTO), on the
// connection given (not owned); database errors reach the caller.
class TVideosTreinamentoDao {
public:
    // The video's address of the screen; empty when it has none.
    static QString UrlDoForm(TSQLConnection* Conexao, const QString& NomeForm);
};
