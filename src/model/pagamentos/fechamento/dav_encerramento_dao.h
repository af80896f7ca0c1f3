#pragma once

#include "core/db/dao_tabela.h"
#include "model/pagamentos/fechamento/dav_encerramento.h"

#include <memory>

// The closing rows of the DAVs (DAV_ENCERRAMENTO), on the caller's
// connection (not owned) and in whatever transaction it holds: nothing
// here starts, commits or rolls one back. The writers raise "Ocorreu um
// erro ao tentar <inserir|apagar> os dados da
// TDav_encerramentoDaoImpl.\rMotivo: " + the cause, keeping a database
// failure's codes; the reader and NovoId let failures through.
class TDav_encerramentoDaoImpl : public db::TDaoModelo<TDav_encerramento> {
public:
    explicit TDav_encerramentoDaoImpl(TCustomConnection* Conexao);

    // The DAV's closing row, or nullptr (note: DAV id first).
    std::unique_ptr<TDav_encerramento> Retornar(const QString& Id_dav, const QString& CodEmpresa);
    // Deletes the DAV's earlier row (a failure of that is raised as a
    // delete failure, nothing inserted) and inserts this one; the stored
    // id is the generator's, whatever the row holds.
    bool Inserir(const TDav_encerramento& Linha);
    // True when the DAV had a row to delete.
    bool Excluir(const QString& Id_dav, const QString& CodEmpresa);
    // A number drawn from the order-code procedure.
    int NovoId();
};
