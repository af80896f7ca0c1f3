#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/venda/venda_perdida.h"

#include <memory>

// The lost sales (VENDAPERDIDA), listed with the names of their customer and
// product; a line whose customer or product is gone is not listed.
class TVendaPerdidaDao : public db::TDaoModelo<TVendaPerdida> {
public:
    explicit TVendaPerdidaDao(TCustomConnection* Conexao);

    // The lost sales the filter selects (every one without a filter), each
    // with its grade's description and the value lost; nullptr when none.
    std::unique_ptr<TColVendaPerdida> RetornaVendasPerdidas(const TFiltroVendaPerdida* Filtro);
    // The description of a grade code as any product carrying it shows it
    // ("GRADE PADRÃO" for the standard grade); empty when none does.
    QString RetornaDescricaoGrade(const QString& Codgrade);
};
