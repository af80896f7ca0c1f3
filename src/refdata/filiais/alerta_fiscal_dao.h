#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "refdata/filiais/alerta_fiscal.h"

#include <memory>

class TCustomConnection;

// The fiscal alert tables, on the connection given (not owned). Reads give
// nullptr when their table does not exist yet. Writes raise "Ocorreu um erro
// ao tentar inserir (atualizar, apagar) os dados da <DAO>.\rMotivo: " and the
// reason.

class TConfiguraalertafiscalDAO : public db::TDaoModelo<TConfiguraalertafiscal> {
public:
    explicit TConfiguraalertafiscalDAO(TCustomConnection* Conexao);
    // Inserts the row and takes the identifier the database gave it.
    bool Insere(TConfiguraalertafiscal& Configuracao);
    bool Altera(const TConfiguraalertafiscal& Configuracao);
    // The first row matching the condition (empty: any).
    std::unique_ptr<TConfiguraalertafiscal> Busca(const TCondicaoSQL& Filtro);
};

class TUsuarioalertafiscalDAO : public db::TDaoModelo<TUsuarioalertafiscal> {
public:
    explicit TUsuarioalertafiscalDAO(TCustomConnection* Conexao);
    // The rows matching the condition (empty: all), in query order.
    std::unique_ptr<TColUsuarioalertafiscal> Lista(const TCondicaoSQL& Filtro);
    bool Insere(const TUsuarioalertafiscal& Usuario);
    bool InsereLista(const TColUsuarioalertafiscal& Usuarios);
    bool ExcluiPorConfiguracao(int IdConfiguracao);
};

class TLogalertafiscalDAO : public db::TDaoModelo<TLogalertafiscal> {
public:
    explicit TLogalertafiscalDAO(TCustomConnection* Conexao);
    // The first row matching the condition (empty: any).
    std::unique_ptr<TLogalertafiscal> Busca(const TCondicaoSQL& Filtro);
};
