#pragma once

#include "core/db/generic_dao.h"
#include "model/pagamentos/digital/configcarteiradigital.h"

#include <memory>

// The wallet configurations of the branches (CONFIGCARTEIRADIGITAL) through
// the generic DAO, on the caller's connection (not owned). Their secrets go
// in and out in their stored form only (see TConfigcarteiradigital). A
// configuration of a NorvaBank wallet is read with its branch's NorvaBank
// token.
class TConfigcarteiradigitalDAO : public TGenericDAO {
public:
    explicit TConfigcarteiradigitalDAO(TSQLConnection* Conexao);

    // The first configuration that matches, or nullptr.
    std::unique_ptr<TConfigcarteiradigital> RetornarConfiguracao(const TCondicaoSQL& Filtro);
    // Every configuration that matches, or nullptr.
    std::unique_ptr<TColConfigcarteiradigital> RetornarConfiguracoes(const TCondicaoSQL& Filtro);
    // The branch's NorvaBank token (its TOKEN_ZEVIRARID setting), empty when
    // it has none. A failure is raised as "Houve um problema ao buscar o
    // ID_Token do NorvaBank." + carriage return + its text + carriage return
    // + its class name.
    void RetornarTokenZevirArid(const QString& CodEmpresa, QString& Token);

private:
    void completar(TConfigcarteiradigital& Configuracao);
};
