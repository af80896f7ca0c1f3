#pragma once

#include "core/db/condicao_sql.h"
#include "core/funcoes/registro.h"

#include <QList>
#include <QString>
#include <memory>

class TSQLConnection;

// A subgroup of products (SUBGRUP) in a choice of groups: marked or not.
class TSubGrupo {
public:
    QString CodSubGrupo;
    QString Descricao;
    bool Selecionado = false;
};

// The subgroups of one group; owns its items.
class TColSubGrupo {
public:
    int Count() const { return static_cast<int>(itens_.size()); }
    TSubGrupo* GetItem(int Indice) const { return itens_.at(Indice).get(); }
    TSubGrupo* Adicionar(const QString& CodSubGrupo, const QString& Descricao, bool Selecionado = false);
    // Destino becomes a copy of this list.
    void Copiar(TColSubGrupo& Destino) const;

private:
    QList<std::shared_ptr<TSubGrupo>> itens_;
};

// A group of products (GRUPROD) in a choice: selected or not, with its
// subgroups. Unselecting a group unmarks all its subgroups.
class TGrupo {
public:
    QString CodGrupo;
    QString Descricao;
    TColSubGrupo SubGrupos;

    bool Selecionado() const { return selecionado_; }
    void SetSelecionado(bool Valor);
    bool TemSubGrupoMarcado() const;

private:
    bool selecionado_ = false;
};

// A choice of product groups and subgroups kept by its caller between
// openings of "Seleção de Grupos/Subgrupos"; owns its items. A selected
// group without marked subgroups stands for the whole group, with marked
// subgroups for those only; no selected group means no condition.
class TColGrupo {
public:
    int Count() const { return static_cast<int>(itens_.size()); }
    TGrupo* GetItem(int Indice) const { return itens_.at(Indice).get(); }
    TGrupo* Adicionar(const QString& CodGrupo, const QString& Descricao);
    void Limpar() { itens_.clear(); }
    // Destino becomes a deep copy of this list.
    void Copiar(TColGrupo& Destino) const;
    bool AlgumSelecionado() const;

    // The condition on PRODUTO of the choice, the codes bound as
    // parameters; empty when no group is selected.
    TCondicaoSQL RetornaFiltro() const;

    // Every group of GRUPROD by code, each with its subgroups by code,
    // nothing selected.
    void CarregarTodos(TSQLConnection* Conexao);

private:
    QList<std::shared_ptr<TGrupo>> itens_;
};

// "Seleção de Grupos/Subgrupos" as its callers open it (the sales report by
// customer): works on a copy of Grupos and gives its result back on OK, and
// also when Obrigatorio and no group is checked at the end.
struct TSelecaoGrupos : FuncaoRegistrada<void(TSQLConnection* Conexao, TColGrupo& Grupos, bool Obrigatorio)> {};
