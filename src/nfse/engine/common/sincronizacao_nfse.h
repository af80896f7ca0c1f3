#pragma once

// The invoice synchronisation service the NFS-e engine hands issued and
// cancelled NFS-e to: the queue of the electronic-invoice exchange and its
// background thread, registered at start-up (registrarNFSe). Without one a
// hand-off answers "Rotina não implementada!" before the engine writes
// anything.

#include <QString>

class TSQLConnection;

struct TDocumentoSincronizacaoNF {
    // 2: an NFS-e.
    int TipoNFe = 2;
    // 0 issue, 1 cancellation.
    int TipoSincNFe = 0;
    QString CodEmpresa;
    QString NumNF;
    QString Serie;
};

class ISincronizacaoNF {
public:
    virtual ~ISincronizacaoNF() = default;
    // Marks the document as pending for the service, on the caller's
    // connection and in its transaction; raises on a bad record or a
    // database failure.
    virtual void AdicionaFilaSincronizacao(TSQLConnection* Conexao, const TDocumentoSincronizacaoNF& Documento) = 0;
    // Starts the service for the logged branch, unless it runs.
    virtual void IniciaSincronizacao() = 0;
};

// The registered service; "Rotina não implementada!" when there is none.
ISincronizacaoNF& servicoSincronizacaoNF();
