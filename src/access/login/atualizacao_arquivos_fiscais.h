#pragma once

// The fiscal support files (signer programs and schemas) the login and the
// certificate binding bring up to date. The installer lives above the access layer and registers
// itself at start-up; without one the login writes nothing.

#include "core/funcoes/registro.h"

#include <QString>

class TSQLConnection;

class IAtualizacaoArquivosFiscais {
public:
    virtual ~IAtualizacaoArquivosFiscais() = default;
    // The branch's NF-e and NFC-e schemas, each only when still pending.
    virtual void AtualizarXSDPendentes(TSQLConnection* Conexao, const QString& CodEmpresa) = 0;
    // The branch's NF-e schemas and signer program, pending or not (a
    // workstation that lacks the signer).
    virtual void AtualizarXSDNFe(TSQLConnection* Conexao, const QString& CodEmpresa) = 0;
    // The signer programs and the branch's schema files, before an NF-e is
    // built.
    virtual void AtualizarArquivos(TSQLConnection* Conexao, const QString& CodEmpresa) = 0;
};
