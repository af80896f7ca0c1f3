#pragma once

#include "core/db/dao_tabela.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TCustomConnection;

// A register table keyed by one text code (CODLOCAL: the product
// locations, the stock locals and the freight table), its rows models of
// class M, on the connection given (not owned), in whatever transaction it
// has. Database errors reach the caller unchanged.
template <class M>
class TTabelaCodigoDao : public db::TDaoModelo<M> {
public:
    TTabelaCodigoDao(TCustomConnection* Conexao, const QString& Tabela)
        : db::TDaoModelo<M>(Conexao, Tabela, {QStringLiteral("CODLOCAL")})
    {
    }

    // The row of that code, or nullptr.
    std::unique_ptr<M> Retorna(const QString& Codigo) { return this->Primeiro(doCodigo(Codigo)); }
    void Inserir(const M& Linha) { this->InserirModelo(const_cast<M*>(&Linha)); }
    // Changes the row of the model's code.
    void Alterar(const M& Linha) { this->AtualizarModelo(&Linha); }
    void Excluir(const QString& Codigo)
    {
        M m;
        this->ExcluirModelo(&m, doCodigo(Codigo));
    }
    // Every row in the order given (a column list of the caller's own).
    std::vector<std::unique_ptr<M>> Linhas(const QString& Ordem = QStringLiteral("CODLOCAL"))
    {
        std::vector<std::unique_ptr<M>> r;
        this->Selecionar({}, Ordem, [&](const db::TLeitorModelo& l) {
            r.emplace_back(l.template Novo<M>());
            return true;
        });
        return r;
    }

private:
    static TCondicaoSQL doCodigo(const QString& Codigo)
    {
        return TCondicaoSQL(QStringLiteral("CODLOCAL = :CODLOCAL"), {{QStringLiteral("CODLOCAL"), Codigo}});
    }
};
