#pragma once

#include "core/db/dao_tabela.h"
#include "model/impostos/beneficios/codigobeneficio.h"

#include <QString>
#include <memory>

class TCustomConnection;

// The benefit codes, CODIGOBENEFICIO, on the connection given (not owned):
// one statement per call, in whatever transaction the connection has. Reads
// pass database errors on unchanged; writes answer true or raise
// "Ocorreu um erro ao tentar inserir (atualizar, apagar) os dados da
// TCodigobeneficioDAO.\rMotivo: " and the cause; the list writes stop at
// the first row that fails.
class TCodigobeneficioDAO : public db::TDaoModelo<TCodigobeneficio> {
public:
    explicit TCodigobeneficioDAO(TCustomConnection* Conexao);

    // The rows that meet the condition (with or without its WHERE), in the
    // server's order; nullptr when none does.
    std::unique_ptr<TColCodigobeneficio> RetornarLista(const TCondicaoSQL& Filtro = {});
    // The row of the state, product and tax code, or nullptr.
    std::unique_ptr<TCodigobeneficio> Retornar(const QString& Uf, const QString& CodProd,
                                               const QString& CodigoTributario);

    bool Inserir(TCodigobeneficio& Codigo);
    bool InserirLista(const TColCodigobeneficio& Lista);
    // Sets the kind and the benefit code of the row of the same state,
    // product and tax code.
    bool Atualizar(const TCodigobeneficio& Codigo);
    // Deletes the row of the state, product and tax code; an empty tax code
    // deletes every code of the product in that state.
    bool Excluir(const QString& Uf, const QString& CodProd, const QString& CodigoTributario);
    bool ExcluirLista(const TColCodigobeneficio& Lista);

    // A row of the state, product and tax code holds that benefit code,
    // compared without case.
    bool ExisteCodigoBeneficio(const QString& Uf, const QString& CodProd, const QString& CodigoBeneficio,
                               const QString& CodigoTributario);
    // Some row of the state has that tax code of that kind (0 CST, 1 CSOSN).
    bool ExisteCodigoTributario(const QString& Uf, const QString& CodigoTributario, int Tipo);

private:
    bool existe(const QString& Texto, const TCondicaoSQL& Valores);
};
