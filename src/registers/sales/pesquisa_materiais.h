#pragma once

#include "registers/sales/consultas_materiais.h"

#include <QList>
#include <QString>

class TCustomConnection;

// The materials search without its window: the active materials whose
// description starts with, or contains, a text typed in any case, and the
// stock of one of them in a branch. The text is matched as typed (a quote
// is a character like any other). Works on the caller's connection (not
// owned); database errors reach the caller.
class TPesquisaMateriais {
public:
    explicit TPesquisaMateriais(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The pattern the description is matched against: the text in upper
    // case followed by "%" (Contendo false) or between two "%"; empty for an
    // empty text.
    static QString Padrao(const QString& Texto, bool Contendo);
    // The active materials by description; every one for an empty text.
    QList<TMaterialPesquisado> Pesquisa(const QString& Texto, bool Contendo);
    // The material's stock in the branch as the search shows it ("####0.00",
    // the Brazilian way): 0,00 without a row there.
    QString Estoque(const QString& CodMat, const QString& Filial);

private:
    TCustomConnection* conexao_;
};
