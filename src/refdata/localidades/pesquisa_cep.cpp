/*
 * Turns the filters and the order index of the CEP search into calls on DAOs that live for one
 * call each.
 */
#include "refdata/localidades/pesquisa_cep.h"

#include "refdata/localidades/cep_dao.h"
#include "refdata/localidades/cidades_dao.h"

std::unique_ptr<TColCepEndereco> TPesquisaCep::Pesquisa(const TFiltro& Filtro, int Ordem)
{
    const int ultima = static_cast<int>(TCepDao::Ordem::Cep);
    // The range is checked before the cast, so an index of -1 or 5 becomes 0.
    const auto por = static_cast<TCepDao::Ordem>(Ordem < 0 || Ordem > ultima ? 0 : Ordem);
    return TCepDao(conexao_).Pesquisa(Filtro.Rua, Filtro.Bairro, Filtro.Cidade, Filtro.Estado, Filtro.Cep, por);
}

QString TPesquisaCep::CodigoCidade(const QString& Cidade, const QString& UF)
{
    return TCidadesDao(conexao_).FCodigoCidade(Cidade.toUpper(), UF.toUpper());
}
