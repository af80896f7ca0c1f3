#pragma once

#include "model/produto/tabelas/tabela_codigo_dao.h"

#include <QString>
#include <memory>
#include <vector>

class TCustomConnection;
class TLocalprod;
class TLocprod;
class TTbfrete;

// The register of a table keyed by CODLOCAL as its screen works it: the
// rows to browse and list, one row to show, and each change written with
// its integration journal row, on the connection given, in the caller's
// transaction. Database errors reach the caller unchanged.
template <class M>
class TCadastroTabelaCodigo {
public:
    // Tabela is the table's name, NomeInteg the name its journal rows carry.
    TCadastroTabelaCodigo(TCustomConnection* Conexao, const QString& Tabela, const QString& NomeInteg)
        : conexao_(Conexao), tabela_(Tabela), nomeInteg_(NomeInteg), dao_(Conexao, Tabela)
    {
    }

    std::vector<std::unique_ptr<M>> Linhas(const QString& Ordem = QStringLiteral("CODLOCAL"))
    {
        return dao_.Linhas(Ordem);
    }
    std::unique_ptr<M> Retorna(const QString& Codigo) { return dao_.Retorna(Codigo); }

    // Writes the row, a new one when Inclusao, then its journal row.
    void Grava(const M& Linha, bool Inclusao)
    {
        if (Inclusao)
            dao_.Inserir(Linha);
        else
            dao_.Alterar(Linha);
        Jornal(Linha.GetCodlocal(), Inclusao ? QStringLiteral("I") : QStringLiteral("A"));
    }
    // The journal row of the deletion (read from the row), then the deletion.
    void Exclui(const QString& Codigo)
    {
        Jornal(Codigo, QStringLiteral("E"));
        dao_.Excluir(Codigo);
    }
    // The journal row of the code's row for the action letter.
    void Jornal(const QString& Codigo, const QString& Acao);

private:
    TCustomConnection* conexao_;
    QString tabela_;
    QString nomeInteg_;
    TTabelaCodigoDao<M> dao_;
};

// The registers of the freight table and of the two product locations.
namespace cadastrosCodigo {
TCadastroTabelaCodigo<TTbfrete> Fretes(TCustomConnection* Conexao);
TCadastroTabelaCodigo<TLocprod> LocalizacoesProduto(TCustomConnection* Conexao);
TCadastroTabelaCodigo<TLocalprod> LocaisProduto(TCustomConnection* Conexao);
// The journal row of a register keyed by CODLOCAL.
void Jornal(TCustomConnection* Conexao, const QString& Tabela, const QString& NomeInteg, const QString& Codigo,
            const QString& Acao);
}  // namespace cadastrosCodigo

template <class M>
void TCadastroTabelaCodigo<M>::Jornal(const QString& Codigo, const QString& Acao)
{
    cadastrosCodigo::Jornal(conexao_, tabela_, nomeInteg_, Codigo, Acao);
}
