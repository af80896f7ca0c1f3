#pragma once

#include "core/db/dao_tabela.h"
#include "model/fiscal/pdv/espelho_ecf.h"

#include <memory>

class TSQLConnection;

// The mirror rows of one fiscal-device register table, by the register's
// ID. Statements run in the caller's transaction. The reads and the upsert
// pass database errors unchanged; the insert, update and delete raise them
// as "Ocorreu um erro ao tentar <inserir|atualizar|apagar> os dados da " +
// the DAO's class name + "." + carriage return + "Motivo: " + the cause.
class TEspelhoEcfDao : public db::TDaoModelo<TEspelhoEcf> {
protected:
    TEspelhoEcfDao(TSQLConnection* Conexao, const QString& Tabela, const char* Classe);

    // nullptr when the register row has no mirror.
    std::unique_ptr<TEspelhoEcf> RetornaEspelho(int Id);
    bool Inserir(const TEspelhoEcf& Espelho);
    bool Alterar(const TEspelhoEcf& Espelho);
    bool Excluir(int Id);
    // UPDATE OR INSERT matching the ID.
    bool Gravar(const TEspelhoEcf& Espelho);

private:
    const char* classe_;
};

class TEspelhoecf_registroa2Dao : public TEspelhoEcfDao {
public:
    explicit TEspelhoecf_registroa2Dao(TSQLConnection* Conexao);
    using TEspelhoEcfDao::Alterar;
    using TEspelhoEcfDao::Excluir;
    using TEspelhoEcfDao::Inserir;
    using TEspelhoEcfDao::RetornaEspelho;
};

class TEspelhoecf_registroj1Dao : public TEspelhoEcfDao {
public:
    explicit TEspelhoecf_registroj1Dao(TSQLConnection* Conexao);
    using TEspelhoEcfDao::Excluir;
    using TEspelhoEcfDao::Gravar;
    using TEspelhoEcfDao::RetornaEspelho;
};

class TEspelhoecf_registroj2Dao : public TEspelhoEcfDao {
public:
    explicit TEspelhoecf_registroj2Dao(TSQLConnection* Conexao);
    using TEspelhoEcfDao::Excluir;
    using TEspelhoEcfDao::Gravar;
    using TEspelhoEcfDao::RetornaEspelho;
};
