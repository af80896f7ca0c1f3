#pragma once

#include <QString>

class TFormaFinanciamento;
class TSQLConnection;

// Stores the financing of a billed sale (FINANCIAMENTO) inside the caller's
// transaction; it keeps the connection it is given and does not own it.
class TFormaFinanciamentoDAO {
public:
    explicit TFormaFinanciamentoDAO(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // One row for the sale when the financing names a financing company,
    // nothing otherwise. The amount financed is stored gross: the net
    // amount plus the insurance and both fees. Raises "Falha ao gravar
    // financiamento. Motivo: " + the cause.
    void GravarFinanciamento(const QString& CodEmpresa, const QString& TipoVenda, const QString& CodVenda,
                             const TFormaFinanciamento& Forma);

private:
    TSQLConnection* conexao_;
};
