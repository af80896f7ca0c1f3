#pragma once

#include "core/negocio/codigo_cadastro.h"
#include "model/produto/tabelas/subgrup.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class TCustomConnection;

// The product subgroups register without its window: the subgroups by
// group and code, the code proposed for a new subgroup of a group, the
// check of a typed code, and the writes with their integration journal
// rows, each in one transaction. A subgroup that products name is not
// deleted. Works on the caller's connection (not owned); database errors
// reach the caller.
class TCadastroSubgruposBO {
public:
    explicit TCadastroSubgruposBO(TCustomConnection* Conexao);

    // The keys (group, subgroup) of every subgroup in key order.
    QList<QStringList> Chaves();
    std::unique_ptr<TSubgrup> Retorna(const QString& CodGrupo, const QString& CodSubGrupo);
    // The codes of the group's subgroups in order.
    QStringList CodigosDoGrupo(const QString& CodGrupo);
    // The next free code of the group's subgroups, three digits.
    QString ProximoCodigo(const QString& CodGrupo);
    // A typed code as it is kept: zero-filled to three when it is a number,
    // else as typed (trimmed).
    static QString CodigoCompleto(const QString& Digitado);
    // Blank is refused, then the rule of existence within the group; the
    // field is cleared on every refusal.
    TCodigoCadastro ConfereCodigo(const QString& CodGrupo, const QString& Digitado, bool Inclusao);

    void Grava(const TSubgrup& Subgrupo, bool Inclusao);
    bool TemProdutos(const QString& CodGrupo, const QString& CodSubGrupo);
    void Exclui(const QString& CodGrupo, const QString& CodSubGrupo);

private:
    void gravaIntegracao(const QString& CodGrupo, const QString& CodSubGrupo, const QString& Acao);

    TCustomConnection* conexao_;
};
