#pragma once

#include "registers/taxes/natreceita_dao.h"

#include <QList>
#include <QString>
#include <optional>

class TCustomConnection;

// The revenue nature register and its search without their windows: the
// natures by ID, the search by ID, code and part of the description, the
// classification that keeps a nature from being deleted, the writes (each
// in one transaction) and how a nature is laid out in the listing. Works
// on the caller's connection (not owned); database errors reach the caller
// unchanged.
class TNaturezaReceitaBO {
public:
    explicit TNaturezaReceitaBO(TCustomConnection* Conexao) : conexao_(Conexao) {}

    std::optional<TNatReceita> Retorna(int Id);
    std::optional<int> ProximoId(int Id);
    std::optional<int> AnteriorId(int Id);
    QList<TNatReceita> Lista();
    // The fields of the search as typed (empty: not filtered by it).
    QList<TNatReceita> Pesquisa(const QString& Id, const QString& Natureza, const QString& Descricao);

    // The nature code zero-padded to three digits (empty stays empty).
    static QString NaturezaCompleta(const QString& Digitada);
    // Inserts (the ID drawn by the table) or rewrites the nature, its code
    // zero-padded.
    void Inclui(TNatReceita Natureza);
    void Altera(TNatReceita Natureza);
    bool EmUso(const QString& CodReceita);
    void Exclui(int Id);

    // One line of a nature in the listing: the texts at columns 0 (ID), 8
    // (code), 18 (description) and 60 (table).
    struct TLinhaListagem {
        QString Id;
        QString Natureza;
        QString Descricao;
        QString Tabela;
    };
    // The description in lines of at most 39 characters (its own line
    // breaks ending lines), the table in trimmed slices of 29, side by side;
    // ID and code on the first line.
    static QList<TLinhaListagem> LinhasListagem(const TNatReceita& Natureza);

private:
    TCustomConnection* conexao_;
};
