#pragma once

#include <QString>

class TCustomConnection;

// What the tax messages register reads of the tables other registers write,
// on the connection given, in its transaction; failures pass unchanged.
class TConsultasMensagemTributaria {
public:
    explicit TConsultasMensagemTributaria(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Whether some product names the message in any of its four message
    // columns.
    bool MensagemEmUso(const QString& CodMensagem);

private:
    TCustomConnection* conexao_;
};
