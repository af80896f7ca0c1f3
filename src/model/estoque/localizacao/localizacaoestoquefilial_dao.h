#pragma once

#include "core/db/generic_dao.h"
#include "model/estoque/localizacao/localizacaoestoquefilial.h"

#include <memory>

class TSQLConnection;

// The stock locations of the branches through the generic DAO (its list,
// insert, update and delete), on the connection given (not owned).
class TLocalizacaoestoquefilialDao : public TGenericDAO {
public:
    explicit TLocalizacaoestoquefilialDao(TSQLConnection* Conexao);

    // The first location that matches, or nullptr.
    std::unique_ptr<TLocalizacaoestoquefilial> Retornar(const TCondicaoSQL& Where);

    // The full path of the location from the top level down, each level's
    // DescricaoEndereco joined to the next by " > "; empty when the location
    // does not exist. A failure is raised as "Houve um problema ao consultar
    // as localizações." and its message.
    void RetornaEnderecoCompleto(const QString& IdLocalizacao, QString& Endereco);

    // The recursive query behind RetornaEnderecoCompleto (parameter
    // idLocalizacao). The path is read from the row of the chain with the
    // smallest id, which is the top level while parents are created before
    // their children.
    static QString RetornaSqlEndereco();
};
