#pragma once

#include "model/produto/cadastro/ecom_produto_pai.h"

#include <QList>
#include <QString>

class TSQLConnection;

// A grid of the product as the store's view lists it, in the order the user
// left the list: its code, the description the store shows and whether it
// is marked active.
struct TGradeVisaoEComerce {
    QString Codigo;
    QString Descricao;
    bool Ativa = true;
};

// A subgrid of a composite product as the view lists it: its code, the
// description the store shows and its division type (1 or 2).
struct TSubgradeVisaoEComerce {
    QString Codigo;
    QString Descricao;
    int TipoDivisao = 0;
};

// What the store's view of a product saves: the parent row as the user
// filled it, the product's grid kind (PRODUTO.GRADE: 0 none, 1 common,
// 2 special, 3 composite), its grids in the order shown, the subgrids of a
// composite product, and whether the grids' active marks count (the grids
// page is shown and the grid is not special; otherwise every row is
// active).
struct TDadosGravacaoEComerce {
    TRegistroEcom_produto_pai Pai;
    int TipoGrade = 0;
    QList<TGradeVisaoEComerce> Grades;
    QList<TSubgradeVisaoEComerce> Subgrades;
    bool MarcasValem = true;
};

// The save of the store's view of a product, all or nothing, in one
// transaction of the connection given (not owned): the parent row
// (ECOM_PRODUTO_PAI, updated or inserted), the store products and SKUs the
// product derives (ECOM_PRODUTO_FILHO, replaced) completed with the order,
// descriptions and active marks of the view, and the store names of the
// subgrids of a composite product (SUBGRADE_APELIDO). The statements run
// once per derived row at most, each prepared once.
class TGravacaoDadosEComerce {
public:
    explicit TGravacaoDadosEComerce(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Everything written and committed, or, on any failure, rolled back and
    // the failure raised again with its text.
    void Gravar(const TDadosGravacaoEComerce& Dados);

private:
    void gravar(const TDadosGravacaoEComerce& Dados);

    TSQLConnection* conexao_;
};
