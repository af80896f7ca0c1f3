#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "model/impostos/perfil/perfilimposto_condicoes.h"
#include "params/dao_parametros.h"

#include <QString>
#include <exception>
#include <memory>

// What the DAOs of a tax profile's row tables share: rows of model M keyed
// by ID, read into lists L in key order, inserted one by one (key 0: the
// database gives it) and deleted by profile. Writes raise "Ocorreu um erro
// ao tentar inserir (atualizar, apagar) os dados da <DAO>.\rMotivo: " and
// the reason; reads pass database errors on unchanged.
template <class M, class L>
class TDaoLinhasPerfil : public db::TDaoModelo<M> {
public:
    // The rows that match; nullptr when none does.
    std::unique_ptr<L> Listar(const TCondicaoSQL& Onde = {})
    {
        auto lista = std::make_unique<L>();
        if (this->Acrescentar(*lista, Onde, QStringLiteral("ID")) == 0)
            return nullptr;
        return lista;
    }
    bool Inserir(const M& Linha)
    {
        // Without a column to read back, the insert leaves the row as it is.
        return Gravar(QStringLiteral("inserir"), [&] { this->InserirModelo(const_cast<M*>(&Linha)); });
    }
    // The rows in list order.
    bool InserirLista(const L& Lista)
    {
        for (const M* linha : Lista.Itens()) {
            if (!Inserir(*linha))
                return false;
        }
        return true;
    }
    // Every row of the profile.
    bool Excluir(int IdPerfil)
    {
        return Gravar(QStringLiteral("apagar"), [&] { this->ExcluirModelo(nullptr, perfilImposto::DoPerfil(IdPerfil)); });
    }

protected:
    TDaoLinhasPerfil(TCustomConnection* Conexao, const QString& Tabela, QString NomeDao)
        : db::TDaoModelo<M>(Conexao, Tabela, {QStringLiteral("ID")}), nomeDao_(std::move(NomeDao))
    {
    }

    // Runs a write; its failure is raised with the verb's text.
    template <class F>
    bool Gravar(const QString& Verbo, F&& Escrita)
    {
        try {
            Escrita();
            return true;
        } catch (const std::exception& e) {
            parametros::FalhaDeGravacao(Verbo, nomeDao_, e);
        }
    }

private:
    QString nomeDao_;
};
