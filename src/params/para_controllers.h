#pragma once

#include "core/db/condicao_sql.h"

#include <memory>

class TParanf;
class TParapdv;
class TParatlm;
class TParafat;
class TSQLConnection;

// The invoice, order and point-of-sale parameter rows (PARANF, PARATLM,
// PARAPDV) read and saved for the parameter screens. Each call uses its
// table's DAO on the main business connection; the rows returned belong to
// the caller. Failures are raised again behind the table's fixed text.
class TParaNfController {
public:
    static TParaNfController* get();
    // The PARANF row of the filter (nullptr when none). Raises "Falha ao
    // retornar dados da tabela \"ParaNf\" [Controller]. " and the cause.
    std::unique_ptr<TParanf> Busca(const TCondicaoSQL& Filtro = {});
    // Raises "Falha ao gravar dados na tabela \"ParaNf\" [Controller]. " and
    // the cause.
    bool Grava(const TParanf& Registro);
};

class TParaFatController {
public:
    static TParaFatController* get();
    std::unique_ptr<TParafat> Busca();
    bool Grava(const TParafat& Registro);
};

class TParaTlmController {
public:
    static TParaTlmController* get();
    std::unique_ptr<TParatlm> Busca();
    bool Grava(const TParatlm& Registro);
};

// Single switches of the logged branch's NFS-e settings (PARANFSE) that
// the invoice settings screen reads and writes on the connection given.
// Only the columns named here can be written: the column is part of the
// statement's text, never a value from outside.
class TParaNfseController {
public:
    static constexpr const char* kPermiteAlterarISS = "PermiteAlterarISS";
    // Whether the branch lets the ISS rate be changed on invoice entry
    // (PERMITEALTERARISS "S"); false without a row.
    static bool PermiteAlterarISS(TSQLConnection* Conexao, const QString& CodEmpresa);
    // Writes the value into the branch's row. A column not in the list
    // above raises "Coluna inválida: " and its name, before any SQL runs; a
    // failure of the statement raises "Erro ao gravar parâmetro na tabela
    // ParaNFSe:\r", the cause, "\rFavor entrar em contato com o suporte.".
    static void GravaParametroNFSe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Coluna,
                                   const QString& Valor);
};

class TParaPdvController {
public:
    static TParaPdvController* get();
    std::unique_ptr<TParapdv> Busca();
    bool Grava(const TParapdv& Registro);
};
