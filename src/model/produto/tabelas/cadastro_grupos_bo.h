#pragma once

#include "core/negocio/codigo_cadastro.h"
#include "model/produto/tabelas/gruprod.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TCustomConnection;

// The product groups register without its window: the groups by their
// three-digit code, the code proposed for a new one, the check of a typed
// code, and the writes with their integration journal rows, each in one
// transaction. A group's save reprices its products by the group's markups
// when asked, in the same transaction. A group that products or subgroups
// name is not deleted. Works on the caller's connection (not owned);
// database errors reach the caller.
class TCadastroGruposBO {
public:
    explicit TCadastroGruposBO(TCustomConnection* Conexao);

    QStringList Codigos();
    QString ProximoCodigo();
    std::vector<std::unique_ptr<TGruprod>> Lista(bool PorDescricao = false);
    std::unique_ptr<TGruprod> Retorna(const QString& Codigo);
    // A typed code as it is kept: zero-filled to three.
    static QString CodigoCompleto(const QString& Digitado);
    // Blank and codes that are not numbers are refused, then the rule of
    // existence; the field is cleared on every refusal.
    TCodigoCadastro ConfereCodigo(const QString& Digitado, bool Inclusao);

    // Inserts or alters the group (with its journal row when the
    // installation integrates) and, when Reajustar, reprices the group's
    // products of the branch.
    void Grava(const TGruprod& Grupo, bool Inclusao, bool Reajustar, const QString& Filial);
    // What keeps the group from being deleted: "Produto(s)", "SubGrupo(s)",
    // or empty when nothing names it.
    QString UsoQueImpedeExclusao(const QString& Codigo);
    void Exclui(const QString& Codigo);

    int ProdutosNoCatalogo(const QString& Codigo);
    QByteArray RetornaImagem(const QString& Codigo);
    void GravaImagem(const QString& Codigo, const QByteArray& Foto);

private:
    void gravaIntegracao(const QString& Codigo, const QString& Acao);

    TCustomConnection* conexao_;
};
