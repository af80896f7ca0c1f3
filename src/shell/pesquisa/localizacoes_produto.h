#pragma once

#include "core/funcoes/registro.h"

#include <QString>

class TClientDataSet;
class TSQLConnection;

// Where a product sits in a branch when stock may be kept in several places:
// its relations to the branch's stock locations, per grade and lot.

// The full description (the path in the branch's location tree) of a stock
// location. The stock subsystem, which keeps the location tree, registers
// its reader at start-up; without one, locations show no description.
class IDescricaoLocalizacao {
public:
    virtual ~IDescricaoLocalizacao() = default;
    virtual QString Descricao(TSQLConnection* Conexao, const QString& CodEmpresa, int IdLocalizacao) = 0;
};

// Registered in Registro<IDescricaoLocalizacao> (not owned).

// The location's description; empty when there is none (or no reader). A
// failure is raised as "Houve um problema ao consultar a localização.\r" +
// the reason.
QString FDescricaoLocalizacao(TSQLConnection* Conexao, const QString& CodEmpresa, int IdLocalizacao);

// A description as the list shows it: whole up to 49 characters, else its
// first 47 and "...".
QString FTextoLocalizacaoLista(const QString& Descricao);

// Fills Lista with the product's relations in the branch (codes trimmed),
// by product and grade: the relation's columns, the product's DESCRICAO,
// the location's ATIVO, the grade's description DESCGRADE and LOCALIZACAO,
// the location's description as the list shows it.
void PCarregaLocalizacoesProduto(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodProd,
                                 TClientDataSet& Lista);
