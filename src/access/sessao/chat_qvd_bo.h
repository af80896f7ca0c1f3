#pragma once

#include <QString>

// The address of the online support chat: one of the three addresses of the
// billing parameters, chosen by MUDARCHAT (0, 1 or 2; any other value the
// first), with "$nome" replaced by the logged user's name and "$codcliente"
// by the installation's client code in eight digits. An address without
// them is handed back unchanged. Without a logged user the session's error
// ("Usuário logado não definido.") reaches the caller.
class TChatQVDBO {
public:
    static TChatQVDBO* getInstancia();
    static void destruirInstancia();

    void MontaLink(QString& Endereco);

private:
    TChatQVDBO() = default;
};
