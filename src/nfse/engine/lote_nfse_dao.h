#pragma once

#include "core/db/generic_dao.h"
#include "nfse/engine/lote_nfse_modelo.h"

#include <memory>

// The RPS rows of the NFS-e batches (LOTENFSE) through the generic DAO, in
// the caller's transaction, on its connection (not owned).
class TLoteNfseDao : public TGenericDAO {
public:
    explicit TLoteNfseDao(TSQLConnection* Conexao);

    bool Inserir(const TLoteNfse& LoteNfse);
    bool Atualizar(const TLoteNfse& LoteNfse, const TCondicaoSQL& Where);
    // The first row that matches, or nullptr.
    std::unique_ptr<TLoteNfse> Retornar(const TCondicaoSQL& Where);
    // The first row of the invoice (branch, number and series) in the
    // database's order, or nullptr.
    std::unique_ptr<TLoteNfse> RetornarDaNota(const QString& CodEmpresa, const QString& NumNF,
                                              const QString& SerieNF);
    // The batch's creation date and protocol and the RPS's verification code
    // of the invoice's cancelled NFS-e (status 6); the empty record when it
    // has none, or without asking when an argument is blank. A failure is
    // raised as its message, a carriage return and its class.
    TDadosNFSeEmitida RetornarDadosNFSeEmitida(const QString& CodEmpresa, const QString& NumeroNota,
                                               const QString& SerieNFSe);
};

// The NFS-e batches (COMPLNFSE) through the generic DAO, as above.
class TComplnfseDao : public TGenericDAO {
public:
    explicit TComplnfseDao(TSQLConnection* Conexao);

    bool Inserir(const TComplnfse& Complnfse);
};
