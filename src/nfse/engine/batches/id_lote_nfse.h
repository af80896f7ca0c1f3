#pragma once

// The identifiers an NFS-e issue needs: batch numbers from the generator
// every branch shares, RPS numbers from the branch's own generator, the
// branch's default RPS series and type, and the batch an RPS was already
// recorded in. Database errors reach the caller unchanged.

#include <QString>

class TSQLConnection;

class TIDLoteNFSe {
public:
    // Conexao is not owned.
    TIDLoteNFSe(TSQLConnection* Conexao, const QString& CodEmpresa) : Conexao(Conexao), CodEmpresa(CodEmpresa) {}

    // Incremento "1" takes a number; "0" reads the last one taken.
    QString NovoNumeroLote(const QString& Incremento) const;
    QString NovoNumeroRPS() const;
    // PARANFSE.SERIERPS of the branch, "00001" when it has none.
    QString SerieRPSPadrao() const;
    // PARANFSE.TIPORPS of the branch, "1" when it has none.
    QString TipoRPSPadrao() const;
    // The LOTE of the first LOTENFSE row that matches every non-empty
    // argument; empty when none.
    QString BuscaLote(const QString& NumeroRPS, const QString& SerieRPS, const QString& TipoRPS,
                      const QString& CodCliente, const QString& CodEmpresaRPS, const QString& CodDocto,
                      const QString& TipoDocto) const;

private:
    TSQLConnection* Conexao;
    QString CodEmpresa;
};
