#pragma once

#include <QString>
#include <QVariantHash>

class TSQLConnection;

// The writes of the payment terms register, each in one transaction on the
// business connection: the CONDPAG row, its audit row and, with the
// integration switch on, its MVINTEG row are kept or undone together.
class TGravacaoCondPag {
public:
    TGravacaoCondPag(TSQLConnection* Conexao, bool Integracao) : conexao_(Conexao), integracao_(Integracao) {}

    // A new term (Linha: the columns to write, CODPRAZO among them).
    void Inclui(const QVariantHash& Linha);
    // The term of that code rewritten; false, with nothing written, when it
    // is no longer in the table.
    bool Altera(const QString& CodPrazo, const QVariantHash& Linha);
    // The term deleted with its MVINTEG row; "000" is refused.
    void Exclui(const QString& CodPrazo);

private:
    void registraLog(const QString& CodPrazo, int Acao);
    void gravaMvInteg(const QString& CodPrazo, const QString& Acao);

    TSQLConnection* conexao_;
    bool integracao_;
};
