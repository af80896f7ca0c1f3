#pragma once

// The queue of electronic invoices waiting for the synchronisation service:
// a document is queued by marking its row (COMPLNFE for an NF-e, LOTENFSE
// for an NFS-e) as pending emission or cancellation.

#include <QString>

class TCustomConnection;

enum TTipoNFe { tpNFe = 0, tpNFCe = 1, tpNFSe = 2 };
enum TTipoSincNFe { tsEMISSAO = 0, tsCANCELAMENTO = 1 };

struct TDadosNFe {
    TTipoNFe TipoNFe = tpNFe;
    TTipoSincNFe TipoSincNFe = tsEMISSAO;
    QString CodEmpresa;
    QString NumNF;
    QString Serie;
    void Limpar() { *this = TDadosNFe(); }
};

class TClassDisponibilizaNFeWSQVD {
public:
    explicit TClassDisponibilizaNFeWSQVD(TCustomConnection* Conexao) : conexao_(Conexao) {}
    // Marks the document pending (1) in the caller's transaction; raises on
    // a database failure.
    void AdicionaFilaSincronizacao(const TDadosNFe& Dados);

private:
    TCustomConnection* conexao_;
};
