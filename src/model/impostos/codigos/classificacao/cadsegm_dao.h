#pragma once

#include "core/db/dao_tabela.h"
#include "model/impostos/codigos/classificacao/cadsegm.h"

#include <QString>
#include <memory>
#include <vector>

class TCustomConnection;

// Reads and writes the market segments, CADSEGM, on the connection given
// (not owned), in whatever transaction it runs. Database errors reach the
// caller unchanged.
class TCadsegmDao : public db::TDaoModelo<TCadsegm> {
public:
    explicit TCadsegmDao(TCustomConnection* Conexao);

    // Every segment, in the server's order; nullptr when there is none.
    std::unique_ptr<TColCadsegm> RetornarLista();

    // The register's reads and writes: the segment of a code (nullptr when
    // none), every segment by code or by description (then code), the
    // highest code in code order (empty for an empty table).
    std::unique_ptr<TCadsegm> Retorna(const QString& Codigo);
    std::vector<std::unique_ptr<TCadsegm>> Lista(bool PorDescricao);
    QString MaiorCodigo();
    void Inserir(const TCadsegm& Segmento);
    // Description and flag of the segment of the model's code; the columns
    // the register does not show are kept.
    void Alterar(const TCadsegm& Segmento);
    void Excluir(const QString& Codigo);
};
