/*
 * Ties the PERFILIMPOSTO_CONFIG table to its model class, leaving the SQL work to TGenericDAO.
 */
#include "params/faturamento/perfilimposto_config.h"

TPerfilimposto_configDAO::TPerfilimposto_configDAO(TSQLConnection* Conexao)
{
    // The table name, model description and connection must be set before any operation of the
    // base class.
    NomeTabela = QStringLiteral("PERFILIMPOSTO_CONFIG");
    ClasseModelo = &TPerfilimposto_config::staticMetaObject;
    this->Conexao = Conexao;
}

std::unique_ptr<TPerfilimposto_config> TPerfilimposto_configDAO::Busca(const TCondicaoSQL& Where)
{
    return Retornar<TPerfilimposto_config>(Where);
}

bool TPerfilimposto_configDAO::Inserir(const TPerfilimposto_config& Modelo)
{
    // The TGenericDAO:: prefix is needed because this class's own Inserir hides the inherited one.
    return TGenericDAO::Inserir(TObjetoRtti(&Modelo));
}

bool TPerfilimposto_configDAO::Atualizar(const TPerfilimposto_config& Modelo, const TCondicaoSQL& Where)
{
    return TGenericDAO::Atualizar(TObjetoRtti(&Modelo), Where);
}
