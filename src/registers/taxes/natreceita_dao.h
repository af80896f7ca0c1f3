#pragma once

#include <QList>
#include <QString>
#include <optional>

class TCustomConnection;

// A revenue nature of PIS/COFINS (a NATRECEITA row).
struct TNatReceita {
    int Id = 0;
    QString CodReceita;
    QString DescReceita;
    QString Tabela;
};

// Reads and writes NATRECEITA, its one writer, on the connection given (not
// owned), in whatever transaction it runs; database errors reach the caller
// unchanged.
class TNatReceitaDao {
public:
    explicit TNatReceitaDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    std::optional<TNatReceita> Busca(int Id);
    // The nearest ID after (before) Id; none past the last (first).
    std::optional<int> ProximoId(int Id);
    std::optional<int> AnteriorId(int Id);
    // Every nature with an ID above 0, in ID order.
    QList<TNatReceita> Lista();
    // The natures that match every filter given (an ID, a code, a part of
    // the description), in ID order.
    QList<TNatReceita> Pesquisa(std::optional<int> Id, const QString& CodReceita, const QString& ParteDescricao);
    // Inserts without an ID (the table's trigger draws it) and returns the
    // ID drawn.
    int Inserir(const TNatReceita& Natureza);
    // The ID of the first nature of that code; 0 without one.
    int RetornaIdPorCodigo(const QString& CodReceita);
    // Rewrites code, description and table of the nature of Natureza's ID.
    void Alterar(const TNatReceita& Natureza);
    void Excluir(int Id);

private:
    TCustomConnection* conexao_;
};
