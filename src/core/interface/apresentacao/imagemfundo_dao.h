#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

class TSQLConnection;

// The background pictures (IMAGEMFUNDO) on the connection given (not
// owned), in its transaction. Filial null: the row of the user alone; else
// the user's row of that branch. Database errors reach the caller.
class TImagemfundoDao {
public:
    explicit TImagemfundoDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The picture of the row (an empty array for a null one), invalid
    // without a row.
    QVariant Imagem(const QString& Usuario, const QString* Filial);
    // Deletes one such row; the rows deleted.
    int ExcluiUma(const QString& Usuario, const QString* Filial);
    // Writes the picture into one such row; the rows changed.
    int AlteraImagem(const QString& Usuario, const QString* Filial, const QByteArray& Imagem);
    void Inclui(const QString& Usuario, const QString* Filial, const QByteArray& Imagem);

private:
    TSQLConnection* conexao_;
};
