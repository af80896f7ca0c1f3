#pragma once

#include "registers/taxes/cad_cnae_filial.h"

#include <QString>
#include <memory>

class TCustomConnection;

// Reads and writes CNAEPORFILIAL on the connection given (not owned), one
// statement per call. A failing write raises an Exception that names the
// operation, this class and the database's reason; reading errors reach the
// caller unchanged.
class TCadCNAEFilialDAO {
public:
    explicit TCadCNAEFilialDAO(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The branch's CNAE codes, by code; nullptr when it has none.
    std::unique_ptr<TColCadCNAEFilial> RetornarLista(const QString& CodEmpresa);
    // The branch's row of that code, or nullptr.
    std::unique_ptr<TCadCNAEFilial> Localizar(const QString& Codigo, const QString& CodEmpresa);
    // The branch's row of that code when an order (PEDIDOC, PEDIDOI) or an
    // invoice (NFSAIDC) of the same branch carries the code; nullptr when the
    // code is not in use there.
    std::unique_ptr<TCadCNAEFilial> RetornarEmUso(const QString& Codigo, const QString& CodEmpresa);

    bool Inserir(const TCadCNAEFilial& Linha);
    // Sets CNAEPRINCIPAL of the row of the code and branch.
    bool Atualizar(const TCadCNAEFilial& Linha);
    bool Excluir(const QString& Codigo, const QString& CodEmpresa);

private:
    [[noreturn]] static void falha(const QString& Operacao, const std::exception& Erro);

    TCustomConnection* conexao_;
};
