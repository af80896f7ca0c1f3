#pragma once

// The invoice synchronisation service the NFS-e engine hands issued and
// cancelled NFS-e to. It comes with the electronic-invoice exchange, which
// registers it at start-up; until then a hand-off answers "Rotina não
// implementada!" before the engine writes anything.

#include <QString>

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
    // Marks the document as pending for the service, in the caller's
    // transaction; raises on a bad record or a database failure.
    virtual void AdicionaFilaSincronizacao(const TDocumentoSincronizacaoNF& Documento) = 0;
    // Starts the service for the logged branch, unless it runs.
    virtual void IniciaSincronizacao() = 0;
};

// The registered service; "Rotina não implementada!" when there is none.
ISincronizacaoNF& servicoSincronizacaoNF();
