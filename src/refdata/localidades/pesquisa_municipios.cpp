/*
 * Runs the municipality query and trims each code in place before the list changes hands, so that
 * a screen can show and return the codes as they come.
 */
#include "refdata/localidades/pesquisa_municipios.h"

#include "refdata/localidades/municipios_dao.h"

std::unique_ptr<TColMunicipios> TPesquisaMunicipios::Pesquisa(const QString& Codigo, const QString& Cidade,
                                                              const QString& Estado)
{
    auto lista = TMunicipiosDao(conexao_).Pesquisa(Codigo, Cidade, Estado);
    for (int i = 0; i < lista->Count(); ++i)
        lista->GetItem(i)->SetCodmunicipio(lista->GetItem(i)->GetCodmunicipio().trimmed());
    return lista;
}
